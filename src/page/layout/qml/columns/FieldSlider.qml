import QtQuick
import Orr.Page

// The index slider of a column's slider row, on the row's field. The row's numbers are [from,
// to, value, divisions] of the field followed by the control's [from, to, step, thumb position];
// the value label is the row's second text.
IndexSlider {
    property var texts: []
    property var colours: []
    property var numbers: []
    property string field

    view: ({
            field: field,
            from: numbers[4],
            to: numbers[5],
            stepSize: numbers[6],
            position: numbers[7],
            valueText: texts[1]
        })
    activeColor: colours[0]
    inactiveColor: colours[1]
}
