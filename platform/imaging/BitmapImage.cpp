/*
 * Holds a picture's file bytes and decodes them on demand: check the unpacked size, read, crop to
 * the wanted shape, scale.
 */
#include "platform/imaging/BitmapImage.h"

#include "platform/core/Package.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform {
namespace {

constexpr int largestLogoMebibytes = 40;
constexpr int largestPhotoMebibytes = 1024;

// At four bytes a pixel, 40 MiB allow 10,485,760 pixels. An unknown size of -1 by -1 passes, which
// leaves the allocation limit to decide.
bool unpacksWithin(QSize size, int mebibytes) {
    return qint64{size.width()} * size.height() <= qint64{mebibytes} * 1024 * 1024 / 4;
}

// A JPEG decoder can drop detail as it goes, which spares a large photo most of its time and memory.
void readNoLargerThanNeeded(QImageReader& reader, QSize needed) {
    // For 100 by 50 the side is 200, and a 4000 by 3000 photo is read at 266 by 200. A square
    // bound holds even if the picture is turned afterwards.
    const int side = 2 * std::max(needed.width(), needed.height());
    const QSize full = reader.size();
    if (reader.format() == "jpeg" && std::min(full.width(), full.height()) > side)
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatioByExpanding));
}

QImage cropToShape(const QImage& image, QSize shape) {
    // A 266 by 200 image keeps its middle 266 by 133 for that shape; `expandedTo` stops an extreme
    // shape from rounding to nothing.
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

void BitmapImage::SetSource(const QByteArray& file, Origin origin) {
    _file = file;
    _origin = origin;
}

QImage BitmapImage::decode(QSize size) const {
    if (_file.isEmpty() || size.isEmpty())
        return {};

    QBuffer buffer;
    buffer.setData(_file);
    buffer.open(QIODevice::ReadOnly);
    const int limit = _origin == Origin::User ? largestPhotoMebibytes : largestLogoMebibytes;
    // The limit is global to the process, so it is set before each decode.
    QImageReader::setAllocationLimit(limit);
    QImageReader reader(&buffer);
    if (!unpacksWithin(reader.size(), limit))
        return {};
    reader.setAutoTransform(true);
    readNoLargerThanNeeded(reader, size);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return cropToShape(image, size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace platform
