#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace orr {

// Keeps the keyboard of Qt's own save dialog where the player last put it. That dialog gives the
// keyboard to the row of the chosen file whenever its list is listed (when it opens, when a file
// comes or goes, when a folder opens, when the path bar goes), so that the name the player types
// next goes nowhere, Enter saves the file that row shows, and Space on a button the player had
// pressed lands in the name field.
//
// The keyboard's place is the name field when the dialog opens, after every folder typed (into
// the name field or the path bar) and whenever the player puts it there. The player puts it
// elsewhere with Tab or Backtab (a button of the path bar, the list, the filter, the dialog's
// buttons), a shortcut (Ctrl+L opens the path bar), or a press on the list or the path bar's
// field; a press on anything else (a button, the filter) leaves the place as it was, as such a
// control takes the keyboard only in passing. Within the list the place is the list as a whole:
// the arrows move the keyboard from row to row, and a list read anew moves it to another row.
//
// One rule, whenever the window's keyboard moves while watching: a move to anywhere in the dialog
// but its place goes back to the place at once, unless the player made it (the control's focus
// reason), or the keyboard came back into the dialog (the window active again, the question or
// the filter's list closed) at the very item that had it when it left. Qt's own moves have no
// reason of the player's (Qt::OtherFocusReason), and a window active again may hand the keyboard
// to a row Qt chose meanwhile. A path bar's button made anew for the folder it opened takes the
// keyboard once made; a place that has gone for good, hides or is greyed gives way to the name
// field. The path bar's field also hides with the keyboard still in it (Escape there), and an
// item hidden keeps the keyboard: it goes back to the name field then too. The name field gets
// back the selection it had and its cursor where it was, so that what the player types replaces
// what was selected.
//
// A move out of the dialog (the question asked over it, the page once it closes, another window)
// is left alone.
class NameFieldKeyboard : public QObject {
    Q_OBJECT
public:
    explicit NameFieldKeyboard(QObject* parent = nullptr);

    // The parts of the save dialog that the rule knows: the item it is drawn in, its name field,
    // its list of files and its path bar's text field.
    struct Dialog {
        QQuickItem* item = nullptr;
        QQuickItem* nameField = nullptr;
        QQuickItem* list = nullptr;
        QQuickItem* pathField = nullptr;
    };

    // Watches the keyboard of `window` while the save `dialog` shows.
    void watch(QQuickWindow* window, const Dialog& dialog);
    void stop();
    // Gives the name field the keyboard with `from`..`to` of its text selected, for `reason` (the
    // dialog's opening, Tab from the list); it is the keyboard's place from then on.
    void giveWithSelected(int from, int to, Qt::FocusReason reason = Qt::PopupFocusReason);
    // Gives the name field the keyboard back, with the selection it had; it is the keyboard's
    // place from then on.
    void giveBack();
    // Gives the list the keyboard, for `reason`; it is the keyboard's place from then on.
    void giveToTheList(Qt::FocusReason reason);
    // Whether the keyboard is in the list.
    bool inTheList() const;

private slots:
    void keyboardMoved();
    void nameFieldSelectionChanged();
    void pathFieldShownOrHidden();

private:
    bool inDialog(const QQuickItem* item) const;
    bool inList(const QQuickItem* item) const;
    // Whether `item` is the keyboard's place, or within it (a row of the list).
    bool atThePlace(const QQuickItem* item) const;
    // Makes what the player moved the keyboard to its place where it is one.
    void takeAsThePlace(QQuickItem* item, Qt::FocusReason reason);
    // The keyboard's place as it stands now: a button made anew for the same folder (the path
    // bar makes its buttons again for each folder) where the one the player pressed has gone.
    QQuickItem* placeNow();
    // Gives the keyboard back to its place, or to the name field where that cannot have it now
    // (the place stays, for a button the path bar makes anew).
    void goBack();
    // Goes back to the place once the path bar has made its buttons anew, unless the keyboard
    // has moved since it went to the name field in the meantime; a place still unable to take it
    // then gives way to the name field for good.
    void goBackOnceMade();
    void toTheNameField();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> dialog_;
    QPointer<QQuickItem> nameField_;
    QPointer<QQuickItem> list_;
    QPointer<QQuickItem> pathField_;
    // Where the keyboard was before its latest move.
    QPointer<QQuickItem> keyboardAt_;
    // Where the player last put the keyboard (the list for any row of it), and what it was: the
    // item it was drawn in, its kind and text.
    QPointer<QQuickItem> place_;
    QPointer<QQuickItem> placeParent_;
    QString placeKind_;
    QString placeText_;
    // While this gives the keyboard back: the moves that makes are not the player's.
    bool goingBack_ = false;
    // While the place waits for the path bar to make its buttons anew.
    bool waitingForTheButtons_ = false;
    // Where in the dialog the keyboard was when it last left the dialog (another window, the
    // question asked over it, a list of the filter).
    QPointer<QQuickItem> leftFrom_;
    // The name field's selection (the end where its cursor is last) and text while it last had
    // the keyboard: a field that loses the keyboard drops its selection.
    int selectionAnchor_ = 0;
    int cursor_ = 0;
    QString text_;
};

} // namespace orr
