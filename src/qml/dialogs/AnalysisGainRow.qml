import QtQuick
import Orr.Page

// One gain row of the open analysis card (Calc.analysis), from its leading edge: the main step's
// label and gain, and on rows with a roll step the roll step's label and gain in the theme's dark
// primary colour, the card's row gap apart. A row wider than the card (a long translation) is
// scaled down as a whole to fit it.
ScaleToFit {
    id: root

    required property string rowKey
    required property string mainLabel
    required property string mainText
    required property bool hasRoll
    required property string rollLabel
    required property string rollText
    required property color mainColour
    required property color rollColour
    readonly property real fontSize: Calc.analysis.look.rowFontSize

    objectName: "analysisRow:" + rowKey
    horizontalAlignment: Qt.AlignLeft

    Row {
        spacing: Calc.analysis.look.rowGap

        Text {
            objectName: "mainLabel"
            text: root.mainLabel
            textFormat: Text.PlainText
            font.pixelSize: root.fontSize
            color: root.mainColour
        }
        Text {
            objectName: "mainText"
            text: root.mainText
            textFormat: Text.PlainText
            font.pixelSize: root.fontSize
            color: root.mainColour
        }
        Text {
            objectName: "rollLabel"
            visible: root.hasRoll
            text: root.rollLabel
            textFormat: Text.PlainText
            font.pixelSize: root.fontSize
            color: root.rollColour
        }
        Text {
            objectName: "rollText"
            visible: root.hasRoll
            text: root.rollText
            textFormat: Text.PlainText
            font.pixelSize: root.fontSize
            color: root.rollColour
        }
    }
}
