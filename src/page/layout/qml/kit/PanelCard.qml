import QtQuick
import Orr.Page

// The box of a panel: 10 of margin and 10 of inner spacing on every side, translucent white,
// corners rounded at 10; inside, the panel's title (selectable, size 20), a gap of 10, and the
// panel's content in a column.
Item {
    id: root

    property string title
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
                text: root.title
                pixelSize: 20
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
}
