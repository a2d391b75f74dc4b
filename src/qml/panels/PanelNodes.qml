import QtQuick
import Qt.labs.qmlmodels
import Orr.Page

// The one renderer of the stats and damage cards' rows (src/views/rows/panel_tree.h), chosen by
// a node's kind, over the kit's components: what a row shows comes from its texts, colours,
// widths and numbers as the view gives them, and it is named as the view names it (rowName,
// "<panel>/<key>"). The rows that hold others draw what they hold with this same renderer: a
// breakdown box (10 of inner spacing) and a breakdown without a box (none, and no height while
// both its rows are empty) hold a legend row above a bar row in one horizontally scrolling
// area; a column box holds the rest of its card in one column, 10 of inner spacing around it; a
// tile; the line of resistances, scaled down as a whole to fit. A bar's width that is negative
// or not a number is drawn as 0.
DelegateChooser {
    id: chooser

    role: "kind"

    DelegateChoice {
        roleValue: "box"
        Item {
            id: box
            required property string rowName
            required property var rows

            objectName: rowName
            width: parent ? parent.width : 0
            height: boxArea.height + 20

            HorizontalScroller {
                id: boxArea
                x: 10
                y: 10
                width: box.width - 20

                Repeater {
                    model: box.rows
                    delegate: chooser // qmllint disable unqualified
                }
            }
        }
    }
    DelegateChoice {
        roleValue: "columnBox"
        Item {
            id: columnBox
            required property string rowName
            required property var rows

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
                    delegate: chooser // qmllint disable unqualified
                }
            }
        }
    }
    DelegateChoice {
        roleValue: "breakdown"
        HorizontalScroller {
            id: area
            required property string rowName
            required property var rows

            objectName: rowName

            Repeater {
                model: area.rows
                delegate: chooser // qmllint disable unqualified
            }
        }
    }
    // The legend items a little apart; the segments touch, as one bar.
    DelegateChoice {
        roleValue: "legendRow"
        Row {
            id: legendRow
            required property string rowName
            required property var rows

            objectName: rowName
            spacing: 8

            Repeater {
                model: legendRow.rows
                delegate: chooser // qmllint disable unqualified
            }
        }
    }
    DelegateChoice {
        roleValue: "barRow"
        Row {
            id: barRow
            required property string rowName
            required property var rows

            objectName: rowName
            // As wide as its segments at rest, so that while they glide nothing around the row is
            // laid out again (the segments move along within it).
            width: {
                let sum = 0;
                for (let i = 0; i < children.length; ++i) {
                    const item = children[i];
                    sum += item["restWidth"] !== undefined ? item["restWidth"] : item.width;
                }
                return sum;
            }

            Repeater {
                model: barRow.rows
                delegate: chooser // qmllint disable unqualified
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
            rowDelegate: chooser // qmllint disable unqualified
        }
    }
    DelegateChoice {
        roleValue: "resistances"
        ScaleToFit {
            id: resistances
            required property string rowName
            required property var rows

            objectName: rowName
            width: parent ? parent.width : 0

            Row {
                spacing: 15

                Repeater {
                    model: resistances.rows
                    delegate: chooser // qmllint disable unqualified
                }
            }
        }
    }

    // A line of text: a total, a headline, a value line, a reaction's label.
    DelegateChoice {
        roleValue: "line"
        SelectableText {
            required property string rowName
            required property var texts
            required property var colours

            objectName: rowName
            width: parent ? parent.width : 0
            text: texts[0]
            color: colours[0]
            pixelSize: 15
            lineHeight: 1.1
            wrapMode: Text.Wrap
        }
    }
    DelegateChoice {
        roleValue: "legend"
        LegendItem {
            required property string rowName
            required property var texts
            required property var colours

            objectName: rowName
            swatchColor: colours[0]
            label: texts[0]
            value: texts[1]
        }
    }
    DelegateChoice {
        roleValue: "segment"
        StatSegment {
            required property string rowName
            required property var colours
            required property var widths

            objectName: rowName
            barColor: colours[0]
            barWidth: widths[0] > 0 ? widths[0] : 0
        }
    }
    DelegateChoice {
        roleValue: "gap"
        Item {
            required property string rowName
            required property var numbers

            objectName: rowName
            width: 1
            height: numbers[0]
        }
    }
    // The caption, then the drop-down in a box 50 high, centred and scaled down to fit.
    DelegateChoice {
        roleValue: "dropDown"
        ScaleToFit {
            id: dropDownRow
            required property string rowName
            required property var texts
            required property var items
            required property var current

            objectName: rowName
            width: parent ? parent.width : 0

            Row {
                SelectableText {
                    objectName: "caption"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dropDownRow.texts[0]
                    color: Kit.black
                    pixelSize: 15
                }
                IntDropDown {
                    objectName: "dropDown"
                    height: 50
                    font.pixelSize: 15
                    key: dropDownRow.rowName
                    model: dropDownRow.items
                    shownIndex: dropDownRow.current ?? -1
                }
            }
        }
    }
    // One column of the resistance line: the label above the value.
    DelegateChoice {
        roleValue: "resistance"
        Column {
            id: resistance
            required property string rowName
            required property var texts
            required property var colours

            objectName: rowName

            SelectableText {
                objectName: "label"
                anchors.horizontalCenter: parent.horizontalCenter
                text: resistance.texts[0]
                color: resistance.colours[0]
                pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                objectName: "value"
                anchors.horizontalCenter: parent.horizontalCenter
                text: resistance.texts[1]
                color: resistance.colours[1]
                pixelSize: 30
            }
        }
    }
    // The text, then the slider, centred and scaled down to fit. These sliders have no
    // divisions: the thumb stands at the value itself.
    DelegateChoice {
        roleValue: "slider"
        ScaleToFit {
            id: sliderRow
            required property string rowName
            required property var texts
            required property var colours
            required property var numbers

            objectName: rowName
            width: parent ? parent.width : 0

            Row {
                SelectableText {
                    objectName: "sliderText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sliderRow.texts[0]
                    color: Kit.black
                    pixelSize: 15
                    lineHeight: 1.1
                }
                IndexSlider {
                    objectName: "slider"
                    anchors.verticalCenter: parent.verticalCenter
                    key: sliderRow.rowName
                    from: sliderRow.numbers[0]
                    to: sliderRow.numbers[1]
                    stepSize: 0
                    stateValue: sliderRow.numbers[2]
                    valueText: sliderRow.texts[1]
                    activeColor: sliderRow.colours[0]
                    inactiveColor: sliderRow.colours[1]
                }
            }
        }
    }
    DelegateChoice {
        roleValue: "damage"
        DamageEntry {
            required property string rowName
            required property var texts
            required property var colours
            required property var widths

            objectName: rowName
            entry: ({
                title: texts[0],
                nonCritLabel: texts[1],
                nonCritText: texts[2],
                expectedLabel: texts[3],
                expectedText: texts[4],
                critLabel: texts[5],
                critText: texts[6],
                titleColour: colours[0],
                nonCritColour: colours[1],
                expectedColour: colours[2],
                critColour: colours[3],
                nonCritWidth: widths[0] > 0 ? widths[0] : 0,
                expectedWidth: widths[1] > 0 ? widths[1] : 0,
                critWidth: widths[2] > 0 ? widths[2] : 0
            })
        }
    }
    // An HP bar or a reaction's bar: one bar at the start edge.
    DelegateChoice {
        roleValue: "hpBar"
        StatBar {
            required property string rowName
            required property var colours
            required property var widths

            objectName: rowName
            barColor: colours[0]
            barWidth: widths[0] > 0 ? widths[0] : 0
        }
    }
    DelegateChoice {
        roleValue: "bar"
        StatBar {
            required property string rowName
            required property var colours
            required property var widths

            objectName: rowName
            barColor: colours[0]
            barWidth: widths[0] > 0 ? widths[0] : 0
        }
    }
    DelegateChoice {
        roleValue: "labelledBar"
        LabelledBar {
            required property string rowName
            required property var texts
            required property var colours
            required property var widths

            objectName: rowName
            label: texts[0]
            barColor: colours[0]
            barWidth: widths[0] > 0 ? widths[0] : 0
        }
    }
    // "DMG:" in black, directly followed by the value in the reaction's colour.
    DelegateChoice {
        roleValue: "value"
        Row {
            id: valueRow
            required property string rowName
            required property var texts
            required property var colours

            objectName: rowName

            SelectableText {
                objectName: "caption"
                text: valueRow.texts[0]
                color: valueRow.colours[0]
                pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                objectName: "value"
                text: valueRow.texts[1]
                color: valueRow.colours[1]
                pixelSize: 15
                lineHeight: 1.1
            }
        }
    }
}
