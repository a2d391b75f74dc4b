import QtQuick
import Orr.Page

// A tile with a heading that opens and closes its children on a tap. The open state belongs to
// the tile and survives rebuilds. The heading is `heading` when given, else `title` as
// selectable text.
Column {
    id: root

    property bool initiallyExpanded: false
    property bool expanded: initiallyExpanded
    property string title
    property int titleSize: 15
    property Component heading: null
    default property alias content: body.data

    Item {
        id: header
        objectName: "tileHeader"
        width: root.width
        height: Math.max(48, root.heading !== null ? headingLoader.implicitHeight
                                                   : titleText.implicitHeight)

        MouseArea {
            anchors.fill: parent
            onClicked: root.expanded = !root.expanded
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
