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
    // The drawn text. Asked to wrap, a SelectableText draws it as a WrappedText is drawn (the
    // labels drawn by the hundred, in damage entries and legends, never wrap).
    property alias shownText: label
    // The editor, once a selection has started; null before.
    property SelectableEditor editor: null

    implicitWidth: label.implicitWidth
    implicitHeight: lineHeight > 0 && label.lineCount <= 1 ? label.font.pixelSize * lineHeight
                                                           : label.implicitHeight * label.scale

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

    // A point of `item` in the drawn text's own coordinates, which the editor shares.
    function textPoint(item: Item, x: real, y: real): point {
        return item.mapToItem(label, x, y);
    }

    // Whether a point of `item` lies on the text itself: a single line is only as wide as its
    // text, so a press beside it is not on it.
    function covers(item: Item, x: real, y: real): bool {
        const p = item.mapToItem(label, x, y);
        return visible && p.x >= 0 && p.y >= 0 && p.x < label.width && p.y < label.height;
    }

    Text {
        id: label
        width: root.wrapMode === Text.NoWrap ? Math.min(implicitWidth, root.width) : root.width
        x: root.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2
           : root.horizontalAlignment === Text.AlignRight ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: Kit.textColour
        font.pixelSize: 14
        horizontalAlignment: root.horizontalAlignment
        // Any wrapping keeps words whole.
        wrapMode: root.wrapMode === Text.NoWrap ? Text.NoWrap : Text.WordWrap
    }
}
