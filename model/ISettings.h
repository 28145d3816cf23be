#pragma once

#include "model/Records.h"

#include <memory>

namespace ClassLibrary::Services {

/// The listener's choices, shared by both programs. Reading a setting that is missing stores its default.
class ISettings {
public:
    virtual ~ISettings() = default;

    /// Start playing when the main page opens.
    virtual bool Autorun() = 0;
    virtual void setAutorun(bool value) = 0;

    /// Download and show the catalogue.
    virtual bool Popular() = 0;
    virtual void setPopular(bool value) = 0;

    virtual bool IsDarkTheme() = 0;
    virtual void setIsDarkTheme(bool value) = 0;

    virtual std::shared_ptr<const Model::RadioClass> CurrentStation() = 0;
    virtual void setCurrentStation(const std::shared_ptr<const Model::RadioClass>& value) = 0;

    /// The stream that the play button plays.
    virtual QString CurrentLink() = 0;
    virtual void setCurrentLink(const QString& value) = 0;

    /// The name that the media controls show.
    virtual QString CurrentLinkTitle() = 0;
    virtual void setCurrentLinkTitle(const QString& value) = 0;

    virtual QString LastBackup() = 0;
    virtual void setLastBackup(const QString& value) = 0;

    /// The value of the volume slider, from 0 to 100.
    virtual double Volume() = 0;
    virtual void setVolume(double value) = 0;
};

} // namespace ClassLibrary::Services
