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
                delegate: Item {
                    id: line
                    required property string rowName
                    required property string caption
                    required property real from
                    required property real to
                    required property real stepSize
                    required property real position
                    required property string valueText
                    required property color activeColour
                    required property color inactiveColour
                    width: root.width
                    height: Math.max(label.implicitHeight, slider.implicitHeight)

                    SelectableText {
                        id: label
                        objectName: "caption:" + line.rowName
                        anchors.verticalCenter: parent.verticalCenter
                        x: (root.share - width) / 2
                        width: Math.min(240, root.share)
                        text: line.caption
                        color: Kit.black
                        pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    IndexSlider {
                        id: slider
                        objectName: line.rowName
                        anchors.verticalCenter: parent.verticalCenter
                        x: root.share + (root.share - width) / 2
                        width: Math.min(200, root.share)
                        from: line.from
                        to: line.to
                        stepSize: line.stepSize
                        stateValue: line.position
                        valueText: line.valueText
                        activeColor: line.activeColour
                        inactiveColor: line.inactiveColour
                        onMoved: Calc.moveSlider(line.rowName, value)
                    }
                }
            }
        }
    }
}
