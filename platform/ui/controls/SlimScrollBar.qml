import QtQuick
import QtQuick.Controls.Universal

// Stays in view whenever there is more to see.
ScrollBar {
    id: bar

    visible: size < 1
    minimumSize: 0.06
    padding: 3
    hoverEnabled: true
    background: null

    contentItem: Rectangle {
        implicitWidth: 5
        radius: width / 2
        color: bar.pressed || bar.hovered ? Theme.mutedText : Theme.outline
    }
}
