#include "platform/mvvm/ViewModelBase.h"

#include "platform/core/Errors.h"

#include <QMetaProperty>

namespace platform {

void ViewModelBase::writeBack(const QString& propertyName, const QVariant& value) {
    reportingFailures([&] { setProperty(qPrintable(propertyName), value); });
}

void ViewModelBase::RaisePropertyChanged(const char* propertyName) {
    // A binding listens to the property's own signal, so that one change does not evaluate them all.
    metaObject()->property(metaObject()->indexOfProperty(propertyName)).notifySignal().invoke(this);
    emit PropertyChanged(propertyName);
}

} // namespace platform
