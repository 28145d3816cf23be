#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The ids by which each page's markup hands its elements to the page's `Connect`.

namespace TunevaleUWP::MainPageId {
Q_NAMESPACE
QML_ELEMENT

enum Id {
    Pvt = 1,
    Favs,
    FavPR,
    FavNotFound,
    FavItem,
    DelFromFav,
    Stations,
    StPR,
    StNotFound,
    Retry,
    StItem,
    AddToFav,
    Gd,
    RadioNotFound,
    SetStation,
    Logo,
    ImgPR,
    L1,
    L2,
    L3,
    ToFavButton,
    WebButton,
    EditButton,
    PlayButton,
    Play,
    Edit2,
    Web,
    ToFav,
    RadioName,
    Volume,
    AddStationButton,
    SettingsButton,
    AboutButton,
    Notice,
};
Q_ENUM_NS(Id)
} // namespace TunevaleUWP::MainPageId

namespace TunevaleUWP::FormId {
Q_NAMESPACE
QML_ELEMENT

enum Id { Name = 1, Link1, Bit1, Site, Link2, Bit2, Link3, Bit3, Save, Logo, Notice };
Q_ENUM_NS(Id)
} // namespace TunevaleUWP::FormId

namespace TunevaleUWP::SettingsId {
Q_NAMESPACE
QML_ELEMENT

enum Id { ThemeSwitch = 1, FavClear };
Q_ENUM_NS(Id)
} // namespace TunevaleUWP::SettingsId

namespace TunevaleUWP::AboutId {
Q_NAMESPACE
QML_ELEMENT

enum Id { Site = 1, Play, AppName, AppVer, Feedback, RateUs };
Q_ENUM_NS(Id)
} // namespace TunevaleUWP::AboutId
