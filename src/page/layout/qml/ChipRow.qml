import QtQuick
import Orr.Page

// A wrapping row of chips drawn from a keyed list whose rows carry: label, tooltip, selected,
// selectedColour, backgroundColour, kind ("switch", "toggling", "setting", "displayOnly",
// "empty"), field and count. A tap goes to the handler of the chip's family.
Flow {
    id: root

    property var chips

    spacing: 10

    Repeater {
        model: root.chips
        delegate: OptionChip {
            objectName: "chip:" + model.rowKey
            text: model.label
            tooltipText: model.tooltip
            selected: model.selected
            selectedColor: model.selectedColour
            backgroundColor: model.backgroundColour
            onTapped: Calc.tapChip(model.kind, model.field, model.count, !model.selected)
        }
    }
}
