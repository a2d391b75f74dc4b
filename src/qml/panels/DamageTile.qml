import QtQuick
import Orr.Page

// A tile of a damage card, drawn as an expansion tile: its heading rows (itto's tile has two,
// with a gap between them) with the chevron at the end, then, while it is open, its other rows,
// each followed by a gap of 10. A tap on the heading opens or closes it; a drag there still
// scrolls a damage entry sideways (TapWatcher). The open state, `expanded`, is the tile's own: it
// stays while the page rebuilds and rows come and go inside the tile. The rows below the heading
// are made when the tile first opens. All are drawn by `rowDelegate` (PanelNodes), from the
// tile's lists of them. (The kit's ExpansionTile takes its heading as a component made
// elsewhere, which cannot read the tile's rows; this tile has the same heading and body around
// rows it draws itself.)
Column {
    id: tile

    property KeyedListModel headingRows
    property KeyedListModel rows
    property Component rowDelegate
    property bool expanded: false
    // Whether the tile has been open: its rows are made the first time it opens (most tiles of
    // a page stay closed) and kept from then on.
    property bool opened: false

    onExpandedChanged: opened = true

    // A tap anywhere on the heading opens or closes the tile; the rows in it keep their own
    // presses and drags.
    TapWatcher {
        objectName: "tileHeader"
        width: tile.width
        height: Math.max(48, heading.implicitHeight)
        onTapped: tile.expanded = !tile.expanded

        Column {
            id: heading
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: tile.headingRows
                delegate: tile.rowDelegate
            }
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
            rotation: tile.expanded ? 180 : 0
            Behavior on rotation {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }

    Column {
        objectName: "tileBody"
        width: tile.width
        visible: tile.expanded
        spacing: 10
        bottomPadding: 10

        Repeater {
            model: tile.expanded || tile.opened ? tile.rows : null
            delegate: tile.rowDelegate
        }
    }
}
