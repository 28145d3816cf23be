import QtQuick

// Texts come from the network, so they are never read as markup.
Text {
    color: Theme.foreground
    font.family: Theme.fontFamily
    font.pixelSize: 15
    textFormat: Text.PlainText
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
