#include "app/file_dialog_fields.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QWindow>

#include <algorithm>
#include <functional>

#include "app/file_choice.h"

namespace orr {

namespace {

// The helper Qt gives a FileDialog when it shows its own dialog, and that dialog (a popup); a
// platform dialog has neither.
constexpr const char* ownHelperClass = "QQuickPlatformFileDialog";
constexpr const char* ownDialogClass = "QQuickFileDialogImpl";
// DialogButtonBox.AcceptRole.
constexpr int acceptRole = 0;

QQuickItem* findItem(QQuickItem* item, const std::function<bool(const QQuickItem*)>& matches) {
    if (item == nullptr || matches(item)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

// Calls `slot` of `receiver` whenever `property` of `sender` changes.
void onChange(QObject* sender, const char* property, QObject* receiver, const char* slot) {
    const QMetaObject* type = sender->metaObject();
    const QMetaMethod notify = type->property(type->indexOfProperty(property)).notifySignal();
    const QMetaObject* receiverType = receiver->metaObject();
    QObject::connect(sender, notify, receiver,
                     receiverType->method(receiverType->indexOfSlot(slot)), Qt::UniqueConnection);
}

bool isAcceptButton(const QQuickItem* item) {
    if (!item->inherits("QQuickAbstractButton")) {
        return false;
    }
    for (const QObject* attached : item->children()) {
        if (attached->inherits("QQuickDialogButtonBoxAttached")) {
            return attached->property("buttonRole").toInt() == acceptRole;
        }
    }
    return false;
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

FileDialogFields::FileDialogFields(QObject* parent) : QObject(parent) {}

void FileDialogFields::setDialog(QObject* dialog) {
    if (dialog == dialog_) {
        return;
    }
    if (dialog_ != nullptr) {
        disconnect(dialog_, nullptr, this, nullptr);
    }
    dialog_ = dialog;
    if (dialog_ != nullptr) {
        onChange(dialog_, "visible", this, "dialogVisibleChanged()");
    }
    emit dialogChanged();
}

void FileDialogFields::dialogVisibleChanged() {
    if (dialog_ == nullptr || !dialog_->property("visible").toBool() || !attach()) {
        return;
    }
    // Each opening starts at the file the dialog was given.
    shownFolder_ = folder();
    remakeListAfterALanguageChange();
    if (nameField_ != nullptr && nameField_->isVisible()) {
        const QString name = own_->property("selectedFile").toUrl().fileName();
        setTypedName(name);
        // The name field takes the keyboard (Qt gives it to the list) with the name before its
        // extension selected, so that what the player types replaces it, and Enter saves.
        nameField_->forceActiveFocus(Qt::PopupFocusReason);
        QMetaObject::invokeMethod(nameField_, "select", Q_ARG(int, 0),
                                  Q_ARG(int, int(QFileInfo(name).completeBaseName().size())));
    }
}

bool FileDialogFields::attach() {
    if (own_ != nullptr) {
        return true;
    }
    // Only Qt's own dialog has its helper among the FileDialog's children; a platform dialog
    // is left as it is.
    const auto helpers = dialog_->findChildren<QObject*>();
    if (std::none_of(helpers.begin(), helpers.end(),
                     [](const QObject* child) { return child->inherits(ownHelperClass); })) {
        return false;
    }
    auto* window = dialog_->property("parentWindow").value<QWindow*>();
    if (window == nullptr) {
        return false;
    }
    // The one of the window's own dialogs that this FileDialog has just opened.
    QObject* own = nullptr;
    for (QObject* candidate : window->findChildren<QObject*>()) {
        if (candidate->inherits(ownDialogClass) && candidate->property("visible").toBool()) {
            own = candidate;
        }
    }
    auto* list = own != nullptr ? own->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* popup = list != nullptr ? list->parentItem() : nullptr;
    if (popup == nullptr) {
        return false;
    }
    own_ = own;
    nameField_ = findItem(popup, [](const QQuickItem* item) {
        return item->objectName() == QLatin1String("fileNameTextField");
    });
    QQuickItem* pathBar = findItem(
        popup, [](const QQuickItem* item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
    pathField_ = pathBar != nullptr ? pathBar->property("textField").value<QQuickItem*>() : nullptr;
    acceptButton_ = findItem(popup, isAcceptButton);

    onChange(own_, "selectedFile", this, "chosenFileChanged()");
    onChange(own_, "currentFolder", this, "folderChanged()");
    if (nameField_ != nullptr) {
        connect(nameField_, SIGNAL(textEdited()), this, SLOT(nameEdited()), Qt::UniqueConnection);
        nameField_->installEventFilter(this);
    }
    if (pathField_ != nullptr) {
        pathField_->installEventFilter(this);
    }
    emit qtsOwnChanged();
    return true;
}

void FileDialogFields::remakeListAfterALanguageChange() {
    // A row formats its date and size once, when it is made, in the locale of that time (the
    // page's language, TranslationService): rows made before a change of language are made
    // again, through a change of the list's delegate.
    const QString locale = QLocale().name();
    auto* list = own_->property("contentItem").value<QQuickItem*>();
    if (list != nullptr && !listLocale_.isEmpty() && listLocale_ != locale) {
        const QVariant delegate = list->property("delegate");
        list->setProperty("delegate", QVariant::fromValue<QQmlComponent*>(nullptr));
        list->setProperty("delegate", delegate);
    }
    listLocale_ = locale;
}

QUrl FileDialogFields::folder() const {
    return own_ != nullptr ? own_->property("currentFolder").toUrl() : QUrl();
}

QString FileDialogFields::typedName() const {
    return nameField_ != nullptr ? nameField_->property("text").toString() : QString();
}

void FileDialogFields::setTypedName(const QString& name) {
    // Written as QML writes it, which also ends the field's binding to the chosen file's name:
    // the field says what the player typed, not the last part of what the dialog chose.
    QQmlProperty(nameField_, "text").write(name);
    chooseTypedFile();
}

bool FileDialogFields::naming() const {
    return own_ != nullptr && nameField_ != nullptr && nameField_->isVisible();
}

void FileDialogFields::chooseTypedFile() {
    if (!naming()) {
        return;
    }
    const QString path = typedFilePath(folder(), typedName());
    const QUrl file = path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    if (own_->property("selectedFile").toUrl() == file) {
        return;
    }
    choosing_ = true;
    own_->setProperty("selectedFile", file);
    choosing_ = false;
}

void FileDialogFields::chosenFileChanged() {
    if (choosing_ || !naming()) {
        return;
    }
    const QUrl chosen = own_->property("selectedFile").toUrl();
    if (chosen.isLocalFile()) {
        const QFileInfo file(chosen.toLocalFile());
        if (file.isFile()) {
            // A file picked in the list, or an existing file's path confirmed in the path bar:
            // that file is the one chosen, named within the folder shown where it lies there (a
            // picked file by its name) and by its whole path elsewhere, or the same name in the
            // folder shown would be written in its place.
            setTypedName(pathAsShown(folder(), file.absoluteFilePath()));
            return;
        }
        if (!file.exists()) {
            // A new file's path the player confirmed in the path bar, on its way to be saved.
            return;
        }
    }
    // A folder clicked, the dialog's own reading of the typed text (a URL without a scheme), or
    // nothing chosen after a change of folder: the typed name stays what counts.
    chooseTypedFile();
}

void FileDialogFields::folderChanged() {
    if (!naming()) {
        shownFolder_ = folder();
        return;
    }
    const QUrl now = folder();
    // A typed folder name confirmed opens that folder; the name has done its work.
    if (!typedName().isEmpty() && typedFilePath(shownFolder_, typedName()) == now.toLocalFile()) {
        QQmlProperty(nameField_, "text").write(QString());
    }
    shownFolder_ = now;
    chooseTypedFile();
}

void FileDialogFields::nameEdited() {
    chooseTypedFile();
}

bool FileDialogFields::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event) || own_ == nullptr || !own_->property("visible").toBool()) {
        return false;
    }
    if (watched == pathField_ && pathField_ != nullptr) {
        // The path bar reads what it holds against the process's working folder; a relative
        // path is meant within the dialog's folder.
        const QString typed = pathField_->property("text").toString();
        if (!typed.isEmpty() && QFileInfo(typed).isRelative()) {
            pathField_->setProperty("text", typedFilePath(folder(), typed));
        }
        return false;
    }
    if (watched == nameField_ && naming()) {
        chooseTypedFile();
        if (acceptButton_ != nullptr && acceptButton_->isEnabled()) {
            QMetaObject::invokeMethod(acceptButton_, "clicked");
        }
        return true;
    }
    return false;
}

} // namespace orr
