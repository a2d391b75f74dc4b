import QtQuick
import Orr.Page

// A 10 x 10 square of the source's colour beside its label above its value (size 10).
Row {
    id: root

    property color swatchColor
    property string label
    property string value

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        color: root.swatchColor
    }
    Column {
        SelectableText {
            text: root.label
            pixelSize: 10
            lineHeight: 1.1
        }
        SelectableText {
            text: root.value
            pixelSize: 10
            lineHeight: 1.1
        }
    }
}
