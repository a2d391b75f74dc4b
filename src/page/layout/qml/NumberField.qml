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

        Component.onCompleted: text = root.view.text
        onTextEdited: {
            const kept = Calc.editNumberField(root.view.field, text);
            if (kept !== text) {
                const cursor = cursorPosition - (text.length - kept.length);
                text = kept;
                cursorPosition = Math.max(0, Math.min(cursor, kept.length));
            }
        }

        Connections {
            target: Calc
            function onRebuilt() {
                if (input.text !== root.view.text)
                    input.text = root.view.text;
            }
        }
    }
}
