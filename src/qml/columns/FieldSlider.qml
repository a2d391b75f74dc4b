import QtQuick
import Orr.Page

// The index slider of a column's slider row: `control` is the row's slider record, `colours` its
// active and inactive colours; it hands back `key`, the row's.
IndexSlider {
    property var colours: []
    property var control

    from: control.from
    to: control.to
    stepSize: control.stepSize
    stateValue: control.position
    valueText: control.valueText
    activeColor: colours[0]
    inactiveColor: colours[1]
}
