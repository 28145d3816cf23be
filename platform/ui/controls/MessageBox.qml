pragma ComponentBehavior: Bound
import QtQuick

// The answer is the index of the button that was pressed; dismissing the dialog counts as the last.
DialogFrame {
    id: dialog

    required property string message
    required property var labels

    width: Math.min(400, parent.width - 32)
    answer: labels.length - 1

    TextBlock {
        objectName: "dialogMessage"
        width: dialog.availableWidth
        text: dialog.message
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        lineHeight: 1.1
    }

    footer: Item {
        implicitHeight: buttons.height + 20

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: 20
            spacing: 12

            Repeater {
                model: dialog.labels

                PushButton {
                    required property int index
                    required property string modelData

                    text: modelData
                    accented: index === dialog.labels.length - 1
                    focus: accented
                    onClicked: dialog.finish(index)
                }
            }
        }
    }
}
