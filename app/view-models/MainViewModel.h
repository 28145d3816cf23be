/*
 * Holds what the main page binds to: the catalogue list, the current station, its logo and two
 * visibilities. The setters go through the base class's Set under the property's name, while the
 * markup reads some values through private getters that convert them to QObject or QVariant. A
 * page-opened message runs the private refresh, which replaces the current station and the
 * catalogue switch but leaves the list, the logo and the player's visibility as they were.
 */
#pragma once

#include "app/view-models/PageViewModel.h"
#include "app/view-models/StationList.h"
#include "platform/ui/Visibility.h"

namespace TunevaleUWP::ViewModels {

class MainViewModel : public TunevaleUWP::ViewModels::PageViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* Stations READ stationsForMarkup NOTIFY stationsChanged)
    Q_PROPERTY(platform::Visibility PlayerVisibility READ PlayerVisibility NOTIFY playerVisibilityChanged)
    Q_PROPERTY(QVariant LogoImageSource READ logoForMarkup NOTIFY logoImageSourceChanged)
    Q_PROPERTY(platform::Visibility Popular READ Popular NOTIFY popularChanged)
    Q_PROPERTY(QVariant CurrentStation READ currentStationForMarkup NOTIFY currentStationChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The locator hands out the view models")

public:
    using Catalogue = StationList<ClassLibrary::Model::RadioClass>;
    using StationPtr = std::shared_ptr<const ClassLibrary::Model::RadioClass>;

    explicit MainViewModel(ClassLibrary::Services::ISettings& settings);

    /// The catalogue. It outlives the page, so it is downloaded once a run.
    const std::shared_ptr<Catalogue>& Stations() const { return _stations; }
    // Replaces the whole list object; the old one lives on for as long as another shared pointer
    // holds it.
    void setStations(std::shared_ptr<Catalogue> value) { Set("Stations", _stations, std::move(value)); }

    platform::Visibility PlayerVisibility() const { return _playerVisibility; }
    void setPlayerVisibility(platform::Visibility value) { Set("PlayerVisibility", _playerVisibility, value); }

    /// The current station's logo as Base64 text.
    const platform::Text& LogoImageSource() const { return _logoImageSource; }
    void setLogoImageSource(platform::Text value) { Set("LogoImageSource", _logoImageSource, std::move(value)); }

    /// Whether the catalogue is switched on.
    platform::Visibility Popular() const { return _popular; }
    void setPopular(platform::Visibility value) { Set("Popular", _popular, value); }

    const StationPtr& CurrentStation() const { return _currentStation; }
    void setCurrentStation(StationPtr value) { Set("CurrentStation", _currentStation, std::move(value)); }

signals:
    void stationsChanged();
    void playerVisibilityChanged();
    void logoImageSourceChanged();
    void popularChanged();
    void currentStationChanged();

private:
    void refresh() override;
    // The list stays owned by the shared pointer, so the markup must not keep this address after
    // the list has been replaced.
    QObject* stationsForMarkup() const { return _stations.get(); }
    QVariant logoForMarkup() const { return platform::toBindingValue(_logoImageSource); }
    // Wraps the shared pointer itself, so the record is not copied, and no station arrives as a
    // null pointer inside a valid QVariant.
    QVariant currentStationForMarkup() const { return QVariant::fromValue(_currentStation); }

    // Starts as an empty list and not as null, so that the markup has an object to bind to before
    // anything is downloaded.
    std::shared_ptr<Catalogue> _stations = std::make_shared<Catalogue>();
    platform::Visibility _playerVisibility = platform::Visibility::Visible;
    platform::Text _logoImageSource;
    platform::Visibility _popular = platform::Visibility::Visible;
    StationPtr _currentStation;
};

} // namespace TunevaleUWP::ViewModels
