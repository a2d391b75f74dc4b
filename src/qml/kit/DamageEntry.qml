import QtQuick
import Orr.Page

// One damage entry: its title; the non-critical, expected and critical values with their
// labels; and three overlaid bars painted back to front (critical, expectation, non-critical),
// in a horizontally scrolling area at full width. `entry` is a DamageEntry record, or a row of a
// list of them, with the fields of src/views/elements/bar_records.def. One selection area serves
// the entry's seven texts. Off screen the entry holds what it drew last.
HorizontalScroller {
    id: root

    property var entry

    // What the entry draws (`shownValue`) is `entry` while the window shows it. Off screen its
    // texts and bars stay as they were drawn last (none is laid out again), and take `entry` as
    // it stands when the entry comes into view. Handed over as it is set, so that the texts have
    // it the first time they are made.
    onEntryChanged: root.value = root.entry

    SelectableLabel {
        id: title
        objectName: "damageTitle"
        text: root.shownValue.title
        color: root.shownValue.titleColour
        pixelSize: 15
        lineHeight: 1.1
    }
    Row {
        SelectableLabel {
            id: nonCritLabel
            text: root.shownValue.nonCritLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: nonCritText
            objectName: "nonCritText"
            text: root.shownValue.nonCritText
            color: root.shownValue.nonCritColour
            pixelSize: 15
        }
        SelectableLabel {
            id: expectedLabel
            text: root.shownValue.expectedLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: expectedText
            objectName: "expectedText"
            text: root.shownValue.expectedText
            color: root.shownValue.expectedColour
            pixelSize: 15
        }
        SelectableLabel {
            id: critLabel
            text: root.shownValue.critLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: critText
            objectName: "critText"
            text: root.shownValue.critText
            color: root.shownValue.critColour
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
            barWidth: root.shownValue.critWidth
            barColor: root.shownValue.critColour
        }
        StatBar {
            id: expectationBar
            objectName: "expectationBar"
            barWidth: root.shownValue.expectedWidth
            barColor: root.shownValue.expectedColour
        }
        StatBar {
            id: nonCritBar
            objectName: "nonCritBar"
            barWidth: root.shownValue.nonCritWidth
            barColor: root.shownValue.nonCritColour
        }
    }
    // Over the whole entry, above its texts (out of the column, in the scrolling content).
    SelectionArea {
        parent: root.contentItem
        anchors.fill: parent
        labels: [title, nonCritLabel, nonCritText, expectedLabel, expectedText, critLabel,
            critText]
    }
}
