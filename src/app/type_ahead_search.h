#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QKeyEvent;

namespace orr {

// The letters a player types into a file list to reach an entry, as a desktop's file list takes
// them: each letter adds to the search, which looks for the first entry whose name begins with
// all the letters so far (capitals or not); a pause longer than the platform's typing interval
// starts a new search. It decides only what the letters mean; the list it searches is its
// owner's.
class TypeAheadSearch {
public:
    // What a key does to the search.
    enum class KeyKind {
        // A letter (or any printable character) typed without Ctrl, Alt or Meta: searched for.
        Letter,
        // A key that types nothing of its own, so the search goes on past it: the modifiers
        // pressed alone (Shift, Ctrl, Alt, AltGr, Meta, Super, Hyper), the locks (Caps Lock, Num
        // Lock), the level shifts (Mode_switch, and those Qt has no name for, which come as key
        // 0 or Qt::Key_unknown), the dead keys and the compose key.
        GoesOn,
        // Any other key (an arrow, Home, Tab, Enter, a letter with Ctrl): the search ends.
        Ends,
    };

    static KeyKind kindOf(const QKeyEvent& key);
    static KeyKind kindOf(int key, const QString& text, Qt::KeyboardModifiers modifiers);

    // Adds the letters `text`, typed at `timestamp` (milliseconds), `interval` after which a
    // pause starts a new search; returns every letter of the search so far.
    QString type(const QString& text, quint64 timestamp, quint64 interval);
    void end() { letters_.clear(); }
    const QString& letters() const { return letters_; }

    // The first of `count` names (`nameAt`, in the list's order) that begins with `letters`,
    // capitals or not; -1 for none.
    static int firstMatch(int count, const std::function<QString(int)>& nameAt,
                          const QString& letters);

private:
    QString letters_;
    quint64 lastLetterAt_ = 0;
};

} // namespace orr
