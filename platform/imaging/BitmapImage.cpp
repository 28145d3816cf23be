#include "platform/imaging/BitmapImage.h"

#include "platform/core/Package.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform {
namespace {

// Qt's own limit turns away a PNG of some thirty megapixels.
constexpr int largestPictureMebibytes = 1024;

// A JPEG decoder can drop detail as it goes, which spares a large photo most of its time and memory.
void readNoLargerThanNeeded(QImageReader& reader, QSize needed) {
    const int side = 2 * std::max(needed.width(), needed.height());
    const QSize full = reader.size();
    if (reader.format() == "jpeg" && std::min(full.width(), full.height()) > side)
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatioByExpanding));
}

QImage cropToShape(const QImage& image, QSize shape) {
    const QSize kept = shape.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.copy((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2, kept.width(),
                      kept.height());
}

} // namespace

BitmapImage::BitmapImage(const QUrl& uri) : _uri(uri) {
    if (uri.scheme() != "ms-appx" && uri.scheme() != "qrc")
        return;
    QFile resource(Package::Current().resourcePath(uri));
    if (resource.open(QIODevice::ReadOnly))
        _file = resource.readAll();
}

QImage BitmapImage::decode(QSize size) const {
    if (_file.isEmpty() || size.isEmpty())
        return {};

    QBuffer buffer;
    buffer.setData(_file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(largestPictureMebibytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    readNoLargerThanNeeded(reader, size);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return cropToShape(image, size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace platform
