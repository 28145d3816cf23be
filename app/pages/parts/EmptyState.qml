import QtQuick
import Platform

// Stands in the middle of a place that has nothing to show. What is put inside it comes below the words.
Column {
    id: emptyState

    required property string title
    property string hint
    property alias iconUri: icon.uri
    property int iconSize: 0
    default property alias actions: actionRow.data

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.margin
    spacing: 6

    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        width: emptyState.iconSize
        height: emptyState.iconSize
        round: true
    }

    TextBlock {
        width: parent.width
        topPadding: 6
        text: emptyState.title
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
    }

    TextBlock {
        width: parent.width
        visible: text !== ""
        text: emptyState.hint
        color: Theme.mutedText
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: actionRow

        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
    }
}
