#include "platform/core/Uri.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform {
namespace {

// In "radio.example:8000/live" QUrl takes the host for a scheme.
bool beginsWithHostAndPort(const QString& text) {
    static const QRegularExpression hostAndPort("^[^/?#]*:[0-9]+([/?#]|$)");
    return hostAndPort.match(text).hasMatch();
}

// QUrl is content with "http:///x" and "http:x", which name no server.
bool isAbsolute(const QUrl& url, const QString& text) {
    const bool needsHost = isHttp(url) || (!url.isLocalFile() && text.mid(url.scheme().size()).startsWith("://"));
    return url.isValid() && !url.isRelative() && !(needsHost && url.host().isEmpty()) && !beginsWithHostAndPort(text);
}

bool hasToBeEncoded(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || QStringView(u"\"<>\\^`{|}").contains(c);
}

// Square brackets belong around an IPv6 address and nowhere else; QUrl lets them pass in a path or a query.
bool hasStrayBrackets(const QUrl& url, const QString& text) {
    return text.count('[') + text.count(']') != (url.host().contains(':') ? 2 : 0);
}

} // namespace

std::optional<QUrl> parseAbsoluteUri(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed);
    return isAbsolute(url, trimmed) ? std::optional(url) : std::nullopt;
}

bool isWellFormedAbsoluteIri(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return isAbsolute(url, text) && std::ranges::none_of(text, hasToBeEncoded) && !hasStrayBrackets(url, text);
}

bool isWellFormedAbsoluteUri(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }) && isWellFormedAbsoluteIri(text);
}

bool isHttp(const QUrl& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

} // namespace platform
