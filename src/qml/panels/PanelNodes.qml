pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Orr.Page

// The one renderer of the stats and damage cards' rows (src/views/cards/card_rows.h), a delegate
// for each kind of row, chosen by the row's kind, over the kit's components. Each delegate takes
// its row's fields as required properties of their names and is named as the view names the row
// (rowName, "<card>/<key>"). The rows that hold others draw what they hold: a breakdown its
// legend items above its segments in one horizontally scrolling area, `inset` inside its box
// (no height while it holds nothing); a column box the rest of its card in one column, 10 of
// inner spacing around it; a tile its heading and its rows, with this same renderer; a line of
// resistances its resistances side by side, scaled down as a whole to fit.
DelegateChooser {
    id: chooser

    role: "rowKind"

    DelegateChoice {
        roleValue: "breakdown"
        Item {
            id: breakdown
            required property string rowName
            required property real inset
            required property KeyedListModel legend
            required property KeyedListModel segments

            objectName: rowName
            width: parent ? parent.width : 0
            height: area.height + 2 * inset

            HorizontalScroller {
                id: area
                x: breakdown.inset
                y: breakdown.inset
                width: breakdown.width - 2 * breakdown.inset

                // The legend items a little apart; the segments touch, as one bar.
                Row {
                    spacing: 8

                    Repeater {
                        model: breakdown.legend
                        delegate: LegendItem {
                            required property string rowName

                            objectName: rowName
                        }
                    }
                }
                Row {
                    // As wide as its segments at rest, so that while they glide nothing around
                    // the row is laid out again (the segments move along within it).
                    width: {
                        let sum = 0;
                        for (let i = 0; i < children.length; ++i) {
                            const item = children[i];
                            sum += item["restWidth"] !== undefined ? item["restWidth"] : item.width;
                        }
                        return sum;
                    }

                    Repeater {
                        model: breakdown.segments
                        delegate: StatSegment {
                            required property string rowName

                            objectName: rowName
                        }
                    }
                }
            }
        }
    }
    DelegateChoice {
        roleValue: "columnBox"
        Item {
            id: columnBox
            required property string rowName
            required property KeyedListModel rows

            objectName: rowName
            width: parent ? parent.width : 0
            height: boxColumn.height + 20

            Column {
                id: boxColumn
                x: 10
                y: 10
                width: columnBox.width - 20

                Repeater {
                    model: columnBox.rows
                    delegate: chooser
                }
            }
        }
    }
    DelegateChoice {
        roleValue: "tile"
        DamageTile {
            required property string rowName
            required headingRows
            required rows
            // Only its first value counts: after that the open state is the tile's own.
            required expanded

            objectName: rowName
            width: parent ? parent.width : 0
            rowDelegate: chooser
        }
    }
    DelegateChoice {
        roleValue: "resistances"
        ScaleToFit {
            id: resistances
            required property string rowName
            required property KeyedListModel rows

            objectName: rowName
            width: parent ? parent.width : 0

            Row {
                spacing: 15

                Repeater {
                    model: resistances.rows
                    // One column of the line: the label above the value.
                    delegate: Column {
                        id: resistance
                        required property string rowName
                        required property string label
                        required property color labelColour
                        required property string value
                        required property color valueColour

                        objectName: rowName

                        SelectableText {
                            objectName: "label"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: resistance.label
                            color: resistance.labelColour
                            pixelSize: 15
                            lineHeight: 1.1
                        }
                        SelectableText {
                            objectName: "value"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: resistance.value
                            color: resistance.valueColour
                            pixelSize: 30
                        }
                    }
                }
            }
        }
    }

    // A line of text: a total, a headline, a value line, a reaction's label.
    DelegateChoice {
        roleValue: "line"
        SelectableText {
            required property string rowName
            required property string lineText
            required property color colour

            objectName: rowName
            width: parent ? parent.width : 0
            text: lineText
            color: colour
            pixelSize: 15
            lineHeight: 1.1
            wrapMode: Text.WordWrap
        }
    }
    DelegateChoice {
        roleValue: "gap"
        Item {
            required property string rowName
            required property real gapHeight

            objectName: rowName
            width: 1
            height: gapHeight
        }
    }
    // The caption, then the drop-down in a box 50 high, centred and scaled down to fit.
    DelegateChoice {
        roleValue: "dropDown"
        DropDownRow {
            required property string rowName

            objectName: rowName
            width: parent ? parent.width : 0
            textSize: 15
            captionSize: 15
            captionColour: Kit.black
            boxHeight: 50
            captionName: "caption"
            boxName: "dropDown"
            onChosen: value => Calc.chooseItem(rowName, value)
        }
    }
    // The caption, then the slider, centred and scaled down to fit; these sliders have no
    // divisions: the thumb stands at the value itself.
    DelegateChoice {
        roleValue: "slider"
        SliderRow {
            required property string rowName

            objectName: rowName
            width: parent ? parent.width : 0
            captionLineHeight: 1.1
            captionName: "sliderText"
            sliderName: "slider"
            onMoved: value => Calc.moveSlider(rowName, value)
        }
    }
    DelegateChoice {
        roleValue: "damage"
        DamageEntry {
            required property string rowName

            objectName: rowName
        }
    }
    // A bar alone at the start edge: an HP bar, a reaction's bar.
    DelegateChoice {
        roleValue: "bar"
        StatSegment {
            required property string rowName

            objectName: rowName
        }
    }
    DelegateChoice {
        roleValue: "labelledBar"
        LabelledBar {
            required property string rowName

            objectName: rowName
        }
    }
    // The caption directly followed by the value ("DMG:" in black, the damage in the reaction's
    // colour).
    DelegateChoice {
        roleValue: "value"
        Row {
            id: valueRow
            required property string rowName
            required property string caption
            required property color captionColour
            required property string value
            required property color valueColour

            objectName: rowName

            SelectableText {
                objectName: "caption"
                text: valueRow.caption
                color: valueRow.captionColour
                pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                objectName: "value"
                text: valueRow.value
                color: valueRow.valueColour
                pixelSize: 15
                lineHeight: 1.1
            }
        }
    }
}
