pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Platform

// Stands in for the desktop's file dialog. The answer is the address of the chosen file.
DialogFrame {
    id: dialog

    required property FolderBrowser browser
    required property bool showsThumbnails

    width: Math.min(640, parent.width - 16)
    height: Math.min(620, parent.height - 16)
    padding: 16

    Connections {
        target: dialog.browser

        function onFilePicked(address: url) {
            dialog.finish(address);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            IconButton {
                text: "Вверх"
                iconUri: "qrc:/qml/Platform/icons/up.png"
                enabled: dialog.browser.path !== "/"
                takesEveryPress: true
                onClicked: dialog.browser.visit("..")
            }

            TextBox {
                Layout.fillWidth: true
                text: dialog.browser.path
                focus: true
                Accessible.name: "Путь"
                onAccepted: dialog.browser.visit(text)
                Component.onCompleted: selectAll()
            }
        }

        GridView {
            id: grid

            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 100)))
            cellHeight: 116
            clip: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: SlimScrollBar {}
            model: dialog.browser.entries

            delegate: ItemDelegate {
                id: entry

                required property var modelData

                width: grid.cellWidth
                height: grid.cellHeight
                padding: 8
                text: modelData.name
                hoverEnabled: true
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.browser.visit(text)

                contentItem: ColumnLayout {
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Picture {
                            anchors.centerIn: parent
                            width: 56
                            height: 56
                            visible: entry.modelData.isFolder
                            uri: "qrc:/qml/Platform/icons/folder.png"
                            tint: Theme.accent
                        }

                        Image {
                            anchors.fill: parent
                            source: dialog.showsThumbnails && !entry.modelData.isFolder ? entry.modelData.address : ""
                            sourceSize.width: 96
                            sourceSize.height: 96
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            autoTransform: true
                            cache: false
                        }
                    }

                    TextBlock {
                        Layout.fillWidth: true
                        text: entry.text
                        elide: Text.ElideMiddle
                        font.pixelSize: 13
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.ignored: true
                    }
                }

                background: Rectangle {
                    radius: 12
                    color: Theme.veil(entry.down, entry.hovered)

                    FocusRing {
                        anchors.margins: 0
                        radius: 12
                        visible: entry.activeFocus
                    }
                }
            }

            TextBlock {
                anchors.centerIn: parent
                visible: grid.count === 0
                text: "Здесь нет подходящих файлов"
                color: Theme.mutedText
            }
        }

        PushButton {
            Layout.alignment: Qt.AlignRight
            text: "Отмена"
            onClicked: dialog.close()
        }
    }
}
