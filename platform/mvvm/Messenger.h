/*
 * Keeps a list of receivers with the message type each one wants, and erases the types so that a
 * single non-template `deliver` serves all messages.
 */
#pragma once

#include <QPointer>

#include <functional>
#include <typeindex>
#include <vector>

namespace platform {

/// Delivers a message at once, on the sending thread, to every living receiver registered for its type.
class Messenger {
public:
    static Messenger& Default();

    template <class Message, class Receiver>
    void Register(Receiver* receiver, void (Receiver::*action)(const Message&)) {
        // The lambda holds a bare pointer, so `deliver` must check the `QPointer` beside it before
        // the call.
        _registrations.push_back({typeid(Message), receiver, [receiver, action](const void* message) {
                                      (receiver->*action)(*static_cast<const Message*>(message));
                                  }});
    }

    template <class Message>
    void Send(const Message& message) const {
        // The type must match exactly: a message of a derived class does not reach receivers
        // registered for its base.
        deliver(typeid(Message), &message);
    }

private:
    struct Registration {
        std::type_index messageType;
        QPointer<QObject> receiver;
        std::function<void(const void*)> action;
    };

    void deliver(std::type_index messageType, const void* message) const;

    std::vector<Registration> _registrations;
};

} // namespace platform
