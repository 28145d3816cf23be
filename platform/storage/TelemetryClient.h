#pragma once

namespace platform {

/// Keeps a count of launches and the time of the last in the local folder. Nothing leaves the machine.
class TelemetryClient {
public:
    /// Returns at once; the launch is counted when the event loop runs, so a start that fails writes nothing.
    static void Start();
};

} // namespace platform
