#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {

/// Reads an absolute address as a browser would, encoding what its writer left unencoded.
std::optional<QUrl> parseAbsoluteUri(const QString& text);

/// An absolute address that needs no repair, in any alphabet (RFC 3987).
bool isWellFormedAbsoluteIri(const QString& text);

/// An absolute address with everything encoded that has to be (RFC 3986).
bool isWellFormedAbsoluteUri(const QString& text);

bool isHttp(const QUrl& url);

} // namespace platform
