import QtQuick
import QtQuick.Controls
import Orr.Page

// One row of a piece editor: the checkbox that shows the row's switch; then the left arrow, the
// row's text and the right arrow, spread evenly, above the row's slider. A tap elsewhere on the
// row is the row tap. Every control hands the row's key and its input to the bridge; none keeps a
// state of its own (a refused tick leaves the box as the switch stands). The row is the page's
// slider record with the row's switch and key (views/controls/column_rows.h, EditorLine).
SliderRow {
    id: row

    required property string rowName
    required property bool selected
    required property string key

    objectName: rowName
    captionPlace: SliderRow.Above
    captionSize: 14
    captionColour: Kit.textColour
    captionName: "rowText"
    sliderName: "editorSlider"
    onMoved: value => Calc.editorSlider(row.key, value)

    lead: CheckBox {
        objectName: "checkbox"
        checkable: false
        checked: row.selected
        onClicked: Calc.editorCheckbox(row.key, !row.selected)
    }
    captionStart: ArrowButton {
        objectName: "leftArrow"
        icon.source: "../icons/arrow_left.svg"
        iconColour: row.activeColour
        hoverColour: row.inactiveColour
        onClicked: Calc.editorLeftArrow(row.key)
    }
    captionEnd: ArrowButton {
        objectName: "rightArrow"
        icon.source: "../icons/arrow_right.svg"
        iconColour: row.activeColour
        hoverColour: row.inactiveColour
        onClicked: Calc.editorRightArrow(row.key)
    }

    // Beneath the row's controls, which come after it.
    MouseArea {
        objectName: "rowTap"
        anchors.fill: parent
        z: -1
        onClicked: Calc.editorRowTap(row.key)
    }
}
