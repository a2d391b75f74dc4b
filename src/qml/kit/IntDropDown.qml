import QtQuick
import QtQuick.Controls
import Orr.Page

// A controlled drop-down of integer items, shown from its model (a list of items: text and value)
// and the index of the item the state holds (`shownIndex`, -1 for none). An item chosen reports
// its value (`chosen`). Each item of the open list is named "dropDownItem:" and its text.
ComboBox {
    id: control

    property int shownIndex: -1

    signal chosen(int value)

    textRole: "text"
    valueRole: "value"
    currentIndex: shownIndex

    onActivated: index => chosen(valueAt(index))

    // The style draws its background through an elevation layer. The software renderer cannot
    // run the layer's shader, and grabs the layer again on every frame the window draws, so a
    // drop-down in view cost every frame of a glide elsewhere on the page; there the background
    // is drawn as itself.
    Binding {
        target: control.background
        property: "layer.enabled"
        value: false
        when: control.GraphicsInfo.api === GraphicsInfo.Software
    }

    // The open list's current item is the highlighted one.
    delegate: MenuItem {
        required text

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
    }
}
