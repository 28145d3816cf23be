import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T

// What the platform's dialogs share. The window reads `answer` when the dialog has closed.
Dialog {
    id: dialog

    property var answer

    function finish(value) {
        answer = value;
        close();
    }

    anchors.centerIn: parent
    padding: 24
    topPadding: 12
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    header: TextBlock {
        text: dialog.title
        leftPadding: dialog.leftPadding
        topPadding: 20
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }

    background: Rectangle {
        radius: 20
        color: Theme.isDark ? Theme.surface : Theme.background
        border.color: Theme.isDark ? Theme.outline : "transparent"
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.6 : 0.4)
    }
}
