import QtQuick
import Orr.Page

// The stats cards above the Options Panel: "Basic Panel", "Crit Panel", "Damageplus Panel",
// "Reaction Panel", "EnemyResistance Panel" and "EnemyDefence Panel".
PanelCards {
    cards: Calc.view.statsPanels
}
