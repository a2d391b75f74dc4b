import QtQuick
import QtQuick.Controls
import Orr.Page

// The editor of a selectable text, made when the player starts a selection on it: the same text
// in the same place, selectable, with a menu that offers copy and select-all (never cut or
// paste). The selectable text's mouse area drives the selection.
TextEdit {
    id: edit

    // The drawn text this editor covers and mirrors.
    required property Text shownText

    // Opens the menu at a point of the drawn text, where the player pressed.
    function openMenu(x: real, y: real) {
        menu.popup(x, y);
    }

    // Selects the word at a point of the drawn text (the editor lies exactly over it).
    function selectWordAt(x: real, y: real) {
        cursorPosition = positionAt(x, y);
        selectWord();
    }

    x: shownText.x
    width: shownText.width
    scale: shownText.scale
    transformOrigin: shownText.transformOrigin
    anchors.verticalCenter: parent.verticalCenter
    text: shownText.text
    color: shownText.color
    font: shownText.font
    horizontalAlignment: shownText.horizontalAlignment
    wrapMode: shownText.wrapMode
    readOnly: true
    persistentSelection: true
    textFormat: TextEdit.PlainText
    selectionColor: Kit.selectionColour
    selectedTextColor: color

    // A press outside the menu only closes it, as the drop-downs' lists do (IntDropDown): modal,
    // so nothing beneath acts on the press, and undimmed.
    Menu {
        id: menu
        objectName: "selectionMenu"
        modal: true
        dim: false
        MenuItem {
            objectName: "copyItem"
            text: Kit.copyText
            onTriggered: edit.copy()
        }
        MenuItem {
            objectName: "selectAllItem"
            text: Kit.selectAllText
            onTriggered: edit.selectAll()
        }
    }
}
