import QtQuick

// The root of a page's markup. The whole window takes on its colours.
FocusScope {
    property QtObject dataContext
    property color background
    property color foreground

    anchors.fill: parent
}
