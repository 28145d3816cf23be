import QtQuick
import QtQuick.Layouts
import Platform

// A box of the station form under its caption.
Column {
    id: field

    required property string caption
    required property int connectionId
    property bool isRequired: false
    property alias hint: box.placeholderText
    property alias inputMethodHints: box.inputMethodHints

    Layout.fillWidth: true
    spacing: 4

    Row {
        spacing: 3

        TextBlock {
            text: field.caption
            color: Theme.mutedText
            font.pixelSize: 13
            Accessible.ignored: true
        }

        TextBlock {
            visible: field.isRequired
            text: "*"
            color: Theme.accent
            font.pixelSize: 13
            font.bold: true
            Accessible.ignored: true
        }
    }

    TextBox {
        id: box

        Markup.connectionId: field.connectionId
        width: parent.width
        Accessible.name: field.caption
        Accessible.description: field.isRequired ? "Обязательное поле" : ""
    }
}
