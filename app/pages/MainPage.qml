import QtQuick
import Platform
import TunevaleUWP

ThemedPage {
    id: page

    readonly property MainViewModel viewModel: App.locator.MainPage
    readonly property bool isWide: width >= 800

    dataContext: viewModel
    background: viewModel.Background
    foreground: viewModel.Color

    CurrentStationPanel {
        id: panel

        Markup.connectionId: MainPageId.Gd
        viewModel: page.viewModel
        isRoomy: page.isWide
        logoSize: Math.round(page.isWide ? Math.min(280, page.height * 0.4)
                                         : Math.max(64, Math.min(200, (page.height - 380) * 0.4)))
        width: page.isWide ? Math.min(480, Math.round(page.width * 0.44)) : page.width
        height: page.isWide ? page.height : implicitHeight
    }

    Pivot {
        Markup.connectionId: MainPageId.Pvt
        x: page.isWide ? panel.width + 8 : 0
        y: page.isWide ? 16 : panel.height + 4
        width: page.width - x
        height: applicationBar.y - y

        PivotItem {
            header: "Избранное"

            SelectorList {
                Markup.connectionId: MainPageId.Favs
                anchors.fill: parent
                Accessible.name: "Избранное"

                delegate: StationRow {
                    Markup.connectionId: MainPageId.FavItem
                    logo.source: App.pictureConverter.Convert(model.Rimg)

                    Markup.attachedFlyout: MenuFlyout {
                        MenuFlyoutItem {
                            Markup.connectionId: MainPageId.DelFromFav
                            text: "Удалить из избранного"
                        }
                    }
                }
            }

            ProgressRing {
                Markup.connectionId: MainPageId.FavPR
                anchors.centerIn: parent
            }

            EmptyState {
                Markup.connectionId: MainPageId.FavNotFound
                title: "Ничего не найдено"
                hint: "Отметьте станцию звёздочкой или добавьте свою"
            }
        }

        PivotItem {
            header: "Каталог"

            SelectorList {
                Markup.connectionId: MainPageId.Stations
                anchors.fill: parent
                model: page.viewModel.Stations
                Accessible.name: "Каталог"

                delegate: StationRow {
                    Markup.connectionId: MainPageId.StItem
                    logo.uri: model.Rimg

                    Markup.attachedFlyout: MenuFlyout {
                        MenuFlyoutItem {
                            Markup.connectionId: MainPageId.AddToFav
                            text: "Добавить в избранное"
                        }
                    }
                }
            }

            ProgressRing {
                Markup.connectionId: MainPageId.StPR
                anchors.centerIn: parent
            }

            EmptyState {
                Markup.connectionId: MainPageId.StNotFound
                title: "Ничего не найдено"
                hint: "Не удалось загрузить каталог"

                PushButton {
                    Markup.connectionId: MainPageId.Retry
                    text: "Повторить"
                }
            }
        }
    }

    Item {
        id: applicationBar

        x: page.isWide ? panel.width : 0
        y: page.height - height
        width: page.width - x
        height: 56

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            IconButton {
                Markup.connectionId: MainPageId.AddStationButton
                text: "Добавить станцию"
                iconUri: "ms-appx:///Assets/Icons/add.png"
            }

            IconButton {
                Markup.connectionId: MainPageId.SettingsButton
                text: "Настройки"
                iconUri: "ms-appx:///Assets/Icons/settings.png"
            }

            IconButton {
                Markup.connectionId: MainPageId.AboutButton
                text: "О программе"
                iconUri: "ms-appx:///Assets/Icons/about.png"
            }
        }
    }

    Notice {
        Markup.connectionId: MainPageId.Notice
    }
}
