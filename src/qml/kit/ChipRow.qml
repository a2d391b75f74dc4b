pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// A wrapping row of chips drawn from a keyed list of chip rows (views/cards/option_rows.def:
// text, tooltipText, selected, selectedColour, backgroundColour), each named "chip:" and its
// row's name. A tap reports the row's name, the key of the chip, and the opposite of what it shows
// (`tapped`).
Flow {
    id: root

    property KeyedListModel chips

    signal tapped(string key, bool newSelected)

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
            onTapped: root.tapped(rowName, !selected)
        }
    }
}
