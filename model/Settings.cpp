/*
 * Keeps the user's preferences in the local settings container, one key for each. The getters go
 * through `Get`, which stores the default when the key is missing, so a first read also writes.
 * The current station is the one structured value: `toJson` and `fromJson` carry it as a JSON
 * string.
 */
#include "model/Settings.h"

#include "platform/storage/ApplicationData.h"

#include <nlohmann/json.hpp>

namespace ClassLibrary::Services {
namespace {

using Json = nlohmann::ordered_json;
using Model::RadioClass;

// A null text becomes JSON null and an empty one "", so the two stay apart after a round trip.
QString toJson(const RadioClass& station) {
    Json object;
    for (const auto& field : Model::stationFields) {
        const Model::Text& text = station.*field.member;
        object[field.name] = text ? Json(text->toStdString()) : Json();
    }
    return QString::fromStdString(object.dump());
}

RadioClass fromJson(const QString& text) {
    // Throws when the text is not JSON or not an object.
    const auto object = nlohmann::json::parse(text.toStdString()).get<nlohmann::json::object_t>();
    RadioClass station;
    for (const auto& field : Model::stationFields) {
        const auto member = object.find(field.name);
        // A missing member and a null one both leave the field null; a number or other type throws
        // in `get`.
        if (member != object.end() && !member->second.is_null())
            station.*field.member = QString::fromStdString(member->second.get<std::string>());
    }
    return station;
}

} // namespace

Settings::Settings() : _localSettings(platform::ApplicationData::Current().LocalSettings()) {}

Settings::Value Settings::Get(const QString& key, const Value& defaultValue) {
    if (const auto stored = _localSettings.Lookup(key))
        return *stored;
    _localSettings.InsertIfMissing(key, defaultValue);
    // Looks again, so that a value which another writer stored in the meantime wins over the
    // default.
    return _localSettings.Lookup(key).value_or(defaultValue);
}

bool Settings::Autorun() {
    return getAs(AutorunKey, false);
}

void Settings::setAutorun(bool value) {
    _localSettings.Insert(AutorunKey, value);
}

bool Settings::Popular() {
    return getAs(PopularKey, true);
}

void Settings::setPopular(bool value) {
    _localSettings.Insert(PopularKey, value);
}

bool Settings::IsDarkTheme() {
    return getAs(IsDarkThemeKey, false);
}

void Settings::setIsDarkTheme(bool value) {
    _localSettings.Insert(IsDarkThemeKey, value);
}

// Parses the stored text into a new object on each call, so two results are equal by their fields,
// not by pointer.
std::shared_ptr<const RadioClass> Settings::CurrentStation() {
    const Value stored = Get(CurrentStationKey, {});
    if (std::holds_alternative<std::monostate>(stored))
        return nullptr;
    const auto text = _localSettings.unbox<QString>(CurrentStationKey, stored);
    return text.isEmpty() ? nullptr : std::make_shared<const RadioClass>(fromJson(text));
}

void Settings::setCurrentStation(const std::shared_ptr<const RadioClass>& value) {
    // No station is stored as a null value, which `CurrentStation` turns back into a null pointer.
    _localSettings.Insert(CurrentStationKey, value ? Value(toJson(*value)) : Value());
}

QString Settings::CurrentLink() {
    return getAs(CurrentLinkKey, QString());
}

void Settings::setCurrentLink(const QString& value) {
    _localSettings.Insert(CurrentLinkKey, value);
}

QString Settings::CurrentLinkTitle() {
    return getAs(CurrentLinkTitleKey, QString());
}

void Settings::setCurrentLinkTitle(const QString& value) {
    _localSettings.Insert(CurrentLinkTitleKey, value);
}

QString Settings::LastBackup() {
    return getAs(LastBackupKey, QString("нет данных"));
}

void Settings::setLastBackup(const QString& value) {
    _localSettings.Insert(LastBackupKey, value);
}

double Settings::Volume() {
    return getAs(VolumeKey, 75.0);
}

void Settings::setVolume(double value) {
    _localSettings.Insert(VolumeKey, value);
}

} // namespace ClassLibrary::Services
