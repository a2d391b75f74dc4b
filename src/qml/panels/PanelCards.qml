import QtQuick
import Orr.Page

// Cards one below the other, from a list keyed by objectName with the roles objectName, title,
// titleCentred, titleLineHeight and rows (the card's rows as a tree, drawn by PanelRows). A card
// that comes or goes is added or removed alone; the others keep what they hold.
Column {
    id: root

    property KeyedListModel cards

    Repeater {
        model: root.cards
        delegate: PanelCard {
            id: card

            required objectName
            required title
            required titleCentred
            required titleLineHeight
            required property KeyedListModel rows

            width: parent ? parent.width : 0

            PanelRows {
                width: parent.width
                rows: card.rows
            }
        }
    }
}
