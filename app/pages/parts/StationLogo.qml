import QtQuick
import Platform
import TunevaleUWP

Picture {
    round: true
    fallbackUri: App.defaultLogo

    // Holds the place of a logo that is on its way, and stands behind one that is transparent.
    Rectangle {
        z: -1
        anchors.fill: parent
        radius: height / 2
        color: Theme.hairline
    }
}
