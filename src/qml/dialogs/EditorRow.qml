import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orr.Page

// One row of a piece editor: the checkbox that shows the row's switch; then the left arrow, the
// row's text and the right arrow, spread evenly, above the row's slider. A tap elsewhere on the
// row is the row tap. Every control hands its input to the editor's handler of the row; none
// keeps a state of its own (a refused tick leaves the box as the switch stands).
Item {
    id: row

    required property string rowKey
    required property var texts
    required property var colours
    required property var numbers
    required property bool selected
    required property int count
    property int piece: 1

    objectName: rowKey
    implicitHeight: Math.max(checkbox.implicitHeight, body.implicitHeight)

    MouseArea {
        objectName: "rowTap"
        anchors.fill: parent
        onClicked: Calc.editorRowTap(row.piece, row.count)
    }

    CheckBox {
        id: checkbox
        objectName: "checkbox"
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: row.selected
        onClicked: Calc.editorCheckbox(row.piece, row.count, !row.selected)
    }

    Column {
        id: body
        anchors.left: checkbox.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        RowLayout {
            width: parent.width
            spacing: 0

            Item {
                Layout.fillWidth: true
            }
            ArrowButton {
                objectName: "leftArrow"
                icon.source: "../icons/arrow_left.svg"
                iconColour: row.colours[0]
                hoverColour: row.colours[1]
                onClicked: Calc.editorLeftArrow(row.piece, row.count)
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "rowText"
                text: row.texts[0]
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Kit.textColour
            }
            Item {
                Layout.fillWidth: true
            }
            ArrowButton {
                objectName: "rightArrow"
                icon.source: "../icons/arrow_right.svg"
                iconColour: row.colours[0]
                hoverColour: row.colours[1]
                onClicked: Calc.editorRightArrow(row.piece, row.count)
            }
            Item {
                Layout.fillWidth: true
            }
        }

        IndexSlider {
            objectName: "editorSlider"
            width: parent.width
            from: row.numbers[0]
            to: row.numbers[1]
            stepSize: 0
            stateValue: row.numbers[2]
            valueText: row.texts[1]
            activeColor: row.colours[0]
            inactiveColor: row.colours[1]
            onMoved: Calc.editorSlider(row.piece, row.count, value)
        }
    }
}
