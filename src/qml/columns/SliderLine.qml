import QtQuick
import Orr.Page

// A slider row of the equipment column: its label (black, selectable) beside the slider on the
// row's field, centred on one line.
Row {
    id: root

    required property string rowKey
    required property var texts
    required property var colours
    required property var control
    required property string field
    property int pixelSize: 20
    property real sliderWidth: 200

    SelectableText {
        objectName: "label:" + root.field
        anchors.verticalCenter: parent.verticalCenter
        text: root.texts[0]
        color: Kit.black
        pixelSize: root.pixelSize
    }
    FieldSlider {
        objectName: root.rowKey
        key: root.rowKey
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderWidth
        colours: root.colours
        control: root.control
    }
}
