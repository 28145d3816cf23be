#pragma once

#include "model/Records.h"
#include "platform/ui/ItemsSource.h"

namespace TunevaleUWP::ViewModels {

/// Catalogue records or rows of the favourites, with the fields that a list row shows.
template <class Record>
class StationList : public platform::ItemsSource<Record> {
public:
    explicit StationList(typename platform::ItemsSource<Record>::Records records = {})
        : platform::ItemsSource<Record>(std::move(records), {{"Rtitle", &Record::Rtitle}, {"Rimg", &Record::Rimg}}) {}
};

} // namespace TunevaleUWP::ViewModels
