#include "app/name_field_keyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace orr {

namespace {

// Whether the keyboard came to `item` by the player's own press or key: a control records why it
// took the keyboard; an item that is no control (the list itself) only ever gets it from Qt.
bool movedThereByThePlayer(const QQuickItem& item) {
    const QVariant reason = item.property("focusReason");
    if (!reason.isValid()) {
        return false;
    }
    switch (reason.toInt()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::ActiveWindowFocusReason:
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

void NameFieldKeyboard::giveWithSelected(int from, int to) {
    if (nameField_ == nullptr) {
        return;
    }
    nameField_->forceActiveFocus(Qt::PopupFocusReason);
    QMetaObject::invokeMethod(nameField_, "select", Q_ARG(int, from), Q_ARG(int, to));
}

bool NameFieldKeyboard::inDialog(const QQuickItem* item) const {
    return item != nullptr && dialog_ != nullptr &&
           (item == dialog_ || dialog_->isAncestorOf(item));
}

bool NameFieldKeyboard::inList(const QQuickItem* item) const {
    return item != nullptr && list_ != nullptr && (item == list_ || list_->isAncestorOf(item));
}

void NameFieldKeyboard::keyboardMoved() {
    if (window_ == nullptr || nameField_ == nullptr || !nameField_->isVisible()) {
        return;
    }
    QQuickItem* now = window_->activeFocusItem();
    const QQuickItem* before = std::exchange(keyboardAt_, now);
    if (now == nameField_ || !inDialog(now) || movedThereByThePlayer(*now) ||
        (inList(before) && inList(now))) {
        return;
    }
    giveBack();
}

void NameFieldKeyboard::pathFieldShownOrHidden() {
    if (window_ != nullptr && nameField_ != nullptr && nameField_->isVisible() &&
        !pathField_->isVisible() && pathField_->hasActiveFocus()) {
        giveBack();
    }
}

void NameFieldKeyboard::giveBack() {
    if (nameField_ == nullptr) {
        return;
    }
    const QString text = text_;
    const int anchor = selectionAnchor_;
    const int cursor = cursor_;
    nameField_->forceActiveFocus(Qt::OtherFocusReason);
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
