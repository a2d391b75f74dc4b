import QtQuick
import Orr.Page

// The stats column's content: the stats cards, then the Options Panel.
Column {
    width: parent ? parent.width : 0

    StatPanels {
        objectName: "statPanels"
        width: parent.width
    }
    OptionsPanel {
        objectName: "optionsPanel"
        width: parent.width
    }
}
