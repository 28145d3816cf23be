import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Platform
import TunevaleUWP

// The form of the add-station and the edit-station page. Tab follows the order of this file, not of the rows.
SecondaryPage {
    component LinkField: FormField {
        hint: "https://"
        inputMethodHints: Qt.ImhUrlCharactersOnly
    }

    component BitRateField: FormField {
        Layout.fillWidth: false
        Layout.preferredWidth: 92
        hint: "кбит/с"
        inputMethodHints: Qt.ImhPreferNumbers
    }

    overlay: Notice {
        Markup.connectionId: FormId.Notice
    }

    GridLayout {
        columns: 2
        columnSpacing: 12
        rowSpacing: 10

        FormField {
            Layout.row: 1
            Layout.columnSpan: 2
            connectionId: FormId.Name
            caption: "Название"
            isRequired: true
        }

        LinkField {
            connectionId: FormId.Link1
            caption: "Ссылка 1"
            isRequired: true
        }

        BitRateField {
            connectionId: FormId.Bit1
            caption: "Битрейт 1"
            isRequired: true
        }

        LinkField {
            Layout.columnSpan: 2
            connectionId: FormId.Site
            caption: "Сайт"
            isRequired: true
        }

        LinkField {
            connectionId: FormId.Link2
            caption: "Ссылка 2"
        }

        BitRateField {
            connectionId: FormId.Bit2
            caption: "Битрейт 2"
        }

        LinkField {
            connectionId: FormId.Link3
            caption: "Ссылка 3"
        }

        BitRateField {
            connectionId: FormId.Bit3
            caption: "Битрейт 3"
        }

        RowLayout {
            Layout.columnSpan: 2
            Layout.topMargin: 8

            TextBlock {
                Layout.fillWidth: true
                text: "* Обязательные поля"
                color: Theme.mutedText
                font.pixelSize: 13
            }

            PushButton {
                Markup.connectionId: FormId.Save
                text: "Сохранить"
                accented: true
            }
        }

        RowLayout {
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: 2
            Layout.bottomMargin: 6
            spacing: 16

            Button {
                id: logoButton

                implicitWidth: 192
                implicitHeight: 192
                contentItem: null
                text: "Логотип"
                useSystemFocusVisuals: false
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: logo.tapped()

                // What this element shows is what is stored, so nothing may be drawn inside it.
                Picture {
                    id: logo

                    signal tapped

                    Markup.connectionId: FormId.Logo
                    anchors.fill: parent
                    fallbackUri: App.defaultLogo
                }

                background: Rectangle {
                    color: Theme.hairline

                    FocusRing {
                        anchors.margins: -4
                        radius: 4
                        visible: logoButton.visualFocus
                    }
                }
            }

            Column {
                Layout.fillWidth: true
                spacing: 4

                TextBlock {
                    text: logoButton.text
                    font.pixelSize: 16
                    Accessible.ignored: true
                }

                TextBlock {
                    width: parent.width
                    text: "Нажмите на картинку, чтобы выбрать другую"
                    color: Theme.mutedText
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
