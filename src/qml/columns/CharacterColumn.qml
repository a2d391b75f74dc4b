pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// The character column's content, centred in its cell (whose background is the character's
// splash picture): the header with the element icon and the character's name, a gap, and the
// box of the level, talent and constellation sliders. The header and each slider row are two
// equal shares; a slider row's label is up to 240 wide and its slider up to 200, each kept to its
// half (SliderRow's halves).
Column {
    id: root

    readonly property var column: Calc.view.inputColumns.characterColumn
    readonly property real share: width / 2

    width: parent ? parent.width : 0

    Rectangle {
        objectName: "characterHeader"
        width: root.width
        height: header.implicitHeight
        color: Calc.view.inputColumns.headerBox

        Row {
            id: header
            width: parent.width

            Repeater {
                model: root.column.headerIcons
                delegate: Item {
                    id: iconCell
                    required property string rowName
                    required property string picture
                    width: root.share
                    height: 110
                    Image {
                        objectName: iconCell.rowName
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 100)
                        height: 100
                        source: iconCell.picture
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 200
                        sourceSize.height: 200
                        asynchronous: true
                    }
                }
            }
            Repeater {
                model: root.column.headerNames
                delegate: Item {
                    id: nameCell
                    required property string rowName
                    required property string lineText
                    required property color lineColour
                    width: root.share
                    height: Math.max(110, name.implicitHeight)
                    SelectableText {
                        id: name
                        objectName: nameCell.rowName
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        text: nameCell.lineText
                        color: nameCell.lineColour
                        pixelSize: 40
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    Repeater {
        model: root.column.gaps
        delegate: Item {
            required property string rowName
            required property real gapHeight
            objectName: rowName
            width: root.width
            height: gapHeight
        }
    }

    Item {
        objectName: "characterSliders"
        width: root.width
        height: 400

        Column {
            anchors.centerIn: parent
            width: parent.width

            Repeater {
                model: root.column.sliders
                delegate: SliderRow {
                    required property string rowName
                    width: root.width
                    captionPlace: SliderRow.Halves
                    captionSize: 20
                    captionWidth: 240
                    captionName: "caption:" + rowName
                    sliderName: rowName
                    onMoved: value => Calc.moveSlider(rowName, value)
                }
            }
        }
    }
}
