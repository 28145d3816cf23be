#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Holds up something that the platform is about to do until its holder completes it.
class Deferral {
public:
    Deferral() = default;
    explicit Deferral(std::function<void()> onCompleted) : _onCompleted(std::move(onCompleted)) {}

    /// Does nothing on an empty or a completed deferral.
    void Complete() {
        if (const auto onCompleted = std::exchange(_onCompleted, nullptr))
            onCompleted();
    }

private:
    std::function<void()> _onCompleted;
};

} // namespace platform
