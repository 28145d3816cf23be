#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

struct UICommand {
    QString Label;
    std::function<void(UICommand command)> Invoked;
};

/// A modal message. Without commands it has one button, which closes it. Dismissing it picks the last command.
class MessageDialog {
public:
    MessageDialog(QString content, QString title) : _content(std::move(content)), _title(std::move(title)) {}

    std::vector<UICommand> Commands;

    /// Waits its turn behind a dialog that is open, and ends when the user has closed this one.
    QCoro::Task<> ShowAsync() const;

private:
    QString _content;
    QString _title;
};

} // namespace platform
