pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orr.Page

// A slider row of the page drawn whole from its record (SliderRow,
// src/views/controls/control_records.def): its caption and its IndexSlider. A delegate of a list
// of slider rows is this component, its fields bound by name; the delegate adds the row's name
// and hands a move (`moved`, with the slider's value) to the bridge with the row's key. Where the
// caption stands is `captionPlace`:
// - Beside: the caption, then the slider, on one line, scaled down as a whole to fit the row's
//   width (never up);
// - BesideOrAbove: the two side by side while they fit the row's width, else the caption wrapped
//   above the slider, centred;
// - Halves: the row's two equal halves, the caption (wrapped, at most `captionWidth` wide)
//   centred in the first and the slider centred in the second;
// - Above: the caption in plain text between the items `captionStart` and `captionEnd`, spread
//   evenly, above a slider as wide as the row, with the item `lead` before both (a piece
//   editor's row, whose tap beside its controls is the row's own).
Item {
    id: root

    enum CaptionPlace {
        Beside,
        BesideOrAbove,
        Halves,
        Above
    }

    required property string caption
    required property real from
    required property real to
    required property real stepSize
    required property real position
    required property string valueText
    // The slider's stops already follow from from, to and stepSize; bound so the record is whole.
    required property real divisions
    required property color activeColour
    required property color inactiveColour

    property int captionPlace: SliderRow.Beside
    property int captionSize: 15
    property color captionColour: Kit.black
    // The caption's line box as a multiple of its size (0: the font's own).
    property real captionLineHeight: 0
    property real captionWidth: 240
    property real spacing: 0
    property real sliderWidth: 200
    // The names tests and the page find the caption and the slider by.
    property string captionName
    property string sliderName
    // Items of the row's own that the Above arrangement holds, made where the row is.
    property Item lead: null
    property Item captionStart: null
    property Item captionEnd: null

    signal moved(real value)

    // The arrangement on show, made once when the row is complete (its component is bound to
    // this row, so it is made here, as the row's child).
    property Item shown: null

    implicitWidth: shown ? shown.implicitWidth : 0
    implicitHeight: shown ? shown.implicitHeight : 0

    Component.onCompleted: {
        const arrangement = captionPlace === SliderRow.BesideOrAbove ? besideOrAbove
                          : captionPlace === SliderRow.Halves ? halves
                          : captionPlace === SliderRow.Above ? above : beside;
        shown = arrangement.createObject(root);
    }

    // The row's slider and its caption, in each arrangement, bound to the row (this component,
    // which an inline component cannot name as a type of its own file; none while a row that is
    // taken away lets go of its parts).
    component RowSlider: IndexSlider {
        required property var row
        objectName: row ? row.sliderName : ""
        from: row ? row.from : 0
        to: row ? row.to : 0
        stepSize: row ? row.stepSize : 0
        stateValue: row ? row.position : 0
        valueText: row ? row.valueText : ""
        activeColor: row ? row.activeColour : "transparent"
        inactiveColor: row ? row.inactiveColour : "transparent"
        onMoved: row.moved(value)
    }

    // A place for one of the row's own items, as large as it is.
    component Slot: Item {
        property Item held: null
        implicitWidth: held ? held.implicitWidth : 0
        implicitHeight: held ? held.implicitHeight : 0
        children: held ? [held] : []
    }

    component Caption: SelectableText {
        required property var row
        objectName: row ? row.captionName : ""
        text: row ? row.caption : ""
        color: row ? row.captionColour : "transparent"
        pixelSize: row ? row.captionSize : 15
        lineHeight: row ? row.captionLineHeight : 0
    }

    Component {
        id: beside
        ScaleToFit {
            width: root.width
            Row {
                spacing: root.spacing
                Caption {
                    row: root
                    anchors.verticalCenter: parent.verticalCenter
                }
                RowSlider {
                    row: root
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.sliderWidth
                }
            }
        }
    }

    Component {
        id: besideOrAbove
        Item {
            id: wrapped
            width: root.width
            implicitHeight: lines.height

            Grid {
                id: lines
                anchors.horizontalCenter: parent.horizontalCenter
                columns: wrappedText.implicitWidth + root.spacing + wrappedSlider.width
                         <= wrapped.width ? 2 : 1
                columnSpacing: root.spacing
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                Caption {
                    id: wrappedText
                    row: root
                    width: Math.min(implicitWidth, wrapped.width)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                RowSlider {
                    id: wrappedSlider
                    row: root
                    width: root.sliderWidth
                }
            }
        }
    }

    Component {
        id: halves
        Item {
            id: line
            width: root.width
            readonly property real share: width / 2
            implicitHeight: Math.max(label.implicitHeight, slider.implicitHeight)

            Caption {
                id: label
                row: root
                anchors.verticalCenter: parent.verticalCenter
                x: (line.share - width) / 2
                width: Math.min(root.captionWidth, line.share)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            RowSlider {
                id: slider
                row: root
                anchors.verticalCenter: parent.verticalCenter
                x: line.share + (line.share - width) / 2
                width: Math.min(root.sliderWidth, line.share)
            }
        }
    }

    Component {
        id: above
        Item {
            width: root.width
            implicitHeight: Math.max(leadPart.implicitHeight, body.implicitHeight)

            Slot {
                id: leadPart
                anchors.verticalCenter: parent.verticalCenter
                held: root.lead
            }
            Column {
                id: body
                anchors.left: leadPart.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                RowLayout {
                    width: parent.width
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                    }
                    Slot {
                        held: root.captionStart
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: root.captionName
                        text: root.caption
                        textFormat: Text.PlainText
                        font.pixelSize: root.captionSize
                        color: root.captionColour
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Slot {
                        held: root.captionEnd
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                RowSlider {
                    row: root
                    width: parent.width
                }
            }
        }
    }
}
