#pragma once

// Where a text item of the window is drawn, and whether the player can read it whole: not
// elided, and inside the clip of every ancestor that clips and of the window, except inside a
// scrolling area, which must reach it (its content as far as the text, its scrolling in that
// direction) and is then itself held to the clips around it.

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace orr::uitest {

// The rectangle the text's lines are drawn in, in the window: as wide as its lines, from the top
// of the ink of its first line to the bottom of the ink of its last (a line's box holds room above
// and below what any of its glyphs draws), placed by its alignments inside its padding, mapped
// with every scale on the way (a text drawn smaller to fit is measured as drawn). For a Text, a
// TextInput or a TextEdit.
QRectF drawnTextRect(const QQuickItem* text);

// What keeps the player from reading `text` whole, or an empty string.
QString cutOf(const QQuickItem* text);

// Every text item drawn at or below `item` (visible, not transparent, with a text), except those
// at or below an item that `skip` names, each with what keeps it from being read whole; none
// when every text can be read.
QStringList cutTexts(QQuickItem* item, const std::function<bool(const QQuickItem*)>& skip = {});

// Whether `item` draws a text: a Text, TextInput or TextEdit.
bool isText(const QQuickItem* item);

} // namespace orr::uitest
