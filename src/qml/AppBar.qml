import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// The app bar: the drawer button, then the title beside the version badge, scaled down together
// when they do not fit.
ToolBar {
    id: root

    readonly property var frame: Calc.view.frame
    signal drawerRequested

    height: 56
    Material.foreground: Kit.white
    background: Rectangle {
        color: root.frame.primary
    }

    ToolButton {
        id: drawerButton
        objectName: "drawerButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon.source: "icons/menu.svg"
        icon.color: Kit.white
        onClicked: root.drawerRequested()
    }

    ScaleToFit {
        objectName: "appBarTitleBox"
        anchors.left: drawerButton.right
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        maxHeight: 56
        Row {
            spacing: 10
            Text {
                objectName: "appBarTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.frame.titleText
                font.pixelSize: 20
                font.weight: Font.Medium
                color: Kit.white
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: versionFit.implicitHeight
                radius: 10
                color: Kit.white
                ScaleToFit {
                    id: versionFit
                    width: parent.width
                    Text {
                        objectName: "versionText"
                        text: root.frame.versionText
                        font.pixelSize: 15
                        color: root.frame.primary
                    }
                }
            }
        }
    }
}
