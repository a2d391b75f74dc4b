import QtQuick
import QtQuick.Controls
import Orr.Page

// A horizontally scrolling area with a scrollbar, as wide as its parent, around one column. The
// area scrolls and shows its scrollbar only while the column is wider than the area (so a tap on
// a narrower one reaches what lies below, such as the heading of a tile); the scrollbar is made
// the first time that happens (most areas never need one). While the area lies outside what
// the window shows, its content is not drawn (and its bars do not glide). On the page, the
// mouse wheel reaches it through the page's WheelRouter: Shift and the wheel move it across, the
// wheel alone moves its column.
Flickable {
    id: root

    default property alias content: column.data
    // Whether the window shows part of the area (its content is drawn only then).
    readonly property alias shown: culling.shown
    // Whether the content holds what it drew last: off screen, once the window has decided so.
    // A component of many texts (DamageEntry) keeps its texts while it holds and takes its
    // values as they stand when the area comes into view.
    readonly property alias holding: culling.holding

    // Whether the content is wider than the area: it scrolls and has a scrollbar only then.
    readonly property bool overflows: contentWidth > width

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth
    // The scrollbar's room is kept whether or not it is drawn (off screen it is not).
    height: column.implicitHeight
            + (ScrollBar.horizontal !== null && root.overflows ? ScrollBar.horizontal.height : 0)
    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    // From the sizes themselves, not `overflows`: read through it, a new width could meet the
    // old comparison while the area is first laid out, and make a scrollbar never needed.
    interactive: width > 0 && contentWidth > width
    clip: true

    onInteractiveChanged: {
        if (interactive && ScrollBar.horizontal === null) {
            ScrollBar.horizontal = Qt.createComponent("HorizontalScrollBar.qml").createObject(root, {
                area: root
            });
        }
    }

    Column {
        id: column
    }

    // Off screen (a page is hundreds of entries tall) the content is not drawn.
    ShownInWindow {
        id: culling
    }
}
