#include "platform/ui/RenderTargetBitmap.h"

#include "platform/core/Async.h"
#include "platform/core/Errors.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace platform {

QCoro::Task<> RenderTargetBitmap::RenderAsync(FrameworkElement element) {
    auto* const item = qobject_cast<QQuickItem*>(&element.element());
    const QSize size = item ? item->size().toSize() : QSize();
    const auto grab = size.isEmpty() ? nullptr : item->grabToImage();
    if (grab)
        co_await signalled(grab.get(), &QQuickItemGrabResult::ready);
    if (!grab || grab->image().isNull())
        throw Error("the element cannot be rendered");

    // The software renderer can call an image opaque that is not; the alpha is there all the same.
    _image = grab->image();
    if (_image.format() == QImage::Format_RGB32)
        _image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // A dense screen may render more pixels than the element measures.
    _image = _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray RenderTargetBitmap::GetPixels() const {
    const QImage bgra = _image.convertToFormat(QImage::Format_RGBA8888).rgbSwapped();
    return {reinterpret_cast<const char*>(bgra.constBits()), bgra.sizeInBytes()};
}

} // namespace platform
