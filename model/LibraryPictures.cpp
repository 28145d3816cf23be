/*
 * Turns pictures into Base64 text and back. A downloaded file keeps its own format, whereas an
 * element is first rendered to pixels, then encoded as PNG by way of both ToBase64 overloads.
 */
#include "model/Library.h"

#include "platform/core/Base64.h"
#include "platform/imaging/BitmapEncoder.h"
#include "platform/net/RandomAccessStreamReference.h"

namespace ClassLibrary {

QCoro::Task<QString> Library::convertToBase64(QUrl address) const {
    const auto reference = platform::RandomAccessStreamReference::CreateFromUri(address);
    const QByteArray file = co_await reference.OpenReadAsync();
    co_return platform::toBase64(file);
}

QCoro::Task<QString> Library::convertBitmapToBase64(platform::Image element) const {
    platform::RenderTargetBitmap bitmap;
    // Rendering has to finish before the bitmap's pixels and size are read for the encoding.
    co_await bitmap.RenderAsync(element);
    co_return co_await ToBase64(bitmap);
}

QCoro::Task<QString> Library::ToBase64(platform::RenderTargetBitmap bitmap) const {
    constexpr double dotsPerInch = 96.0;
    // Returns the other overload's task without awaiting it; that task has its own copy of the
    // arguments, so it does not depend on this bitmap.
    return ToBase64(bitmap.GetPixels(), bitmap.PixelWidth(), bitmap.PixelHeight(), dotsPerInch, dotsPerInch);
}

QCoro::Task<QString> Library::ToBase64(QByteArray pixels, quint32 width, quint32 height, double dpiX,
                                       double dpiY) const {
    co_return platform::toBase64(platform::BitmapEncoder::EncodePng(pixels, width, height, dpiX, dpiY));
}

platform::BitmapImage Library::convertToImage(const QString& base64) const {
    platform::BitmapImage image;
    image.SetSource(platform::fromBase64(base64));
    return image;
}

} // namespace ClassLibrary
