pragma ComponentBehavior: Bound

import QtQuick
import Orr.Page

// One artifact piece of the equipment column, from its rows as the column's pieces list holds
// them: on the left the icon card above the piece's name and its main stat (a label, or a
// drop-down); in the middle the star and level sliders; on the right the sub-stat card. A tap on
// a card reports what it calls (`tapped`).
Row {
    id: root

    required property var cards
    required property var lines
    required property var dropDowns
    required property var sliders
    required property var subStats
    signal tapped(string handler)

    spacing: 10

    Column {
        objectName: "pieceLeft"
        anchors.verticalCenter: parent.verticalCenter
        width: 110

        Repeater {
            model: root.cards
            delegate: Item {
                id: iconCell
                required property string rowKey
                required property var texts
                required property string handler
                width: 110
                height: icon.height
                PictureCard {
                    id: icon
                    objectName: iconCell.rowKey
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: implicitWidth
                    height: implicitHeight
                    picture: iconCell.texts[0]
                    pictureSize: 50
                    onTapped: root.tapped(iconCell.handler)
                }
            }
        }
        Repeater {
            model: root.lines
            delegate: SelectableText {
                required property string rowKey
                required property var texts
                required property var colours
                objectName: rowKey
                width: 110
                text: texts[0]
                color: colours[0]
                pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        Repeater {
            model: root.dropDowns
            delegate: MainStatDropDown {}
        }
    }

    Column {
        objectName: "pieceSliders"
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: root.sliders
            delegate: SliderLine {
                pixelSize: 15
                sliderWidth: 75
            }
        }
    }

    Repeater {
        model: root.subStats
        delegate: SubStatCard {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onTapped: handler => root.tapped(handler)
        }
    }
}
