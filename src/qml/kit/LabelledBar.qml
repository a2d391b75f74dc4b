import QtQuick
import Orr.Page

// A label (black, size 15) above one bar, in a horizontally scrolling area at full width. The
// bar's box is as wide as the bar at rest, so that the gliding bar lays nothing out again. Its
// properties are the fields of a labelled bar (src/views/elements/bar_records.def).
HorizontalScroller {
    id: root

    required property string label
    required property color barColour
    required property real barWidth

    SelectableText {
        text: root.label
        pixelSize: 15
        lineHeight: 1.1
        color: Kit.black
    }
    Item {
        implicitWidth: bar.implicitWidth
        implicitHeight: 20
        StatBar {
            id: bar
            objectName: "labelledBar"
            barWidth: root.barWidth
            barColor: root.barColour
        }
    }
}
