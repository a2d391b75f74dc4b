import QtQuick
import Orr.Page

// A row of a card as PanelRows draws it: the rows that hold others (a breakdown box, a
// breakdown without a box, a tile, the line of resistances) with what they hold, every other
// row as PanelRowItem draws it.
PanelRowItem {
    required rows
    required headingRows
    required expanded

    shown: kind === "box" ? boxed
         : kind === "breakdown" ? unboxed
         : kind === "tile" ? tile
         : kind === "resistances" ? resistances
         : leaf

    Component {
        id: boxed
        Breakdown {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            rows: at.rows
            padding: 10
        }
    }
    Component {
        id: unboxed
        Breakdown {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            rows: at.rows
        }
    }
    Component {
        id: tile
        DamageTile {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            rows: at.rows
            headingRows: at.headingRows
            initiallyExpanded: at.expanded === true
        }
    }
    Component {
        id: resistances
        ResistanceLine {
            readonly property RowLoader at: parent as RowLoader
            width: at.rowWidth
            rows: at.rows
        }
    }
}
