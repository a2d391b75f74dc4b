import QtQuick
import Orr.Page

// A slider row of the equipment column: its caption (black, selectable) beside the index slider
// of the row, centred on one line. It takes the row's fields (the page's slider record)
// by name; a move hands the row's name to the bridge.
Row {
    id: root

    required property string rowName
    required property string caption
    required property real from
    required property real to
    required property real stepSize
    required property real position
    required property string valueText
    required property color activeColour
    required property color inactiveColour
    property int pixelSize: 20
    property real sliderWidth: 200

    SelectableText {
        objectName: "caption:" + root.rowName
        anchors.verticalCenter: parent.verticalCenter
        text: root.caption
        color: Kit.black
        pixelSize: root.pixelSize
    }
    IndexSlider {
        objectName: root.rowName
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderWidth
        from: root.from
        to: root.to
        stepSize: root.stepSize
        stateValue: root.position
        valueText: root.valueText
        activeColor: root.activeColour
        inactiveColor: root.inactiveColour
        onMoved: Calc.moveSlider(root.rowName, value)
    }
}
