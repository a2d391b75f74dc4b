import QtQuick
import Orr.Page

// One damage entry: its title; the non-critical, expected and critical values with their
// labels; and three overlaid bars painted back to front (critical, expectation, non-critical),
// in a horizontally scrolling area at full width. Its properties are the fields of a damage
// entry (src/views/elements/bar_records.def), each by its role's name, so that a row of a list
// of them sets them as it is made. One selection area serves the entry's seven texts. Off
// screen the entry holds what it drew last: its texts and bars take the entry as it stands when
// it comes into view (none is laid out again while it is off screen).
HorizontalScroller {
    id: root

    required property string title
    required property color titleColour
    required property string nonCritLabel
    required property string nonCritText
    required property color nonCritColour
    required property real nonCritWidth
    required property string expectedLabel
    required property string expectedText
    required property color expectedColour
    required property real expectedWidth
    required property string critLabel
    required property string critText
    required property color critColour
    required property real critWidth

    SelectableLabel {
        id: titleText
        objectName: "damageTitle"
        text: root.holding ? titleText.text : root.title
        color: root.holding ? titleText.color : root.titleColour
        pixelSize: 15
        lineHeight: 1.1
    }
    Row {
        SelectableLabel {
            id: nonCritLabelText
            text: root.holding ? nonCritLabelText.text : root.nonCritLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: nonCritValue
            objectName: "nonCritText"
            text: root.holding ? nonCritValue.text : root.nonCritText
            color: root.holding ? nonCritValue.color : root.nonCritColour
            pixelSize: 15
        }
        SelectableLabel {
            id: expectedLabelText
            text: root.holding ? expectedLabelText.text : root.expectedLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: expectedValue
            objectName: "expectedText"
            text: root.holding ? expectedValue.text : root.expectedText
            color: root.holding ? expectedValue.color : root.expectedColour
            pixelSize: 15
        }
        SelectableLabel {
            id: critLabelText
            text: root.holding ? critLabelText.text : root.critLabel
            color: Kit.black
            pixelSize: 15
        }
        SelectableLabel {
            id: critValue
            objectName: "critText"
            text: root.holding ? critValue.text : root.critText
            color: root.holding ? critValue.color : root.critColour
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
            barWidth: root.holding ? critBar.barWidth : root.critWidth
            barColor: root.holding ? critBar.barColor : root.critColour
        }
        StatBar {
            id: expectationBar
            objectName: "expectationBar"
            barWidth: root.holding ? expectationBar.barWidth : root.expectedWidth
            barColor: root.holding ? expectationBar.barColor : root.expectedColour
        }
        StatBar {
            id: nonCritBar
            objectName: "nonCritBar"
            barWidth: root.holding ? nonCritBar.barWidth : root.nonCritWidth
            barColor: root.holding ? nonCritBar.barColor : root.nonCritColour
        }
    }
    // Over the whole entry, above its texts (out of the column, in the scrolling content).
    SelectionArea {
        parent: root.contentItem
        anchors.fill: parent
        labels: [titleText, nonCritLabelText, nonCritValue, expectedLabelText, expectedValue,
            critLabelText, critValue]
    }
}
