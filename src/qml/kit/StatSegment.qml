import QtQuick
import Orr.Page

// One segment of a stat bar; a panel sets segments side by side so that they read as one bar.
// The segment is as wide as its bar is drawn, so that the segments beside it move along while it
// glides.
Item {
    id: root

    property real barWidth: 0
    property color barColor

    // The width it comes to rest at: a row of segments is as wide as that, so that while they
    // glide nothing around the row is laid out again.
    readonly property real restWidth: bar.implicitWidth

    implicitWidth: bar.width
    implicitHeight: 20

    StatBar {
        id: bar
        objectName: "segmentBar"
        anchors.verticalCenter: parent.verticalCenter
        barWidth: root.barWidth
        barColor: root.barColor
    }
}
