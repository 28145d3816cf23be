import QtQuick
import Platform

ListRow {
    id: row

    required property var model
    readonly property alias logo: picture

    height: 60
    text: model.Rtitle ?? ""

    contentItem: TextBlock {
        leftPadding: picture.width + 14
        text: row.text
        font.pixelSize: 16
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    StationLogo {
        id: picture

        x: row.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
    }
}
