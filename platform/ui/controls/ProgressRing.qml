pragma ComponentBehavior: Bound
import QtQuick

// It turns only while it can be seen, so that an idle window draws nothing.
Item {
    id: ring

    property color color: Theme.accent

    width: 40
    height: width
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Загрузка"

    NumberAnimation on rotation {
        running: ring.visible
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
    }

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (ring.width - width) * (1 + Math.cos(index * Math.PI / 4)) / 2
            y: (ring.height - height) * (1 + Math.sin(index * Math.PI / 4)) / 2
            width: Math.min(ring.width / 6, 14)
            height: width
            radius: width / 2
            color: ring.color
            opacity: (index + 1) / 8
        }
    }
}
