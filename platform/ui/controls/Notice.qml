import QtQuick

// A line that shows for a few seconds without taking the focus.
Rectangle {
    id: notice

    property alias text: label.text

    function show(message: string) {
        text = message;
        lifetime.restart();
    }

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 76
    width: label.width + 2 * Theme.margin
    height: Theme.touchSize
    radius: height / 2
    color: Theme.blend(Theme.foreground, 0.88)
    visible: lifetime.running

    TextBlock {
        id: label

        anchors.centerIn: parent
        color: Theme.background
        font.pixelSize: 14
        Accessible.role: Accessible.AlertMessage
    }

    Timer {
        id: lifetime

        interval: 4000
    }
}
