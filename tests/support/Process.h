#pragma once

#include <QProcess>

/// A program that runs beside the test and is killed when the test is done with it. It shares the test's standard
/// error.
class Process : public QProcess {
public:
    Process(const QString& program, const QStringList& arguments = {});
    ~Process() override;

    /// Keeps the test's event loop running meanwhile. -1 when the program was killed or crashed.
    int waitForExitCode();
};

/// What a program prints, trimmed. Throws unless it succeeds.
QString outputOf(const QString& program, const QStringList& arguments);

QString applicationProgram();
QString playbackProgram();

/// The process that owns a name on the session bus; 0 when none does.
pid_t ownerOf(const QString& busName);
pid_t playbackPid();
bool isRunning(pid_t pid);
/// Signals the playback program and waits until it is gone.
void endPlaybackProgram(int signal);

/// What `playerctl -p tunevale` prints; empty when there is no such player.
QString playerctl(const QStringList& arguments);
