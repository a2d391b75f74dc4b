import QtQuick
import Orr.Page

// A slider row of the equipment column: its caption (black, selectable, 20 unless the row says)
// beside the row's slider, centred on one line and scaled down to fit the width it is given. It
// is named by its row; a move hands the row's name to the bridge.
SliderRow {
    required property string rowName

    captionSize: 20
    captionName: "caption:" + rowName
    sliderName: rowName
    onMoved: value => Calc.moveSlider(rowName, value)
}
