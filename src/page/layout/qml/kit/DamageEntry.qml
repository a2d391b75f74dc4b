import QtQuick
import Orr.Page

// One damage entry: its title; the non-critical, expected and critical values with their
// labels; and three overlaid bars painted back to front (critical, expectation, non-critical),
// in a horizontally scrolling area at full width. `entry` is a DamageEntry record, or a row of a
// list of them, with the fields of src/page/layout/bar_records.def.
HorizontalScroller {
    id: root

    property var entry

    SelectableText {
        objectName: "damageTitle"
        text: root.entry.title
        color: root.entry.titleColour
        pixelSize: 15
        lineHeight: 1.1
    }
    Row {
        SelectableText {
            text: root.entry.nonCritLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableText {
            objectName: "nonCritText"
            text: root.entry.nonCritText
            color: root.entry.nonCritColour
            pixelSize: 15
        }
        SelectableText {
            text: root.entry.expectationLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableText {
            objectName: "expectationText"
            text: root.entry.expectationText
            color: root.entry.expectationColour
            pixelSize: 15
        }
        SelectableText {
            text: root.entry.critLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableText {
            objectName: "critText"
            text: root.entry.critText
            color: root.entry.critColour
            pixelSize: 15
        }
    }
    Item {
        implicitWidth: Math.max(critBar.width, expectationBar.width, nonCritBar.width)
        implicitHeight: 20
        StatBar {
            id: critBar
            objectName: "critBar"
            barWidth: root.entry.critWidth
            barColor: root.entry.critColour
        }
        StatBar {
            id: expectationBar
            objectName: "expectationBar"
            barWidth: root.entry.expectationWidth
            barColor: root.entry.expectationColour
        }
        StatBar {
            id: nonCritBar
            objectName: "nonCritBar"
            barWidth: root.entry.nonCritWidth
            barColor: root.entry.nonCritColour
        }
    }
}
