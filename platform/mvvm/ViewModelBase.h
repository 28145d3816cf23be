#pragma once

#include <QObject>
#include <QVariant>

namespace platform {

class ViewModelBase : public QObject {
    Q_OBJECT

public:
    /// The way back of a two-way binding. A setter may throw, and an exception must not pass through the markup.
    Q_INVOKABLE void writeBack(const QString& propertyName, const QVariant& value);

signals:
    void PropertyChanged(const QString& propertyName);

protected:
    /// Stores and announces a value that differs from the one held, and says whether it did.
    template <class T>
    bool Set(const char* propertyName, T& member, T value) {
        if (member == value)
            return false;
        // The old value outlives the notification, since the markup shows it until then.
        std::swap(member, value);
        RaisePropertyChanged(propertyName);
        return true;
    }

private:
    void RaisePropertyChanged(const char* propertyName);
};

} // namespace platform
