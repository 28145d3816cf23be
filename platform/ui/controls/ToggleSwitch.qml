import QtQuick
import QtQuick.Controls.Universal

// A whole row that switches, with a line that says what it does.
SwitchDelegate {
    id: row

    property string description
    readonly property bool takesEveryPress: true

    function flip() {
        toggle();
        toggled();
    }

    leftPadding: 12
    rightPadding: 12
    topPadding: 12
    bottomPadding: 12
    spacing: 16
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Accessible.description: description
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()

    contentItem: Column {
        rightPadding: row.indicator.width + row.spacing
        spacing: 2

        TextBlock {
            width: parent.width - parent.rightPadding
            text: row.text
            font.pixelSize: 16
            Accessible.ignored: true
        }

        TextBlock {
            width: parent.width - parent.rightPadding
            text: row.description
            color: Theme.mutedText
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: 12
        color: Theme.veil(row.down, row.hovered)

        FocusRing {
            anchors.margins: 0
            radius: 12
            visible: row.visualFocus
        }
    }
}
