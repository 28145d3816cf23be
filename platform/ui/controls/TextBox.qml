pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Universal
import Platform

TextField {
    id: box

    property point flyoutPosition

    function showMenu(x: real, y: real) {
        forceActiveFocus();
        flyoutPosition = Qt.point(x, y);
        Markup.showAttachedFlyout();
    }

    implicitHeight: Theme.touchSize
    leftPadding: 12
    rightPadding: 12
    color: Theme.foreground
    placeholderTextColor: Theme.blend(Theme.foreground, 0.45)
    selectedTextColor: Theme.background
    selectByMouse: true
    // A text that was filled in shows its beginning.
    autoScroll: activeFocus

    onReleased: event => {
        if (event.button === Qt.RightButton)
            showMenu(event.x, event.y);
    }
    onPressAndHold: event => {
        // TextField misses the end of a double tap, and takes it for a long press.
        if (!pointer.pressed)
            return;
        // A finger has no other way to select.
        if (selectedText === "")
            selectAll();
        showMenu(event.x, event.y);
    }
    Keys.onMenuPressed: showMenu(cursorRectangle.x, height)

    Markup.attachedFlyout: MenuFlyout {
        MenuFlyoutItem {
            text: "Вырезать"
            enabled: box.selectedText !== ""
            onClicked: box.cut()
        }

        MenuFlyoutItem {
            text: "Копировать"
            enabled: box.selectedText !== ""
            onClicked: box.copy()
        }

        MenuFlyoutItem {
            text: "Вставить"
            enabled: box.canPaste
            onClicked: box.paste()
        }
    }

    TapHandler {
        id: pointer
    }

    background: Rectangle {
        radius: 10
        color: Theme.surface
        border.color: box.activeFocus ? Theme.accent : Theme.outline
        border.width: box.activeFocus ? 2 : 1
    }
}
