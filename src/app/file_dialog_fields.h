#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "app/name_field_keyboard.h"
#include "app/type_ahead_search.h"

class QAbstractItemModel;
class QEvent;
class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace orr {

// Makes Qt's own file dialog (what a QtQuick.Dialogs FileDialog shows where the desktop offers no
// dialog of its own) take what the player types. Checked on Qt 6.4.2 (Debian 12's packages), the
// only Qt this was tried on. Left alone, that dialog
// - hands back a typed name as a URL without a scheme, the folder's path joined to the typed
//   text (read back by chosenFilePath, app/file_choice.h), so an absolute path gets the
//   folder's path before it;
// - leaves its button disabled for a typed name until a file is picked in its list;
// - replaces the typed name with the name of a folder the player clicks;
// - reads a relative path in its path bar (Ctrl+L) against the process's working folder;
// - takes Enter in its path bar only, not in its name field, nor on a button that holds the
//   keyboard (its buttons are pressed with Space only);
// - opens with the keyboard in its list, so a name typed at once goes nowhere;
// - gives the keyboard to a row of its list whenever the list is listed (a folder opened, a file
//   come or gone), also while the player types a name (NameFieldKeyboard);
// - keeps the dates and sizes of its list in the language its rows were made in;
// - hands over an existing file without asking whether to replace it (BuildFiles::saveExport
//   asks when `qtsOwn` says the result comes from Qt's own dialog);
// - opens without the FileDialog's modality, so the page beneath stays live;
// - reads "~" and a path that ends in "/" as names like any other;
// - takes no letters typed into its list, and Enter there opens the highlighted entry, even
//   while nothing is chosen and its accept button is greyed;
// - highlights its first entry whenever it lists a folder, though nothing is chosen;
// - lists a folder that did not exist when it first looked as empty for good.
// tests/ui/file_dialogs_test.cpp (qtsOwnDialogStillHasItsFaults) shows these in Qt's
// dialog without this correction: when an upgrade of Qt fixes one, its case fails and names
// the part of the correction that can go.
//
// Declared beside a FileDialog (`dialog`), it keeps, while the dialog shows:
// - the dialog as modal as the FileDialog's `modality` says, and its filter's list closing on a
//   press outside it that acts on nothing beneath (popup_modality.h); a burst of clicks or taps
//   is one gesture over the dialog and its list (PressBursts), so the button that opened the
//   dialog, clicked twice, leaves it open;
// - in a save dialog, the keyboard where the player last put it, the name field from the opening
//   (NameFieldKeyboard), the name before its extension selected when it opens;
// - in a save dialog, the chosen file at the name field's text taken within the dialog's folder
//   (an absolute path as itself), whatever folder the player moves to; a file picked in the list
//   puts its name in the field, and an existing file of another folder confirmed in the path bar
//   its whole path; a folder clicked or entered keeps the typed name (a typed folder name that was
//   entered is used up); Enter in the name field presses the accept button;
// - in either dialog, a relative path confirmed in the path bar taken within the dialog's folder;
// - in either dialog, "~" and "~/..." typed read as the home folder, and a name or path that ends
//   in "/" (or "~" alone) as a folder: an existing one is opened, and one that does not exist or
//   is a file is refused with folderRefused, the dialog staying as it is;
// - in either dialog, the list's highlight on what is chosen: the chosen entry when the list
//   holds it, else none (on each opening and each reading of a folder), and what Qt's dialog
//   chooses by itself as its list changes taken back;
// - in either dialog, Enter in the list opens a highlighted folder and otherwise presses the
//   accept button, doing nothing while that is greyed, as a desktop's dialog does; Home and End
//   there highlight and choose the first and the last entry, as the arrows do;
// - in either dialog, the list one stop of the Tab chain, in the order the dialog is drawn: between
//   the path bar and the name field in a save dialog (Tab from the list goes to the name field, the
//   name before its extension selected), between the path bar and the filter in an open dialog
//   (Qt's chain reached the open dialog's list from nowhere: a keyboard that had left it could not
//   come back);
// - in either dialog, the filter and then every live button of the dialog stops of the Tab chain,
//   in the order the buttons are drawn, and Shift+Tab back the same way (Qt's chain reaches one of
//   the buttons only, Save while it is live, and goes from it to the path bar: Cancel was no stop
//   of the save dialog's chain, and Shift+Tab from the path bar's up button in the open dialog
//   went nowhere);
// - in either dialog, Enter and keypad Enter on a button that holds the keyboard (Cancel, Save or
//   Open, the path bar's buttons) press it, as Space does and as on a desktop's dialog (Qt's
//   buttons take Space only: Enter on Cancel left the dialog open);
// - in either dialog, the chosen entry shown whole in the list whenever the list is listed or the
//   highlight moved to it;
// - in the open dialog, letters typed into the list choose the first listed entry whose name
//   begins with them (TypeAheadSearch says which keys go on with a search and which end it), and
//   nothing while none does; a click or a move of the highlight ends the search;
// - in either dialog, the list read anew from the disk on each opening.
//
// Where the platform provides the dialog, Qt shows that one and this does nothing at all;
// `qtsOwn` stays false.
class FileDialogFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    // Whether the dialog shown is Qt's own (known from its first showing on).
    Q_PROPERTY(bool qtsOwn READ qtsOwn NOTIFY qtsOwnChanged)
    // The list of Qt's own dialog, where the page marks the keyboard while the list holds it.
    Q_PROPERTY(QQuickItem* list READ list NOTIFY qtsOwnChanged)
public:
    explicit FileDialogFields(QObject* parent = nullptr);

    QObject* dialog() const { return dialog_; }
    void setDialog(QObject* dialog);
    bool qtsOwn() const { return own_ != nullptr; }
    // Where the list of Qt's own dialog is drawn, in the window; empty while it is not known.
    Q_INVOKABLE QRectF listArea() const;
    // The list of Qt's own dialog (a ListView), known from its first showing on.
    QQuickItem* list() const;

signals:
    void dialogChanged();
    void qtsOwnChanged();
    // The player named a folder that does not exist, or a file as a folder (`isAFile`); nothing
    // was chosen and the dialog stays. `typed` is what they typed, shortened in its middle where
    // it is too long to read on one line (noticePath, handlers/file_access.h).
    void folderRefused(const QString& typed, bool isAFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void dialogVisibleChanged();
    void chosenFileChanged();
    void folderChanged();
    void nameEdited();
    void listCountChanged();
    void listCurrentChanged();

private:
    bool attach();
    // Whether the dialog shown is Qt's own save dialog, with its name field.
    bool naming() const;
    bool showing() const;
    void remakeListAfterALanguageChange();
    QUrl folder() const;
    QString typedName() const;
    void setTypedName(const QString& name);
    // Sets the dialog's chosen file (the open dialog's choice is remembered).
    void choose(const QUrl& file);
    // Sets the dialog's chosen file to what the name field says.
    void chooseTypedFile();
    // Sets the dialog's chosen file back to what the player chose (a save dialog's name field),
    // and the list's highlight with it.
    void keepTheChoice();
    // What Enter does with `typed` when it names a folder (namesAFolder): opens an existing one,
    // or refuses a missing one or a file through folderRefused.
    void enterFolder(const QString& typed);
    // What Enter in the list does: opens a highlighted folder, else presses the accept button.
    void enterInList();
    // Presses the accept button, as Enter does, unless it is greyed (a save dialog's choice
    // first taken from its name field).
    void pressAccept();
    // Highlights and chooses the entry at `row` of the list (none for -1) and brings it into
    // view.
    void highlightAndChoose(int row);
    // Chooses the first listed entry whose name begins with the letters typed so far, or
    // nothing.
    void searchFor(const QString& letters);
    // Highlights the chosen entry when the list holds it, nothing otherwise.
    void showTheChoiceInTheList();
    // Moves the list's highlight to `row` (none for -1) without ending the search.
    void moveTheHighlight(int row);
    // Scrolls the list until the entry at `row` shows whole.
    void bringIntoView(int row);
    // What the window's keys and presses do while the dialog shows; true when one is taken.
    bool windowEvent(const QQuickWindow& window, QEvent* event);
    // What a key pressed with the keyboard in the list does; true when it is taken.
    bool keyInList(const QKeyEvent& key);
    // Tab and Backtab to and from the list, one stop of the chain between the path bar and the
    // stop drawn after the list (a save dialog's name field, an open dialog's filter): Tab from
    // the list goes to that stop, Backtab to the path bar's last stop, and each of those reaches
    // the list the other way; true when the key is taken.
    bool tabThroughTheList(const QQuickItem& focused, const QKeyEvent& key);
    // Tab and Backtab among the filter and the dialog's buttons, either dialog: from the filter
    // through each live button in the order they are drawn, then round to the path bar's up
    // button, and back the same way; true when the key is taken.
    bool tabAmongTheButtons(const QQuickItem& focused, const QKeyEvent& key);
    // The dialog's buttons that can take the keyboard (shown and live), in the order they are
    // drawn, from left to right.
    QList<QQuickItem*> drawnButtons() const;
    // Enter on a button of the dialog that holds the keyboard (a dialog's button, a button of the
    // path bar; a row of the list is none) presses it as Space does; true when the key is taken.
    bool enterOnAButton(QQuickItem& focused, const QKeyEvent& key);
    QAbstractItemModel* listModel() const;
    // The path of the entry the list's `model` holds at `row`; empty for no entry.
    QString listedPath(const QAbstractItemModel& model, int row) const;
    // The path of the list's highlighted entry; empty for none.
    QString highlightedPath() const;
    void rereadList();

    QPointer<QObject> dialog_;
    // The parts of Qt's own dialog: the dialog and the item it is drawn in, its name field (shown
    // in a save dialog only), its path bar and the path bar's text field, and its accept button.
    QPointer<QObject> own_;
    QPointer<QQuickItem> ownItem_;
    QPointer<QQuickItem> nameField_;
    QPointer<QQuickItem> pathBar_;
    QPointer<QQuickItem> pathField_;
    QPointer<QQuickItem> acceptButton_;
    QPointer<QQuickWindow> window_;
    QUrl shownFolder_;
    // The locale the list's rows were last made in.
    QString listLocale_;
    // The list model's role of an entry's path.
    int pathRole_ = -1;
    // What the open dialog's player chose last.
    QUrl chosen_;
    TypeAheadSearch search_;
    NameFieldKeyboard nameFieldKeyboard_;
    // While this sets the dialog's chosen file: not a choice to correct.
    bool settingTheChoice_ = false;
    // While this moves the list's highlight: not a move that ends the search, nor a choice Qt
    // made by itself.
    bool movingTheHighlight_ = false;
    // From when the window gets a key, press or touch of the player's until what it does with it
    // has run. It ends with a posted event of Qt::HighEventPriority: after the window-system
    // events of the same batch (more input that came with it), before the posted events of lower
    // priority that were waiting, so that what Qt does later by itself (its list listed again) is
    // not taken for the player's.
    bool playersInput_ = false;
    // While the path bar's field handles the Enter that this passed on to it.
    bool passingToThePathBar_ = false;
};

} // namespace orr
