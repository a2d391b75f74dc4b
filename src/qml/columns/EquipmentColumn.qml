pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// The equipment column's content, on the cell's pale background: two light boxes, one above the
// other. The first holds the weapon card with the weapon's level and refinement sliders; the
// second the two 2-set cards and the five piece rows, each row scaled down as a whole to fit
// (never up). A card's tap hands its row's name to the bridge, which asks for the weapon picker,
// a set picker or a piece editor to open (the dialogs answer it themselves), or writes a piece
// icon's console line.
Column {
    id: root

    readonly property var columns: Calc.view.inputColumns
    readonly property var column: columns.equipmentColumn
    readonly property real boxWidth: Math.max(0, width - 20)

    width: parent ? parent.width : 0
    topPadding: 10
    bottomPadding: 10
    spacing: 10

    Rectangle {
        objectName: "weaponBox"
        x: 10
        width: root.boxWidth
        height: 350
        radius: 10
        color: root.columns.lightBox

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 10

            Repeater {
                model: root.column.weaponCards
                delegate: PictureCard {
                    required property string rowName
                    required picture
                    objectName: rowName
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    width: implicitWidth
                    height: implicitHeight
                    pictureSize: 200
                    onTapped: Calc.tapCard(rowName)
                }
            }
            Repeater {
                model: root.column.weaponSliders
                delegate: SliderLine {
                    width: root.boxWidth
                }
            }
        }
    }

    Rectangle {
        objectName: "piecesBox"
        x: 10
        width: root.boxWidth
        height: pieces.implicitHeight + 20
        radius: 10
        color: root.columns.lightBox

        Column {
            id: pieces
            y: 10
            width: parent.width
            spacing: 10

            ScaleToFit {
                width: parent.width
                Row {
                    spacing: 20
                    Repeater {
                        model: root.column.setCards
                        delegate: Column {
                            id: setSlot
                            required property string rowName
                            required property string picture
                            required property string caption
                            spacing: 4
                            PictureCard {
                                objectName: setSlot.rowName
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: implicitWidth
                                height: implicitHeight
                                picture: setSlot.picture
                                pictureSize: 150
                                onTapped: Calc.tapCard(setSlot.rowName)
                            }
                            SelectableText {
                                objectName: "caption:" + setSlot.rowName
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: implicitWidth
                                text: setSlot.caption
                                color: Kit.black
                                pixelSize: 20
                            }
                        }
                    }
                }
            }

            Repeater {
                model: root.column.pieces
                delegate: ScaleToFit {
                    id: piece
                    required property string rowName
                    required property KeyedListModel cards
                    required property KeyedListModel lines
                    required property KeyedListModel dropDowns
                    required property KeyedListModel sliders
                    required property KeyedListModel subStats
                    objectName: "pieceRow:" + rowName
                    width: pieces.width
                    PieceRow {
                        cards: piece.cards
                        lines: piece.lines
                        dropDowns: piece.dropDowns
                        sliders: piece.sliders
                        subStats: piece.subStats
                    }
                }
            }
        }
    }

    PickerDialog {
        id: weaponPicker
        objectName: "weaponPicker"
        picker: Calc.view.pickers.weaponPicker
    }
    PickerDialog {
        id: setPickerA
        objectName: "setPicker:A"
        picker: Calc.view.pickers.setPickerA
    }
    PickerDialog {
        id: setPickerB
        objectName: "setPicker:B"
        picker: Calc.view.pickers.setPickerB
    }
    PieceEditor {
        id: pieceEditor
        objectName: "pieceEditor"
    }
}
