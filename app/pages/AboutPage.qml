import QtQuick
import QtQuick.Layouts
import Platform
import TunevaleUWP

SecondaryPage {
    component LinkButton: PushButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 240
    }

    viewModel: App.locator.About
    title: "О программе"

    Picture {
        Markup.connectionId: AboutId.Play
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 24
        implicitWidth: 144
        implicitHeight: 144
        round: true
        uri: App.defaultLogo
    }

    TextBlock {
        Markup.connectionId: AboutId.AppName
        Layout.fillWidth: true
        Layout.topMargin: 8
        font.pixelSize: 26
        font.weight: Font.DemiBold
        font.letterSpacing: 3
        horizontalAlignment: Text.AlignHCenter
    }

    TextBlock {
        Markup.connectionId: AboutId.AppVer
        Layout.fillWidth: true
        Layout.topMargin: -8
        Layout.bottomMargin: 20
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
    }

    LinkButton {
        Markup.connectionId: AboutId.RateUs
        text: "Оценить"
        accented: true
    }

    LinkButton {
        Markup.connectionId: AboutId.Feedback
        text: "Написать нам"
    }

    LinkButton {
        Markup.connectionId: AboutId.Site
        text: "Наш сайт"
    }
}
