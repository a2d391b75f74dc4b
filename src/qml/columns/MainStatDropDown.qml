pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orr.Page

// A piece's main-stat drop-down, 110 x 50: the item whose code the field holds (none when no
// item has it), each item at its own text size (the row's numbers). `control` is the row's
// drop-down record.
IntDropDown {
    id: root

    required property string rowKey
    required property var control
    required property var numbers

    objectName: rowKey
    width: 110
    height: 50
    key: rowKey
    model: control.items
    shownIndex: control.currentIndex
    font.pixelSize: currentIndex >= 0 ? numbers[currentIndex] : 15
    leftPadding: 4

    // The shown item's text, given the whole width beside the arrow.
    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: Kit.textColour
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // The kit's item, at the item's own size.
    delegate: MenuItem {
        required property int index
        required text

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
        font.pixelSize: root.numbers[index]
    }
}
