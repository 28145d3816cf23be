/*
 * Shows the application's dialogs, and turns an exception from an awaited task into a message.
 */
#include "app/Messages.h"

#include "model/Library.h"
#include "platform/ui/MessageDialog.h"

namespace TunevaleUWP {

QCoro::Task<> showMessage(QString text) {
    return platform::MessageDialog(std::move(text), ClassLibrary::Library::appName).ShowAsync();
}

QCoro::Task<> orShowMessage(QCoro::Task<> steps, QString failureMessage) {
    try {
        co_await steps;
        // Leaves on success, so the code after the handler runs just when the steps have thrown.
        co_return;
    } catch (const std::exception&) {
        // A coroutine cannot wait inside a handler.
    }
    co_await showMessage(failureMessage);
}

} // namespace TunevaleUWP
