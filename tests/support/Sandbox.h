#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>

class QProcess;

/// Keeps a test away from the user's data, session bus and sound server, and from the other tests.
///
/// The application reads its folder and its host before `main`, and has a good deal of once-only state, so a test
/// runs in a process of its own that is started with the sandbox's environment.
namespace sandbox {

bool isInside();

/// Runs this program again inside a new sandbox, ends whatever it left running, and returns its exit code.
/// A sanitizer's report from any of those processes is a failure.
int run(const QStringList& arguments);

QString path(const QString& name);
/// A loopback address that no other sandbox has.
QString address();
/// What the test and the programs that it started have written to standard error so far.
QString errorOutput();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

/// The bus of the sandbox; it has to be there before Qt first looks for it.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();

    static void kill();

private:
    std::unique_ptr<QProcess> _daemon;
};

} // namespace sandbox
