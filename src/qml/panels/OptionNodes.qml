pragma ComponentBehavior: Bound

import QtQuick
import Qt.labs.qmlmodels
import Orr.Page

// The one renderer of the Options Panel's rows (src/views/cards/option_rows.def), a delegate for
// each kind of row, chosen by the row's kind: a tile; a wrapping row; a unit kept together; a
// block (a column of wrapping rows); a heading; a chip; a slider after its text (the two shrunk
// together to fit, or for a wrapping slider wrapped onto two lines when they do not fit,
// centred); a number field under its caption; a drop-down after its caption; a gap. Each delegate
// takes its row's fields as required properties of their names and is named by its row (rowName,
// its key; "group:" and the key for a container). A control hands its row's name and its value
// to the bridge. Tiles and containers draw their parts with this same renderer. `room` is the
// width of the panel's column of tiles.
DelegateChooser {
    id: chooser

    property real room: 0

    role: "rowKind"

    DelegateChoice {
        roleValue: "tile"
        ExpansionTile {
            id: tile
            required property string rowName
            required property KeyedListModel parts
            required title
            // Only its first value counts: after that the open state is the tile's own.
            required expanded

            // Whether the tile has been open: its items are made the first time it opens (the
            // buffs and manual adjusts start closed) and kept from then on.
            property bool opened: false

            objectName: rowName
            width: parent ? parent.width : 0
            titleSize: 15
            onExpandedChanged: opened = true

            Repeater {
                model: tile.expanded || tile.opened ? tile.parts : null
                delegate: chooser
            }
        }
    }

    DelegateChoice {
        roleValue: "flow"
        Flow {
            id: flow
            required property string rowName
            required property KeyedListModel parts

            objectName: "group:" + rowName
            width: parent ? parent.width : 0
            spacing: 10

            Repeater {
                model: flow.parts
                delegate: chooser
            }
        }
    }

    // A unit is kept together on one line; where the line is narrower than the unit (the stats
    // column of a medium window), the unit is drawn smaller to fit, never cut.
    DelegateChoice {
        roleValue: "unit"
        ScaleToFit {
            id: unit
            required property string rowName
            required property KeyedListModel parts

            objectName: "group:" + rowName
            width: Math.min(contentWidth, parent ? parent.width : contentWidth)
            horizontalAlignment: Qt.AlignLeft

            Row {
                spacing: 10

                Repeater {
                    model: unit.parts
                    delegate: chooser
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "block"
        Column {
            id: block
            required property string rowName
            required property KeyedListModel parts

            objectName: "group:" + rowName
            width: parent ? parent.width : 0

            Repeater {
                model: block.parts
                delegate: chooser
            }
        }
    }

    DelegateChoice {
        roleValue: "text"
        SelectableText {
            required property string rowName
            required property string heading
            required property color headingColour

            objectName: rowName
            text: heading
            color: headingColour
            pixelSize: 15
            lineHeight: 1.1
        }
    }

    DelegateChoice {
        roleValue: "chip"
        OptionChip {
            required property string rowName
            required text
            required tooltipText
            required selected
            required selectedColour
            required backgroundColour

            objectName: rowName
            maxWidth: chooser.room
            onTapped: Calc.tapChip(rowName, !selected)
        }
    }

    // A slider row of the panel: its caption, 10 apart from a slider 150 wide.
    component OptionSlider: SliderRow {
        required property string rowName

        objectName: rowName
        width: parent ? parent.width : 0
        spacing: 10
        sliderWidth: 150
        sliderName: "optionSlider"
        onMoved: value => Calc.moveSlider(rowName, value)
    }

    DelegateChoice {
        roleValue: "slider"
        OptionSlider {}
    }

    DelegateChoice {
        roleValue: "wrappingSlider"
        OptionSlider {
            captionPlace: SliderRow.BesideOrAbove
        }
    }

    DelegateChoice {
        roleValue: "numberField"
        NumberField {
            required property string rowName
            required caption
            required text

            objectName: rowName
            onEdited: text => keep(Calc.editNumberField(rowName, text))
        }
    }

    // The caption and the box, drawn smaller together where the panel is narrower than they are.
    DelegateChoice {
        roleValue: "dropDown"
        DropDownRow {
            required property string rowName

            objectName: rowName
            width: chooser.room > 0 ? Math.min(implicitWidth, chooser.room) : implicitWidth
            horizontalAlignment: Qt.AlignLeft
            spacing: 10
            boxName: "optionDropDown"
            onChosen: value => Calc.chooseItem(rowName, value)
        }
    }

    DelegateChoice {
        roleValue: "gap"
        Item {
            required property string rowName
            required property real gapHeight

            objectName: rowName
            // A positioner leaves out an item of no width.
            width: 1
            height: gapHeight
        }
    }
}
