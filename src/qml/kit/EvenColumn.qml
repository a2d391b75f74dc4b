import QtQuick

// Lays its children out top to bottom in its own height, the free height shared evenly: the
// same space before the first child, between two children and after the last. Children that
// are hidden or have no size take no place. Each child sets its own place across.
Item {
    id: root

    default property alias content: column.data

    // The children that take a place, and their heights together.
    readonly property var placed: Array.from(column.visibleChildren).filter(item => item.width > 0 && item.height > 0)
    readonly property real placedHeight: placed.reduce((sum, item) => sum + item.height, 0)
    readonly property real gap: (height - placedHeight) / (placed.length + 1)

    Column {
        id: column
        width: root.width
        y: root.gap
        spacing: root.gap
    }
}
