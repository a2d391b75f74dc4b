import QtQuick
import Orr.Page

// The mouse input of the selectable labels drawn below it: a drag across a label selects what it
// covers, a press and hold selects the word and opens the menu, a double click selects the word,
// a right click opens the menu, and a click clears the selection. The area lies above the labels
// and their editors; a press beside every label passes on to what lies below (a tile's heading,
// a scrolling area), and the pointer is an I-beam only over a label's text.
MouseArea {
    id: area
    objectName: "selectionArea"

    // The labels this area serves.
    property list<SelectableLabel> labels
    // The label under the last press, and where the press was in its text's coordinates.
    property SelectableLabel target: null
    property point pressedAt
    property bool dragging: false

    function labelAt(x: real, y: real): SelectableLabel {
        for (let i = 0; i < labels.length; ++i) {
            if (labels[i].covers(area, x, y)) {
                return labels[i];
            }
        }
        return null;
    }

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    preventStealing: true
    hoverEnabled: true
    cursorShape: Qt.ArrowCursor

    onPressed: mouse => {
        target = labelAt(mouse.x, mouse.y);
        if (target === null) {
            mouse.accepted = false;
            return;
        }
        pressedAt = target.textPoint(area, mouse.x, mouse.y);
        dragging = false;
        if (mouse.button === Qt.RightButton) {
            target.startSelection().openMenu(pressedAt.x, pressedAt.y);
        }
    }
    onPositionChanged: mouse => {
        if (!pressed) {
            cursorShape = labelAt(mouse.x, mouse.y) !== null ? Qt.IBeamCursor : Qt.ArrowCursor;
            return;
        }
        if (!(mouse.buttons & Qt.LeftButton) || target === null) {
            return;
        }
        const p = target.textPoint(area, mouse.x, mouse.y);
        const distance = Qt.styleHints.startDragDistance;
        if (!dragging && Math.abs(p.x - pressedAt.x) < distance
                && Math.abs(p.y - pressedAt.y) < distance) {
            return;
        }
        dragging = true;
        const editor = target.startSelection();
        editor.select(editor.positionAt(pressedAt.x, pressedAt.y), editor.positionAt(p.x, p.y));
    }
    onPressAndHold: mouse => {
        if (mouse.button === Qt.LeftButton && !dragging && target !== null) {
            const p = target.textPoint(area, mouse.x, mouse.y);
            const editor = target.startSelection();
            editor.selectWordAt(p.x, p.y);
            editor.openMenu(p.x, p.y);
        }
    }
    onDoubleClicked: mouse => {
        if (mouse.button === Qt.LeftButton && target !== null) {
            const p = target.textPoint(area, mouse.x, mouse.y);
            target.startSelection().selectWordAt(p.x, p.y);
        }
    }
    onClicked: mouse => {
        if (mouse.button === Qt.LeftButton && !dragging && target !== null
                && target.editor !== null) {
            target.editor.deselect();
        }
    }
}
