import QtQuick
import QtQuick.Controls.Universal

// A list of ListRows. The keyboard moves `currentIndex`; only choosing a row changes `selectedIndex`.
ListView {
    id: list

    property int selectedIndex: -1
    // Whether the last thing done to the list was done with the keyboard.
    property bool showsFocus: false

    function moveTo(index: int) {
        currentIndex = Math.max(0, Math.min(count - 1, index));
        positionViewAtIndex(currentIndex, ListView.Contain);
    }

    clip: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 120
    highlightMoveDuration: 0
    Accessible.role: Accessible.List
    ScrollBar.vertical: SlimScrollBar {}

    Keys.onPressed: event => {
        const page = currentItem ? Math.floor(height / currentItem.height) : 0;
        const steps = {
            [Qt.Key_Home]: -count,
            [Qt.Key_End]: count,
            [Qt.Key_PageUp]: -page,
            [Qt.Key_PageDown]: page
        };
        showsFocus = true;
        event.accepted = event.key in steps;
        if (event.accepted)
            moveTo(currentIndex + steps[event.key]);
    }
}
