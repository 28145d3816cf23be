import QtQuick
import QtQuick.Controls.Universal

Menu {
    // An item with a `flyoutPosition`.
    required property var target

    parent: target
    x: target.flyoutPosition.x
    y: target.flyoutPosition.y
    margins: 8
    padding: 4
    modal: true
    dim: false
    onOpened: currentIndex = [...Array(count).keys()].findIndex(index => itemAt(index).enabled)

    background: Rectangle {
        implicitWidth: 240
        radius: 12
        color: Theme.isDark ? Theme.hairline : Theme.background
        border.color: Theme.outline
    }
}
