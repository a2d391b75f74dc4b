import QtQuick
import Orr.Page

// A wrapping row of chips drawn from a keyed list of chip rows (views/cards/option_rows.def:
// text, tooltipText, selected, selectedColour, backgroundColour), each named "chip:" and its
// row's name. A tap hands the row's name, the key of the chip, and the opposite of what it shows
// to the bridge.
Flow {
    id: root

    property KeyedListModel chips

    spacing: 10

    Repeater {
        model: root.chips
        delegate: OptionChip {
            required property string rowName
            required text
            required tooltipText
            required selected
            required selectedColour
            required backgroundColour

            objectName: "chip:" + rowName
            onTapped: Calc.tapChip(rowName, !selected)
        }
    }
}
