#include "app/file_dialog_fields.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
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
    // Qt opens its own dialog without the modality the FileDialog asks for (window modal unless
    // told otherwise): the page stayed live beneath it, undimmed, and a click outside closed the
    // dialog and went on to what lay there. A modal popup dims the page and holds every click,
    // turn of the wheel and key until it closes.
    own_->setProperty("modal", dialog_->property("modality").toInt() != Qt::NonModal);
    // Each opening starts at the file the dialog was given, and lists what its folder holds now.
    shownFolder_ = folder();
    typedLetters_.clear();
    noMatch_ = false;
    rereadList();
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
    // The open dialog's list takes what the player types wherever in it the keyboard is.
    window->installEventFilter(this);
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

QQuickItem* FileDialogFields::list() const {
    return own_ != nullptr ? own_->property("contentItem").value<QQuickItem*>() : nullptr;
}

void FileDialogFields::rereadList() {
    // The list's folder model watches its folder only from when it first read it: a folder made
    // since (the documents folder, by the first export) or a file written while it was not
    // watching would be missing. A change of whether hidden entries count reads the folder anew.
    QQuickItem* view = list();
    QObject* model = view != nullptr ? view->property("model").value<QObject*>() : nullptr;
    if (model == nullptr || model->metaObject()->indexOfProperty("showHidden") < 0) {
        return;
    }
    const bool hidden = model->property("showHidden").toBool();
    model->setProperty("showHidden", !hidden);
    model->setProperty("showHidden", hidden);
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
    // A typed folder is chosen only where it exists (the dialog opens it); a missing one is
    // nothing to save to.
    const bool missingFolder = namesAFolder(typedName()) && !QFileInfo(path).isDir();
    const QUrl file = path.isEmpty() || missingFolder ? QUrl() : QUrl::fromLocalFile(path);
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

void FileDialogFields::enterFolder(const QString& typed) {
    const QString path = typedFilePath(folder(), typed);
    if (!QFileInfo(path).isDir()) {
        emit folderMissing(typed);
        return;
    }
    own_->setProperty("currentFolder", QUrl::fromLocalFile(path));
}

bool FileDialogFields::selectByTypedLetters(const QKeyEvent& key) {
    QQuickItem* view = list();
    auto* model = view != nullptr
                      ? qobject_cast<QAbstractItemModel*>(view->property("model").value<QObject*>())
                      : nullptr;
    const QString text = key.text();
    const bool letter =
        !text.isEmpty() && text.at(0).isPrint() &&
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (model == nullptr || !letter) {
        // Any other key (an arrow, Tab) ends the search.
        typedLetters_.clear();
        noMatch_ = false;
        return false;
    }
    const quint64 interval = quint64(QGuiApplication::styleHints()->keyboardInputInterval());
    if (key.timestamp() - lastLetterAt_ > interval) {
        typedLetters_.clear();
    }
    lastLetterAt_ = key.timestamp();
    typedLetters_ += text;
    const int nameRole = model->roleNames().key("fileName", -1);
    int found = -1;
    for (int row = 0; row < model->rowCount() && found < 0; ++row) {
        const QString name = model->data(model->index(row, 0), nameRole).toString();
        if (name.startsWith(typedLetters_, Qt::CaseInsensitive)) {
            found = row;
        }
    }
    noMatch_ = found < 0;
    view->setProperty("currentIndex", found);
    if (found >= 0) {
        // ListView.Contain: brought into view, moving the list no more than it must.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, found), Q_ARG(int, 3));
    }
    return true;
}

bool FileDialogFields::eventFilter(QObject* watched, QEvent* event) {
    if (own_ == nullptr || !own_->property("visible").toBool()) {
        return false;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
        // Keys typed into the open dialog's list, wherever in it the keyboard is.
        QQuickItem* view = list();
        QQuickItem* focused = window->activeFocusItem();
        if (event->type() != QEvent::KeyPress || naming() || view == nullptr ||
            focused == nullptr || (focused != view && !view->isAncestorOf(focused))) {
            return false;
        }
        if (isEnter(event)) {
            // Nothing matches what was typed: Enter opens nothing.
            return noMatch_;
        }
        return selectByTypedLetters(*static_cast<QKeyEvent*>(event));
    }
    if (!isEnter(event)) {
        return false;
    }
    if (watched == pathField_ && pathField_ != nullptr) {
        const QString typed = pathField_->property("text").toString();
        if (namesAFolder(typed) && !QFileInfo(typedFilePath(folder(), typed)).isDir()) {
            emit folderMissing(typed);
            return true;
        }
        // The path bar reads what it holds against the process's working folder and knows no
        // "~": a relative path is meant within the dialog's folder.
        if (!typed.isEmpty() && QFileInfo(typed).isRelative()) {
            pathField_->setProperty("text", typedFilePath(folder(), typed));
        }
        return false;
    }
    if (watched == nameField_ && naming()) {
        if (namesAFolder(typedName())) {
            enterFolder(typedName());
            return true;
        }
        chooseTypedFile();
        if (acceptButton_ != nullptr && acceptButton_->isEnabled()) {
            QMetaObject::invokeMethod(acceptButton_, "clicked");
        }
        return true;
    }
    return false;
}

} // namespace orr
