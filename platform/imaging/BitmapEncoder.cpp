/*
 * Checks raw pixels against their stated size and encodes them as PNG.
 */
#include "platform/imaging/BitmapEncoder.h"

#include "platform/core/Errors.h"

#include <QBuffer>
#include <QImage>

namespace platform {

QByteArray BitmapEncoder::EncodePng(const QByteArray& pixels, quint32 width, quint32 height, double dpiX, double dpiY) {
    // Multiplies in 64 bits and divides the byte count, so nothing overflows: 2 by 3 pixels need
    // 24 bytes.
    if (pixels.size() % 4 != 0 || quint64{width} * height != static_cast<quint64>(pixels.size()) / 4)
        throw Error(QString("%1 bytes are not a picture of %2 by %3 pixels").arg(pixels.size()).arg(width).arg(height));

    // Reads blue as red at first; `rgbSwapped` then exchanges the two.
    QImage image = QImage(reinterpret_cast<const uchar*>(pixels.constData()), static_cast<int>(width),
                          static_cast<int>(height), QImage::Format_RGBA8888)
                       .rgbSwapped();
    constexpr double metresPerInch = 0.0254;
    // Qt takes dots per metre: 96 dpi becomes 3780.
    image.setDotsPerMeterX(qRound(dpiX / metresPerInch));
    image.setDotsPerMeterY(qRound(dpiY / metresPerInch));

    QBuffer file;
    if (!image.save(&file, "PNG"))
        throw Error("the picture cannot be encoded");
    return file.data();
}

} // namespace platform
