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
    Component.onCompleted: {
        measureItems();
        // The style scrolls the list as it opens, through its own connection to the popup's
        // `visibleChanged`; this connection, made after the style's, comes after it (a handler in
        // QML would come before).
        popup.visibleChanged.connect(scrollRowOverBox);
    }
    Component.onDestruction: popup.visibleChanged.disconnect(scrollRowOverBox)

    // Alt+Down, Alt+Up and F4 open the list on the item the box shows, and close an open one
    // without choosing, as a desktop's drop-down does: F4 alone, Alt with an arrow and no other
    // modifier (the keypad's aside, which Qt sets for its arrows). The style would take Alt+Down
    // and Alt+Up for Down and Up, which choose the next item or the one before at once; an arrow
    // with Alt and another modifier (Ctrl+Alt+Down) does nothing. F4 with a modifier is not the
    // box's: it goes on, as any key the box does not take.
    Keys.onPressed: event => {
        const modifiers = event.modifiers & ~Qt.KeypadModifier;
        const arrow = event.key === Qt.Key_Down || event.key === Qt.Key_Up;
        if (arrow && (modifiers & Qt.AltModifier) && modifiers !== Qt.AltModifier) {
            event.accepted = true;
            return;
        }
        const altArrow = arrow && modifiers === Qt.AltModifier;
        if (!altArrow && !(event.key === Qt.Key_F4 && modifiers === Qt.NoModifier)) {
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

    // The open list opens with its row of the item the box shows over the box, the row's middle on
    // the box's middle, as a desktop's drop-down does: a second click on the same spot keeps the
    // item. Where the window's edge is too near, the list moves no further than it must to stay
    // inside the window's margins, which keeps the row in view; a list longer than the window's
    // room stands between the margins and is scrolled as it opens to put the row over the box, as
    // far as it scrolls with the row wholly in view. The rows' heights are the list's own (an item
    // may have its own text size): the row itself tells where its middle is. A box that shows no
    // item opens its list as the style does. The list's place is kept inside the margins here: the
    // style would flip a list that crosses the window's edge to the other side of the box's middle.
    readonly property ListView openList: popup.contentItem as ListView
    // The open list's row of the item the box shows, once the list has made it (a long list makes
    // only the rows in view and near it).
    property ListRow shownRow: null
    readonly property bool rowOverBox: popup.visible && shownIndex >= 0 && shownRow !== null
                                       && shownRow.index === shownIndex

    // The list's y, in the box's coordinates (the box may be drawn scaled, the list is not), that
    // puts the point `rowMiddle` below the list's top over the box's middle: within the window's
    // margins, on a whole pixel. The box's place in the window is read when the list opens.
    function listY(rowMiddle: real, listHeight: real, windowHeight: real): real {
        const boxTop = mapToItem(null, 0, 0).y;
        const scale = height > 0 ? (mapToItem(null, 0, height).y - boxTop) / height : 1;
        const wanted = Math.round(boxTop + scale * height / 2 - rowMiddle);
        const lowest = windowHeight - popup.bottomMargin - listHeight;
        const placed = Math.max(popup.topMargin, Math.min(wanted, lowest));
        return scale > 0 ? (placed - boxTop) / scale : 0;
    }

    // Scrolls a list longer than the window's room, which the style has just scrolled to put the
    // shown item first, to put the item's row over the box's middle, as far as the list scrolls
    // and the row stays wholly in view.
    function scrollRowOverBox() {
        const view = openList;
        if (!popup.visible || shownIndex < 0 || view.contentHeight <= view.height) {
            return;
        }
        view.positionViewAtIndex(shownIndex, ListView.Center);
        const row = view.itemAtIndex(shownIndex);
        if (row === null) {
            return;
        }
        const boxMiddle = mapToItem(null, 0, height / 2).y - view.mapToItem(null, 0, 0).y;
        const wanted = row.y + row.height / 2 - boxMiddle;
        const inView = Math.max(row.y + row.height - view.height, Math.min(wanted, row.y));
        const last = view.originY + view.contentHeight - view.height;
        view.contentY = Math.max(view.originY, Math.min(inView, last));
    }

    Binding {
        target: control.popup
        property: "y"
        when: control.rowOverBox
        value: control.rowOverBox
               ? control.listY(control.popup.topPadding + control.shownRow.y
                               - control.openList.originY + control.shownRow.height / 2,
                               control.popup.height, control.Window.height)
               : 0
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

    // A row of the open list: its item's text, at the item's own size where it has one.
    component ListRow: MenuItem {
        id: row

        required property int index
        required property real textSize

        Binding on font.pixelSize {
            when: row.textSize > 0
            value: row.textSize
        }
    }

    // The open list's current item is the highlighted one. The row of the item the box shows tells
    // the box where it stands.
    delegate: ListRow {
        id: item

        required text

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
        hoverEnabled: control.hoverEnabled && pointer.moved

        Binding {
            target: control
            property: "shownRow"
            value: item
            when: item.index === control.shownIndex
            restoreMode: Binding.RestoreNone
        }
    }
}
