pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Orr.Page

// A drop-down row of the page drawn whole from its record (DropDownRow,
// src/views/controls/control_records.def): its caption, when it has one, then its IntDropDown, on
// one line, scaled down as a whole where the row's width is narrower than they are (never up),
// centred or, with `horizontalAlignment` Qt.AlignLeft, from the leading edge. A delegate of a list
// of drop-down rows is this component, its fields bound by name; the delegate adds the row's name
// and hands an item chosen (`chosen`, with the item's value) to the bridge with the row's key.
// The box's text is drawn at the shown item's size where the item has one (a main stat's items
// do), else at the row's `textSize` (0: the style's); each item of the open list at its own.
ScaleToFit {
    id: root

    required property string caption
    required property KeyedListModel items
    required property int currentIndex
    required property real shownTextSize

    property real textSize: 0
    // The caption's size (0: the text's own) and colour.
    property real captionSize: 0
    property color captionColour: Kit.textColour
    property real spacing: 0
    // The box's size (0: as wide as its widest item, as high as the style draws it), the room
    // before its text and the text's colour (the style's unless the row names another).
    property real boxWidth: 0
    property real boxHeight: 0
    property real boxTextInset: 12
    property color boxTextColour: box.Material.foreground
    // The names tests and the page find the caption and the box by.
    property string captionName
    property string boxName

    signal chosen(int value)

    Row {
        spacing: root.spacing

        SelectableText {
            objectName: root.captionName
            anchors.verticalCenter: parent.verticalCenter
            visible: root.caption !== ""
            text: root.caption
            color: root.captionColour
            Binding on pixelSize {
                when: root.captionSize > 0
                value: root.captionSize
            }
        }
        IntDropDown {
            id: box
            objectName: root.boxName
            model: root.items
            shownIndex: root.currentIndex
            width: root.boxWidth > 0 ? root.boxWidth : implicitWidth
            height: root.boxHeight > 0 ? root.boxHeight : implicitHeight
            textInset: root.boxTextInset
            textColour: root.boxTextColour
            onChosen: value => root.chosen(value)

            // The box's text at its item's size, else the row's, else the style's.
            Binding on font.pixelSize {
                when: root.shownTextSize > 0 || root.textSize > 0
                value: root.shownTextSize > 0 ? root.shownTextSize : root.textSize
            }
        }
    }
}
