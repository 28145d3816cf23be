/*
 * Checks what was typed into a station form and turns it into a database row. toRow checks nothing
 * itself, so errors has to be asked first.
 */
#include "app/StationForm.h"

#include "app/Messages.h"
#include "platform/core/Uri.h"

#include <algorithm>

using namespace ClassLibrary::Model;

namespace TunevaleUWP {
namespace {

// Empty text is not a bad link: errors reports it separately where a link is required, and the
// others may stay empty.
bool isBadLink(const QString& text) {
    return !text.isEmpty() && !platform::isWellFormedAbsoluteUri(text);
}

QString bitRateOrAbsent(const QString& text) {
    return text.isEmpty() ? absentBitRate : text;
}

} // namespace

// Each kind of mistake adds one line, however many fields have it. An empty name with a malformed
// link2 gives both lines.
std::optional<QString> StationForm::errors() const {
    QString lines;
    if (std::ranges::any_of(std::array{name, link1, bit1, site}, &QString::isEmpty))
        lines += Messages::requiredFieldsLine;
    if (std::ranges::any_of(std::array{site, link1, link2, link3}, isBadLink))
        lines += Messages::linkFormatLine;
    return lines.isEmpty() ? std::nullopt : std::optional<QString>(Messages::errorList + lines);
}

// bit1 is copied as it is, because errors already demands it.
Station StationForm::toRow(const QString& logoBase64) const {
    return {{
        .Rtitle = name,
        .Rimg = logoBase64,
        .Rvis = listed,
        .Rweb = site,
        .Rlink1 = link1,
        .Rbit1 = bit1,
        .Rlink2 = link2,
        .Rbit2 = bitRateOrAbsent(bit2),
        .Rlink3 = link3,
        .Rbit3 = bitRateOrAbsent(bit3),
    }};
}

} // namespace TunevaleUWP
