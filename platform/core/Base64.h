#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The standard alphabet, padded, on one line.
QString toBase64(const QByteArray& bytes);

/// Throws `FormatError` for anything but padded text in the standard alphabet; white space is passed over.
QByteArray fromBase64(const QString& text);

} // namespace platform
