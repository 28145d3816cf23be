import QtQuick
import QtQuick.Controls.Universal
import Platform

ApplicationWindow {
    id: shell

    required property SystemNavigationManager navigation
    required property StatusBar statusBar
    required property bool isPhone
    readonly property Item frame: frameArea
    property ThemedPage page

    width: 420
    height: Math.min(760, Screen.desktopAvailableHeight)
    minimumWidth: 320
    minimumHeight: 480
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: 15
    Universal.theme: Theme.isDark ? Universal.Dark : Universal.Light
    Universal.accent: Theme.accent

    header: Rectangle {
        objectName: "statusBar"
        visible: shell.isPhone
        height: visible ? 24 : 0
        color: Qt.alpha(shell.statusBar.backgroundColor, shell.statusBar.backgroundOpacity)

        TextBlock {
            anchors.centerIn: parent
            text: shell.title
            color: shell.statusBar.foregroundColor
            font.pixelSize: 12
        }
    }

    Binding {
        target: Theme
        property: "background"
        value: shell.page ? shell.page.background : "white"
    }

    Binding {
        target: Theme
        property: "foreground"
        value: shell.page ? shell.page.foreground : "black"
    }

    IconButton {
        x: 8
        y: 10
        z: 1
        visible: shell.navigation.isBackButtonVisible
        text: "Назад"
        iconUri: "qrc:/qml/Platform/icons/back.png"
        onClicked: shell.navigation.requestBack()
    }

    Item {
        id: frameArea

        anchors.fill: parent
    }
}
