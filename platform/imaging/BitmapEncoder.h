#pragma once

#include <QByteArray>

namespace platform {

class BitmapEncoder {
public:
    /// A PNG file of pixels that are four bytes each: blue, green, red and straight alpha.
    static QByteArray EncodePng(const QByteArray& pixels, quint32 width, quint32 height, double dpiX, double dpiY);
};

} // namespace platform
