import QtQuick
import QtQuick.Controls
import Orr.Page

// A controlled drop-down of integer items: it stores on `activated` and shows the item that
// the state holds. `view` is a drop-down record: field, items (text, value), currentIndex. Each
// item of the open list is named "dropDownItem:" and its text.
ComboBox {
    id: control

    property var view

    model: view.items
    textRole: "text"
    valueRole: "value"
    currentIndex: view.currentIndex

    onActivated: index => Calc.chooseItem(view.field, valueAt(index))

    // The open list's current item is the highlighted one.
    delegate: MenuItem {
        required text

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
    }
}
