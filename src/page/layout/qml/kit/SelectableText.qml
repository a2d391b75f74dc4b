import QtQuick
import Orr.Page

// Text the player can select and copy (the menu offers copy and select-all, never cut or paste).
// It is drawn as plain text; the selectable editor and its menu are made only when the player
// starts a selection on the text (a drag across it, a press and hold, a double click or a right
// click), and then stay in its place. `lineHeight` is the line box as a multiple of the font size
// (0: the font's own).
Item {
    id: root

    property string text
    property color color: Kit.textColour
    property int pixelSize: 14
    property bool bold: false
    property real lineHeight: 0
    property int horizontalAlignment: Text.AlignLeft
    property int wrapMode: Text.NoWrap
    // The editor, once a selection has started; null before.
    property SelectableEditor editor: null

    implicitWidth: label.implicitWidth
    implicitHeight: lineHeight > 0 && label.lineCount <= 1 ? pixelSize * lineHeight : label.implicitHeight

    // Makes the editor over the text (once) and hands it the keyboard, so that the copy key works.
    function startSelection(): SelectableEditor {
        if (editor === null) {
            const component = Qt.createComponent("SelectableEditor.qml");
            editor = component.createObject(root, { shownText: label });
        }
        editor.forceActiveFocus();
        return editor;
    }

    // Only the text itself takes presses (a single line is as wide as its text), so a tap beside
    // it reaches what lies below, such as a tile's heading.
    Text {
        id: label
        width: root.wrapMode === Text.NoWrap ? Math.min(implicitWidth, root.width) : root.width
        x: root.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2
           : root.horizontalAlignment === Text.AlignRight ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: root.editor === null
        text: root.text
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: root.pixelSize
        font.bold: root.bold
        horizontalAlignment: root.horizontalAlignment
        wrapMode: root.wrapMode
    }

    // Above the editor: it drives the selection, so the editor never needs its own mouse input.
    MouseArea {
        id: area

        property point pressedAt
        property bool dragging: false

        anchors.fill: label
        z: 1
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: true
        cursorShape: Qt.IBeamCursor

        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y);
            dragging = false;
            if (mouse.button === Qt.RightButton) {
                root.startSelection().openMenu(mouse.x, mouse.y);
            }
        }
        onPositionChanged: mouse => {
            if (!(mouse.buttons & Qt.LeftButton)) {
                return;
            }
            const distance = Qt.styleHints.startDragDistance;
            if (!dragging && Math.abs(mouse.x - pressedAt.x) < distance
                    && Math.abs(mouse.y - pressedAt.y) < distance) {
                return;
            }
            dragging = true;
            const editor = root.startSelection();
            editor.select(editor.positionAt(pressedAt.x, pressedAt.y),
                          editor.positionAt(mouse.x, mouse.y));
        }
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton && !dragging) {
                const editor = root.startSelection();
                editor.selectWordAt(mouse.x, mouse.y);
                editor.openMenu(mouse.x, mouse.y);
            }
        }
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton) {
                root.startSelection().selectWordAt(mouse.x, mouse.y);
            }
        }
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton && !dragging && root.editor !== null) {
                root.editor.deselect();
            }
        }
    }
}
