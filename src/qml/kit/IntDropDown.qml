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
    //
    // A list so placed shows its rows: at least three whole (every row of a shorter list), the
    // row of the box's item among them. Where it would not (a box at the window's edge, or cut by
    // it, leaves the row no room over its middle, or the row no room for the rows beside it), the
    // list moves off the box as little as it must to show them, inside the margins. A second click
    // on the box must still keep the item, wherever on the part of the box the window shows it
    // lands: there the moved list puts no row but the box's item, and no edge of its own. Where
    // the row cannot cover that part, the list stands beside it, shortened there as at a margin, so
    // that the click lands outside the list and closes it without choosing. A list open while the
    // window changes size, or while its box moves, is placed again by the same rule.
    readonly property ListView openList: popup.contentItem as ListView
    // The open list's row of the item the box shows, once the list has made it (a long list makes
    // only the rows in view and near it).
    property ListRow shownRow: null
    readonly property bool rowOverBox: popup.visible && shownIndex >= 0 && shownRow !== null
                                       && shownRow.index === shownIndex
    // Where a list that the margins cut, or that moved off the box, stands, in the window, as it
    // was placed (its rows made and let go as it scrolls, the shown one too), and its y in the
    // box's coordinates.
    property bool listCut: false
    property real cutTop: 0
    property real cutHeight: 0
    property real cutY: 0
    // The list is being laid out to find where it stands.
    property bool placing: false
    // Where the box stood in the window, and the window's size, when the list was placed.
    property rect placedFor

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

    // The part of the box the window shows, in the window (a rectangle of no height where none of
    // it shows): within the window's edges and the clip of every item around the box.
    function shownPart(): rect {
        const from = mapToItem(null, 0, 0);
        const to = mapToItem(null, width, height);
        let left = Math.max(from.x, 0);
        let top = Math.max(from.y, 0);
        let right = Math.min(to.x, Window.width);
        let bottom = Math.min(to.y, Window.height);
        for (let at = parent; at !== null; at = at.parent) {
            if (at.clip) {
                const clipFrom = at.mapToItem(null, 0, 0);
                const clipTo = at.mapToItem(null, at.width, at.height);
                left = Math.max(left, clipFrom.x);
                top = Math.max(top, clipFrom.y);
                right = Math.min(right, clipTo.x);
                bottom = Math.min(bottom, clipTo.y);
            }
        }
        return right > left && bottom > top ? Qt.rect(left, top, right - left, bottom - top)
                                            : Qt.rect(0, 0, 0, 0);
    }

    // Where the list is to stand: its top in the window (a whole pixel), and where it is shortened
    // besides the margins (`from` above, `to` below: at the part of the box the window shows,
    // where it stands beside that part). The list's top `wanted` puts the row of the box's item
    // over the box's middle; that row's top stands `above` below the list's top, and the list is
    // `length` long. `rows` are the rows about that row that the list may show whole with it, each
    // as its index and its top and foot below that row's top.
    function placeFor(wanted: real, above: real, length: real, rows: var): var {
        const topMargin = popup.topMargin;
        const footMargin = Window.height - popup.bottomMargin;
        const shown = shownPart();
        const boxShown = shown.height > 0;
        const own = rows.findIndex(row => row.index === shownIndex);
        // A part of the box less than this high under the list's edge or another row is none: the
        // box and the rows are placed on fractions of a pixel.
        const slack = 1;
        // Whether the list with its top at `top`, shortened at `from` and `to`, shows `least` rows
        // whole about the box's item, its row among them, and, moved off the box, leaves the part
        // of the box the window shows to that row or outside the list.
        const shows = (top, from, to, least) => {
            const listTop = Math.max(topMargin, top, from);
            const listFoot = Math.min(footMargin, top + length, to);
            const viewTop = listTop + popup.topPadding;
            const viewFoot = listFoot - popup.bottomPadding;
            const whole = i => i >= 0 && i < rows.length && i - own === rows[i].index - shownIndex
                               && top + above + rows[i].top >= viewTop
                               && top + above + rows[i].foot <= viewFoot;
            if (!whole(own)) {
                return false;
            }
            let first = own;
            let last = own;
            while (whole(first - 1)) {
                --first;
            }
            while (whole(last + 1)) {
                ++last;
            }
            if (last - first + 1 < least) {
                return false;
            }
            // Over the box's middle, the row covers the box, as the list opens anywhere (the
            // style's rows are at least as high as its boxes).
            if (top === wanted || !boxShown) {
                return true;
            }
            const coveredTop = Math.max(shown.top, listTop);
            const coveredFoot = Math.min(shown.bottom, listFoot);
            return coveredFoot - coveredTop < slack
                    || (coveredTop > top + above - slack
                        && coveredFoot < top + above + rows[own].foot + slack);
        };
        // The tops at which the row is whole inside the margins, tried nearest to `wanted` first,
        // and of two as near, the one towards the window's middle first.
        const lowest = Math.ceil(topMargin + popup.topPadding - above);
        const highest = Math.floor(footMargin - popup.bottomPadding - above - rows[own].foot);
        const start = Math.max(lowest, Math.min(highest, wanted));
        const upFirst = wanted + above > Window.height / 2;
        for (let least = Math.min(3, count); least > 0; --least) {
            for (let off = 0; off <= highest - lowest; ++off) {
                const tops = off === 0 ? [start]
                                       : upFirst ? [start - off, start + off]
                                                 : [start + off, start - off];
                for (const top of tops) {
                    if (top < lowest || top > highest) {
                        continue;
                    }
                    if (shows(top, -Infinity, Infinity, least)) {
                        return { top: top, from: -Infinity, to: Infinity };
                    }
                    if (boxShown && shows(top, -Infinity, shown.top, least)) {
                        return { top: top, from: -Infinity, to: shown.top };
                    }
                    if (boxShown && shows(top, shown.bottom, Infinity, least)) {
                        return { top: top, from: shown.bottom, to: Infinity };
                    }
                }
            }
        }
        // A window too small for even the row alone: the row over the box, as far as it shows.
        return { top: wanted, from: -Infinity, to: Infinity };
    }

    // As the list opens (after the style has scrolled it to put the shown item first): a list that
    // the window's margins would cut where its row stands over the box is shortened on each side
    // they cut and scrolled to keep the row there, or moved off the box where it would not show
    // its rows there.
    function placeRowOverBox() {
        // A list that closes keeps its place until it opens again: given back to the style's
        // height, it would lay its rows out again for nothing.
        const view = openList;
        if (!popup.visible) {
            return;
        }
        const boxAt = mapToItem(null, 0, 0);
        placedFor = Qt.rect(boxAt.x, boxAt.y, Window.width, Window.height);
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
        // The rows that the list may show whole with the row of the box's item: two on each side
        // of it, laid out from the first where the list has not made them all.
        const first = Math.max(0, shownIndex - 2);
        const last = Math.min(count - 1, shownIndex + 2);
        const made = () => {
            for (let i = first; i <= last; ++i) {
                if (view.itemAtIndex(i) === null) {
                    return false;
                }
            }
            return true;
        };
        if (!made()) {
            view.positionViewAtIndex(first, ListView.Beginning);
            view.forceLayout();
        }
        const row = view.itemAtIndex(shownIndex);
        const rows = [];
        for (let i = first; row !== null && i <= last; ++i) {
            const near = view.itemAtIndex(i);
            if (near !== null) {
                rows.push({ index: i, top: near.y - row.y, foot: near.y + near.height - row.y });
            }
        }
        placing = false;
        if (row === null) {
            return;
        }
        const above = popup.topPadding + row.y - view.originY;
        const wanted = wholeListTop(above + row.height / 2);
        const length = popup.topPadding + view.contentHeight + popup.bottomPadding;
        const place = placeFor(wanted, above, length, rows);
        const top = place.top;
        const bottom = top + length;
        const placedTop = Math.max(popup.topMargin, top, place.from);
        const placedBottom = Math.min(Window.height - popup.bottomMargin, bottom, place.to);
        if (top === wanted && placedTop === top && placedBottom === bottom) {
            return;
        }
        // A hair inside a margin that cuts it: the popup maps its place back into the window,
        // and a list found beyond a margin by a rounding would be flipped over the box.
        const hair = 1 / 256;
        cutTop = placedTop + (placedTop > top ? hair : 0);
        cutHeight = placedBottom - cutTop - (placedBottom < bottom ? hair : 0);
        cutY = boxY(cutTop);
        listCut = true;
        view.contentY = view.originY + cutTop - top;
    }

    // An open list whose box has moved in the window, or whose window has changed size, since it
    // was placed is placed again, once the page has been laid out anew (the page lays its columns
    // out for the window's size, after a rebuild, before a frame is drawn).
    function placeAgainWhereMoved() {
        const boxAt = mapToItem(null, 0, 0);
        if (Math.abs(boxAt.x - placedFor.x) >= 0.5 || Math.abs(boxAt.y - placedFor.y) >= 0.5
                || Window.width !== placedFor.width || Window.height !== placedFor.height) {
            placeRowOverBox();
        }
    }

    Connections {
        target: control.Window.window
        enabled: control.popup.visible

        function onAfterAnimating() {
            control.placeAgainWhereMoved();
        }
    }

    Binding {
        target: control.popup
        property: "y"
        when: control.listCut || control.rowOverBox
        value: control.listCut ? control.cutY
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
