import QtQuick
import QtQuick.Controls
import Orr.Page

// A number field under its caption: digits only, up to the field's limit. It keeps its own text as
// typed (the text holder follows it) and takes the holder's text (`text`) only when something
// else set it. Every edit hands the key of the row it stands for (`key`) and the whole text to
// the bridge, which answers with the text the field keeps.
Column {
    id: root

    property string key
    property string caption
    property string text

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
        onTextEdited: {
            const kept = Calc.editNumberField(root.key, text);
            if (kept !== text) {
                // Edited in place: an assignment would end the binding to the holder.
                const cursor = cursorPosition - (text.length - kept.length);
                remove(0, length);
                insert(0, kept);
                cursorPosition = Math.max(0, Math.min(cursor, kept.length));
            }
        }
    }
}
