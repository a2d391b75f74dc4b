import QtQuick
import Orr.Page

// The current character's analysis card, as big as its record says: the portrait, the target
// line, the subtitle and the gain rows (for a character without analysis the portrait and the
// notice), spread evenly over the card's height, each centred across and the gain rows spanning
// its width.
EvenColumn {
    id: root

    required property var card

    objectName: "analysisCard"
    implicitWidth: card.cardWidth
    implicitHeight: card.cardHeight

    PortraitCard {
        objectName: "analysisPortrait"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        objectName: "analysisTarget"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        text: root.card.target
        textFormat: Text.PlainText
        font.pixelSize: root.card.look.targetFontSize
        color: root.card.textColour
    }
    Text {
        objectName: "analysisSubtitle"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        text: root.card.subtitle
        textFormat: Text.PlainText
        font.pixelSize: root.card.look.subtitleFontSize
        color: root.card.textColour
    }
    // As tall as it is drawn, the drawn lines centred in it.
    WrappedText {
        objectName: "analysisNotice"
        width: root.width
        height: implicitHeight * scale
        visible: text.length > 0
        text: root.card.notice
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: root.card.look.noticeFontSize
        color: root.card.textColour
    }
    Repeater {
        model: root.card.rows
        delegate: AnalysisGainRow {
            width: parent.width
        }
    }
}
