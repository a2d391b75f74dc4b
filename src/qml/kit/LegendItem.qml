import QtQuick
import Orr.Page

// A 10 x 10 square of the source's colour beside its label above its value (size 10). Its
// properties are the fields of a legend item (src/views/elements/bar_records.def). One
// selection area serves both texts.
Item {
    id: root

    required property color colour
    required property string label
    required property string value

    implicitWidth: 10 + Math.max(labelText.implicitWidth, valueText.implicitWidth)
    implicitHeight: Math.max(10, labelText.implicitHeight + valueText.implicitHeight)

    Rectangle {
        y: (root.height - 10) / 2
        width: 10
        height: 10
        color: root.colour
    }
    SelectableLabel {
        id: labelText
        x: 10
        text: root.label
        pixelSize: 10
        lineHeight: 1.1
    }
    SelectableLabel {
        id: valueText
        x: 10
        y: labelText.height
        text: root.value
        pixelSize: 10
        lineHeight: 1.1
    }
    SelectionArea {
        anchors.fill: parent
        labels: [labelText, valueText]
    }
}
