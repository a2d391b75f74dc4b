import QtQuick
import Orr.Page

// The rows of one card, one below the other, each drawn by PanelNodes.
Column {
    id: root

    property KeyedListModel rows

    Repeater {
        model: root.rows
        delegate: PanelNodes {}
    }
}
