#pragma once

#include <QImage>
#include <QMetaType>
#include <QUrl>

namespace platform {

/// A picture file, kept as it came and decoded only at the size at which it is shown.
class BitmapImage {
public:
    /// A small file can unpack to gigabytes, which we put up with only when the user has asked for that very file.
    enum class Origin { Anywhere, User };

    BitmapImage() = default;
    /// A compiled-in resource, or a picture on the network that the element which shows it downloads.
    explicit BitmapImage(const QUrl& uri);

    void SetSource(const QByteArray& file, Origin origin = Origin::Anywhere);

    const QUrl& UriSource() const { return _uri; }
    const QByteArray& file() const { return _file; }

    /// The picture upright and undistorted, filling `size` with its middle; null when the file is no picture.
    QImage decode(QSize size) const;
    bool isPicture() const { return !decode({1, 1}).isNull(); }

    bool operator==(const BitmapImage&) const = default;

private:
    QUrl _uri;
    QByteArray _file;
    Origin _origin = Origin::Anywhere;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::BitmapImage)
