import QtQuick
import Qt.labs.qmlmodels
import Orr.Page

// The one renderer of the Options Panel (src/views/cards/options_tree.h), chosen by a node's
// kind: a tile; a wrapping row; a unit kept together; a block (a column of wrapping rows); and
// the items: a text, a chip, a slider after its text (the two shrunk together to fit, or for a
// "wrappingSlider" wrapped onto two lines when they do not fit on one, centred), a number
// field under its caption, a drop-down after its caption, a gap. Tiles and containers draw their parts with this same
// renderer. Each node carries its key as objectName ("group:" and the key for a container).
// `room` is the width of the panel's column of tiles.
DelegateChooser {
    id: chooser

    property real room: 0

    role: "kind"

    DelegateChoice {
        roleValue: "tile"
        ExpansionTile {
            id: tile
            required property string rowKey
            required property var texts
            required property var parts
            // Only its first value counts: after that the open state is the tile's own.
            required expanded

            objectName: rowKey
            width: parent ? parent.width : 0
            title: texts[0]
            titleSize: 15

            Repeater {
                model: tile.parts
                delegate: chooser // qmllint disable unqualified
            }
        }
    }

    DelegateChoice {
        roleValue: "flow"
        Flow {
            id: flow
            required property string rowKey
            required property var parts

            objectName: "group:" + rowKey
            width: parent ? parent.width : 0
            spacing: 10

            Repeater {
                model: flow.parts
                delegate: chooser // qmllint disable unqualified
            }
        }
    }

    DelegateChoice {
        roleValue: "unit"
        Row {
            id: unit
            required property string rowKey
            required property var parts

            objectName: "group:" + rowKey
            spacing: 10

            Repeater {
                model: unit.parts
                delegate: chooser // qmllint disable unqualified
            }
        }
    }

    DelegateChoice {
        roleValue: "block"
        Column {
            id: block
            required property string rowKey
            required property var parts

            objectName: "group:" + rowKey
            width: parent ? parent.width : 0

            Repeater {
                model: block.parts
                delegate: chooser // qmllint disable unqualified
            }
        }
    }

    DelegateChoice {
        roleValue: "text"
        SelectableText {
            required property string rowKey
            required property var texts
            required property var colours

            objectName: rowKey
            text: texts[0]
            color: colours[0]
            pixelSize: 15
            lineHeight: 1.1
        }
    }

    DelegateChoice {
        roleValue: "chip"
        OptionChip {
            required property string rowKey
            required property var texts
            required property var colours
            required property int chipKind
            required property string field
            required property int count
            required selected

            objectName: rowKey
            maxWidth: chooser.room // qmllint disable unqualified
            text: texts[0]
            tooltipText: texts[1]
            selectedColour: colours[0]
            backgroundColour: colours[1]
            onTapped: Calc.tapChip(chipKind, field, count, !selected)
        }
    }

    DelegateChoice {
        roleValue: "slider"
        ScaleToFit {
            id: sliderRow
            required property string rowKey
            required property var texts
            required property var colours
            required property var control

            objectName: rowKey
            width: parent ? parent.width : 0

            Row {
                spacing: 10
                SelectableText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: sliderRow.texts[0]
                    color: Kit.black
                    pixelSize: 15
                }
                IndexSlider {
                    objectName: "optionSlider"
                    width: 150
                    view: sliderRow.control
                    activeColor: sliderRow.colours[0]
                    inactiveColor: sliderRow.colours[1]
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "wrappingSlider"
        Item {
            id: wrapped
            required property string rowKey
            required property var texts
            required property var colours
            required property var control

            objectName: rowKey
            width: parent ? parent.width : 0
            implicitHeight: lines.height

            Grid {
                id: lines
                anchors.horizontalCenter: parent.horizontalCenter
                columns: sliderText.implicitWidth + 10 + wrappedSlider.width <= wrapped.width ? 2 : 1
                columnSpacing: 10
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                SelectableText {
                    id: sliderText
                    width: Math.min(implicitWidth, wrapped.width)
                    text: wrapped.texts[0]
                    color: Kit.black
                    pixelSize: 15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                IndexSlider {
                    id: wrappedSlider
                    objectName: "optionSlider"
                    width: 150
                    view: wrapped.control
                    activeColor: wrapped.colours[0]
                    inactiveColor: wrapped.colours[1]
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "numberField"
        NumberField {
            required property string rowKey
            required property var texts
            required property var control

            objectName: rowKey
            view: control
            caption: texts[0]
        }
    }

    DelegateChoice {
        roleValue: "dropDown"
        Row {
            id: dropRow
            required property string rowKey
            required property var texts
            required property var control

            objectName: rowKey
            spacing: 10

            SelectableText {
                anchors.verticalCenter: parent.verticalCenter
                text: dropRow.texts[0]
            }
            IntDropDown {
                objectName: "optionDropDown"
                view: dropRow.control
            }
        }
    }

    DelegateChoice {
        roleValue: "gap"
        Item {
            required property string rowKey
            required property var numbers

            objectName: rowKey
            // A positioner leaves out an item of no width.
            width: 1
            height: numbers[0]
        }
    }
}
