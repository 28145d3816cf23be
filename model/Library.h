#pragma once

#include "model/Records.h"
#include "platform/imaging/BitmapImage.h"
#include "platform/ui/Elements.h"
#include "platform/ui/RenderTargetBitmap.h"

#include <QCoroTask>

namespace ClassLibrary {

/// The application's constants, and the conversions of stations and their logos. An instance has no state.
class Library {
public:
    static const QString appName;
    /// The maker's web site, which also serves the catalogue and the logos: `TUNEVALE_HOST`.
    static const QString baseUri;
    static const QString stationListUri;
    static const QString imgUri;
    /// The support address: `TUNEVALE_EMAIL`.
    static const QString email;
    static const QString fileName;
    static const QString fileNameCopy;
    static const QString fileName2;
    static const QString DB_PATH;
    /// The favourites.
    static const QString path;
    static const QString pathCopy;
    /// The current station: at most one row.
    static const QString curStationPath;

    /// Throws, in words for whoever set it, unless `host` is an HTTP scheme and a host and nothing more.
    static void checkHost(const QString& host);

    Model::RadioClass convertToRadioClass(const Model::Station& row) const;
    /// Downloads the logo that a catalogue record's `Rimg` points to, and puts it into the row.
    QCoro::Task<Model::Station> convertToSQLRadioClass(Model::RadioClass record) const;

    /// The file at an address, exactly as it was served.
    QCoro::Task<QString> convertToBase64(QUrl address) const;
    /// What an element shows, as a PNG file of the element's size.
    QCoro::Task<QString> convertBitmapToBase64(platform::Image element) const;
    QCoro::Task<QString> ToBase64(platform::RenderTargetBitmap bitmap) const;
    QCoro::Task<QString> ToBase64(QByteArray pixels, quint32 width, quint32 height, double dpiX, double dpiY) const;
    /// Throws `platform::FormatError` for text that is not Base64.
    platform::BitmapImage convertToImage(const QString& base64) const;
};

} // namespace ClassLibrary
