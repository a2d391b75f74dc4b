import QtQuick
import QtQuick.Controls
import Orr.Page

// A number field: digits only, up to the field's limit. It keeps its own text as typed (the
// text holder follows it) and takes the holder's text only when something else set it.
// `view` is a number-field record: field, text, maxDigits.
Column {
    id: root

    property var view
    property string caption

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
        text: root.view.text
        onTextEdited: {
            const kept = Calc.editNumberField(root.view.field, text);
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
