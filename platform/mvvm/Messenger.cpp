#include "platform/mvvm/Messenger.h"

namespace platform {

Messenger& Messenger::Default() {
    static Messenger messenger;
    return messenger;
}

void Messenger::deliver(std::type_index messageType, const void* message) const {
    // A copy, because an action may register another receiver.
    for (const Registration& registration : std::vector(_registrations)) {
        if (registration.messageType == messageType && registration.receiver)
            registration.action(message);
    }
}

} // namespace platform
