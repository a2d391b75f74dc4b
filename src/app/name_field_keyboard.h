#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace orr {

// Keeps the keyboard in the name field of Qt's own save dialog unless the player moves it. That
// dialog gives the keyboard to the row of the chosen file whenever its list is listed (when it
// opens, when a file comes or goes, when a folder opens, when the path bar goes), so that the
// name the player types next goes nowhere and Enter saves the file that row shows.
//
// One rule, whenever the window's keyboard moves while watching: a move to anywhere in the dialog
// but the name field goes back to the name field at once, unless the player made it, with a
// press there (the control's focus reason is the mouse), Tab or Backtab, or a shortcut (Ctrl+L
// opens the path bar), or the window got the keyboard back where it was; or it stays within the
// list the player had put the keyboard in (the arrows move it from row to row, and a list read
// anew moves it to another row). Qt moves it with no reason of the player's
// (Qt::OtherFocusReason). The path bar's field also hides with the keyboard still in it (Escape
// there), and an item hidden keeps the keyboard: it goes back to the name field then too. The
// name field gets back the selection it had and its cursor where it was, so that what the
// player types replaces what was selected.
//
// A move out of the dialog (the question asked over it, the page once it closes) is left alone.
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
    // Gives the name field the keyboard with `from`..`to` of its text selected (the dialog's
    // opening).
    void giveWithSelected(int from, int to);
    // Gives the name field the keyboard back, with the selection it had.
    void giveBack();

private slots:
    void keyboardMoved();
    void nameFieldSelectionChanged();
    void pathFieldShownOrHidden();

private:
    bool inDialog(const QQuickItem* item) const;
    bool inList(const QQuickItem* item) const;

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> dialog_;
    QPointer<QQuickItem> nameField_;
    QPointer<QQuickItem> list_;
    QPointer<QQuickItem> pathField_;
    // Where the keyboard was before its latest move.
    QPointer<QQuickItem> keyboardAt_;
    // The name field's selection (the end where its cursor is last) and text while it last had
    // the keyboard: a field that loses the keyboard drops its selection.
    int selectionAnchor_ = 0;
    int cursor_ = 0;
    QString text_;
};

} // namespace orr
