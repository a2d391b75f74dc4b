import QtQuick
import QtQuick.Controls
import Orr.Page

// A selectable chip. It is not checkable: it shows `selected` as given (the state decides) and
// only reports a tap. Its label stands inside a tooltip that shows `tooltipText` above the chip.
// In a chip row, `selected`, `selectedColour` and `backgroundColour` come from the row. With a
// `maxWidth` (0: none) a label wider than it wraps, and the chip grows taller instead of wider.
Item {
    id: root

    property string text
    property real maxWidth: 0
    property string tooltipText: text
    property bool selected: false
    property color selectedColour: Kit.chipSelected
    property color backgroundColour: Kit.chipBackground
    signal tapped

    implicitWidth: maxWidth > 24 ? Math.min(label.implicitWidth + 24, maxWidth)
                                 : label.implicitWidth + 24
    implicitHeight: Math.max(32, label.height + 14)

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: root.selected ? root.selectedColour : root.backgroundColour
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.max(0, root.width - 24)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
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
