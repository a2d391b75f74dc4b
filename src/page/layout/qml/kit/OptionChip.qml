import QtQuick
import QtQuick.Controls
import Orr.Page

// A selectable chip. It is not checkable: it shows `selected` as given (the state decides) and
// only reports a tap. Its label stands inside a tooltip that shows `tooltipText` above the chip.
// In a chip row, `selected`, `selectedColour` and `backgroundColour` come from the row.
Item {
    id: root

    property string text
    property string tooltipText: text
    property bool selected: false
    property color selectedColour: Kit.chipSelected
    property color backgroundColour: Kit.chipBackground
    signal tapped

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? root.selectedColour : root.backgroundColour
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 14
        color: Kit.textColour
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.tapped()
    }

    ToolTip.visible: area.containsMouse && root.tooltipText.length > 0
    ToolTip.delay: 500
    ToolTip.text: root.tooltipText
}
