import QtQuick
import QtQuick.Controls.Universal

Slider {
    id: slider

    implicitHeight: Theme.touchSize
    wheelEnabled: true
    snapMode: Slider.SnapAlways
    useSystemFocusVisuals: false

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Theme.outline

        Rectangle {
            width: slider.position * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 16
        height: 16
        radius: 8
        color: Theme.accent

        FocusRing {
            anchors.margins: -4
            visible: slider.visualFocus
        }
    }
}
