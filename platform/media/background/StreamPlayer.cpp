#include "platform/media/background/StreamPlayer.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <malloc.h>

namespace platform::background {
namespace {

using enum MediaPlayerState;

// Playlists may lead to further playlists without end.
constexpr int mostLinksInOneAttempt = 64;

QString describe(const QUrl& link, const QString& failure) {
    // A stream's password or access token has no place in a log.
    return QString("cannot play \"%1\": %2").arg(link.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), failure);
}

} // namespace

StreamPlayer::StreamPlayer(Duration patience) : _patience(patience) {
    _nextAttempt.setSingleShot(true);
    _nextAttempt.setTimerType(Qt::PreciseTimer);
    _nextAttempt.callOnTimeout(this, &StreamPlayer::startAttempt);

    // A closed stream's buffers lie among those of the next, where the allocator would keep them for good. Giving them
    // back takes a moment, so it waits until the switching is over.
    _memoryRelease.setSingleShot(true);
    _memoryRelease.setInterval(std::chrono::milliseconds(400));
    _memoryRelease.callOnTimeout([] { malloc_trim(0); });
}

void StreamPlayer::SetUriSource(const QUrl& source) {
    _source = source;
    if (_autoPlay)
        open();
    else
        settleIn(Paused);
}

void StreamPlayer::Play() {
    if (!_source || isActive(CurrentState()))
        return;
    if (_stream) {
        // After a very short pause the engine may not have fallen silent, and will then report no change.
        enter(_stream->isSounding() ? Playing : Buffering);
        _stream->setPaused(false);
    } else {
        open();
    }
}

void StreamPlayer::Pause() {
    if (!isActive(CurrentState()))
        return;
    // The server drops a paused listener, so resuming a broadcast reconnects.
    if (CurrentState() == Playing && !_stream->isLive()) {
        enter(Paused);
        _stream->setPaused(true);
    } else {
        settleIn(Paused);
    }
}

void StreamPlayer::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_stream)
        _stream->setVolume(_volume);
}

void StreamPlayer::close() {
    _source.reset();
    settleIn(Closed);
}

void StreamPlayer::open() {
    settleIn(Opening);
    enter(Buffering);
    startAttempt();
}

void StreamPlayer::startAttempt() {
    _attemptTime.start();
    _linksLeft = {*_source};
    _linksTried.clear();
    tryNextLink({});
}

void StreamPlayer::tryNextLink(QString failure) {
    dropStream();
    while (!_linksLeft.isEmpty() && _linksTried.size() < mostLinksInOneAttempt) {
        const QUrl link = _linksLeft.takeFirst();
        if (_linksTried.contains(link))
            continue;
        _linksTried << link;
        try {
            connectTo(link);
            return;
        } catch (const Error& error) {
            failure = describe(link, error.what());
        }
    }
    onAttemptOver(failure);
}

void StreamPlayer::connectTo(const QUrl& link, MpvStream::Seconds start) {
    if (!isNetworkStream(link))
        throw Error("not the address of a network stream");
    LaterPtr<MpvStream> stream(new MpvStream(link, _volume, _log, start));
    dropStream();
    _stream = std::move(stream);
    connect(_stream.get(), &MpvStream::soundChanged, this, &StreamPlayer::onSoundChanged);
    connect(_stream.get(), &MpvStream::turnedOutPlaylist, this, &StreamPlayer::onPlaylist);
    connect(_stream.get(), &MpvStream::ended, this, &StreamPlayer::onEnded);
}

void StreamPlayer::onSoundChanged(bool sounding) {
    _hasSounded = _hasSounded || sounding;
    if (CurrentState() != Paused)
        enter(sounding ? Playing : Buffering);
}

void StreamPlayer::onPlaylist(const QList<QUrl>& entries) {
    _linksLeft = entries + _linksLeft;
    tryNextLink(describe(_stream->link(), "the playlist leads to no stream"));
}

void StreamPlayer::onEnded(const QString& failure) {
    if (CurrentState() == Paused) {
        dropStream();
        return;
    }

    enter(Buffering);
    if (const auto start = _stream->resumePoint(); start && succeeds([&] { connectTo(_stream->link(), *start); }))
        return;

    // To the engine a dropped broadcast and a file of unknown length end alike, but only a file does it twice at the
    // very same place.
    const auto length = _stream->possibleFileLength();
    const bool wasFile = std::exchange(_lastPossibleFileLength, length) == length && length;
    if (_stream->hasSounded() && _stream->isLive() && !wasFile)
        onBroadcastBrokeOff();
    else if (_stream->hasSounded() && _linksLeft.isEmpty())
        _outageTime.invalidate(); // A file was the last thing to play, so nothing is left to get back.
    tryNextLink(failure.isEmpty() ? QString() : describe(_stream->link(), failure));
}

void StreamPlayer::onBroadcastBrokeOff() {
    const bool hasLasted = _stream->soundedFor() >= shortestBroadcast;
    if (hasLasted || !_outageTime.isValid())
        _outageTime.start();
    // A clip gives way to the playlist's next entry; a broadcast is looked for from the source again.
    if (hasLasted)
        _linksLeft.clear();
}

void StreamPlayer::onAttemptOver(const QString& failure) {
    const auto interval =
        _outageTime.isValid() ? reconnectInterval(Duration(_outageTime.elapsed()), _patience) : std::nullopt;
    if (interval) {
        // After a connection that lasted, this is at once.
        _nextAttempt.start(std::max(*interval - Duration(_attemptTime.elapsed()), Duration::zero()));
        return;
    }
    if (!failure.isEmpty())
        printError(failure);
    else if (_outageTime.isValid())
        printError(describe(*_source, "every connection ends at once"));
    settleIn(Stopped);
}

void StreamPlayer::dropStream() {
    if (!_stream)
        return;
    _stream->disconnect(this);
    _stream.reset();
    _memoryRelease.start();
}

void StreamPlayer::settleIn(MediaPlayerState state) {
    dropStream();
    _hasSounded = false;
    _nextAttempt.stop();
    _outageTime.invalidate();
    _lastPossibleFileLength.reset();
    enter(state);
}

void StreamPlayer::enter(MediaPlayerState state) {
    if (state != CurrentState())
        announce(state);
}

} // namespace platform::background
