/*
 * Paints a picture through a brush, and fetches it first when it lies on the network. `setSource`
 * marks an HTTP source as awaited, the polish then takes the file from the engine's shared cache
 * or starts a transfer, and `showDownloaded` ends the wait and asks for a repaint. Until then
 * `paint` draws nothing, not even the fallback.
 */
#include "platform/ui/Picture.h"

#include "platform/core/Uri.h"
#include "platform/net/HttpTransfer.h"

#include <QCache>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

namespace platform {
namespace {

/// What all the pictures of a window share: a few connections, and the files that were shown last.
class Downloads : public QObject {
    Q_OBJECT

public:
    // The engine owns the one instance as a direct child, so it is created on first use and goes
    // with the engine.
    static Downloads& of(const QObject& element) {
        QQmlEngine* const engine = qmlEngine(&element);
        auto* const existing = engine->findChild<Downloads*>({}, Qt::FindDirectChildrenOnly);
        return existing ? *existing : *new Downloads(engine);
    }

    ConnectionPool pool;
    QCache<QUrl, QByteArray> files{qsizetype{4} * 1024 * 1024};

private:
    using QObject::QObject;
};

QImage tinted(const QImage& shape, const QColor& colour) {
    QImage image = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Keeps the shape's alpha and replaces its colour: a half transparent pixel becomes half
    // transparent `colour`.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Picture::looksChanged, this, [this] { update(); });
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

Picture::~Picture() = default;

void Picture::setSource(const QVariant& source) {
    const auto image = source.value<BitmapImage>();
    if (image == _source)
        return;
    _source = image;
    // Drops a transfer for the previous source, whose late end would otherwise be shown as the new
    // one.
    _transfer.reset();
    _awaitsDownload = isHttp(uri());
    polish();
    update();
    emit sourceChanged();
}

void Picture::setUri(const QUrl& uri) {
    setSource(QVariant::fromValue(BitmapImage(uri)));
}

void Picture::paint(QPainter* painter) {
    if (_awaitsDownload)
        return;

    // At a ratio of 1.5 an element 40 wide asks for 60 pixels; if it gets them, the brush below is
    // scaled by 40 / 60 to fit the element again.
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    QImage image = _source.decode(pixels);
    if (image.isNull())
        image = BitmapImage(_fallbackUri).decode(pixels);
    if (image.isNull())
        return;

    QBrush brush(_tint.isValid() ? tinted(image, _tint) : image);
    brush.setTransform(QTransform::fromScale(width() / image.width(), height() / image.height()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    if (_round)
        painter->drawEllipse(boundingRect());
    else
        painter->drawRect(boundingRect());
}

// Only by the time of a polish is it settled whether a new element stands in a part of the page that is shown.
void Picture::updatePolish() {
    if (!_awaitsDownload || _transfer || !isVisible())
        return;

    Downloads& downloads = Downloads::of(*this);
    if (const QByteArray* const file = downloads.files.object(uri())) {
        showDownloaded(*file);
        return;
    }
    _transfer = std::make_unique<HttpTransfer>(downloads.pool, uri(), pictureDeadline);
    connect(_transfer.get(), &HttpTransfer::finished, this, [this, &downloads] {
        QByteArray file;
        // The cost is in bytes, plus one so that an empty file counts too. A failed download is
        // not cached, yet still goes on to `showDownloaded`, so that the wait ends and `paint` can
        // turn to the fallback.
        if (succeeds([&] { file = _transfer->takeResponse().content(); }))
            downloads.files.insert(uri(), new QByteArray(file), file.size() + 1);
        showDownloaded(file);
    });
}

void Picture::showDownloaded(const QByteArray& file) {
    _source.SetSource(file);
    _awaitsDownload = false;
    _transfer.reset();
    update();
}

} // namespace platform

#include "Picture.moc"
