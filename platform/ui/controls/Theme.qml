pragma Singleton
import QtQuick

// The colours and measures of every control. The window copies the first two colours from the page on screen.
QtObject {
    property color background: "white"
    property color foreground: "black"

    readonly property bool isDark: background.hslLightness < 0.5
    readonly property color accent: isDark ? "#ff8a5c" : "#cf4413"
    readonly property color softAccent: blend(accent, isDark ? 0.3 : 0.14)
    readonly property color mutedText: blend(foreground, 0.6)
    readonly property color outline: blend(foreground, 0.24)
    readonly property color hairline: blend(foreground, isDark ? 0.16 : 0.09)
    readonly property color surface: blend(foreground, isDark ? 0.09 : 0.035)

    readonly property string fontFamily: "Open Sans"
    readonly property int touchSize: 44
    readonly property int margin: 20

    function blend(colour: color, share: real): color {
        return Qt.tint(background, Qt.alpha(colour, share));
    }

    // Laid over a control to show that it is pressed or pointed at.
    function veil(isPressed: bool, isHovered: bool): color {
        return Qt.alpha(foreground, isPressed ? 0.16 : isHovered ? 0.07 : 0);
    }
}
