pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// A picker: a modal dialog of tiles in a list that scrolls, each tile a picture in a card beside
// its name. A tile's press applies its choice at once and closes the dialog with the picker's
// result; once it has closed, the result goes to setLabel, which has the page rebuilt. A tap
// outside or Escape closes it with no result, which changes nothing; a press while it closes is
// ignored. `picker` is a picker record: objectName, title, tiles (each with its name, picture
// and the key its press applies, `choice`) and their sizes. It opens when the bridge asks for its
// picker by that objectName (a tap on its card); the bridge, which opened it, applies its tile.
Dialog {
    id: root

    property var picker
    // The result of the press that closes the dialog; null until a tile is pressed.
    property var choice: null

    function press(key: string) {
        if (choice !== null) {
            return;
        }
        choice = Calc.pickTile(key);
        close();
    }

    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(implicitWidth, Overlay.overlay ? Overlay.overlay.width - 32 : implicitWidth)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)
    padding: 12
    contentWidth: 400
    contentHeight: tiles.implicitHeight
    title: picker.title
    Material.accent: Kit.primary

    // A plain card: the style's own casts its shadow through an effect that not every renderer
    // draws, and then the dialog would stand without its background.
    background: Rectangle {
        radius: 4
        color: Kit.white
    }

    // The dialog is made once: each opening shows its list from the first tile, as the first
    // opening did, wherever an earlier one left it.
    onAboutToShow: {
        choice = null;
        list.contentX = list.originX;
        list.contentY = list.originY;
    }
    onClosed: Calc.setLabel(choice)

    Connections {
        target: Calc
        function onPickerRequested(name: string) {
            if (name === root.picker.objectName) {
                root.open();
            }
        }
    }

    Flickable {
        id: list
        objectName: "pickerList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: tiles.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: tiles
            width: parent.width

            // The tiles exist while the dialog shows.
            Repeater {
                model: root.visible ? root.picker.tiles : null
                delegate: ScaleToFit {
                    id: tile
                    required property string rowName
                    required property string name
                    required property string picture
                    required property string choice
                    objectName: rowName
                    width: tiles.width

                    Item {
                        width: 400
                        height: root.picker.tileHeight

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            PictureCard {
                                anchors.verticalCenter: parent.verticalCenter
                                width: implicitWidth
                                height: implicitHeight
                                picture: tile.picture
                                pictureSize: root.picker.pictureSize
                                tappable: false
                            }
                            WrappedText {
                                objectName: "tileName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.picker.nameWidth
                                text: tile.name
                                textFormat: Text.PlainText
                                font.pixelSize: 20
                                color: Kit.black
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.press(tile.choice)
                        }
                    }
                }
            }
        }
    }
}
