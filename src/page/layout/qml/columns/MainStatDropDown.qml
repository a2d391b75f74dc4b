pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orr.Page

// A piece's main-stat drop-down, 110 x 50: the item whose code the field holds (none when no
// item has it), each item at its own text size (the row's numbers).
IntDropDown {
    id: control

    required property string rowKey
    required property string field
    required property var items
    required property var current
    required property var numbers

    objectName: rowKey
    width: 110
    height: 50
    view: ({
            field: field,
            items: items,
            currentIndex: current
        })
    font.pixelSize: currentIndex >= 0 ? numbers[currentIndex] : 15
    leftPadding: 4

    // The shown item's text, given the whole width beside the arrow.
    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: Kit.textColour
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    delegate: ItemDelegate {
        required property int index
        required text

        objectName: "mainStatItem:" + index
        width: control.popup.width
        font.pixelSize: control.numbers[index]
        highlighted: control.highlightedIndex === index
    }
}
