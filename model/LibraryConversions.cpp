/*
 * Converts between catalogue records and rows by copying the StationFields part that both share.
 * On the way to a row, the logo's address also gives way to the downloaded picture.
 */
#include "model/Library.h"

#include "platform/core/Errors.h"
#include "platform/core/Uri.h"

namespace ClassLibrary {

using Model::StationFields;

Model::RadioClass Library::convertToRadioClass(const Model::Station& row) const {
    return {static_cast<const StationFields&>(row)};
}

QCoro::Task<Model::Station> Library::convertToSQLRadioClass(Model::RadioClass record) const {
    // Checked before the download starts; a missing logo becomes empty text and ends in the same
    // error.
    const auto logoAddress = platform::parseAbsoluteUri(platform::orEmpty(record.Rimg));
    if (!logoAddress)
        throw platform::FormatError("the station's logo is not an absolute address");

    Model::Station row{static_cast<const StationFields&>(record)};
    row.Rimg = co_await convertToBase64(*logoAddress);
    co_return row;
}

} // namespace ClassLibrary
