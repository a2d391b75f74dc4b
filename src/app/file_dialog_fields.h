#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QEvent;
class QQuickItem;

namespace orr {

// Makes Qt's own file dialog (what a QtQuick.Dialogs FileDialog shows where the desktop offers no
// dialog of its own) take what the player types. Left alone, Qt 6.4's dialog hands back a typed
// name as a URL without a scheme, puts the folder's path before an absolute one, replaces the
// typed name with the name of a folder the player clicks, reads a relative path in its path bar
// (Ctrl+L) against the process's working folder, and only takes Enter in the path bar.
//
// Declared beside a FileDialog (`dialog`), it keeps, while the dialog shows:
// - in a save dialog, the chosen file at the name field's text taken within the dialog's folder
//   (an absolute path as itself), whatever folder the player moves to; a file picked in the list
//   puts its name in the field, a folder clicked or entered keeps the typed name (a typed folder
//   name that was entered is used up); Enter in the name field presses the accept button;
// - in either dialog, a relative path confirmed in the path bar taken within the dialog's folder.
//
// Where the platform provides the dialog, Qt shows that one and this does nothing at all.
class FileDialogFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
public:
    explicit FileDialogFields(QObject* parent = nullptr);

    QObject* dialog() const { return dialog_; }
    void setDialog(QObject* dialog);

signals:
    void dialogChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void dialogVisibleChanged();
    void chosenFileChanged();
    void folderChanged();
    void nameEdited();

private:
    bool attach();
    // Whether the dialog shown is Qt's own save dialog, with its name field.
    bool naming() const;
    QUrl folder() const;
    QString typedName() const;
    void setTypedName(const QString& name);
    // Sets the dialog's chosen file to what the name field says.
    void chooseTypedFile();

    QPointer<QObject> dialog_;
    // The parts of Qt's own dialog: the dialog, its name field (shown in a save dialog only),
    // its path bar's text field and its accept button.
    QPointer<QObject> own_;
    QPointer<QQuickItem> nameField_;
    QPointer<QQuickItem> pathField_;
    QPointer<QQuickItem> acceptButton_;
    QUrl shownFolder_;
    bool choosing_ = false;
};

} // namespace orr
