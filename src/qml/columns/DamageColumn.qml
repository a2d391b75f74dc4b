import QtQuick
import Orr.Page

// The damage column's content: the "Normal ATK DMG Panel", the "Elemental Skill Panel", the
// "Elemental Burst Panel" (not for itto and xiao) and the "Elemental Reactions Panel".
PanelCards {
    objectName: "damagePanels"
    width: parent ? parent.width : 0
    cards: Calc.view.damagePanels
}
