/*
 * Runs engines of libmpv: creates one with a fixed set of options, queues commands to it without
 * waiting for their outcome, and hands out its events one at a time. The options go in between
 * creation and initialisation, as some of them have no effect later. NetworkLog owns an engine
 * just for the warnings that gather in its event queue.
 */
#include "platform/media/background/MpvCore.h"

#include "platform/core/Errors.h"
#include "platform/core/Package.h"
#include "platform/media/background/StreamRules.h"

#include <QThreadPool>

#include <mpv/client.h>

#include <clocale>
#include <vector>

namespace platform::background {
namespace {

std::vector<std::pair<const char*, QString>> options() {
    const Package& package = Package::Current();
    // The brackets keep the commas inside one value, since a bare comma would begin the next
    // option: names a and b give protocol_whitelist=[a,b].
    const QString onlyNetwork = "protocol_whitelist=[" + networkProtocols().join(',') + ']';
    return {
        // Nothing of the user's, and no helper scripts.
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-builtin-bindings", "no"},
        {"autoload-files", "no"},
        {"resume-playback", "no"},

        {"vid", "no"},
        {"sid", "no"},
        {"ao", "pulse,pipewire,alsa"},
        {"audio-client-name", package.Name},
        {"title", package.DisplayName},

        {"stream-lavf-o", onlyNetwork},
        {"demuxer-lavf-o", onlyNetwork},
        {"tls-verify", "yes"},
        {"tls-ca-file", qEnvironmentVariable("SSL_CERT_FILE")},
        {"user-agent", QString("%1/%2.%3").arg(package.Name).arg(package.Version.Major).arg(package.Version.Minor)},
        // Only a backstop: the player has its own, shorter patience.
        {"network-timeout", "30"},

        {"demuxer-max-bytes", "4MiB"},
        {"demuxer-max-back-bytes", "0"},
        {"demuxer-lavf-analyzeduration", "0.2"},
        // A server that sends no burst would otherwise start with a stutter.
        {"cache-pause-initial", "yes"},
        {"cache-pause-wait", "0.75"},
    };
}

} // namespace

MpvCore::MpvCore() {
    // Qt takes over the user's locale, and libmpv refuses one that writes a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    // A constructor that throws gets no destructor call, so this pointer holds the engine and
    // destroys it on failure. It lets go only after all the steps have passed.
    std::unique_ptr<mpv_handle, decltype(&mpv_terminate_destroy)> handle(mpv_create(), mpv_terminate_destroy);
    const auto check = [](int result, const QString& step) {
        if (result < 0)
            throw Error(QString("libmpv, %1: %2").arg(step, mpv_error_string(result)));
    };
    // mpv_create reports failure by null and not by a code, so null is turned into a code that
    // check understands.
    check(handle ? 0 : MPV_ERROR_NOMEM, "creation");
    for (const auto& [name, value] : options())
        check(mpv_set_option_string(handle.get(), name, qUtf8Printable(value)), name);
    check(mpv_initialize(handle.get()), "initialisation");
    _handle = handle.release();
}

MpvCore::~MpvCore() {
    // The engine outlives this object on another thread, and must not call back into an owner that
    // is gone.
    mpv_set_wakeup_callback(_handle, nullptr, nullptr);
    set("pause", "yes");
    command({"stop"});
    // The handle is captured by value, because this object may be gone before the thread runs.
    QThreadPool::globalInstance()->start([handle = _handle] { mpv_terminate_destroy(handle); });
}

void MpvCore::command(const QStringList& arguments) {
    std::vector<QByteArray> encoded;
    std::vector<const char*> pointers;
    // The byte arrays own the text that the pointers refer to. When the vector grows, the arrays
    // move but their buffers stay in place, so earlier pointers remain valid.
    for (const QString& argument : arguments)
        pointers.push_back(encoded.emplace_back(argument.toUtf8()).constData());
    // libmpv finds the end of the arguments by this null.
    pointers.push_back(nullptr);
    mpv_command_async(_handle, 0, pointers.data());
}

void MpvCore::set(const char* property, const QString& value) {
    command({"set", property, value});
}

std::optional<QString> MpvCore::get(const QString& property) const {
    // libmpv allocates the text, so it has to be released with mpv_free once QString has copied
    // it.
    const std::unique_ptr<char, decltype(&mpv_free)> value(mpv_get_property_string(_handle, qPrintable(property)),
                                                           mpv_free);
    return value ? std::optional<QString>(value.get()) : std::nullopt;
}

const mpv_event* MpvCore::poll() {
    // A timeout of 0 returns at once, with an event of type NONE if the queue is empty. The event
    // belongs to libmpv and is valid until the next poll, so callers must not keep it.
    const mpv_event* const event = mpv_wait_event(_handle, 0);
    return event->event_id == MPV_EVENT_NONE ? nullptr : event;
}

NetworkLog::NetworkLog() {
    mpv_request_log_messages(_core.handle(), "warn");
}

QStringList NetworkLog::takeComplaints() {
    QStringList complaints;
    // Empties the queue, oldest event first; events other than log messages are dropped.
    while (const mpv_event* const event = _core.poll()) {
        if (event->event_id == MPV_EVENT_LOG_MESSAGE)
            complaints << QString(static_cast<const mpv_event_log_message*>(event->data)->text).trimmed();
    }
    return complaints;
}

} // namespace platform::background
