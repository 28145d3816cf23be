import QtQuick
import QtQuick.Controls.Universal

TextField {
    id: box

    implicitHeight: Theme.touchSize
    leftPadding: 12
    rightPadding: 12
    color: Theme.foreground
    placeholderTextColor: Theme.blend(Theme.foreground, 0.45)
    selectedTextColor: Theme.background
    selectByMouse: true
    // A text that was filled in shows its beginning.
    autoScroll: activeFocus

    background: Rectangle {
        radius: 10
        color: Theme.surface
        border.color: box.activeFocus ? Theme.accent : Theme.outline
        border.width: box.activeFocus ? 2 : 1
    }
}
