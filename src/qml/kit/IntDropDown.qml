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
        popup.visibleChanged.connect(placeRowOverBox);
    }
    Component.onDestruction: popup.visibleChanged.disconnect(placeRowOverBox)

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
    // item. A list that fits there inside the window's margins stands there whole. Where a margin
    // would cut it, the list is shortened on that side, its end at the margin, and scrolled as it
    // opens so that the row stays over the box; the wheel and the keys reach its other rows. So at
    // its first item a list cut at the top starts at the row's top, and at its last item a list cut
    // at the foot ends at the row's foot. The rows' heights are the list's own (an item may have
    // its own text size): the row itself tells where its middle is. A box that shows no item opens
    // its list as the style does. The style would flip a list that crosses the window's edge to
    // the other side of the box's middle.
    readonly property ListView openList: popup.contentItem as ListView
    // The open list's row of the item the box shows, once the list has made it (a long list makes
    // only the rows in view and near it).
    property ListRow shownRow: null
    readonly property bool rowOverBox: popup.visible && shownIndex >= 0 && shownRow !== null
                                       && shownRow.index === shownIndex
    // Where a list that the margins cut stands, in the window, as it opened (its rows made and
    // let go as it scrolls, the shown one too).
    property bool listCut: false
    property real cutTop: 0
    property real cutHeight: 0
    // The list is being laid out to find where it stands.
    property bool placing: false

    // The scale the box is drawn at in the window (the box may be drawn scaled, the list is not).
    function boxScale(): real {
        const top = mapToItem(null, 0, 0).y;
        return height > 0 ? (mapToItem(null, 0, height).y - top) / height : 1;
    }

    // The list's top in the window that puts the point `rowMiddle` below it over the box's middle,
    // on a whole pixel. The box's place in the window is read when the list opens.
    function wholeListTop(rowMiddle: real): real {
        return Math.round(mapToItem(null, 0, 0).y + boxScale() * height / 2 - rowMiddle);
    }

    // The list's y in the box's coordinates for its top at `top` in the window.
    function boxY(top: real): real {
        const scale = boxScale();
        return scale > 0 ? (top - mapToItem(null, 0, 0).y) / scale : 0;
    }

    // The list's y, in the box's coordinates, that puts the point `rowMiddle` below the list's top
    // over the box's middle, within the window's margins.
    function listY(rowMiddle: real, listHeight: real, windowHeight: real): real {
        const wanted = wholeListTop(rowMiddle);
        const lowest = windowHeight - popup.bottomMargin - listHeight;
        return boxY(Math.max(popup.topMargin, Math.min(wanted, lowest)));
    }

    // As the list opens (after the style has scrolled it to put the shown item first): a list that
    // the window's margins would cut where its row stands over the box is shortened on each side
    // they cut and scrolled to keep the row there.
    function placeRowOverBox() {
        // A list that closes keeps its place until it opens again: given back to the style's
        // height, it would lay its rows out again for nothing.
        const view = openList;
        if (!popup.visible) {
            return;
        }
        placing = true;
        listCut = false;
        if (shownIndex < 0) {
            placing = false;
            return;
        }
        // The list is laid out at the window's whole room (the style's popup would grow with
        // every row made, the rows laid out again at each step), from the row, or from its start
        // where it may fit there whole, until its height stands.
        const layOut = first => {
            for (let laidOut = -1; laidOut !== view.contentHeight;) {
                laidOut = view.contentHeight;
                view.positionViewAtIndex(first, ListView.Beginning);
                view.forceLayout();
            }
        };
        layOut(shownIndex);
        if (view.contentHeight <= view.height) {
            layOut(0);
        }
        const row = view.itemAtIndex(shownIndex);
        placing = false;
        if (row === null) {
            return;
        }
        const above = popup.topPadding + row.y - view.originY;
        const top = wholeListTop(above + row.height / 2);
        const bottom = top + popup.topPadding + view.contentHeight + popup.bottomPadding;
        const placedTop = Math.max(popup.topMargin, top);
        const placedBottom = Math.min(Window.height - popup.bottomMargin, bottom);
        if (placedTop === top && placedBottom === bottom) {
            return;
        }
        // A hair inside a margin that cuts it: the popup maps its place back into the window,
        // and a list found beyond a margin by a rounding would be flipped over the box.
        const hair = 1 / 256;
        cutTop = placedTop + (placedTop > top ? hair : 0);
        cutHeight = placedBottom - cutTop - (placedBottom < bottom ? hair : 0);
        listCut = true;
        view.contentY = view.originY + cutTop - top;
    }

    Binding {
        target: control.popup
        property: "y"
        when: control.listCut || control.rowOverBox
        value: control.listCut ? control.boxY(control.cutTop)
               : control.rowOverBox ? control.listY(control.popup.topPadding + control.shownRow.y
                                                    - control.openList.originY
                                                    + control.shownRow.height / 2,
                                                    control.popup.height, control.Window.height)
               : 0
    }
    Binding {
        target: control.popup
        property: "height"
        when: control.placing || control.listCut
        value: control.placing
               ? control.Window.height - control.popup.topMargin - control.popup.bottomMargin
               : control.cutHeight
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
    // on the item the box shows, whatever comes under a pointer that stands still (a list opened
    // by a key under a pointer resting beside the box), and the keys lead from a key press until
    // the next move.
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
