import QtQuick
import QtQuick.Controls
import Orr.Page

// A notice at the bottom of the page with one action that hides it. It stays 24 hours unless
// hidden or replaced. Its text is always drawn at its size, on as many lines as it needs: a word
// wider than a line (a long path) is broken where the line ends, never drawn smaller.
Rectangle {
    id: root

    property string text
    property string actionText: "×"
    signal actionTriggered

    function show(message) {
        text = message;
        visible = true;
        timer.restart();
    }
    function hide() {
        visible = false;
        timer.stop();
    }

    visible: false
    height: Math.max(48, message.implicitHeight + 28)
    color: Kit.noticeColour

    Timer {
        id: timer
        interval: 24 * 60 * 60 * 1000
        onTriggered: root.hide()
    }

    Text {
        id: message
        objectName: "noticeText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: action.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.pixelSize: 14
        color: Kit.white
    }

    Button {
        id: action
        objectName: "noticeAction"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        text: root.actionText
        font.pixelSize: 18
        contentItem: Text {
            text: action.text
            font: action.font
            color: Kit.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: {
            root.hide();
            root.actionTriggered();
        }
    }
}
