import QtQuick

FocusScope {
    property string header
    property bool isSelected: false

    anchors.fill: parent
    visible: isSelected
}
