import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "qrc:/qml/page/layout"

// The application frame: the current character's light theme around the one page.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    visible: true
    width: 1280
    height: 800
    title: appConfig.appTitle
    locale: Qt.locale(translations.language)

    Material.theme: Material.Light
    Material.primary: themeSwitcher.primary
    Material.accent: themeSwitcher.accent

    CalculatorPage {
        anchors.fill: parent
    }
}
