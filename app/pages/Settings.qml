import QtQuick
import QtQuick.Layouts
import Platform
import TunevaleUWP

SecondaryPage {
    id: page

    readonly property SettingsViewModel settings: App.locator.Settings

    component SettingSwitch: ToggleSwitch {
        Layout.fillWidth: true
        Layout.leftMargin: -leftPadding
        Layout.rightMargin: -rightPadding
    }

    viewModel: settings
    title: "Настройки"

    SettingSwitch {
        Markup.connectionId: SettingsId.ThemeSwitch
        text: "Тёмная тема"
        description: "Светлый текст на чёрном фоне"
        checked: page.settings.IsDarkTheme
        onToggled: page.settings.writeBack("IsDarkTheme", checked)
    }

    SettingSwitch {
        text: "Автозапуск"
        description: "Сразу включать последнюю станцию"
        checked: page.settings.Autorun
        onToggled: page.settings.writeBack("Autorun", checked)
    }

    SettingSwitch {
        text: "Каталог станций"
        description: "Загружать список станций из сети"
        checked: page.settings.Popular
        onToggled: page.settings.writeBack("Popular", checked)
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        implicitHeight: 1
        color: Theme.hairline
    }

    PushButton {
        Markup.connectionId: SettingsId.FavClear
        text: "Очистить избранное"
    }
}
