/*
 * Converts between bytes and Base64 text, strictly when reading.
 */
#include "platform/core/Base64.h"

#include "platform/core/Errors.h"

namespace platform {

QString toBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const QString& text) {
    QByteArray digits = text.toLatin1();
    digits.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto result = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    // Qt accepts missing padding, so the length is checked too: "TQ==" passes and "TQ" throws.
    if (!result || digits.size() % 4 != 0)
        throw FormatError("the text is not valid Base64");
    return result.decoded;
}

} // namespace platform
