import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Orr.Page

// A selectable chip. It is not checkable: it shows `selected` as given (the state decides) and
// only reports a tap. Its label stands inside a tooltip that shows `tooltipText` above the chip
// while the pointer is over it. In a chip row, `selected`, `selectedColour` and
// `backgroundColour` come from the row. With a `maxWidth` (0: none) a label wider than it wraps,
// and the chip grows taller instead of wider. It is a button as Qt's controls are: Tab reaches it
// in the page's order, Space or Enter reports a tap, and a ring shows it holds the keyboard's
// focus when that came by keyboard. A press does not take the focus from the field being typed
// into, as a tap never did.
T.AbstractButton {
    id: root

    property real maxWidth: 0
    property string tooltipText: text
    property bool selected: false
    property color selectedColour: Kit.chipSelected
    property color backgroundColour: Kit.chipBackground
    // Whether the tooltip may show: from the pointer coming onto the chip until it leaves, or
    // until a popup, dialog or drawer opens. One that opens takes the pointer without telling
    // the items below whether it left them, so only the pointer coming back shows the tooltip.
    property bool tipAllowed: false
    // Whether a popup took the tooltip away while the pointer was on the chip. A popup drawn over
    // the resting pointer (a drop-down's list opens with its shown item over its box) and gone
    // again leaves Qt Quick to make up a hover of its own there, which brings no tooltip back:
    // only the pointer moving does.
    property bool tipTaken: false
    signal tapped

    // The label's width on one line, from a text of the same words and font that never wraps,
    // stands outside the item tree and is not drawn. A wrapped text works its own implicit width
    // out again whenever its width changes, so reading the label's would lead the chip's width
    // back into itself.
    readonly property Text oneLine: Text {
        text: root.text
        font: label.font
    }

    implicitWidth: maxWidth > 24 ? Math.min(oneLine.implicitWidth + 24, maxWidth)
                                 : oneLine.implicitWidth + 24
    implicitHeight: Math.max(32, label.implicitHeight * label.scale + 14)
    // Tab reaches it; a press leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.selected

    onClicked: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: root.selected ? root.selectedColour : root.backgroundColour
    }

    WrappedText {
        id: label
        anchors.centerIn: parent
        width: Math.max(0, root.width - 24)
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        font.pixelSize: 14
        color: Kit.textColour
    }

    // The focus ring, drawn only for focus that came by keyboard.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        visible: root.visualFocus
        radius: 16
        color: "transparent"
        border.width: 2
        border.color: Kit.primary
    }

    // Hover as the window delivers it, to the items the pointer is over and nothing beneath a
    // popup.
    HoverHandler {
        id: hover

        onHoveredChanged: root.tipAllowed = hovered && !root.tipTaken
    }

    // The window's own mouse events, which the hovers Qt Quick makes up never pass through: while
    // a popup has taken the tooltip away, the pointer moving gives the hover back its say.
    PointerMoveWatcher {
        id: moves

        watching: root.tipTaken
        onMovedChanged: {
            if (moves.moved) {
                root.tipTaken = false;
                root.tipAllowed = hover.hovered;
            }
        }
    }

    // Any popup but the tooltip itself coming into the window's overlay while the tooltip may
    // show (the tooltip's own item is the parent of its content).
    Connections {
        target: root.tipAllowed ? root.Overlay.overlay : null

        function onChildrenChanged() {
            const tipItem = root.ToolTip.toolTip.contentItem.parent;
            const items = root.Overlay.overlay.children;
            for (let i = 0; i < items.length; ++i) {
                if (items[i] !== tipItem) {
                    root.tipAllowed = false;
                    root.tipTaken = true;
                }
            }
        }
    }

    ToolTip.visible: tipAllowed && root.tooltipText.length > 0
    ToolTip.delay: 500
    ToolTip.text: root.tooltipText
}
