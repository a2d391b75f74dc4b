import QtQuick
import Orr.Page

// A slider row of the equipment column: its label (black, selectable) beside the index slider on
// the row's field, centred on one line. It takes the row's fields (a column's slider row) by
// name; the slider hands back the row's name.
Row {
    id: root

    required property string rowName
    required property string label
    required property string field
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
        objectName: "label:" + root.field
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: Kit.black
        pixelSize: root.pixelSize
    }
    IndexSlider {
        objectName: root.rowName
        key: root.rowName
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderWidth
        from: root.from
        to: root.to
        stepSize: root.stepSize
        stateValue: root.position
        valueText: root.valueText
        activeColor: root.activeColour
        inactiveColor: root.inactiveColour
    }
}
