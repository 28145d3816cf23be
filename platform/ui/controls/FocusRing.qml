import QtQuick

// Shows where the keyboard is.
Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.color: Theme.foreground
    border.width: 2
    radius: height / 2
}
