import QtQuick
import QtQuick.Controls
import Orr.Page

// A controlled drop-down of integer items, shown from its model (a list of items: text and value)
// and the index of the item the state holds (`shownIndex`, -1 for none). An item chosen reports
// its value (`chosen`). Each item of the open list is named "dropDownItem:" and its text.
//
// Every item is read whole: the open list is as wide as its widest item (within the window), and
// the box, unless given a width, is as wide as that item too. Items that carry their own text
// size name its role (`textSizeRole`); the others are drawn at the drop-down's font.
ComboBox {
    id: control

    property int shownIndex: -1
    property string textSizeRole: ""

    // The widest item's text as the open list draws it. It is measured when items come or go and
    // when their texts change (a new language), not at every rebuild: the page's lists signal
    // only the rows that changed.
    property real widestItem: 0
    // What the style puts around an item's text: the box's text is inset by 12 on its leading
    // side, an item of the open list by 16 on each side.
    readonly property real boxTextInset: 12
    readonly property real listItemInsets: 32
    // The size the metrics measure at, one item after another.
    property real measuredSize: 0

    signal chosen(int value)

    function measureItems() {
        let widest = 0;
        for (let i = 0; i < count; ++i) {
            measuredSize = textSizeRole === "" ? font.pixelSize : model.get(i, textSizeRole);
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
                            widestItem + boxTextInset + leftPadding + rightPadding)

    onActivated: index => chosen(valueAt(index))
    onCountChanged: measureItems()
    onFontChanged: measureItems()
    Component.onCompleted: measureItems()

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

    // The open list's current item is the highlighted one.
    delegate: MenuItem {
        required text

        objectName: "dropDownItem:" + text
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: ListView.isCurrentItem
    }
}
