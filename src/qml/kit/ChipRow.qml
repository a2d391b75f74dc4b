import QtQuick
import Orr.Page

// A wrapping row of chips drawn from a keyed list whose rows carry: label, tooltip, selected,
// selectedColour, backgroundColour, kind (the chip's handler family), field and count. A tap
// hands the chip's family, field, count and new selected state to the bridge.
Flow {
    id: root

    property var chips

    spacing: 10

    Repeater {
        model: root.chips
        delegate: OptionChip {
            required property string rowKey
            required property string label
            required property string tooltip
            required property int kind
            required property string field
            required property int count
            required selected
            required selectedColour
            required backgroundColour

            objectName: "chip:" + rowKey
            text: label
            tooltipText: tooltip
            onTapped: Calc.tapChip(kind, field, count, !selected)
        }
    }
}
