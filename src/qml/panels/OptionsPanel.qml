import QtQuick
import Orr.Page

// The "Options Panel": the tiles "Character", "Weapon", "Artifact", "Usual Buffs" and "Manual
// Adjusts", each drawn with its items by the option renderer.
PanelCard {
    id: root

    readonly property var panel: Calc.view.optionsPanel

    title: panel.title

    Repeater {
        model: root.panel.tiles
        delegate: OptionNodes {
            room: Math.max(0, root.width - 40)
        }
    }
}
