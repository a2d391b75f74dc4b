import QtQuick
import Orr.Page

// One bar in a box as wide as the bar is drawn: a segment of a stat bar (a panel sets segments
// side by side so that they read as one bar, and the segments beside one move along while it
// glides), or a bar alone. Its properties are the fields of a bar (StatSegment,
// src/views/elements/bar_records.def).
Item {
    id: root

    required property real barWidth
    required property color barColour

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
        barColor: root.barColour
    }
}
