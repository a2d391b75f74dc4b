import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Orr.Page

// The calculator's one page: app bar, drawer, a scrolling body holding the grid of five cells,
// the bottom bar, the floating button and the notices.
Page {
    id: page
    objectName: "page"

    readonly property var frame: Calc.view.frame
    readonly property var kit: Calc.view.kit

    Material.primary: frame.primary
    Material.accent: frame.primary

    header: ToolBar {
        objectName: "appBar"
        height: 56
        Material.foreground: page.kit.white
        background: Rectangle {
            color: page.frame.primary
        }

        ToolButton {
            id: drawerButton
            objectName: "drawerButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            icon.source: "icons/menu.svg"
            icon.color: page.kit.white
            onClicked: drawer.open()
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
                    text: page.frame.titleText
                    font.pixelSize: 20
                    font.weight: Font.Medium
                    color: page.kit.white
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    height: versionFit.implicitHeight
                    radius: 10
                    color: page.kit.white
                    ScaleToFit {
                        id: versionFit
                        width: parent.width
                        Text {
                            objectName: "versionText"
                            text: page.frame.versionText
                            font.pixelSize: 15
                            color: page.frame.primary
                        }
                    }
                }
            }
        }
    }

    PageDrawer {
        id: drawer
        objectName: "drawer"
        height: page.height + page.header.height + page.footer.height
    }

    Flickable {
        id: scroller
        objectName: "pageScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: body
            objectName: "pageBody"
            width: scroller.width
            height: grid.implicitHeight

            ResponsiveGrid {
                id: grid
                objectName: "pageGrid"
                width: parent.width

                PageColumn {
                    objectName: "characterColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.characterColumnHeight
                    color: page.frame.characterBackground
                    backgroundImage: page.frame.splashImage
                }
                PageColumn {
                    objectName: "equipmentColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.equipmentBackground
                }
                PageColumn {
                    objectName: "statsColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.statsBackground
                }
                PageColumn {
                    objectName: "damageColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.damageBackground
                }
                ToolsColumn {
                    objectName: "toolsColumn"
                    span: page.frame.toolsSpan
                }
            }
        }
    }

    RoundButton {
        id: analysisButton
        objectName: "analysisButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + (notice.visible ? notice.height : 0)
        width: 56
        height: 56
        icon.source: "icons/insights.svg"
        icon.color: page.kit.white
        icon.width: 24
        icon.height: 24
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: page.frame.analysisTooltip
        background: Rectangle {
            radius: width / 2
            color: analysisButton.down ? Qt.darker(page.frame.primary, 1.2) : page.frame.primary
        }
        onClicked: Calc.showSimpleDialogC()
    }

    SnackBar {
        id: notice
        objectName: "notice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    AnalysisDialog {
        id: analysisDialog
        objectName: "analysisDialog"
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: ["*.txt"]
        onAccepted: Calc.saveExport(selectedFile)
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.txt"]
        onAccepted: Calc.importFile(selectedFile)
    }

    Connections {
        target: Calc
        function onAnalysisRequested() {
            analysisDialog.open();
        }
        function onNoticeRequested(text) {
            notice.show(text);
        }
        function onExportRequested(suggested) {
            exportDialog.selectedFile = suggested;
            exportDialog.open();
        }
        function onImportRequested() {
            importDialog.open();
        }
    }

    footer: Item {
        objectName: "bottomBar"
        height: page.frame.bannerShown ? 50 : 0
        Item {
            objectName: "bannerBox"
            anchors.centerIn: parent
            visible: page.frame.bannerShown
            width: 320
            height: 50
        }
    }
}
