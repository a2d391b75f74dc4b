#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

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
// - takes Enter in its path bar only, not in its name field;
// - opens with the keyboard in its list, so a name typed at once goes nowhere;
// - keeps the dates and sizes of its list in the language its rows were made in;
// - hands over an existing file without asking whether to replace it (BuildFiles::saveExport
//   asks when `qtsOwn` says the result comes from Qt's own dialog);
// - opens without the FileDialog's modality, so the page beneath stays live;
// - reads "~" and a path that ends in "/" as names like any other;
// - takes no letters typed into its list, and Enter there opens the highlighted entry, even
//   while nothing is chosen and its accept button is greyed;
// - highlights its first entry whenever it lists a folder, though nothing is chosen;
// - gives the list's highlighted row the keyboard when it opens a folder above the one shown,
//   and drops it with its path bar, so that the letters typed next miss the name field of a save
//   dialog (how depends on whether the list has been laid out; not shown in that test);
// - lists a folder that did not exist when it first looked as empty for good.
// tests/ui/file_dialogs_test.cpp (qtsOwnDialogStillHasItsFaults) shows these in Qt's
// dialog without this correction: when an upgrade of Qt fixes one, its case fails and names
// the part of the correction that can go.
//
// Declared beside a FileDialog (`dialog`), it keeps, while the dialog shows:
// - the dialog as modal as the FileDialog's `modality` says;
// - in a save dialog, the keyboard in the name field on each opening, the name before its
//   extension selected;
// - in a save dialog, the chosen file at the name field's text taken within the dialog's folder
//   (an absolute path as itself), whatever folder the player moves to; a file picked in the list
//   puts its name in the field, and an existing file of another folder confirmed in the path bar
//   its whole path; a folder clicked or entered keeps the typed name (a typed folder name that was
//   entered is used up); Enter in the name field presses the accept button;
// - in either dialog, a relative path confirmed in the path bar taken within the dialog's folder;
// - in either dialog, "~" and "~/..." typed read as the home folder, and a name or path that ends
//   in "/" (or "~" alone) as a folder: an existing one is opened (in a save dialog the name field
//   keeps the keyboard, so the letters typed next name the file), and one that does not exist or
//   is a file is refused with folderRefused, the dialog staying as it is;
// - in either dialog, the list's highlight on what is chosen: the chosen entry when the list
//   holds it, else none (on each opening and each reading of a folder);
// - in either dialog, Enter in the list opens a highlighted folder and otherwise presses the
//   accept button, doing nothing while that is greyed, as a desktop's dialog does;
// - in the open dialog, letters typed select and choose the first listed entry whose name begins
//   with them (as a desktop's file list does), nothing while none does; keys that only change the
//   next letter (Shift, Caps Lock, AltGr, dead and compose keys) go on with the search, and a
//   click or any other key ends it;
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
public:
    explicit FileDialogFields(QObject* parent = nullptr);

    QObject* dialog() const { return dialog_; }
    void setDialog(QObject* dialog);
    bool qtsOwn() const { return own_ != nullptr; }
    // Where the list of Qt's own dialog is drawn, in the window; empty while it is not known.
    Q_INVOKABLE QRectF listArea() const;

signals:
    void dialogChanged();
    void qtsOwnChanged();
    // The player named a folder that does not exist, or a file as a folder (`isAFile`); nothing
    // was chosen and the dialog stays. `typed` is what they typed, shortened in its middle where
    // it is too long to read on one line (noticePath, handlers/file_access.h).
    void folderRefused(const QString& typed, bool isAFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void remakeListAfterALanguageChange();
    QUrl folder() const;
    QString typedName() const;
    void setTypedName(const QString& name);
    // Sets the dialog's chosen file to what the name field says.
    void chooseTypedFile();
    // Sets the dialog's chosen file back to what the player chose (a save dialog's name field),
    // and the list's highlight with it.
    void keepTheChoice();
    // What Enter does with `typed` when it names a folder (namesAFolder): opens an existing one
    // through the path bar or the dialog's folder, refuses a missing one or a file.
    void enterFolder(const QString& typed);
    // Whether `typed` names an existing folder; if not, says so through folderRefused.
    bool isTypedFolder(const QString& typed);
    // Gives the name field the keyboard back once what the key that opened a folder set off has
    // run (Qt's own dialog moves it to the list or drops it with the path bar).
    void keepTheNameFieldsKeyboard();
    // What Enter in the list does: opens a highlighted folder, else presses the accept button.
    void enterInList();
    // Presses the accept button, as Enter does, unless it is greyed (a save dialog's choice
    // first taken from its name field).
    void pressAccept();
    // Selects and chooses the first listed entry whose name begins with what the player has
    // typed into the list so far, or nothing; true when a key was taken.
    bool selectByTypedLetters(const QKeyEvent& key);
    void endSearch();
    // Highlights the chosen entry when the list holds it, nothing otherwise.
    void showTheChoiceInTheList();
    // What the window's keys and presses do while the dialog shows; true when one is taken.
    bool windowEvent(const QQuickWindow& window, QEvent* event);
    QQuickItem* list() const;
    QAbstractItemModel* listModel() const;
    // The path of the entry the list's `model` holds at `row`; empty for no entry.
    QString listedPath(const QAbstractItemModel& model, int row) const;
    // The path of the list's highlighted entry; empty for none.
    QString highlightedPath() const;
    void rereadList();

    QPointer<QObject> dialog_;
    // The parts of Qt's own dialog: the dialog, its name field (shown in a save dialog only),
    // its path bar's text field and its accept button.
    QPointer<QObject> own_;
    QPointer<QQuickItem> nameField_;
    QPointer<QQuickItem> pathField_;
    QPointer<QQuickItem> acceptButton_;
    QUrl shownFolder_;
    // The locale the list's rows were last made in.
    QString listLocale_;
    bool choosing_ = false;
    // The letters typed into the open dialog's list, and when the last one came: a pause longer
    // than the desktop's typing interval starts a new search.
    QString typedLetters_;
    // The list model's role of an entry's path, once known.
    mutable int pathRole_ = -1;
    quint64 lastLetterAt_ = 0;
    // While the search (or the list's highlight on the choice) moves the list's current entry,
    // which otherwise ends the search.
    bool movingTheList_ = false;
    // While the window handles a key, click or touch of the player's.
    bool playerInput_ = false;
    // What the open dialog's player chose last.
    QUrl chosen_;
};

} // namespace orr
