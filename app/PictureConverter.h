#pragma once

#include "model/Library.h"
#include "platform/ui/IValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace TunevaleUWP::Helper {

/// Turns the Base64 text of a stored logo into an image.
class PictureConverter : public QObject, public platform::IValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The default logo when there is no text, or the text is not Base64.
    Q_INVOKABLE QVariant Convert(const QVariant& value) const override;
    QVariant ConvertBack(const QVariant& value) const override;

private:
    const ClassLibrary::Library CL{};
};

} // namespace TunevaleUWP::Helper
