#pragma once

#include "platform/ui/Elements.h"

#include <QCoroTask>
#include <QImage>

namespace platform {

class RenderTargetBitmap {
public:
    /// Renders an element of a window that is shown, at the element's own size.
    QCoro::Task<> RenderAsync(FrameworkElement element);

    quint32 PixelWidth() const { return _image.width(); }
    quint32 PixelHeight() const { return _image.height(); }
    /// Four bytes a pixel: blue, green, red and straight alpha.
    QByteArray GetPixels() const;

private:
    QImage _image;
};

} // namespace platform
