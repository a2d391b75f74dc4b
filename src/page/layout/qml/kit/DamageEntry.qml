import QtQuick
import Orr.Page

// One damage entry: its title; the non-critical, expected and critical values with their
// labels; and three overlaid bars painted back to front (critical, expectation, non-critical),
// in a horizontally scrolling area at full width. `entry` is a DamageEntry record, or a row of a
// list of them, with the fields of src/page/layout/bar_records.def. One selection area serves
// the entry's seven texts.
HorizontalScroller {
    id: root

    property var entry

    SelectableLabel {
        id: title
        objectName: "damageTitle"
        text: root.entry.title
        color: root.entry.titleColour
        pixelSize: 15
        lineHeight: 1.1
    }
    Row {
        SelectableLabel {
            id: nonCritLabel
            text: root.entry.nonCritLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: nonCritText
            objectName: "nonCritText"
            text: root.entry.nonCritText
            color: root.entry.nonCritColour
            pixelSize: 15
        }
        SelectableLabel {
            id: expectationLabel
            text: root.entry.expectationLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: expectationText
            objectName: "expectationText"
            text: root.entry.expectationText
            color: root.entry.expectationColour
            pixelSize: 15
        }
        SelectableLabel {
            id: critLabel
            text: root.entry.critLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: critText
            objectName: "critText"
            text: root.entry.critText
            color: root.entry.critColour
            pixelSize: 15
        }
    }
    // The bars' box is as wide as the widest bar at rest, so that the gliding bars lay nothing
    // out again.
    Item {
        implicitWidth: Math.max(critBar.implicitWidth, expectationBar.implicitWidth,
                                nonCritBar.implicitWidth)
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
    // Over the whole entry, above its texts (out of the column, in the scrolling content).
    SelectionArea {
        parent: root.contentItem
        anchors.fill: parent
        labels: [title, nonCritLabel, nonCritText, expectationLabel, expectationText, critLabel,
            critText]
    }
}
