#pragma once

#include "platform/imaging/BitmapImage.h"

#include <QQuickPaintedItem>

#include <memory>

namespace platform {

class HttpTransfer;

/// Shows a `BitmapImage`. It paints for itself, because the software renderer can neither round nor tint an image.
/// A picture on the network is downloaded only once the element is visible.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    /// A `BitmapImage`.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    /// The short way to a source that is made from an address.
    Q_PROPERTY(QUrl uri READ uri WRITE setUri NOTIFY sourceChanged)
    /// Shown in place of a source that is missing or is no picture.
    Q_PROPERTY(QUrl fallbackUri MEMBER _fallbackUri NOTIFY looksChanged)
    Q_PROPERTY(bool round MEMBER _round NOTIFY looksChanged)
    /// Paints the picture's shape in one colour, as for an icon.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY looksChanged)
    QML_ELEMENT

public:
    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    QVariant source() const { return QVariant::fromValue(_source); }
    void setSource(const QVariant& source);
    QUrl uri() const { return _source.UriSource(); }
    void setUri(const QUrl& uri);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void looksChanged();

private:
    void updatePolish() override;
    void showDownloaded(const QByteArray& file);

    BitmapImage _source;
    QUrl _fallbackUri;
    bool _round = false;
    QColor _tint;
    bool _awaitsDownload = false;
    std::unique_ptr<HttpTransfer> _transfer;
};

} // namespace platform
