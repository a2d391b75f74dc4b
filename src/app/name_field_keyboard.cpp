#include "app/name_field_keyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace orr {

namespace {

// Why the keyboard came to `item`: a control records why it took the keyboard; an item that is no
// control (the list itself) only ever gets it from Qt, or from this.
Qt::FocusReason reasonOf(const QQuickItem& item) {
    const QVariant reason = item.property("focusReason");
    return reason.isValid() ? Qt::FocusReason(reason.toInt()) : Qt::OtherFocusReason;
}

bool byThePlayer(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

NameFieldKeyboard::NameFieldKeyboard(QObject* parent) : QObject(parent) {}

void NameFieldKeyboard::watch(QQuickWindow* window, const Dialog& dialog) {
    stop();
    window_ = window;
    dialog_ = dialog.item;
    nameField_ = dialog.nameField;
    list_ = dialog.list;
    pathField_ = dialog.pathField;
    if (window_ == nullptr || dialog_ == nullptr || nameField_ == nullptr) {
        return;
    }
    keyboardAt_ = window_->activeFocusItem();
    place_ = nameField_;
    placeParent_ = nullptr;
    leftFrom_ = nullptr;
    waitingForTheButtons_ = false;
    connect(window_, &QQuickWindow::activeFocusItemChanged, this,
            &NameFieldKeyboard::keyboardMoved);
    for (const char* signal : {SIGNAL(selectionStartChanged()), SIGNAL(selectionEndChanged()),
                               SIGNAL(cursorPositionChanged()), SIGNAL(textChanged())}) {
        connect(nameField_, signal, this, SLOT(nameFieldSelectionChanged()));
    }
    if (pathField_ != nullptr) {
        connect(pathField_, &QQuickItem::visibleChanged, this,
                &NameFieldKeyboard::pathFieldShownOrHidden);
    }
}

void NameFieldKeyboard::stop() {
    if (window_ != nullptr) {
        disconnect(window_, nullptr, this, nullptr);
    }
    for (QQuickItem* item : {nameField_.data(), pathField_.data()}) {
        if (item != nullptr) {
            disconnect(item, nullptr, this, nullptr);
        }
    }
    window_ = nullptr;
}

void NameFieldKeyboard::giveWithSelected(int from, int to, Qt::FocusReason reason) {
    if (nameField_ == nullptr) {
        return;
    }
    place_ = nameField_;
    nameField_->forceActiveFocus(reason);
    QMetaObject::invokeMethod(nameField_, "select", Q_ARG(int, from), Q_ARG(int, to));
}

void NameFieldKeyboard::giveToTheList(Qt::FocusReason reason) {
    if (list_ == nullptr) {
        return;
    }
    place_ = list_;
    list_->forceActiveFocus(reason);
}

bool NameFieldKeyboard::inTheList() const {
    return window_ != nullptr && inList(window_->activeFocusItem());
}

bool NameFieldKeyboard::inDialog(const QQuickItem* item) const {
    return item != nullptr && dialog_ != nullptr &&
           (item == dialog_ || dialog_->isAncestorOf(item));
}

bool NameFieldKeyboard::inList(const QQuickItem* item) const {
    return item != nullptr && list_ != nullptr && (item == list_ || list_->isAncestorOf(item));
}

bool NameFieldKeyboard::atThePlace(const QQuickItem* item) const {
    return item != nullptr && (item == place_ || (place_ == list_ && inList(item)));
}

void NameFieldKeyboard::keyboardMoved() {
    if (window_ == nullptr || nameField_ == nullptr || !nameField_->isVisible()) {
        return;
    }
    QQuickItem* now = window_->activeFocusItem();
    const QPointer<QQuickItem> before = std::exchange(keyboardAt_, now);
    if (goingBack_) {
        return;
    }
    if (!inDialog(now)) {
        if (inDialog(before)) {
            leftFrom_ = before;
        }
        return;
    }
    // The window, or the dialog, got the keyboard back (another window was active, the question
    // or the filter's list had it): where it was is where it goes on.
    if (!inDialog(before) && now == leftFrom_) {
        return;
    }
    if (atThePlace(now)) {
        return;
    }
    if (now == nameField_) {
        place_ = nameField_;
        return;
    }
    const Qt::FocusReason reason = reasonOf(*now);
    if (byThePlayer(reason)) {
        takeAsThePlace(now, reason);
        return;
    }
    goBack();
}

void NameFieldKeyboard::takeAsThePlace(QQuickItem* item, Qt::FocusReason reason) {
    if (inList(item)) {
        place_ = list_;
        return;
    }
    // A press on a button takes the keyboard only while the button acts; a press on the path
    // bar's field puts it there to type.
    if (reason == Qt::MouseFocusReason && item != pathField_) {
        return;
    }
    place_ = item;
    placeParent_ = item->parentItem();
    placeKind_ = QString::fromLatin1(item->metaObject()->className());
    placeText_ = item->property("text").toString();
}

QQuickItem* NameFieldKeyboard::placeNow() {
    if ((place_ != nullptr && place_->isVisible()) || placeParent_ == nullptr) {
        return place_;
    }
    for (QQuickItem* child : placeParent_->childItems()) {
        if (child->isVisible() && QLatin1String(child->metaObject()->className()) == placeKind_ &&
            child->property("text").toString() == placeText_) {
            place_ = child;
            return place_;
        }
    }
    return place_;
}

void NameFieldKeyboard::goBack() {
    QQuickItem* place = placeNow();
    if (place != nullptr && place != nameField_ && place->isVisible() && place->isEnabled()) {
        goingBack_ = true;
        place->forceActiveFocus(Qt::OtherFocusReason);
        goingBack_ = false;
        if (atThePlace(window_->activeFocusItem())) {
            return;
        }
    }
    toTheNameField();
    if (place_ != nameField_ && placeParent_ != nullptr && !waitingForTheButtons_) {
        // The path bar makes its buttons anew for the folder just opened, after Qt has moved the
        // keyboard: the button of the same folder takes it once they are made.
        waitingForTheButtons_ = true;
        QMetaObject::invokeMethod(this, &NameFieldKeyboard::goBackOnceMade, Qt::QueuedConnection);
    }
}

void NameFieldKeyboard::goBackOnceMade() {
    if (window_ == nullptr || nameField_ == nullptr || !nameField_->isVisible() ||
        window_->activeFocusItem() != nameField_ || place_ == nameField_) {
        waitingForTheButtons_ = false;
        return;
    }
    goBack();
    waitingForTheButtons_ = false;
    if (window_->activeFocusItem() == nameField_) {
        // The place has gone for good (or hides, or is greyed): the name field is the place.
        place_ = nameField_;
    }
}

void NameFieldKeyboard::pathFieldShownOrHidden() {
    if (window_ != nullptr && nameField_ != nullptr && nameField_->isVisible() &&
        !pathField_->isVisible() && pathField_->hasActiveFocus()) {
        giveBack();
    }
}

void NameFieldKeyboard::giveBack() {
    place_ = nameField_;
    toTheNameField();
}

void NameFieldKeyboard::toTheNameField() {
    if (nameField_ == nullptr) {
        return;
    }
    const QString text = text_;
    const int anchor = selectionAnchor_;
    const int cursor = cursor_;
    goingBack_ = true;
    nameField_->forceActiveFocus(Qt::OtherFocusReason);
    goingBack_ = false;
    if (nameField_->property("text").toString() == text) {
        // select() leaves the cursor at its second end.
        QMetaObject::invokeMethod(nameField_, "select", Q_ARG(int, anchor), Q_ARG(int, cursor));
    }
}

void NameFieldKeyboard::nameFieldSelectionChanged() {
    if (nameField_ == nullptr || !nameField_->hasActiveFocus()) {
        return;
    }
    const int start = nameField_->property("selectionStart").toInt();
    const int end = nameField_->property("selectionEnd").toInt();
    cursor_ = nameField_->property("cursorPosition").toInt();
    selectionAnchor_ = cursor_ == start ? end : start;
    text_ = nameField_->property("text").toString();
}

} // namespace orr
