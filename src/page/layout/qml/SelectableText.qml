import QtQuick
import QtQuick.Controls
import Orr.Page

// Text the user can select and copy (the menu offers copy and select-all, never cut or paste).
// `lineHeight` is the line box as a multiple of the font size (0: the font's own).
Item {
    id: root

    property alias text: edit.text
    property alias color: edit.color
    property int pixelSize: 14
    property bool bold: false
    property real lineHeight: 0
    property int horizontalAlignment: TextEdit.AlignLeft
    property alias wrapMode: edit.wrapMode

    implicitWidth: edit.implicitWidth
    implicitHeight: lineHeight > 0 && edit.lineCount <= 1 ? pixelSize * lineHeight : edit.implicitHeight

    // Only the text itself takes presses (a single line is as wide as its text), so a tap beside
    // it reaches what lies below, such as a tile's heading.
    TextEdit {
        id: edit
        width: root.wrapMode === TextEdit.NoWrap ? Math.min(implicitWidth, root.width) : root.width
        x: root.horizontalAlignment === TextEdit.AlignHCenter ? (root.width - width) / 2
           : root.horizontalAlignment === TextEdit.AlignRight ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        readOnly: true
        selectByMouse: true
        persistentSelection: true
        textFormat: TextEdit.PlainText
        color: Calc.view.kit.textColour
        font.pixelSize: root.pixelSize
        font.bold: root.bold
        horizontalAlignment: root.horizontalAlignment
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
        MenuItem {
            text: Calc.view.kit.copyText
            onTriggered: edit.copy()
        }
        MenuItem {
            text: Calc.view.kit.selectAllText
            onTriggered: edit.selectAll()
        }
    }
}
