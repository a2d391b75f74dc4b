import QtQuick
import QtQuick.Controls
import Orr.Page

// An arrow of 30 in `iconColour` inside a circular tap area that shows `hoverColour` while the
// pointer is over it or the button is held.
Button {
    id: control

    property color iconColour
    property color hoverColour

    flat: true
    display: AbstractButton.IconOnly
    padding: 9
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    icon.width: 30
    icon.height: 30
    icon.color: iconColour

    background: Rectangle {
        implicitWidth: 48
        implicitHeight: 48
        radius: width / 2
        color: control.hoverColour
        visible: control.hovered || control.down
    }
}
