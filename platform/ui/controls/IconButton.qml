import QtQuick
import QtQuick.Controls.Universal
import Platform

// A round button whose text is its tooltip. It shows `iconUri` in the text colour, or the picture put inside it.
Button {
    id: button

    property url iconUri
    property color fill: "transparent"
    // Whether the second press of a double click counts too.
    property bool takesEveryPress: false

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    hoverEnabled: true
    useSystemFocusVisuals: false
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        Picture {
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: String(uri) !== ""
            uri: button.iconUri
            tint: Theme.foreground
            opacity: button.enabled ? 1 : 0.35
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Qt.tint(button.fill, Theme.veil(button.down, button.hovered))

        FocusRing {
            visible: button.visualFocus
        }
    }

    ToolTip {
        visible: button.visible && (button.hovered || button.visualFocus) && !button.down
        delay: 700
        timeout: 4000
        text: button.text
        closePolicy: Popup.NoAutoClose
        Universal.foreground: Theme.background

        background: Rectangle {
            radius: 8
            color: Theme.blend(Theme.foreground, 0.88)
        }
    }
}
