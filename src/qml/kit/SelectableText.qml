import QtQuick
import Orr.Page

// Text the player can select and copy (the menu offers copy and select-all, never cut or paste).
// It is drawn as plain text; the selectable editor and its menu are made only when the player
// starts a selection on the text (a drag across it, a press and hold, a double click or a right
// click), and then stay in its place. `lineHeight` is the line box as a multiple of the font size
// (0: the font's own). Only the text itself takes presses, so a tap beside it reaches what lies
// below, such as a tile's heading.
SelectableLabel {
    id: root

    // Asked to wrap, it keeps its words whole and is drawn smaller when a word is wider than its
    // box, by WrappedText's rule.
    shownText.scale: wrapMode !== Text.NoWrap && shownText.width > 0
                     && shownText.contentWidth > shownText.width
                     ? shownText.width / shownText.contentWidth : 1
    shownText.transformOrigin: shownText.scale === 1 ? Item.Center
                               : shownText.effectiveHorizontalAlignment === Text.AlignLeft ? Item.Left
                               : shownText.effectiveHorizontalAlignment === Text.AlignRight
                               ? Item.Right : Item.Center

    SelectionArea {
        anchors.fill: parent
        z: 1
        labels: [root]
    }
}
