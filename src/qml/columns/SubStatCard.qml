import QtQuick
import Orr.Page

// A piece's sub-stat card: a card around a 170 x 100 box that shows the piece's sub-stat lines,
// centred, scaled down as a whole when they do not fit (no line is cut). A tap anywhere on it
// hands its row's name to the bridge, which opens the piece's editor. It takes the row's fields
// by name.
Rectangle {
    id: root

    required property string rowName
    required property list<string> lines

    objectName: rowName
    implicitWidth: 170 + 8
    implicitHeight: 100 + 8
    radius: 8
    color: Kit.white
    border.width: 1
    border.color: Calc.view.inputColumns.cardEdge

    Item {
        x: 4
        y: 4
        width: 170
        height: 100
        clip: true

        ScaleToFit {
            objectName: "subStatLines"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            maxHeight: parent.height

            Column {
                Repeater {
                    model: root.lines
                    delegate: Text {
                        required property string modelData
                        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                        text: modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: Kit.textColour
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: Calc.tapCard(root.rowName)
    }
}
