#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class FormatError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
};

/// Ends a wait because the program is leaving. Nobody needs to be told.
class OperationCanceled : public Error {
public:
    OperationCanceled() : Error("the operation was cancelled") {}
};

/// Writes one line to standard error, behind the program's name.
void printError(const QString& message);

/// A failure with its causes, on one line.
QString describe(const std::exception& failure);

/// Prints a failure. Every failure that leaves a handler ends here.
void reportUnhandled(const std::exception& failure);

/// Runs a handler on behalf of the event loop, through which no exception may travel.
template <class Action>
void reportingFailures(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& failure) {
        reportUnhandled(failure);
    }
}

/// Runs steps that the caller can do without.
template <class Action>
void ignoringFailures(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception&) {
    }
}

/// Runs steps of which the caller only needs to know whether they all went through.
template <class Action>
[[nodiscard]] bool succeeds(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace platform
