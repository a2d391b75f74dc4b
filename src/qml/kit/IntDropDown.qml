pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// A controlled drop-down of integer items, shown from its model (a list of items: text, value and
// text size, 0 for the drop-down's own) and the index of the item the state holds (`shownIndex`,
// -1 for none). An item chosen reports its value (`chosen`). Each item of the open list is named
// "dropDownItem:" and its text.
//
// Every item is read whole: the open list is as wide as its widest item (within the window), and
// the box, unless given a width, is as wide as that item too; a box given a narrower width draws
// its item's text smaller to fit beside the arrow.
ComboBox {
    id: control

    property int shownIndex: -1

    // The widest item's text as the open list draws it. It is measured when items come or go and
    // when their texts change (a new language), not at every rebuild: the page's lists signal
    // only the rows that changed.
    property real widestItem: 0
    // Room before the box's text (the style's text field leaves 12), and what the style puts
    // around an item's text in the open list: 16 on each side.
    property real textInset: 12
    // The box's text colour: the style's, or the kit's for a box that sets it.
    property color textColour: Material.foreground
    readonly property real listItemInsets: 32
    // The size the metrics measure at, one item after another.
    property real measuredSize: 0

    signal chosen(int value)

    function measureItems() {
        let widest = 0;
        for (let i = 0; i < count; ++i) {
            const size = model.get(i, "textSize");
            measuredSize = size > 0 ? size : font.pixelSize;
            metrics.text = textAt(i);
            widest = Math.max(widest, metrics.advanceWidth);
        }
        measuredSize = font.pixelSize;
        widestItem = Math.ceil(widest);
    }

    textRole: "text"
    valueRole: "value"
    currentIndex: shownIndex
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            widestItem + textInset + leftPadding + rightPadding)

    onActivated: index => chosen(valueAt(index))
    onCountChanged: measureItems()
    onFontChanged: measureItems()
    Component.onCompleted: measureItems()

    // Alt+Down, Alt+Up and F4 open the list on the item the box shows, and close an open one
    // without choosing, as a desktop's drop-down does. The style would take Alt+Down and Alt+Up
    // for Down and Up, which choose the next or the item before at once.
    Keys.onPressed: event => {
        const altArrow = (event.key === Qt.Key_Down || event.key === Qt.Key_Up)
                       && (event.modifiers & Qt.AltModifier);
        if (!altArrow && event.key !== Qt.Key_F4) {
            return;
        }
        event.accepted = true;
        if (popup.visible) {
            popup.close();
        } else {
            popup.open();
        }
    }

    Connections {
        target: control.model
        ignoreUnknownSignals: true

        function onDataChanged() {
            control.measureItems();
        }
    }

    TextMetrics {
        id: metrics

        font.family: control.font.family
        font.weight: control.font.weight
        font.pixelSize: control.measuredSize
    }

    // The open list as wide as its widest item, and never wider than the window, which keeps it
    // inside its edges.
    Binding {
        target: control.popup
        property: "width"
        value: Math.min(Math.max(control.width, control.widestItem + control.listItemInsets + 1),
                        control.Window.width)
    }
    Binding {
        target: control.popup
        property: "leftMargin"
        value: 0
    }
    Binding {
        target: control.popup
        property: "rightMargin"
        value: 0
    }

    // A press outside the open list only closes it, as a desktop's drop-down does: the list is
    // modal, so the window's overlay takes the press and its release and nothing beneath acts on
    // them (a slider does not move, a chip or a tile's heading is not tapped, a dialog around the
    // list stays). It dims nothing, so the page looks as it did. The style closes the list only on
    // a press outside its box as well; any press outside the list closes it here, since the
    // overlay now keeps every press from the box too.
    Binding {
        target: control.popup
        property: "dim"
        value: false
    }
    Binding {
        target: control.popup
        property: "modal"
        value: true
    }
    Binding {
        target: control.popup
        property: "closePolicy"
        value: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    }

    // An item of the open list follows the pointer only once the player moves it: the list opens
    // on the item the box shows, whatever comes under a pointer that stands still (the list opens
    // moved up at the window's foot), and the keys lead from a key press until the next move.
    PointerMoveWatcher {
        id: pointer

        watching: control.popup.visible
    }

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

    // The shown item's text in the whole width beside the arrow, whole: centred in the box's
    // height as the style's text field centres it, and drawn smaller about that centre when it is
    // wider than the room.
    contentItem: Item {
        ScaleToFit {
            anchors.verticalCenter: parent.verticalCenter
            x: control.textInset
            width: parent.width - control.textInset
            horizontalAlignment: Qt.AlignLeft

            Text {
                objectName: "shownText"
                height: control.availableHeight
                verticalAlignment: Text.AlignVCenter
                text: control.displayText
                textFormat: Text.PlainText
                font: control.font
                color: control.textColour
            }
        }
    }

    // The open list's current item is the highlighted one, at its own size where it has one.
    delegate: MenuItem {
        id: item

        required text
        required property real textSize

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
        hoverEnabled: control.hoverEnabled && pointer.moved

        Binding on font.pixelSize {
            when: item.textSize > 0
            value: item.textSize
        }
    }
}
