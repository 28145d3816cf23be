#pragma once

#include "platform/core/Async.h"
#include "platform/media/MediaPlayer.h"

#include <QDBusMessage>

#include <deque>
#include <functional>
#include <optional>

namespace platform::foreground {

/// The proxy of the player. It lives on a thread of its own, follows the playback program's state, and starts the
/// program when there is a message for it.
class PlaybackConnection final : public MediaPlayer {
    Q_OBJECT

public:
    /// Begins to look for the playback program; on the connection's thread.
    void open();
    /// Ends the thread once the outbox is empty, or has had its chance.
    void close();

    /// From any thread.
    void setVolume(double volume) override;
    void send(const ValueSet& message);

signals:
    /// The playback program has told its state, or has turned out not to be running.
    void stateKnown();

private slots:
    void onStateChanged(int state, const QDBusMessage& signal);
    void onProgramGone();

private:
    /// Calls back with the reply, unless the program that was asked has been given up meanwhile.
    void call(const QString& program, const QString& method, const QVariantList& arguments,
              const std::function<void(const QDBusMessage&)>& onReply = {});
    void attach();
    void deliver();
    void startProgram();
    void giveUp(const QString& reason);

    /// The unique bus name of the playback program while we are attached to it.
    QString _program;
    /// Counts the programs, so that a late reply from an earlier one is recognised.
    int _generation = 0;
    bool _awaitingReply = false;
    bool _isClosing = false;
    /// Owns the watch on a program that was started and has not appeared on the bus yet.
    LaterPtr<QObject> _starting;
    int _startsWithoutDelivery = 0;
    std::deque<ValueSet> _outbox;
    std::optional<double> _volume;
};

} // namespace platform::foreground
