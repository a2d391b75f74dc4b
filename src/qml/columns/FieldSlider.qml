import QtQuick
import Orr.Page

// The index slider of a column's slider row, on the row's field: `control` is the row's slider
// record, `colours` its active and inactive colours.
IndexSlider {
    property var colours: []
    property var control

    view: control
    activeColor: colours[0]
    inactiveColor: colours[1]
}
