import QtQuick
import QtQuick.Controls
import Orr.Page

// A controlled drop-down of integer items: it stores on `activated` and shows the item that
// the state holds. `view` is a drop-down record: field, items (text, value), currentIndex.
ComboBox {
    id: control

    property var view

    model: view.items
    textRole: "text"
    valueRole: "value"
    currentIndex: view.currentIndex

    onActivated: index => Calc.chooseItem(view.field, valueAt(index))
}
