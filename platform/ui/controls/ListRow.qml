import QtQuick
import QtQuick.Controls.Universal

// A row of a SelectorList. A click, a tap or Enter chooses it; a right click, a long press or the Menu key asks for
// its menu.
ItemDelegate {
    id: row

    required property int index
    required property var dataContext
    readonly property SelectorList list: ListView.view as SelectorList
    property point flyoutPosition

    signal rightTapped

    function choose() {
        list.selectedIndex = index;
    }

    function takeFocusByPointer() {
        list.currentIndex = index;
        list.forceActiveFocus();
        focusReason = Qt.MouseFocusReason;
        list.showsFocus = false;
    }

    function askForMenu(x: real, y: real) {
        flyoutPosition = Qt.point(x, y);
        rightTapped();
    }

    width: list ? list.width : 0
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    hoverEnabled: true
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    onPressed: takeFocusByPointer()
    onClicked: choose()
    onPressAndHold: askForMenu(pressX, pressY)
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()
    Keys.onSpacePressed: choose()
    Keys.onMenuPressed: askForMenu(width / 3, height / 2)

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            radius: 12
            color: row.list && row.list.selectedIndex === row.index ? Theme.softAccent : Theme.veil(row.down, row.hovered)

            FocusRing {
                anchors.margins: 0
                radius: 12
                visible: row.visualFocus || (row.activeFocus && row.list.showsFocus)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: row.takeFocusByPointer()
        onClicked: mouse => row.askForMenu(mouse.x, mouse.y)
    }
}
