#pragma once

#include "model/Records.h"

#include <QLocale>

#include <vector>

namespace TunevaleUWP {

using CatalogueEntries = std::vector<ClassLibrary::Model::StationClass>;

/// Reads the catalogue server's answer: `{"any name": {"items": [entries]}}`, where the inner object and the array may
/// also come as JSON text in a string. None when there is no "items"; any other shape throws `platform::FormatError`.
std::optional<CatalogueEntries> readCatalogue(const QString& answer);

/// In the order of the locale's dictionary, entries without a title first, equal titles as they were.
void sortByTitle(CatalogueEntries& entries, const QLocale& locale = QLocale().collation());

ClassLibrary::Model::RadioClass toDisplayRecord(const ClassLibrary::Model::StationClass& entry);

} // namespace TunevaleUWP
