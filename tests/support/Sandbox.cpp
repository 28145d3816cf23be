/*
 * Runs the test program a second time in an environment of its own, with a temporary folder, a
 * private bus and sound address, and a separate loopback address. The outer process enters run,
 * which sets the variables, starts the same executable, waits for it, ends whatever it left behind
 * and decides the result. The inner one recognises itself by isInside. Both find shared files
 * through path, which reads the folder from the environment.
 */
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sandbox {
namespace {

// Its presence marks the inner process, and its value is the folder.
constexpr auto folderVariable = "TUNEVALE_SANDBOX";

QProcess* busDaemon = nullptr;

void setEnvironment(const QString& folder) {
    // Inherited values of these could lead the programs to the user's own display, sound server,
    // settings or proxy.
    for (const char* const name : {"DISPLAY",
                                   "WAYLAND_DISPLAY",
                                   "XDG_CURRENT_DESKTOP",
                                   "XDG_CONFIG_HOME",
                                   "XDG_CACHE_HOME",
                                   "LANGUAGE",
                                   "QT_QPA_PLATFORMTHEME",
                                   "QT_QUICK_BACKEND",
                                   "QT_SCALE_FACTOR",
                                   "PIPEWIRE_RUNTIME_DIR",
                                   "PIPEWIRE_REMOTE",
                                   "PULSE_RUNTIME_PATH",
                                   "PULSE_SINK",
                                   "TUNEVALE_EMAIL",
                                   "SSL_CERT_FILE",
                                   "http_proxy",
                                   "https_proxy",
                                   "HTTP_PROXY",
                                   "HTTPS_PROXY",
                                   "all_proxy",
                                   "no_proxy",
                                   "NO_PROXY"})
        qunsetenv(name);

    const pid_t pid = getpid();
    // The process number is spread over the last three parts of the address, so runs side by side
    // can use the same port. Process 70000 gives 2, 17 and 112. Adding 1 keeps the first of them
    // from being 0.
    const auto host = QString("http://127.%1.%2.%3:17501").arg(1 + (pid >> 16)).arg(pid >> 8 & 255).arg(pid & 255);
    const std::map<const char*, QString> variables{
        {folderVariable, folder},
        {"HOME", folder},
        {"XDG_DATA_HOME", folder + "/data"},
        {"XDG_RUNTIME_DIR", folder},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/session-bus"},
        {"PULSE_SERVER", "unix:" + folder + "/sound-server"},
        {"ALSA_CONFIG_PATH", "/dev/null"},
        {"QT_QPA_PLATFORM", "offscreen"},
        {"LC_ALL", "C.UTF-8"},
        {"TUNEVALE_HOST", host},
        {"TUNEVALE_DEVICE", "desktop"},
        // GCC 12 sometimes misjudges a plug-in's thread-local storage, and its leak check then crashes.
        {"ASAN_OPTIONS", "intercept_tls_get_addr=0"},
        {"LSAN_OPTIONS", "print_suppressions=0:suppressions=" SOURCE_DIR "/tests/support/leaks.supp"},
    };
    for (const auto& [name, value] : variables)
        qputenv(name, value.toUtf8());
}

pid_t startSelf(const QStringList& arguments, const QString& errorFile) {
    // `argv` points into these arrays, so they must stay unchanged until execv. The executable's
    // path comes first, so `arguments` must not repeat it.
    std::vector<QByteArray> encoded{QFile::encodeName(QFile::symLinkTarget("/proc/self/exe"))};
    for (const QString& argument : arguments)
        encoded.push_back(argument.toUtf8());
    std::vector<char*> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Appending lets several processes write to one file without overwriting each other. The
        // redirection survives execv and passes on to the programs started from there.
        if (std::freopen(qPrintable(errorFile), "a", stderr))
            execv(argv.front(), argv.data());
        // Leaves without the exit handlers, which belong to the parent's copy of the program.
        _exit(EXIT_FAILURE);
    }
    return child;
}

// As the sub-reaper we inherit every orphan, the detached playback program among them.
void endOrphans() {
    const QString list = QString("/proc/self/task/%1/children").arg(getpid());
    // Killing a process can hand its own children to this one, so the list is read afresh after
    // each one collected. It ends when wait finds no child left.
    do {
        for (const QByteArray& pid : readFile(list).split(' ')) {
            // Skips empty pieces of the list, which would read as 0 and signal this process's own
            // group.
            if (pid.toInt() > 0)
                ::kill(pid.toInt(), SIGKILL);
        }
    } while (wait(nullptr) > 0);
}

} // namespace

bool isInside() {
    return qEnvironmentVariableIsSet(folderVariable);
}

int run(const QStringList& arguments) {
    // Deleted on return, so standard error has to be read before that.
    const QTemporaryDir folder("/tmp/tunevale-XXXXXX");
    // Comes before the start, because the child inherits these variables and path depends on them.
    setEnvironment(folder.path());
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::cout.flush();

    const pid_t child = startSelf(arguments, path("stderr"));
    int status = -1;
    // wait also returns adopted orphans, so the loop goes on until the test program itself has
    // ended, and `status` is then its own. If the fork failed, wait returns -1, `status` stays -1
    // and the run fails.
    for (pid_t ended = 0; ended != child && ended >= 0;)
        ended = wait(&status);
    endOrphans();

    const QString errors = errorOutput();
    // Other programs write sanitizer reports to the same file without changing the test's exit
    // status, so the text is searched as well.
    const bool passed = status == 0 && !errors.contains("Sanitizer") && !errors.contains("runtime error:");
    if (!passed)
        std::cerr << "Standard error:\n" << errors.toStdString() << "Wait status: " << status << '\n';
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

QString path(const QString& name) {
    return qEnvironmentVariable(folderVariable) + '/' + name;
}

QString address() {
    // Takes what stands between "//" and the port. It is computed once, so the environment must be
    // set before the first call.
    static const QString host = qEnvironmentVariable("TUNEVALE_HOST").section('/', 2).section(':', 0, 0);
    return host;
}

QString errorOutput() {
    return readFile(path("stderr"));
}

// A file that can't be opened reads as empty, which callers use to notice a process that has
// ended.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

SessionBus::SessionBus() : _daemon(std::make_unique<QProcess>()) {
    // Without service folders, so that nothing of the machine's is started on demand.
    writeFile(path("bus.conf"), "<busconfig><type>session</type><listen>" + qgetenv("DBUS_SESSION_BUS_ADDRESS") +
                                    "</listen><policy context='default'><allow own='*'/>"
                                    "<allow send_destination='*' eavesdrop='true'/><allow eavesdrop='true'/>"
                                    "</policy></busconfig>");
    // Without forking, the daemon stays the process that kill can end. It prints its address when
    // it is ready, and the wait below relies on that.
    _daemon->start("dbus-daemon", {"--nofork", "--print-address", "--config-file", path("bus.conf")});
    if (!_daemon->waitForReadyRead())
        throw std::runtime_error("dbus-daemon does not start");
    busDaemon = _daemon.get();
}

SessionBus::~SessionBus() {
    kill();
}

void SessionBus::kill() {
    // Needs a bus that has been started. A test may call this early; the destructor's call then
    // finds the process already ended.
    busDaemon->kill();
    busDaemon->waitForFinished();
}

} // namespace sandbox
