import QtQuick
import QtQuick.Controls
import Orr.Page

// A number field under its caption: digits only, up to the field's limit. It keeps its own text as
// typed (the text holder follows it) and takes the holder's text (`text`) only when something
// else set it. Every edit reports the whole text (`edited`); whoever handles it answers at once
// with the text the field keeps (`keep`).
Column {
    id: root

    property string caption
    property string text

    signal edited(string text)

    // Keeps `kept` in place of what was typed, the cursor where it stood in what remains.
    function keep(kept: string) {
        if (kept === input.text) {
            return;
        }
        // Edited in place: an assignment would end the binding to the holder.
        const cursor = input.cursorPosition - (input.text.length - kept.length);
        input.remove(0, input.length);
        input.insert(0, kept);
        input.cursorPosition = Math.max(0, Math.min(cursor, kept.length));
    }

    SelectableText {
        visible: root.caption.length > 0
        text: root.caption
        pixelSize: 12
    }

    TextField {
        id: input
        objectName: "numberInput"
        width: Math.max(implicitWidth, 80)
        inputMethodHints: Qt.ImhDigitsOnly
        selectByMouse: true

        // The holder follows what is typed, so this re-applies only what something else set.
        text: root.text
        onTextEdited: root.edited(text)
    }
}
