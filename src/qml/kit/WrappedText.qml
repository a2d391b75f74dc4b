import QtQuick

// A text that wraps between words (and in Chinese and Japanese between the characters their
// line-breaking rules allow), never inside a word. A word wider than the text's width stays whole
// on a line of its own, and the text is then drawn smaller as a whole, the way ScaleToFit draws a
// row, so that this widest line fits the width: `scale` is the width over the widest line, never
// above 1. It is drawn smaller around its middle line (and its leading or trailing edge when it
// is aligned to one), so a parent that lays it out gives it a box `implicitHeight * scale` tall
// with the same middle. Unwrapped, it is drawn at its size. A SelectableText asked to wrap is
// drawn by the same rule.
Text {
    wrapMode: Text.WordWrap
    scale: wrapMode !== Text.NoWrap && width > 0 && contentWidth > width ? width / contentWidth : 1
    // The item's default while it is drawn at its size: an item makes room for another origin
    // only when it is given one.
    transformOrigin: scale === 1 ? Item.Center
                     : effectiveHorizontalAlignment === Text.AlignLeft ? Item.Left
                     : effectiveHorizontalAlignment === Text.AlignRight ? Item.Right : Item.Center
}
