#pragma once

#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

/// The player's decisions, apart from the engine and the clock.
namespace platform::background {

using Duration = std::chrono::milliseconds;

/// Links come from the network, and the engine's other schemes read and write local files.
bool isNetworkStream(const QUrl& link);

/// What the engine may open on its own while it follows a link: redirects, segments, keys.
QStringList networkProtocols();

constexpr std::chrono::minutes longestOutage{5};

/// How long after the start of a failed attempt the next one starts; none when the outage has lasted too long.
std::optional<Duration> reconnectInterval(Duration outage, Duration patience = longestOutage);

/// A connection that sounds for less than this brought only a clip, such as a server's word that it is full.
constexpr std::chrono::seconds shortestBroadcast{6};

/// How data has been arriving on a connection whose buffer has run out.
struct Drought {
    /// Since the sound stopped.
    Duration silence;
    /// Since data last arrived.
    Duration quiet;
    /// The longest wait for data that came to an end.
    Duration longestGap;
    /// From the first data to the last.
    Duration flowedFor;
};

/// Whether a new connection is likelier to bring the sound back than further waiting.
bool isStalled(const Drought& drought);

} // namespace platform::background
