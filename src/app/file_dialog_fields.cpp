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
#include <optional>

#include "app/file_choice.h"
#include "app/popup_modality.h"
#include "app/press_bursts.h"
#include "handlers/file_access.h"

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

bool isPlayerInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString shownTyped(const QString& typed) {
    return QString::fromStdString(noticePath(typed.toStdString()));
}

// Why `path`, typed as a folder, cannot be opened: it does not exist (false) or is a file (true);
// nothing for an existing folder.
std::optional<bool> folderRefusal(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return std::nullopt;
    }
    return target.exists();
}

// The event that ends the player's input: posted when the input comes, with
// Qt::HighEventPriority, so it runs before the posted events of lower priority that were waiting
// (what Qt does later by itself), once the window-system events that came in the same batch as the
// input have all been handled.
const QEvent::Type endOfInput = QEvent::Type(QEvent::registerEventType());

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
    if (dialog_ == nullptr || !dialog_->property("visible").toBool()) {
        nameFieldKeyboard_.stop();
        return;
    }
    if (!attach()) {
        return;
    }
    // Qt opens its own dialog without the modality the FileDialog asks for (window modal unless
    // told otherwise): the page stayed live beneath it, undimmed, and a click outside closed the
    // dialog and went on to what lay there. A modal popup dims the page and holds every click,
    // turn of the wheel and key until it closes.
    own_->setProperty("modal", dialog_->property("modality").toInt() != Qt::NonModal);
    // Each opening starts at the file the dialog was given, and lists what its folder holds now.
    // The open dialog is given none: Qt's keeps the file opened last chosen, and Enter would
    // open it again over what the player has changed since.
    shownFolder_ = folder();
    if (!naming()) {
        choose(QUrl());
    }
    chosen_ = own_->property("selectedFile").toUrl();
    search_.end();
    rereadList();
    remakeListAfterALanguageChange();
    if (naming()) {
        const QString name = own_->property("selectedFile").toUrl().fileName();
        setTypedName(name);
        // The name field takes the keyboard (Qt gives it to the list) with the name before its
        // extension selected, so that what the player types replaces it, and Enter saves; it
        // keeps it until the player moves it.
        nameFieldKeyboard_.watch(window_, {ownItem_, nameField_, list(), pathField_});
        nameFieldKeyboard_.giveWithSelected(0, int(QFileInfo(name).completeBaseName().size()));
    }
    // Qt highlights the row it thinks the chosen file has (from its own listing of the folder,
    // not the list's) or the first: once the list has been laid out, only what is chosen shows.
    QMetaObject::invokeMethod(this, &FileDialogFields::showTheChoiceInTheList,
                              Qt::QueuedConnection);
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
    ownItem_ = popup;
    window_ = qobject_cast<QQuickWindow*>(window);
    nameField_ = findItem(popup, [](const QQuickItem* item) {
        return item->objectName() == QLatin1String("fileNameTextField");
    });
    pathBar_ = findItem(
        popup, [](const QQuickItem* item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
    pathField_ =
        pathBar_ != nullptr ? pathBar_->property("textField").value<QQuickItem*>() : nullptr;
    acceptButton_ = findItem(popup, isAcceptButton);
    if (QAbstractItemModel* model = listModel()) {
        pathRole_ = model->roleNames().key("filePath", -1);
    }
    // Its filter's list, like every list of the page, closes on a press outside it and lets that
    // press act on nothing beneath (Qt's leaves it on to the row or button pressed).
    QQuickItem* filter = fileDialogFilter(own_);
    if (filter == nullptr) {
        qWarning("FileDialogFields: Qt's file dialog names no filter; its list stays as Qt has it");
    } else {
        closeOnlyOnAPressOutside(filter->property("popup").value<QObject*>());
    }

    onChange(own_, "selectedFile", this, "chosenFileChanged()");
    onChange(own_, "currentFolder", this, "folderChanged()");
    if (nameField_ != nullptr) {
        connect(nameField_, SIGNAL(textEdited()), this, SLOT(nameEdited()), Qt::UniqueConnection);
        nameField_->installEventFilter(this);
    }
    if (pathField_ != nullptr) {
        pathField_->installEventFilter(this);
    }
    // The list's count changes once it has laid out what its folder holds (Qt then highlights
    // its first row); its current row changes with a click, an arrow or the search.
    connect(list, SIGNAL(countChanged()), this, SLOT(listCountChanged()), Qt::UniqueConnection);
    connect(list, SIGNAL(currentIndexChanged()), this, SLOT(listCurrentChanged()),
            Qt::UniqueConnection);
    // The open dialog's list takes what the player types wherever in it the keyboard is.
    window->installEventFilter(this);
    // A burst of clicks or taps is one gesture over the dialog.
    PressBursts::watch(window_);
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

QRectF FileDialogFields::listArea() const {
    QQuickItem* view = list();
    if (view == nullptr) {
        return {};
    }
    return view->mapRectToScene(view->boundingRect());
}

QAbstractItemModel* FileDialogFields::listModel() const {
    QQuickItem* view = list();
    return view != nullptr
               ? qobject_cast<QAbstractItemModel*>(view->property("model").value<QObject*>())
               : nullptr;
}

QString FileDialogFields::listedPath(const QAbstractItemModel& model, int row) const {
    if (row < 0 || row >= model.rowCount()) {
        return {};
    }
    return model.data(model.index(row, 0), pathRole_).toString();
}

QString FileDialogFields::highlightedPath() const {
    QQuickItem* view = list();
    QAbstractItemModel* model = listModel();
    return view != nullptr && model != nullptr
               ? listedPath(*model, view->property("currentIndex").toInt())
               : QString();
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

bool FileDialogFields::showing() const {
    return own_ != nullptr && own_->property("visible").toBool();
}

void FileDialogFields::choose(const QUrl& file) {
    settingTheChoice_ = true;
    own_->setProperty("selectedFile", file);
    settingTheChoice_ = false;
    if (!naming()) {
        chosen_ = file;
    }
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
    if (own_->property("selectedFile").toUrl() != file) {
        choose(file);
    }
}

void FileDialogFields::chosenFileChanged() {
    if (settingTheChoice_) {
        return;
    }
    const QUrl chosen = own_->property("selectedFile").toUrl();
    if (!playersInput_ && !movingTheHighlight_ && !chosen.isEmpty() &&
        highlightedPath() == chosen.toLocalFile()) {
        // Qt's own dialog moved its highlight as its list changed (a folder read, an entry come or
        // gone) and took the entry it landed on for the player's choice: what was chosen stays.
        keepTheChoice();
        return;
    }
    if (!naming()) {
        chosen_ = chosen;
        return;
    }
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

void FileDialogFields::keepTheChoice() {
    if (naming()) {
        chooseTypedFile();
    } else {
        choose(chosen_);
    }
    QMetaObject::invokeMethod(this, &FileDialogFields::showTheChoiceInTheList,
                              Qt::QueuedConnection);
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
    // The list highlights the file named, as a desktop's dialog does while a name is typed.
    showTheChoiceInTheList();
}

void FileDialogFields::listCountChanged() {
    // Laid out from within the list's own layout: the highlight is set once that has ended.
    QMetaObject::invokeMethod(this, &FileDialogFields::showTheChoiceInTheList,
                              Qt::QueuedConnection);
}

void FileDialogFields::listCurrentChanged() {
    if (!movingTheHighlight_) {
        // A click, an arrow or Qt's own move of the highlight: the letters typed so far no longer
        // say what is chosen.
        search_.end();
    }
}

void FileDialogFields::moveTheHighlight(int row) {
    QQuickItem* view = list();
    if (view != nullptr && view->property("currentIndex").toInt() != row) {
        movingTheHighlight_ = true;
        view->setProperty("currentIndex", row);
        movingTheHighlight_ = false;
    }
}

void FileDialogFields::showTheChoiceInTheList() {
    QAbstractItemModel* model = listModel();
    if (model == nullptr || !showing()) {
        return;
    }
    const QUrl chosen = own_->property("selectedFile").toUrl();
    int row = -1;
    if (chosen.isLocalFile()) {
        const QString path = QFileInfo(chosen.toLocalFile()).absoluteFilePath();
        for (int at = 0; at < model->rowCount() && row < 0; ++at) {
            if (listedPath(*model, at) == path) {
                row = at;
            }
        }
    }
    moveTheHighlight(row);
    bringIntoView(row);
}

void FileDialogFields::bringIntoView(int row) {
    QQuickItem* view = list();
    if (view == nullptr || row < 0) {
        return;
    }
    // ListView.Contain: brought into view, moving the list no more than it must.
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 3));
}

bool FileDialogFields::tabThroughTheList(const QQuickItem& focused, const QKeyEvent& key) {
    const bool backwards = key.key() == Qt::Key_Backtab ||
                           (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier);
    QQuickItem* view = list();
    // The stop drawn after the list: the save dialog's name field, the open dialog's filter.
    QQuickItem* after = naming() ? nameField_.data() : fileDialogFilter(own_);
    if ((key.key() != Qt::Key_Tab && !backwards) ||
        (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0 || view == nullptr ||
        after == nullptr) {
        return false;
    }
    // Qt's chain goes from the path bar straight to the stop after the list, and reaches the
    // list's rows one by one after the dialog's buttons: the list is put between the two.
    QQuickItem* pathBarsLast = after->nextItemInFocusChain(false);
    if (pathBarsLast != nullptr && view->isAncestorOf(pathBarsLast)) {
        pathBarsLast = nullptr;
    }
    const Qt::FocusReason reason = backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    if (&focused == view || view->isAncestorOf(&focused)) {
        if (backwards) {
            if (pathBarsLast == nullptr) {
                return false;
            }
            pathBarsLast->forceActiveFocus(reason);
        } else if (naming()) {
            // As at the opening: what the player types replaces the name before its extension.
            nameFieldKeyboard_.giveWithSelected(
                0, int(QFileInfo(typedName()).completeBaseName().size()), reason);
        } else {
            after->forceActiveFocus(reason);
        }
        return true;
    }
    if ((backwards && &focused == after) || (!backwards && &focused == pathBarsLast)) {
        if (naming()) {
            nameFieldKeyboard_.giveToTheList(reason);
        } else {
            view->forceActiveFocus(reason);
        }
        return true;
    }
    return false;
}

QList<QQuickItem*> FileDialogFields::drawnButtons() const {
    QQuickItem* box = findItem(
        ownItem_, [](const QQuickItem* item) { return item->inherits("QQuickDialogButtonBox"); });
    QList<QQuickItem*> buttons;
    QList<QQuickItem*> within{box};
    while (!within.isEmpty()) {
        QQuickItem* item = within.takeLast();
        if (item == nullptr) {
            continue;
        }
        if (item->inherits("QQuickAbstractButton") && item->isVisible() && item->isEnabled() &&
            item->activeFocusOnTab()) {
            buttons.append(item);
        }
        within.append(item->childItems());
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
    });
    return buttons;
}

bool FileDialogFields::tabAmongTheButtons(const QQuickItem& focused, const QKeyEvent& key) {
    const bool backwards = key.key() == Qt::Key_Backtab ||
                           (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier);
    if ((key.key() != Qt::Key_Tab && !backwards) ||
        (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) {
        return false;
    }
    QQuickItem* filter = fileDialogFilter(own_);
    const QList<QQuickItem*> buttons = drawnButtons();
    if (filter == nullptr) {
        return false;
    }
    // The chain goes round from the last button to the path bar's first stop, its up button
    // (Qt's goes on to the list's rows).
    QQuickItem* after =
        pathBar_ != nullptr ? pathBar_->property("upButton").value<QQuickItem*>() : nullptr;
    if (after != nullptr && (!after->isVisible() || !after->isEnabled())) {
        after = nullptr;
    }
    const Qt::FocusReason reason = backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    const auto give = [reason](QQuickItem* item) {
        item->forceActiveFocus(reason);
        return true;
    };
    const qsizetype at = buttons.indexOf(const_cast<QQuickItem*>(&focused));
    if (!backwards) {
        if (&focused == filter) {
            return !buttons.isEmpty() && give(buttons.first());
        }
        if (at >= 0 && at + 1 < buttons.size()) {
            return give(buttons[at + 1]);
        }
        return at >= 0 && after != nullptr && give(after);
    }
    if (at > 0) {
        return give(buttons[at - 1]);
    }
    if (at == 0) {
        return give(filter);
    }
    if (&focused == filter && naming()) {
        // Back to the name field, drawn before the filter (Qt's chain goes to the list's rows),
        // the name before its extension selected as when Tab brings the keyboard there. The open
        // dialog's list, drawn before its filter, is reached by tabThroughTheList.
        nameFieldKeyboard_.giveWithSelected(
            0, int(QFileInfo(typedName()).completeBaseName().size()), Qt::BacktabFocusReason);
        return true;
    }
    return &focused == after && !buttons.isEmpty() && give(buttons.last());
}

bool FileDialogFields::enterOnAButton(QQuickItem& focused, const QKeyEvent& key) {
    QQuickItem* view = list();
    if (!isEnter(&key) || (key.modifiers() & ~Qt::KeypadModifier) != 0 ||
        !focused.inherits("QQuickAbstractButton") || ownItem_ == nullptr ||
        !ownItem_->isAncestorOf(&focused) || (view != nullptr && view->isAncestorOf(&focused))) {
        return false;
    }
    // Pressed and released with Space, so that the button acts as it does for Space: whatever
    // it runs on its click, the keyboard left where Space leaves it.
    const QPointer<QQuickItem> button = &focused;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &press);
    if (button != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &release);
    }
    return true;
}

void FileDialogFields::enterFolder(const QString& typed) {
    const QString path = typedFilePath(folder(), typed);
    if (const std::optional<bool> isAFile = folderRefusal(path)) {
        emit folderRefused(shownTyped(typed), *isAFile);
        return;
    }
    own_->setProperty("currentFolder", QUrl::fromLocalFile(path));
}

void FileDialogFields::enterInList() {
    search_.end();
    const QString highlighted = highlightedPath();
    if (!highlighted.isEmpty() && QFileInfo(highlighted).isDir()) {
        own_->setProperty("currentFolder", QUrl::fromLocalFile(highlighted));
        return;
    }
    pressAccept();
}

void FileDialogFields::pressAccept() {
    chooseTypedFile();
    if (acceptButton_ != nullptr && acceptButton_->isEnabled()) {
        QMetaObject::invokeMethod(acceptButton_, "clicked");
    }
}

void FileDialogFields::highlightAndChoose(int row) {
    QQuickItem* view = list();
    QAbstractItemModel* model = listModel();
    if (view == nullptr || model == nullptr) {
        return;
    }
    moveTheHighlight(row);
    const QString path = listedPath(*model, row);
    const QUrl file = path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    if (naming()) {
        // As a click on it: a file's name goes into the name field, a folder keeps the name.
        own_->setProperty("selectedFile", file);
    } else {
        choose(file);
    }
    bringIntoView(row);
}

void FileDialogFields::searchFor(const QString& letters) {
    QAbstractItemModel* model = listModel();
    if (model == nullptr) {
        return;
    }
    // The entry found is chosen, as a click on it would choose it; while none begins with the
    // letters, nothing is (and the accept button is greyed).
    const int found = TypeAheadSearch::firstMatch(
        model->rowCount(), [&](int row) { return QFileInfo(listedPath(*model, row)).fileName(); },
        letters);
    highlightAndChoose(found);
}

bool FileDialogFields::keyInList(const QKeyEvent& key) {
    if (isEnter(&key)) {
        enterInList();
        return true;
    }
    if (key.key() == Qt::Key_Home || key.key() == Qt::Key_End) {
        search_.end();
        QAbstractItemModel* model = listModel();
        if (model != nullptr && model->rowCount() > 0) {
            highlightAndChoose(key.key() == Qt::Key_Home ? 0 : model->rowCount() - 1);
        }
        return true;
    }
    switch (TypeAheadSearch::kindOf(key)) {
    case TypeAheadSearch::KeyKind::GoesOn:
        return false;
    case TypeAheadSearch::KeyKind::Ends:
        search_.end();
        return false;
    case TypeAheadSearch::KeyKind::Letter:
        break;
    }
    if (naming()) {
        // A save dialog's list takes no letters: they name a file in the name field.
        search_.end();
        return false;
    }
    const auto interval = quint64(QGuiApplication::styleHints()->keyboardInputInterval());
    searchFor(search_.type(key.text(), key.timestamp(), interval));
    return true;
}

bool FileDialogFields::event(QEvent* event) {
    if (event->type() == endOfInput) {
        playersInput_ = false;
        return true;
    }
    return QObject::event(event);
}

bool FileDialogFields::windowEvent(const QQuickWindow& window, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        // A click chooses for itself.
        search_.end();
        return false;
    }
    QQuickItem* view = list();
    QQuickItem* focused = window.activeFocusItem();
    if (event->type() == QEvent::KeyPress && focused != nullptr &&
        (tabThroughTheList(*focused, *static_cast<const QKeyEvent*>(event)) ||
         tabAmongTheButtons(*focused, *static_cast<const QKeyEvent*>(event)) ||
         enterOnAButton(*focused, *static_cast<const QKeyEvent*>(event)))) {
        return true;
    }
    if (event->type() != QEvent::KeyPress || view == nullptr || focused == nullptr ||
        (focused != view && !view->isAncestorOf(focused))) {
        return false;
    }
    return keyInList(*static_cast<const QKeyEvent*>(event));
}

bool FileDialogFields::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!showing()) {
        return false;
    }
    if (window != nullptr) {
        if (isPlayerInput(event) && !playersInput_) {
            playersInput_ = true;
            QCoreApplication::postEvent(this, new QEvent(endOfInput), Qt::HighEventPriority);
        }
        return windowEvent(*window, event);
    }
    if (!isEnter(event) || passingToThePathBar_) {
        return false;
    }
    if (watched == pathField_ && pathField_ != nullptr) {
        const QString typed = pathField_->property("text").toString();
        const QString path = typedFilePath(folder(), typed);
        if (namesAFolder(typed)) {
            if (const std::optional<bool> isAFile = folderRefusal(path)) {
                emit folderRefused(shownTyped(typed), *isAFile);
                return true;
            }
        }
        // The path bar reads what it holds against the process's working folder and knows no
        // "~": a relative path is meant within the dialog's folder.
        if (!typed.isEmpty() && QFileInfo(typed).isRelative()) {
            pathField_->setProperty("text", path);
        }
        if (!naming() || !QFileInfo(path).isDir()) {
            return false;
        }
        // The folder opens, and the path bar goes once its field has lost the keyboard: to the
        // name field, once Qt has done with the Enter (the keyboard taken from the field while
        // Qt opens the folder hides it, and Qt's own end of the Enter shows it again).
        passingToThePathBar_ = true;
        QCoreApplication::sendEvent(pathField_, event);
        passingToThePathBar_ = false;
        nameFieldKeyboard_.giveBack();
        return true;
    }
    if (watched == nameField_ && naming()) {
        if (namesAFolder(typedName())) {
            enterFolder(typedName());
            return true;
        }
        pressAccept();
        return true;
    }
    return false;
}

} // namespace orr
