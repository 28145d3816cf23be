pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Universal

// Shows one of its PivotItems under a row of their headers.
Item {
    id: pivot

    default property alias content: area.children
    // An item that is removed is only put out of sight, so that the page's handles on its elements stay good.
    property var items: []
    readonly property int count: items.length
    property int selectedIndex: 0

    function removeAt(index: int) {
        items[index].isSelected = false;
        items = items.filter((item, position) => position !== index);
        selectedIndex = Math.min(selectedIndex, count - 1);
    }

    function showSelected() {
        items.forEach((item, position) => item.isSelected = position === selectedIndex);
        // A list that has gone out of sight must not keep the keyboard.
        if (items.some(item => item.activeFocus && !item.isSelected))
            tabs.itemAt(selectedIndex).forceActiveFocus();
    }

    onItemsChanged: showSelected()
    onSelectedIndexChanged: showSelected()
    Component.onCompleted: items = Array.from(area.children)

    children: [
        Row {
            id: headers

            x: Theme.margin - 10
            Accessible.role: Accessible.PageTabList

            Repeater {
                id: tabs

                model: pivot.items

                TabButton {
                    id: tab

                    required property int index
                    required property PivotItem modelData

                    height: 48
                    leftPadding: 10
                    rightPadding: 10
                    text: modelData.header
                    checkable: false
                    hoverEnabled: true
                    Accessible.name: text
                    Accessible.selected: modelData.isSelected
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: pivot.selectedIndex = index

                    contentItem: TextBlock {
                        text: tab.text
                        color: tab.modelData.isSelected || tab.hovered ? Theme.foreground : Theme.mutedText
                        font.pixelSize: 19
                        font.weight: Font.DemiBold
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }

                    Rectangle {
                        x: tab.leftPadding
                        y: tab.height - 6
                        width: tab.availableWidth
                        height: 3
                        radius: 1.5
                        color: Theme.accent
                        visible: tab.modelData.isSelected
                    }

                    FocusRing {
                        anchors.margins: 0
                        radius: 10
                        visible: tab.visualFocus
                    }
                }
            }
        },
        Item {
            id: area

            anchors.fill: parent
            anchors.topMargin: headers.height + 4
        }
    ]
}
