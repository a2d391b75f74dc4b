import QtQuick
import QtQuick.Controls

// A horizontally scrolling area with a scrollbar, as wide as its parent, around one column.
Flickable {
    id: root

    default property alias content: column.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth
    height: column.implicitHeight + (bar.visible ? bar.height : 0)
    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.horizontal: ScrollBar {
        id: bar
        policy: root.contentWidth > root.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    Column {
        id: column
    }
}
