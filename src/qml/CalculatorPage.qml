import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// The calculator's one page: app bar, drawer, a scrolling body holding the grid of five cells,
// the bottom bar, the floating button, the notice and the dialogs.
Page {
    id: page
    objectName: "page"

    readonly property var frame: Calc.view.frame

    Material.primary: frame.primary
    Material.accent: frame.primary

    // The colours and shared texts that every component of the page reads through Kit.
    Binding {
        target: Kit
        property: "source"
        value: Calc.view.kit
    }

    header: AppBar {
        objectName: "appBar"
        onDrawerRequested: drawer.open()
    }

    PageDrawer {
        id: drawer
        objectName: "drawer"
    }

    Flickable {
        id: scroller
        objectName: "pageScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // What the page shows holds still when something above it grows or shrinks (where the
        // columns stand one above another, or grow with their content).
        ScrollAnchor {}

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

                    CharacterColumn {}
                }
                PageColumn {
                    objectName: "equipmentColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.equipmentBackground

                    EquipmentColumn {}
                }
                PageColumn {
                    objectName: "statsColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.statsBackground

                    StatsColumn {}
                }
                PageColumn {
                    objectName: "damageColumn"
                    span: page.frame.columnSpan
                    fixedHeight: page.frame.tallColumnHeight
                    color: page.frame.damageBackground

                    DamageColumn {}
                }
                ToolsColumn {
                    objectName: "toolsColumn"
                    span: page.frame.toolsSpan
                }
            }
        }
    }

    // Every notch of the mouse wheel over the body goes to the innermost scrolling area under the
    // pointer that can still move that way (a line, its column, then the page); Shift and the
    // wheel move a line sideways.
    WheelRouter {
        objectName: "wheelRouter"
        anchors.fill: scroller
        area: scroller
    }

    // The part of the grid's box that the page shows, laid over it: every drag that starts
    // there feeds the swipe-sequence detector. It only watches (a passive grab) and lets every
    // event through, so the sliders, chips and scrolling under the drag work as without it. It
    // lies outside the scrolling view because a view that starts scrolling under a drag drops the
    // watchers inside it.
    Item {
        objectName: "swipeArea"
        readonly property real shownFrom: Math.max(0, -scroller.contentY)
        readonly property real shownTo: Math.min(scroller.height, body.height - scroller.contentY)

        x: scroller.x
        y: scroller.y + shownFrom
        width: body.width
        height: Math.max(0, shownTo - shownFrom)

        SwipeFeed {
            objectName: "swipeFeed"
        }
    }

    AnalysisButton {
        objectName: "analysisButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + (notice.visible ? notice.height : 0)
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

    BuildFileDialogs {
        onNotice: text => notice.show(text)
    }

    Connections {
        target: Calc
        function onAnalysisRequested() {
            analysisDialog.open();
        }
        function onNoticeRequested(text) {
            notice.show(text);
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
