import QtQuick
import Orr.Page

// A breakdown: its legend row above its bar row, in one horizontally scrolling area as wide as
// the breakdown, with `padding` of inner spacing on every side (a breakdown box has 10).
// Without a box it takes no height while both rows are empty. `rows` holds the two markers,
// each with its items.
Item {
    id: root

    property var rows
    property real padding: 0

    height: area.height + 2 * padding

    HorizontalScroller {
        id: area
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding

        Repeater {
            model: root.rows
            delegate: Row {
                id: markers

                required objectName
                required property string kind
                required property var rows

                // Legend items a little apart; the segments touch, as one bar.
                spacing: kind === "legendRow" ? 8 : 0

                Repeater {
                    model: markers.rows
                    delegate: PanelRowItem {
                        fill: false
                    }
                }
            }
        }
    }
}
