/*
 * Turns exceptions into single lines on standard error.
 */
#include "platform/core/Errors.h"

#include <cerrno>
#include <cstdio>

namespace platform {

QString describe(const std::exception& failure) {
    try {
        // Throws the nested cause if there is one, and the recursion then yields "outer: middle:
        // inner".
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return QString("%1: %2").arg(failure.what(), describe(cause));
    }
    return failure.what();
}

void printError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qUtf8Printable(message));
}

void reportUnhandled(const std::exception& failure) {
    // Looks at the outermost exception only; a cancellation nested in another error is printed.
    if (!dynamic_cast<const OperationCanceled*>(&failure))
        printError(describe(failure));
}

} // namespace platform
