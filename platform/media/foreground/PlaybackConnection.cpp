/*
 * Carries messages to the playback program over the session bus, one at a time, and mirrors the
 * state it reports. `send` fills the outbox and `deliver` decides the next step: wait, start the
 * program or call it. A started program is found by `attach`, whose reply gives its unique name
 * and state and leads back to `deliver`. Losing the program clears the name but keeps the outbox.
 * Calls from other threads are posted to the object's own thread, so the outbox and the flags are
 * touched on one thread.
 */
#include "platform/media/foreground/PlaybackConnection.h"

#include "platform/core/Errors.h"
#include "platform/core/Package.h"
#include "platform/media/PlaybackBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>

namespace platform::foreground {
namespace {

constexpr int mostStartsForOneMessage = 3;
constexpr std::chrono::seconds longestStart{10};
constexpr std::chrono::seconds longestClose{3};

/// Calls back when a process that is not our child ends, for as long as `owner` lives.
void watchForExit(qint64 pid, QObject* owner, const std::function<void()>& onExit) {
    // The descriptor becomes readable when the process ends, whether or not it is our child.
    const auto descriptor = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (descriptor < 0) {
        // The process has already ended. The call is posted so that the caller can finish first;
        // after any other error only the caller's own time limit remains.
        if (errno == ESRCH)
            QTimer::singleShot(0, owner, onExit);
        return;
    }
    auto* const notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, onExit);
    // The notifier does not own the descriptor, so it is closed here, when `owner` takes the
    // notifier with it.
    QObject::connect(notifier, &QObject::destroyed, [descriptor] { close(descriptor); });
}

bool isFailure(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

} // namespace

void PlaybackConnection::open() {
    auto bus = QDBusConnection::sessionBus();
    // The empty service name lets in signals from every sender; `onStateChanged` sorts them.
    bus.connect({}, playbackBus::path, PLATFORM_PLAYBACK_INTERFACE, "StateChanged", this,
                SLOT(onStateChanged(int, QDBusMessage)));
    playbackBus::onDisconnected(this, SLOT(onProgramGone()));
    auto* const watcher =
        new QDBusServiceWatcher(playbackBus::service(), bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString& newOwner) {
                // When the name passes straight from one owner to another, the first test clears
                // `_program` and the second then attaches to the new owner.
                if (!_program.isEmpty() && oldOwner == _program)
                    onProgramGone();
                if (_program.isEmpty() && !newOwner.isEmpty())
                    attach();
            });
    attach();
}

void PlaybackConnection::close() {
    _isClosing = true;
    QTimer::singleShot(longestClose, this, [this] { thread()->quit(); });
    deliver();
}

void PlaybackConnection::setVolume(double volume) {
    QMetaObject::invokeMethod(this, [this, volume] {
        // Kept even with no program attached, so that `attach` can hand it to the next one.
        _volume = volume;
        if (!_program.isEmpty())
            call(_program, "SetVolume", {volume});
    });
}

void PlaybackConnection::send(const ValueSet& message) {
    QMetaObject::invokeMethod(this, [this, message] {
        _outbox.push_back(message);
        deliver();
    });
}

void PlaybackConnection::onStateChanged(int state, const QDBusMessage& signal) {
    if (signal.service() == _program)
        announce(static_cast<MediaPlayerState>(state));
}

void PlaybackConnection::call(const QString& program, const QString& method, const QVariantList& arguments,
                              const std::function<void(const QDBusMessage&)>& onReply) {
    auto message = QDBusMessage::createMethodCall(program, playbackBus::path, PLATFORM_PLAYBACK_INTERFACE, method);
    message.setArguments(arguments);
    if (!onReply) {
        QDBusConnection::sessionBus().send(message);
        return;
    }

    // No time-out: a program that is merely slow would get its message twice, and the bus answers for a dead one.
    const auto pending = QDBusConnection::sessionBus().asyncCall(message, std::numeric_limits<int>::max());
    // The generation is taken at the time of the call. A reply to a call from generation 4 that
    // comes in generation 5 must not touch `_awaitingReply`, which by then may belong to a newer
    // call.
    const auto finish = [this, pending, onReply, generation = _generation] {
        if (generation != _generation)
            return;
        _awaitingReply = false;
        onReply(pending.reply());
    };
    _awaitingReply = true;
    if (!QDBusConnection::sessionBus().isConnected()) {
        QTimer::singleShot(0, this, finish);
        return;
    }
    auto* const watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, finish);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
}

void PlaybackConnection::attach() {
    // Voids the replies still due; dropping `_starting` does the same for the time limit and exit
    // watch of a start.
    ++_generation;
    _starting.reset();
    call(playbackBus::service(), "Attach", {}, [this](const QDBusMessage& reply) {
        if (!isFailure(reply)) {
            // The unique name, not the service name, so that a successor is not taken for this
            // program.
            _program = reply.arguments().value(0).toString();
            if (_volume)
                call(_program, "SetVolume", {*_volume});
            const auto state = static_cast<MediaPlayerState>(reply.arguments().value(1).toInt());
            if (state != CurrentState())
                announce(state);
        }
        emit stateKnown();
        deliver();
    });
}

void PlaybackConnection::onProgramGone() {
    ++_generation;
    _program.clear();
    // The outstanding reply will now be ignored and can't clear this flag, which would leave
    // `deliver` blocked.
    _awaitingReply = false;
    if (CurrentState() != MediaPlayerState::Closed)
        announce(MediaPlayerState::Closed);
    deliver();
}

// A message leaves the outbox only when the program has confirmed it; one that a dying program took with it goes to
// the next.
void PlaybackConnection::deliver() {
    if (_outbox.empty() && _isClosing)
        thread()->quit();
    if (_outbox.empty() || _awaitingReply || _starting)
        return;
    if (_program.isEmpty()) {
        startProgram();
        return;
    }
    call(_program, "Send", {_outbox.front()}, [this](const QDBusMessage& reply) {
        if (isFailure(reply)) {
            // Leaves the message at the front of the outbox and, through `deliver`, starts a
            // program for it.
            onProgramGone();
            return;
        }
        _outbox.pop_front();
        _startsWithoutDelivery = 0;
        deliver();
    });
}

void PlaybackConnection::startProgram() {
    const QString program = QCoreApplication::applicationDirPath() + '/' + Package::Current().BackgroundProgram;
    if (!QDBusConnection::sessionBus().isConnected()) {
        giveUp("there is no session bus to reach " + program + " on");
        return;
    }

    QProcess process;
    process.setProgram(program);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Starts 1 to 3 go ahead; at 4 the first test is true and the program is not run again.
    if (++_startsWithoutDelivery > mostStartsForOneMessage || !process.startDetached(&pid)) {
        giveUp(program + " does not start");
        return;
    }

    // A program that ends at once may have found another in its place, so look before starting again.
    _starting.reset(new QObject(this));
    const auto lookAgain = [this, start = _starting.get()] {
        if (start == _starting.get())
            attach();
    };
    // Whichever comes first attaches, and `attach` drops `_starting`, so the other finds no match.
    QTimer::singleShot(longestStart, _starting.get(), lookAgain);
    watchForExit(pid, _starting.get(), lookAgain);
}

void PlaybackConnection::giveUp(const QString& reason) {
    printError(reason);
    // Drops every waiting message, not just the first; the next one sent gets three new starts.
    _outbox.clear();
    _startsWithoutDelivery = 0;
    // The state is as it was, but whoever sent the message is waiting to hear of it.
    announce(MediaPlayerState::Closed);
}

} // namespace platform::foreground
