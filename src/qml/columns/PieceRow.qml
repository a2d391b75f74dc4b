pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// One artifact piece of the equipment column, from its rows as the column's pieces list holds
// them: on the left the icon card above the piece's name and its main stat (a label, or a
// drop-down); in the middle the star and level sliders; on the right the sub-stat card. A tap on
// a card hands the card's row name to the bridge.
Row {
    id: root

    required property KeyedListModel cards
    required property KeyedListModel lines
    required property KeyedListModel dropDowns
    required property KeyedListModel sliders
    required property KeyedListModel subStats

    spacing: 10

    Column {
        objectName: "pieceLeft"
        anchors.verticalCenter: parent.verticalCenter
        width: 110

        Repeater {
            model: root.cards
            delegate: Item {
                id: iconCell
                required property string rowName
                required property string picture
                width: 110
                height: icon.height
                PictureCard {
                    id: icon
                    objectName: iconCell.rowName
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: implicitWidth
                    height: implicitHeight
                    picture: iconCell.picture
                    pictureSize: 50
                    onTapped: Calc.tapCard(iconCell.rowName)
                }
            }
        }
        Repeater {
            model: root.lines
            delegate: SelectableText {
                required property string rowName
                required property string lineText
                required property color lineColour
                objectName: rowName
                width: 110
                text: lineText
                color: lineColour
                pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        // A main stat's drop-down, in a box 110 x 50: its items each at their own size, the shown
        // one drawn smaller where it is wider than the box.
        Repeater {
            model: root.dropDowns
            delegate: DropDownRow {
                required property string rowName

                objectName: rowName
                width: implicitWidth
                horizontalAlignment: Qt.AlignLeft
                textSize: 15
                boxWidth: 110
                boxHeight: 50
                boxTextInset: 4
                boxTextColour: Kit.textColour
                boxName: "dropDown"
                onChosen: value => Calc.chooseItem(rowName, value)
            }
        }
    }

    Column {
        objectName: "pieceSliders"
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: root.sliders
            delegate: SliderLine {
                captionSize: 15
                sliderWidth: 75
            }
        }
    }

    Repeater {
        model: root.subStats
        delegate: SubStatCard {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
    }
}
