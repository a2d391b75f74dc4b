import QtQuick
import Orr.Page

// The box of a panel: 10 of margin and 10 of inner spacing on every side, translucent white,
// corners rounded at 10; inside, the panel's title (selectable, size 20, wrapped within the card,
// from the start edge or centred across the card), a gap of 10, and the panel's content in a
// column. While the card lies wholly outside what the window shows (below the fold of its
// column), only its box is drawn: what it holds is taken out of the drawing, and keeps its size.
Item {
    id: root

    property string title
    property bool titleCentred: false
    // The title's line box as a multiple of its size (0: the font's own).
    property real titleLineHeight: 0
    default property alias content: body.data

    implicitWidth: body.implicitWidth + 40
    implicitHeight: card.height + 20

    Rectangle {
        id: card
        x: 10
        y: 10
        width: root.width - 20
        height: column.implicitHeight + 20
        radius: 10
        color: Kit.cardColour

        Column {
            id: column
            x: 10
            y: 10
            width: card.width - 20

            SelectableText {
                objectName: "panelTitle"
                width: parent.width
                text: root.title
                pixelSize: 20
                lineHeight: root.titleLineHeight
                wrapMode: Text.WordWrap
                horizontalAlignment: root.titleCentred ? Text.AlignHCenter : Text.AlignLeft
            }
            Item {
                width: 1
                height: 10
            }
            Column {
                id: body
                width: parent.width
            }
        }
    }

    ShownInWindow {
        content: column
    }
}
