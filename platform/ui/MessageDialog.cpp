/*
 * Shows a message through the window's dialogs and runs the command whose button was chosen.
 */
#include "platform/ui/MessageDialog.h"

#include "platform/ui/Window.h"

namespace platform {

QCoro::Task<> MessageDialog::ShowAsync() const {
    // A copy, since the caller need not keep the dialog.
    const std::vector<UICommand> commands = Commands.empty() ? std::vector<UICommand>{{"Закрыть", {}}} : Commands;
    QStringList labels;
    for (const UICommand& command : commands)
        labels << command.Label;

    const QVariantMap properties{{"title", _title}, {"message", _content}, {"labels", labels}};
    const QVariant choice = co_await Window::Current().showDialog("MessageBox", properties);
    // The dialog answers with an index into `labels`, which runs parallel to `commands`: 1 picks
    // the second. A command may have no `Invoked`.
    if (const UICommand& chosen = commands.at(choice.toInt()); chosen.Invoked)
        chosen.Invoked(chosen);
}

} // namespace platform
