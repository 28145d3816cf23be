#include "platform/media/background/StreamRules.h"

using namespace std::chrono_literals;

namespace platform::background {
namespace {

QStringList streamSchemes() {
    return {"http", "https", "mms",   "mmsh",  "mmst",   "rtsp",  "rtsps",
            "rtmp", "rtmps", "rtmpe", "rtmpt", "rtmpte", "rtmpts"};
}

} // namespace

bool isNetworkStream(const QUrl& link) {
    return link.isValid() && !link.host().isEmpty() && streamSchemes().contains(link.scheme());
}

QStringList networkProtocols() {
    return streamSchemes() +
           QStringList{"tcp", "tls", "udp", "rtp", "srtp", "crypto", "httpproxy", "ffrtmphttp", "ffrtmpcrypt"};
}

std::optional<Duration> reconnectInterval(Duration outage, Duration patience) {
    if (outage >= patience)
        return std::nullopt;
    if (outage < 30s)
        return 1s;
    if (outage < 90s)
        return 3s;
    return 5s;
}

bool isStalled(const Drought& drought) {
    // A server that has fed us evenly and then says nothing for seconds is gone.
    const bool wasSteady = drought.flowedFor >= 1500ms && drought.longestGap < 1500ms;
    if (wasSteady)
        return drought.silence >= 400ms && drought.quiet >= 2500ms;
    // One that sends in bursts, or that we hardly know yet, may only be late.
    return drought.silence >= 3s && drought.quiet >= std::max<Duration>(3s, 2 * drought.longestGap);
}

} // namespace platform::background
