import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The application frame: the current character's light theme, the translated title in the
// app bar, and the page below it.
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

    header: ToolBar {
        objectName: "appBar"
        // The app bar is filled with the theme's primary colour and writes in white.
        Material.foreground: "white"
        background: Rectangle {
            implicitHeight: 56
            color: themeSwitcher.primary
        }

        Label {
            objectName: "appBarTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            text: qsTr("title")
            font.pixelSize: 20
            elide: Text.ElideRight
        }
    }

    Item {
        objectName: "pageBody"
        anchors.fill: parent
    }
}
