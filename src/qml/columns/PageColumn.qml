import QtQuick
import Orr.Page

// One cell of the page grid: a box whose content is centred in it and scrolls vertically
// inside it when the box has a fixed height (`fixedHeight`; undefined: as tall as its content).
Rectangle {
    id: root

    property int span: 12
    property var fixedHeight
    property string backgroundImage
    default property alias content: column.data

    height: fixedHeight ?? column.implicitHeight
    clip: true

    Image {
        anchors.fill: parent
        visible: root.backgroundImage.length > 0
        source: root.backgroundImage
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        // What the column shows holds still when something above it grows or shrinks.
        ScrollAnchor {}

        Column {
            id: column
            objectName: "columnContent"
            width: parent.width
            y: Math.max(0, (root.height - implicitHeight) / 2)
        }
    }
}
