pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orr.Page

// A piece's main-stat drop-down, 110 x 50: the item whose code the field holds (none when no
// item has it), its shown text at that item's size (`shownTextSize`), drawn smaller when it is
// wider than the box, and each item of the open list at its own (`textSize`). It takes the row's
// fields (a column's drop-down row) by name.
IntDropDown {
    id: root

    required property string rowName
    required property KeyedListModel items
    required shownIndex
    required property real shownTextSize

    objectName: rowName
    width: 110
    height: 50
    model: items
    font.pixelSize: shownTextSize
    leftPadding: 4
    textSizeRole: "textSize"
    onChosen: value => Calc.chooseItem(rowName, value)

    // The shown item's text in the whole width beside the arrow, whole.
    contentItem: Item {
        ScaleToFit {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            horizontalAlignment: Qt.AlignLeft

            Text {
                objectName: "shownText"
                text: root.displayText
                textFormat: Text.PlainText
                font: root.font
                color: Kit.textColour
            }
        }
    }

    // The kit's item, at the item's own size.
    delegate: MenuItem {
        required text
        required property real textSize

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
        font.pixelSize: textSize
    }
}
