#pragma once

#include "platform/core/Text.h"

#include <array>
#include <cstdint>

namespace ClassLibrary::Model {

using platform::Text;

/// The ten strings that a display record and a database row have in common.
struct StationFields {
    Text Rtitle;
    /// The logo: its address until the station is stored, Base64 text from then on.
    Text Rimg;
    /// "true" when the catalogue lists the station.
    Text Rvis;
    Text Rweb;
    /// The first stream; it identifies a stored station.
    Text Rlink1;
    /// In kbit/s; `absentBitRate` marks a stream that the station lacks.
    Text Rbit1;
    Text Rlink2;
    Text Rbit2;
    Text Rlink3;
    Text Rbit3;
};

constexpr auto absentBitRate = "0";
constexpr auto listed = "true";

template <class Record>
struct NamedField {
    const char* name;
    Text Record::*member;
};

/// The names and the order of the table's columns and of the members of the JSON form.
constexpr std::array<NamedField<StationFields>, 10> stationFields{{
    {"Rtitle", &StationFields::Rtitle},
    {"Rimg", &StationFields::Rimg},
    {"Rvis", &StationFields::Rvis},
    {"Rweb", &StationFields::Rweb},
    {"Rlink1", &StationFields::Rlink1},
    {"Rbit1", &StationFields::Rbit1},
    {"Rlink2", &StationFields::Rlink2},
    {"Rbit2", &StationFields::Rbit2},
    {"Rlink3", &StationFields::Rlink3},
    {"Rbit3", &StationFields::Rbit3},
}};

/// A station as the pages show it.
struct RadioClass : StationFields {};

/// A station as the catalogue server sends it.
struct StationClass {
    Text title;
    /// Names the logo file.
    Text num;
    Text visible;
    Text web;
    Text link1;
    Text bit1;
    Text link2;
    Text bit2;
    Text link3;
    Text bit3;
};

namespace SQL {

struct RadioClass {
    RadioClass() = delete;

    /// A station as the database files hold it.
    struct Station : StationFields {
        /// Given by the database; 0 in a row that was not read from one.
        std::int32_t Id = 0;
    };
};

} // namespace SQL

using Station = SQL::RadioClass::Station;

} // namespace ClassLibrary::Model
