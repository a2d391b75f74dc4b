import QtQuick
import Orr.Page

// A text the player can select and copy, drawn as plain text, with no mouse input of its own: a
// SelectionArea of its container takes the presses for it and for the texts beside it (a damage
// entry's seven texts share one area). SelectableText is this with an area of its own. The
// selectable editor and its menu are made only when the player starts a selection on the text,
// and then stay in its place. `lineHeight` is the line box as a multiple of the font size (0: the
// font's own); the text is centred in it.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias pixelSize: label.font.pixelSize
    property alias bold: label.font.bold
    property real lineHeight: 0
    property int horizontalAlignment: Text.AlignLeft
    property int wrapMode: Text.NoWrap
    // The editor, once a selection has started; null before.
    property SelectableEditor editor: null

    implicitWidth: label.implicitWidth
    implicitHeight: lineHeight > 0 && label.lineCount <= 1 ? label.font.pixelSize * lineHeight
                                                           : label.implicitHeight

    // Makes the editor over the text (once) and hands it the keyboard, so that the copy key works.
    function startSelection(): SelectableEditor {
        if (editor === null) {
            const component = Qt.createComponent("SelectableEditor.qml");
            editor = component.createObject(root, { shownText: label });
            label.visible = false;
        }
        editor.forceActiveFocus();
        return editor;
    }

    // A point of `item` in the coordinates of the editor, which lies over the text at the text's
    // own height, centred in the line box.
    function textPoint(item: Item, x: real, y: real): point {
        const p = item.mapToItem(root, x, y);
        return Qt.point(p.x, p.y - (height - label.implicitHeight) / 2);
    }

    // Whether a point of `item` lies on the text itself: a single line is only as wide as its
    // text, so a press beside it is not on it.
    function covers(item: Item, x: real, y: real): bool {
        if (!visible) {
            return false;
        }
        const p = textPoint(item, x, y);
        const w = wrapMode === Text.NoWrap ? Math.min(label.implicitWidth, width) : width;
        const left = horizontalAlignment === Text.AlignHCenter ? (width - w) / 2
                   : horizontalAlignment === Text.AlignRight ? width - w : 0;
        return p.x >= left && p.x < left + w && p.y >= 0 && p.y < label.implicitHeight;
    }

    Text {
        id: label
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: Kit.textColour
        font.pixelSize: 14
        horizontalAlignment: root.horizontalAlignment
        wrapMode: root.wrapMode
    }
}
