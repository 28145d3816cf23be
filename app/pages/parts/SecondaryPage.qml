import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Platform
import TunevaleUWP

// A heading beside the window's back button, over one column that scrolls and keeps the keyboard's place in view.
ThemedPage {
    id: page

    required property PageViewModel viewModel
    required property string title
    default property alias content: column.data
    // For what stays in place while the column scrolls.
    property alias overlay: overlayArea.data
    readonly property Item focusedItem: Window.activeFocusItem

    function reveal(item: Item) {
        const top = item.mapToItem(scroller.contentItem, 0, 0).y;
        const wanted = Math.min(top - 36, Math.max(scroller.contentY, top + item.height + 16 - scroller.height));
        scroller.contentY = Math.max(0, Math.min(wanted, scroller.contentHeight - scroller.height));
    }

    dataContext: viewModel
    background: viewModel.Background
    foreground: viewModel.Color
    onFocusedItemChanged: {
        if (focusedItem && scope.activeFocus)
            reveal(focusedItem);
    }

    data: [
        TextBlock {
            id: heading

            x: 60
            width: page.width - x - Theme.margin
            height: 64
            text: page.title
            font.pixelSize: 21
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Heading
        },
        Flickable {
            id: scroller

            anchors.fill: parent
            anchors.topMargin: heading.height
            contentHeight: column.height + 8 + Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: SlimScrollBar {}

            FocusScope {
                id: scope

                ColumnLayout {
                    id: column

                    x: Math.round((page.width - width) / 2)
                    y: 8
                    width: Math.min(page.width - 2 * Theme.margin, 520)
                    spacing: 12
                }
            }
        },
        Item {
            id: overlayArea

            anchors.fill: parent
        }
    ]
}
