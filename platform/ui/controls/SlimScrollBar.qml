import QtQuick
import QtQuick.Templates as T

// Stays in view whenever there is more to see, which the style's own bar does not.
T.ScrollBar {
    id: bar

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    visible: size < 1
    minimumSize: 0.06
    padding: 3
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: 5
        radius: width / 2
        color: bar.pressed || bar.hovered ? Theme.mutedText : Theme.outline
    }
}
