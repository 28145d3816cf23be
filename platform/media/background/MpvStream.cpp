/*
 * Plays one link from the first connection to the end. The engine's wake-up callback queues
 * takeEvents on this object's thread, where handlers keep track of loading, sound and arriving
 * data. One timer limits the wait until the link is loaded; after that, a second one looks for a
 * stall while there is no sound. Both ways out, end() and the playlist case, set _hasEnded, so no
 * further events are handled.
 */
#include "platform/media/background/MpvStream.h"

#include "platform/core/Uri.h"

#include <mpv/client.h>

#include <cmath>

using namespace std::chrono_literals;

namespace platform::background {
namespace {

// Applies twice: until the link is loaded, and then to a loaded stream that sends no data before
// its first sound.
constexpr auto longestWaitForAnswer = 10s;
constexpr auto stallCheckInterval = 100ms;
constexpr int longestPlaylist = 64;

// Some broadcast servers declare an enormous length, for the sake of players that insist on one.
constexpr qint64 largestUnseekableFile = 50'000'000;

constexpr std::string_view silentProperty = "core-idle";
constexpr std::string_view bufferedUntilProperty = "demuxer-cache-time";

} // namespace

MpvStream::MpvStream(const QUrl& link, double volume, NetworkLog& log, Seconds start) : _link(link), _log(log) {
    // Throws away what earlier streams left in the log, so that it is not blamed on this one.
    _log.takeComplaints();

    _answerDeadline.setTimerType(Qt::PreciseTimer);
    _answerDeadline.callOnTimeout(this, [this] { end("no answer in time"); });
    _answerDeadline.start(longestWaitForAnswer);
    _stallCheck.setInterval(stallCheckInterval);
    _stallCheck.callOnTimeout(this, &MpvStream::checkForStall);

    // The hook has to be in place before loadfile is sent below, or the link could load without
    // passing it.
    mpv_hook_add(_core.handle(), 0, "on_load", 0);
    mpv_observe_property(_core.handle(), 0, silentProperty.data(), MPV_FORMAT_FLAG);
    mpv_observe_property(_core.handle(), 0, bufferedUntilProperty.data(), MPV_FORMAT_DOUBLE);
    // libmpv allows no calls from inside this callback.
    const auto wakeUp = [](void* context) {
        auto* const self = static_cast<MpvStream*>(context);
        // libmpv may call this on a thread of its own. The queued call runs on the stream's
        // thread, and Qt drops it if the stream is destroyed first.
        QMetaObject::invokeMethod(self, &MpvStream::takeEvents, Qt::QueuedConnection);
    };
    mpv_set_wakeup_callback(_core.handle(), wakeUp, this);

    setVolume(volume);
    // The format 'f' avoids an exponent: 1234567 seconds become 1234567.000000.
    if (start > Seconds::zero())
        _core.set("start", QString::number(start.count(), 'f'));
    _core.command({"loadfile", link.toString(QUrl::FullyEncoded)});
}

// A level of 0.125 has the cube root 0.5 and is sent as 50, which libmpv cubes back to 0.125.
void MpvStream::setVolume(double volume) {
    // libmpv cubes its volume to get the output level.
    _core.set("volume", QString::number(100 * std::cbrt(volume)));
}

void MpvStream::setPaused(bool paused) {
    _isPaused = paused;
    // Restarts the measure of silence, so that the time spent in a pause does not count towards a
    // stall after it.
    _silentSince = Clock::now();
    _core.set("pause", paused ? "yes" : "no");
}

void MpvStream::takeEvents() {
    // The flag is checked before each poll, because a handler may end the stream while more events
    // are waiting.
    while (const mpv_event* const event = _hasEnded ? nullptr : _core.poll())
        onEvent(*event);
}

void MpvStream::onEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_HOOK:
        onAboutToLoad(static_cast<const mpv_event_hook*>(event.data)->id);
        break;
    case MPV_EVENT_FILE_LOADED:
        onLoaded();
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        onPropertyChanged(*static_cast<const mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_END_FILE:
        onEndOfFile(*static_cast<const mpv_event_end_file*>(event.data));
        break;
    default:
        break;
    }
}

// The engine would go on to the entries of a playlist by itself. It is left waiting instead, and the player, which
// checks every link, decides on them.
void MpvStream::onAboutToLoad(quint64 hook) {
    // The exchange returns the old value, so the first load passes and later ones stay held in the
    // hook.
    if (!std::exchange(_hasLoadedLink, true))
        mpv_hook_continue(_core.handle(), hook);
}

void MpvStream::onLoaded() {
    // A property without a value compares unequal to "yes", and so counts as not seekable.
    const bool isSeekable = _core.get("seekable") == "yes";
    if (_core.get("file-format") == "hls") {
        _isLive = !isSeekable;
    } else {
        const qint64 size = _core.get("file-size").value_or("0").toLongLong();
        const bool hasStationName = _core.get("metadata/by-key/icy-name").has_value();
        // Without a station name, a file of 5 MB is not live whether seekable or not, while an
        // unseekable one that declares 2 GB is taken for a broadcast. A station name or a missing
        // length is enough by itself.
        _isLive = hasStationName || size <= 0 || (!isSeekable && size > largestUnseekableFile);
        // These two flags are for onEndOfFile, which judges the stream again once it has arrived
        // whole.
        _mayBeFile = !hasStationName && size <= 0 && isHttp(_link);
        _declaresFileLength = size > 0 && size <= largestUnseekableFile;
    }

    _answerDeadline.stop();
    // All start from now, so the time taken to connect counts neither as silence nor as a gap in
    // the data.
    _firstData = _lastData = _silentSince = Clock::now();
    _stallCheck.start();
}

void MpvStream::onPropertyChanged(const mpv_event_property& property) {
    // The engine reports a property that has no value at the moment without data.
    if (!property.data)
        return;
    if (property.name == silentProperty)
        onSoundChanged(*static_cast<const int*>(property.data) == 0);
    else if (property.name == bufferedUntilProperty)
        onDataArrived(Seconds(*static_cast<const double*>(property.data)));
}

void MpvStream::onSoundChanged(bool sounding) {
    // A repeated report of the same state must not restart the clock or the timer below.
    if (sounding == std::exchange(_isSounding, sounding))
        return;
    if (sounding) {
        if (!std::exchange(_hasSounded, true))
            _firstSound = Clock::now();
        _stallCheck.stop();
    } else {
        _silentSince = Clock::now();
        _stallCheck.start();
    }
    emit soundChanged(sounding);
}

void MpvStream::onDataArrived(Seconds bufferedUntil) {
    _bufferedUntil = bufferedUntil;
    // Until the link is loaded _lastData is unset, and a gap measured from it would mean nothing.
    if (_answerDeadline.isActive())
        return;
    const auto now = Clock::now();
    // With data arriving 1, 2 and 5 seconds after loading, the longest gap is 3 seconds.
    _longestGap = std::max(_longestGap, now - std::exchange(_lastData, now));
}

void MpvStream::onEndOfFile(const mpv_event_end_file& end) {
    if (end.reason == MPV_END_FILE_REASON_REDIRECT) {
        // The steps of end() are done here by hand, because that would emit `ended` as well.
        _hasEnded = true;
        _answerDeadline.stop();
        emit turnedOutPlaylist(playlistEntries());
        return;
    }

    const QStringList complaints = _log.takeComplaints();
    // Only an answer sent in chunks can end without this complaint and without a declared length.
    const bool wasCutShort = !complaints.filter("ends prematurely").isEmpty();
    if (end.reason == MPV_END_FILE_REASON_ERROR) {
        // For a failed load, FFmpeg's first complaint is more specific than libmpv's general text;
        // other errors keep the latter.
        const bool isNetworkFailure = end.error == MPV_ERROR_LOADING_FAILED && !complaints.isEmpty();
        this->end(isNetworkFailure ? complaints.front() : mpv_error_string(end.error));
    } else if (!_hasSounded) {
        this->end("the stream ended without a sound");
    } else if (wasCutShort) {
        this->end("the connection broke off");
    } else {
        if (_mayBeFile)
            _possibleFileLength = _bufferedUntil;
        // A declared length that has arrived in full outweighs the station name that had made the
        // stream count as live.
        if (_declaresFileLength)
            _isLive = false;
        this->end({});
    }
}

void MpvStream::checkForStall() {
    const auto now = Clock::now();
    const auto rounded = [](Clock::duration duration) { return std::chrono::duration_cast<Duration>(duration); };
    // If the stream loaded at 0 s, last got data at 20 s, fell silent at 24 s, and it is now 26 s,
    // then silence is 2 s, quiet 6 s and flowedFor 20 s.
    const Drought drought{.silence = rounded(now - _silentSince),
                          .quiet = rounded(now - _lastData),
                          .longestGap = rounded(_longestGap),
                          .flowedFor = rounded(_lastData - _firstData)};
    // Before the first sound there is no other connection to hope for, so this one gets all our patience.
    if (_isPaused || !(_hasSounded ? isStalled(drought) : drought.quiet >= longestWaitForAnswer))
        return;
    // Only a seekable file gets a resume point: the time up to which its data had arrived.
    if (_hasSounded && !_isLive && _core.get("seekable") == "yes")
        _resumePoint = _bufferedUntil;
    end("the stream has stalled");
}

QList<QUrl> MpvStream::playlistEntries() const {
    QList<QUrl> entries;
    for (int index = 0; index < longestPlaylist; ++index) {
        const auto entry = _core.get(QString("playlist/%1/filename").arg(index));
        if (!entry)
            break;
        // A relative entry b.mp3 in a playlist at /radio/a.m3u becomes /radio/b.mp3; a full link
        // stays as it is.
        entries << _link.resolved(QUrl(*entry));
    }
    return entries;
}

void MpvStream::end(const QString& failure) {
    // The flag and the timers come before the signal, so that neither an event nor a timeout can
    // end the stream a second time.
    _hasEnded = true;
    _answerDeadline.stop();
    _stallCheck.stop();
    emit ended(failure);
}

} // namespace platform::background
