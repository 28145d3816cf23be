import QtQuick
import QtQuick.Layouts
import Platform
import TunevaleUWP

// The current station with its controls, or the invitation to choose one. Its height is the same either way, so that
// the list below does not move under the listener's finger.
Rectangle {
    id: panel

    required property MainViewModel viewModel
    required property int logoSize
    required property bool isRoomy

    component StreamButton: PushButton {
        visible: false
        width: Math.min(implicitWidth, 96)
        topInset: 6
        bottomInset: 6
        leftPadding: 12
        rightPadding: 12
        font.pixelSize: 13
    }

    component ButtonIcon: Picture {
        anchors.centerIn: parent
        width: 24
        height: 24
    }

    implicitHeight: logoSize + 168
    color: Theme.surface

    EmptyState {
        Markup.connectionId: MainPageId.RadioNotFound
        visible: !player.visible
        title: "Станция не выбрана"
        iconUri: App.defaultLogo
        iconSize: Math.min(panel.logoSize, 128)

        PushButton {
            Markup.connectionId: MainPageId.SetStation
            visible: panel.viewModel.Popular === Visibility.Visible
            text: "Выбрать станцию"
            accented: true
        }
    }

    Column {
        id: player

        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 400)
        spacing: panel.isRoomy ? 12 : 0
        visible: panel.viewModel.PlayerVisibility === Visibility.Visible

        Item {
            width: parent.width
            height: panel.logoSize + 8

            StationLogo {
                Markup.connectionId: MainPageId.Logo
                anchors.horizontalCenter: parent.horizontalCenter
                height: panel.logoSize
                source: App.pictureConverter.Convert(panel.viewModel.LogoImageSource)

                Rectangle {
                    Markup.connectionId: MainPageId.ImgPR
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.6)

                    ProgressRing {
                        anchors.centerIn: parent
                        width: Math.round(panel.logoSize * 0.6)
                        color: "white"
                    }
                }
            }
        }

        TextBlock {
            Markup.connectionId: MainPageId.RadioName
            width: parent.width
            height: 32
            font.pixelSize: panel.isRoomy ? 24 : 21
            font.weight: Font.DemiBold
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            width: parent.width
            height: Theme.touchSize

            Row {
                anchors.centerIn: parent
                spacing: 8

                StreamButton {
                    Markup.connectionId: MainPageId.L1
                }

                StreamButton {
                    Markup.connectionId: MainPageId.L2
                }

                StreamButton {
                    Markup.connectionId: MainPageId.L3
                }
            }
        }

        RowLayout {
            width: parent.width
            spacing: 0

            IconButton {
                Markup.connectionId: MainPageId.PlayButton
                implicitWidth: 56
                implicitHeight: 56
                text: String(play.uri).includes("pause") ? "Пауза" : "Воспроизвести"
                fill: Theme.softAccent
                takesEveryPress: true

                ButtonIcon {
                    id: play

                    Markup.connectionId: MainPageId.Play
                    width: 30
                    height: 30
                }
            }

            Picture {
                Layout.leftMargin: 12
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                uri: "ms-appx:///Assets/Icons/volume.png"
                tint: Theme.mutedText
            }

            ValueSlider {
                Markup.connectionId: MainPageId.Volume
                Layout.fillWidth: true
                Layout.rightMargin: 4
                from: 0
                to: 100
                stepSize: 1
                Accessible.name: "Громкость"
            }

            IconButton {
                Markup.connectionId: MainPageId.ToFavButton
                text: "В избранное"

                ButtonIcon {
                    Markup.connectionId: MainPageId.ToFav
                }
            }

            IconButton {
                Markup.connectionId: MainPageId.WebButton
                text: "Сайт станции"

                ButtonIcon {
                    Markup.connectionId: MainPageId.Web
                }
            }

            IconButton {
                Markup.connectionId: MainPageId.EditButton
                text: "Изменить"

                ButtonIcon {
                    Markup.connectionId: MainPageId.Edit2
                }
            }
        }
    }
}
