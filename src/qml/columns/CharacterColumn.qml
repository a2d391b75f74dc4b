pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// The character column's content, centred in its cell (whose background is the character's
// splash picture): the header with the element icon and the character's name, a gap, and the
// box of the level, talent and constellation sliders. The header and each slider row are two
// equal shares; a slider row's label is up to 240 wide and its slider up to 200, each kept to its
// half.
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
                    required property string rowKey
                    required property var texts
                    width: root.share
                    height: 110
                    Image {
                        objectName: iconCell.rowKey
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 100)
                        height: 100
                        source: iconCell.texts[0]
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
                    required property string rowKey
                    required property var texts
                    required property var colours
                    width: root.share
                    height: Math.max(110, name.implicitHeight)
                    SelectableText {
                        id: name
                        objectName: nameCell.rowKey
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        text: nameCell.texts[0]
                        color: nameCell.colours[0]
                        pixelSize: 40
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Repeater {
        model: root.column.gaps
        delegate: Item {
            required property string rowKey
            required property var numbers
            objectName: rowKey
            width: root.width
            height: numbers[0]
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
                delegate: Item {
                    id: line
                    required property string rowKey
                    required property var texts
                    required property var colours
                    required property var control
                    required property string field
                    width: root.width
                    height: Math.max(label.implicitHeight, slider.implicitHeight)

                    SelectableText {
                        id: label
                        objectName: "label:" + line.field
                        anchors.verticalCenter: parent.verticalCenter
                        x: (root.share - width) / 2
                        width: Math.min(240, root.share)
                        text: line.texts[0]
                        color: Kit.black
                        pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    FieldSlider {
                        id: slider
                        objectName: line.rowKey
                        key: line.rowKey
                        anchors.verticalCenter: parent.verticalCenter
                        x: root.share + (root.share - width) / 2
                        width: Math.min(200, root.share)
                        colours: line.colours
                        control: line.control
                    }
                }
            }
        }
    }
}
