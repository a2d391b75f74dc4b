/*
 * Sorts a key by what it does to a search: it is searched for, it is passed over, or it ends the
 * search. Typed letters gather in letters_ until a pause longer than the interval, and firstMatch
 * scans the owner's names in order for the first that begins with them.
 */
#include "app/type_ahead_search.h"

#include <QKeyEvent>

namespace orr {

TypeAheadSearch::KeyKind TypeAheadSearch::kindOf(const QKeyEvent& key) {
    return kindOf(key.key(), key.text(), key.modifiers());
}

TypeAheadSearch::KeyKind TypeAheadSearch::kindOf(int key, const QString& text,
                                                 Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
        return KeyKind::GoesOn;
    default:
        break;
    }
    // The dead keys, taken as the span of key codes from Dead_Grave to Dead_Longsolidusoverlay.
    if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay) {
        return KeyKind::GoesOn;
    }
    // Only the text's first character decides; an empty text ends the search.
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    const bool commanded =
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    return printable && !commanded ? KeyKind::Letter : KeyKind::Ends;
}

QString TypeAheadSearch::type(const QString& text, quint64 timestamp, quint64 interval) {
    // Unsigned difference: with an interval of 1000, letters at 5000 and 6200 start anew. A
    // timestamp earlier than the last one wraps to a large difference and also starts anew.
    if (timestamp - lastLetterAt_ > interval) {
        letters_.clear();
    }
    lastLetterAt_ = timestamp;
    letters_ += text;
    return letters_;
}

int TypeAheadSearch::firstMatch(int count, const std::function<QString(int)>& nameAt,
                                const QString& letters) {
    // The first row in the list's order wins; a count of 0 gives -1.
    for (int row = 0; row < count; ++row) {
        if (nameAt(row).startsWith(letters, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return -1;
}

} // namespace orr
