/*
 * Runs helper programs for a test, and finds and ends the playback program. A Process is killed
 * with its object, while outputOf and playerctl let theirs finish and return the text. The
 * playback program is found through the name it owns on the session bus.
 */
#include "tests/support/Process.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <csignal>

Process::Process(const QString& program, const QStringList& arguments) {
    setProcessChannelMode(ForwardedErrorChannel);
    start(program, arguments);
    if (!waitForStarted())
        throw std::runtime_error(program.toStdString() + " does not start");
}

Process::~Process() {
    kill();
    waitForFinished();
}

int Process::waitForExitCode() {
    // Waits by way of the event loop, so that servers living in the test can go on answering the
    // program.
    waitFor(program() + " to end", [this] { return state() == NotRunning; });
    return exitStatus() == NormalExit ? exitCode() : -1;
}

QString outputOf(const QString& program, const QStringList& arguments) {
    Process process(program, arguments);
    const int exitCode = process.waitForExitCode();
    // Read before the exit code is judged, so that a failure can quote it.
    QString output = process.readAll().trimmed();
    if (exitCode != 0)
        throw std::runtime_error(QString("%1 %2 failed: %3").arg(program, arguments.join(' '), output).toStdString());
    return output;
}

QString applicationProgram() {
    return BUILD_DIR "/bin/tunevale";
}

QString playbackProgram() {
    return BUILD_DIR "/bin/tunevale-playback";
}

pid_t ownerOf(const QString& busName) {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(busName);
    return pid.isValid() ? static_cast<pid_t>(pid.value()) : 0;
}

pid_t playbackPid() {
    return ownerOf("org.tunevale.Tunevale.Playback");
}

bool isRunning(pid_t pid) {
    const QByteArray status = sandbox::readFile(QString("/proc/%1/status").arg(pid));
    // A killed process stays listed as a zombie until its parent collects it, so that counts as
    // ended. An empty status means that the process is gone.
    return !status.isEmpty() && !status.contains("(zombie)");
}

void endPlaybackProgram(int signal) {
    const pid_t pid = playbackPid();
    // Signalling pid 0 would reach the test's whole process group.
    if (pid == 0)
        throw std::logic_error("the playback program is not running");
    kill(pid, signal);
    waitFor("the playback program to end", [pid] { return !isRunning(pid); });
}

QString playerctl(const QStringList& arguments) {
    Process process("playerctl", QStringList{"--no-messages", "-p", "tunevale"} + arguments);
    // The exit code is ignored, so having no player gives a result rather than an exception.
    process.waitForExitCode();
    return process.readAll().trimmed();
}
