import QtQuick
import Orr.Page

// The one renderer of a card's row, by its kind, over the kit's components: what it shows comes
// from the row's texts, colours, widths and numbers as the view gives them, and it is named as
// the view names it ("<panel>/<key>"). It fills the width it stands in unless `fill` is off
// (items side by side). PanelNode adds the rows that hold others.
Item {
    id: row

    required objectName
    required property string kind
    required property var texts
    required property var colours
    required property var widths
    required property var numbers
    required property var items
    required property var current
    required property string field
    // What a row that holds others holds, and a tile's open state at start (PanelNode).
    property var rows
    property var headingRows
    property var expanded
    property bool fill: true
    // What is drawn for the row: one of the parts below, by kind.
    readonly property Component leaf: kind === "line" ? line
                                    : kind === "legend" ? legend
                                    : kind === "segment" ? segment
                                    : kind === "gap" ? gap
                                    : kind === "dropDown" ? dropDown
                                    : kind === "resistance" ? resistance
                                    : kind === "slider" ? slider
                                    : kind === "damage" ? damage
                                    : kind === "hpBar" || kind === "bar" ? bar
                                    : kind === "labelledBar" ? labelledBar
                                    : kind === "value" ? value
                                    : null
    property Component shown: leaf

    width: fill && parent ? parent.width : implicitWidth
    implicitWidth: loader.width
    implicitHeight: loader.height

    RowLoader {
        id: loader
        sourceComponent: row.shown
        texts: row.texts
        colours: row.colours
        widths: row.widths
        numbers: row.numbers
        items: row.items
        current: row.current
        field: row.field
        rows: row.rows
        headingRows: row.headingRows
        expanded: row.expanded
        rowWidth: row.width
    }

    // A line of text: a total, a headline, a value line, a reaction's label.
    Component {
        id: line
        SelectableText {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            text: at.texts[0]
            color: at.colours[0]
            pixelSize: 15
            lineHeight: 1.1
            wrapMode: Text.Wrap
        }
    }
    Component {
        id: legend
        LegendItem {
            readonly property RowLoader at: parent as RowLoader
            swatchColor: at.colours[0]
            label: at.texts[0]
            value: at.texts[1]
        }
    }
    Component {
        id: segment
        StatSegment {
            readonly property RowLoader at: parent as RowLoader
            barColor: at.colours[0]
            barWidth: at.drawn(at.widths[0])
        }
    }
    Component {
        id: gap
        Item {
            readonly property RowLoader at: parent as RowLoader
            width: 1
            height: at.numbers[0]
        }
    }
    // The caption, then the drop-down in a box 50 high, centred and scaled down to fit.
    Component {
        id: dropDown
        ScaleToFit {
            id: fit
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            Row {
                SelectableText {
                    objectName: "caption"
                    anchors.verticalCenter: parent.verticalCenter
                    text: fit.at.texts[0]
                    color: Kit.black
                    pixelSize: 15
                }
                IntDropDown {
                    objectName: "dropDown"
                    height: 50
                    font.pixelSize: 15
                    view: ({
                        field: fit.at.field,
                        items: fit.at.items,
                        currentIndex: fit.at.current ?? -1
                    })
                }
            }
        }
    }
    // One column of the resistance line: the label above the value.
    Component {
        id: resistance
        Column {
            id: column
            readonly property RowLoader at: parent as RowLoader
            SelectableText {
                objectName: "label"
                anchors.horizontalCenter: parent.horizontalCenter
                text: column.at.texts[0]
                color: column.at.colours[0]
                pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                objectName: "value"
                anchors.horizontalCenter: parent.horizontalCenter
                text: column.at.texts[1]
                color: column.at.colours[1]
                pixelSize: 30
            }
        }
    }
    // The text, then the slider, centred and scaled down to fit. These sliders have no
    // divisions: the thumb stands at the value itself.
    Component {
        id: slider
        ScaleToFit {
            id: fit
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            Row {
                SelectableText {
                    objectName: "sliderText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: fit.at.texts[0]
                    color: Kit.black
                    pixelSize: 15
                    lineHeight: 1.1
                }
                IndexSlider {
                    objectName: "slider"
                    anchors.verticalCenter: parent.verticalCenter
                    view: ({
                        field: fit.at.field,
                        from: fit.at.numbers[0],
                        to: fit.at.numbers[1],
                        stepSize: 0,
                        position: fit.at.numbers[2],
                        valueText: fit.at.texts[1]
                    })
                    activeColor: fit.at.colours[0]
                    inactiveColor: fit.at.colours[1]
                }
            }
        }
    }
    Component {
        id: damage
        DamageEntry {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            entry: ({
                title: at.texts[0],
                nonCritLabel: at.texts[1],
                nonCritText: at.texts[2],
                expectationLabel: at.texts[3],
                expectationText: at.texts[4],
                critLabel: at.texts[5],
                critText: at.texts[6],
                titleColour: at.colours[0],
                nonCritColour: at.colours[1],
                expectationColour: at.colours[2],
                critColour: at.colours[3],
                nonCritWidth: at.drawn(at.widths[0]),
                expectationWidth: at.drawn(at.widths[1]),
                critWidth: at.drawn(at.widths[2])
            })
        }
    }
    // An HP bar or a reaction's bar: one bar at the start edge.
    Component {
        id: bar
        StatBar {
            readonly property RowLoader at: parent as RowLoader
            barColor: at.colours[0]
            barWidth: at.drawn(at.widths[0])
        }
    }
    Component {
        id: labelledBar
        LabelledBar {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            label: at.texts[0]
            barColor: at.colours[0]
            barWidth: at.drawn(at.widths[0])
        }
    }
    // "DMG:" in black, directly followed by the value in the reaction's colour.
    Component {
        id: value
        Row {
            id: valueRow
            readonly property RowLoader at: parent as RowLoader
            SelectableText {
                objectName: "caption"
                text: valueRow.at.texts[0]
                color: valueRow.at.colours[0]
                pixelSize: 15
                lineHeight: 1.1
            }
            SelectableText {
                objectName: "value"
                text: valueRow.at.texts[1]
                color: valueRow.at.colours[1]
                pixelSize: 15
                lineHeight: 1.1
            }
        }
    }
}
