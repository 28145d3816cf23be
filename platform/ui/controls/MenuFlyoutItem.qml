import QtQuick
import QtQuick.Controls.Universal

MenuItem {
    id: item

    implicitHeight: Theme.touchSize
    // There are no submenus, and the software renderer leaks the hidden arrow's texture when the window closes.
    arrow: null
    Accessible.name: text

    contentItem: TextBlock {
        text: item.text
        opacity: item.enabled ? 1 : 0.4
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: 8
        color: Theme.veil(item.down, item.highlighted)
    }
}
