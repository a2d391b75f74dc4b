import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orr.Page

// One row of a piece editor: the checkbox that shows the row's switch; then the left arrow, the
// row's text and the right arrow, spread evenly, above the row's slider. A tap elsewhere on the
// row is the row tap. Every control hands the row's key and its input to the bridge; none keeps a
// state of its own (a refused tick leaves the box as the switch stands). The row is the page's
// slider record with the row's switch and key (views/controls/column_rows.h, EditorLine).
Item {
    id: row

    required property string rowName
    required property string caption
    required property string valueText
    required property real from
    required property real to
    required property real stepSize
    required property real position
    required property bool selected
    required property color activeColour
    required property color inactiveColour
    required property string key

    objectName: rowName
    implicitHeight: Math.max(checkbox.implicitHeight, body.implicitHeight)

    MouseArea {
        objectName: "rowTap"
        anchors.fill: parent
        onClicked: Calc.editorRowTap(row.key)
    }

    CheckBox {
        id: checkbox
        objectName: "checkbox"
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: row.selected
        onClicked: Calc.editorCheckbox(row.key, !row.selected)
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
                iconColour: row.activeColour
                hoverColour: row.inactiveColour
                onClicked: Calc.editorLeftArrow(row.key)
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "rowText"
                text: row.caption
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
                iconColour: row.activeColour
                hoverColour: row.inactiveColour
                onClicked: Calc.editorRightArrow(row.key)
            }
            Item {
                Layout.fillWidth: true
            }
        }

        IndexSlider {
            objectName: "editorSlider"
            width: parent.width
            from: row.from
            to: row.to
            stepSize: row.stepSize
            stateValue: row.position
            valueText: row.valueText
            activeColor: row.activeColour
            inactiveColor: row.inactiveColour
            onMoved: Calc.editorSlider(row.key, value)
        }
    }
}
