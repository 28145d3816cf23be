#pragma once

#include "model/Records.h"

namespace TunevaleUWP {

/// What the listener has typed on the add-station or the edit-station page.
struct StationForm {
    QString name;
    QString link1;
    QString bit1;
    QString site;
    QString link2;
    QString bit2;
    QString link3;
    QString bit3;

    /// The message that lists what is wrong; none when the form can be saved.
    std::optional<QString> errors() const;

    ClassLibrary::Model::Station toRow(const QString& logoBase64) const;
};

} // namespace TunevaleUWP
