import QtQuick
import QtQuick.Controls.Universal

Button {
    id: button

    // Marks the action that the user most likely wants, or the choice that is in force.
    property bool accented: false

    implicitHeight: Theme.touchSize
    leftPadding: 22
    rightPadding: 22
    hoverEnabled: true
    useSystemFocusVisuals: false
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: TextBlock {
        text: button.text
        color: button.accented ? Theme.background : Theme.foreground
        opacity: button.enabled ? 1 : 0.5
        font.pixelSize: button.font.pixelSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: height / 2
        color: Qt.tint(button.accented ? Theme.accent : Theme.hairline, Theme.veil(button.down, button.hovered))

        FocusRing {
            visible: button.visualFocus
        }
    }
}
