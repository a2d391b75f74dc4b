import QtQuick
import QtQuick.Controls
import Orr.Page

// Text the user can select and copy (the menu offers copy and select-all, never cut or paste).
// `lineHeight` is the line box as a multiple of the font size (0: the font's own).
//
// It is drawn as plain text: the editor that selects, and its menu, are made only when the
// player starts a selection (a drag across the text, a press-and-hold or a right click), since
// a page holds thousands of these labels.
Item {
    id: root

    property string text
    property color color: Calc.view.kit.textColour
    property int pixelSize: 14
    property bool bold: false
    property real lineHeight: 0
    property int horizontalAlignment: Text.AlignLeft
    property int wrapMode: Text.NoWrap

    implicitWidth: label.implicitWidth
    implicitHeight: lineHeight > 0 && label.lineCount <= 1 ? pixelSize * lineHeight
                                                           : label.implicitHeight

    // Only the text itself takes presses (a single line is as wide as its text), so a tap beside
    // it reaches what lies below, such as a tile's heading.
    Text {
        id: label
        width: root.wrapMode === Text.NoWrap ? Math.min(implicitWidth, root.width) : root.width
        x: root.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2
           : root.horizontalAlignment === Text.AlignRight ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: !editor.active
        text: root.text
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: root.pixelSize
        font.bold: root.bold
        horizontalAlignment: root.horizontalAlignment
        wrapMode: root.wrapMode
    }

    MouseArea {
        property point pressedAt

        anchors.fill: label
        enabled: !editor.active
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y);
            if (mouse.button === Qt.RightButton) {
                editor.active = true;
                editor.item.openMenu();
            }
        }
        onPressAndHold: {
            editor.active = true;
            editor.item.openMenu();
        }
        onPositionChanged: mouse => {
            if (!editor.active && Math.abs(mouse.x - pressedAt.x) < 4)
                return;
            editor.active = true;
            editor.item.selectBetween(pressedAt, Qt.point(mouse.x, mouse.y));
        }
    }

    Loader {
        id: editor
        objectName: "selectionEditor"
        active: false
        x: label.x
        y: label.y
        width: label.width
        height: label.height
        sourceComponent: Item {
            function openMenu() {
                menu.popup();
            }
            // A selection from one point of the label to another (label coordinates).
            function selectBetween(from, to) {
                edit.select(edit.positionAt(from.x, from.y), edit.positionAt(to.x, to.y));
            }

            TextEdit {
                id: edit
                objectName: "selectionEdit"
                anchors.fill: parent
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                textFormat: TextEdit.PlainText
                text: root.text
                color: root.color
                font.pixelSize: root.pixelSize
                font.bold: root.bold
                horizontalAlignment: root.horizontalAlignment
                wrapMode: root.wrapMode
                selectionColor: Calc.view.kit.selectionColour
                selectedTextColor: color
            }
            MouseArea {
                anchors.fill: edit
                acceptedButtons: Qt.RightButton
                onPressed: mouse => menu.popup()
                onPressAndHold: mouse => menu.popup()
            }
            Menu {
                id: menu
                objectName: "selectionMenu"
                MenuItem {
                    objectName: "copyItem"
                    text: Calc.view.kit.copyText
                    onTriggered: edit.copy()
                }
                MenuItem {
                    text: Calc.view.kit.selectAllText
                    onTriggered: edit.selectAll()
                }
            }
        }
    }
}
