import QtQuick
import QtQuick.Templates as T
import Orr.Page

// A tile with a heading that opens and closes its children on a tap. The open state belongs to
// the tile and survives rebuilds. The heading is `heading` when given, else `title` as
// selectable text, which keeps its own presses (a selection), so only a tap beside it toggles.
// The heading is a button as Qt's controls are: Tab reaches it in the page's order, Space or
// Enter toggles the tile, and a line under it shows it holds the keyboard's focus when that came
// by keyboard; a press leaves the focus where it was, as a tap always did.
Column {
    id: root

    property bool initiallyExpanded: false
    property bool expanded: initiallyExpanded
    property string title
    property int titleSize: 15
    property Component heading: null
    default property alias content: body.data

    T.AbstractButton {
        id: header
        objectName: "tileHeader"
        width: root.width
        height: Math.max(48, root.heading !== null ? headingLoader.implicitHeight
                                                   : titleText.implicitHeight)
        focusPolicy: Qt.TabFocus
        Accessible.name: root.title
        Accessible.checkable: true
        Accessible.checked: root.expanded

        onClicked: root.expanded = !root.expanded
        Keys.onReturnPressed: root.expanded = !root.expanded
        Keys.onEnterPressed: root.expanded = !root.expanded

        // The focus line, drawn only for focus that came by keyboard.
        Rectangle {
            objectName: "focusLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            visible: header.visualFocus
            color: Kit.primary
        }
        Loader {
            id: headingLoader
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            active: root.heading !== null
            sourceComponent: root.heading
        }
        SelectableText {
            id: titleText
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.heading === null
            text: root.title
            pixelSize: root.titleSize
            color: Kit.black
        }
        Image {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "../icons/expand_more.svg"
            sourceSize.width: 24
            sourceSize.height: 24
            rotation: root.expanded ? 180 : 0
            Behavior on rotation {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }

    Column {
        id: body
        objectName: "tileBody"
        width: root.width
        visible: root.expanded
    }
}
