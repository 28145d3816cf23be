/*
 * Looks a signal up by its signature at run time and connects it to the relay's `fired`, which
 * takes no arguments, so those of the original signal are dropped.
 */
#include "platform/ui/SignalRelay.h"

#include "platform/core/Errors.h"

#include <QMetaMethod>

namespace platform {

SignalRelay* SignalRelay::of(QObject* source, const char* signature) {
    const QMetaObject* const type = source->metaObject();
    const int index = type->indexOfSignal(signature);
    if (index < 0)
        throw Error(QString("%1 has no signal %2").arg(type->className(), signature));

    auto* const relay = new SignalRelay(source);
    connect(source, type->method(index), relay, QMetaMethod::fromSignal(&SignalRelay::fired));
    return relay;
}

} // namespace platform
