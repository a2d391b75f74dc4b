import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// The application frame: the current character's light theme around the one page.
ApplicationWindow {
    id: window

    readonly property var windowView: Calc.view.window

    objectName: "mainWindow"
    visible: true
    width: 1280
    height: 800
    title: windowView.title
    // The linter of Qt 6.4 has no description of the locale type, so it cannot check this line.
    locale: Qt.locale(windowView.language) // qmllint disable type

    Material.theme: Material.Light
    Material.primary: windowView.primary
    Material.accent: windowView.accent

    CalculatorPage {
        anchors.fill: parent
    }
}
