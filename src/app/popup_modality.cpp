/*
 * Makes a Qt Quick popup a modal, undimmed layer that closes on Escape or a press outside it, and
 * finds a file dialog's filter drop-down. Both reach these objects only through property names in
 * Qt's meta-object system.
 */
#include "app/popup_modality.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QQuickItem>

namespace orr {

void closeOnlyOnAPressOutside(QObject* popup) {
    if (popup == nullptr) {
        return;
    }
    const QMetaObject* type = popup->metaObject();
    // The flag values come from the popup type's own enumerator, not from fixed numbers.
    const QMetaEnum policy = type->property(type->indexOfProperty("closePolicy")).enumerator();
    popup->setProperty("modal", true);
    popup->setProperty("dim", false);
    popup->setProperty("closePolicy", policy.keyToValue("CloseOnEscape") |
                                          policy.keyToValue("CloseOnPressOutside"));
}

QQuickItem* fileDialogFilter(const QObject* dialog) {
    if (dialog == nullptr) {
        return nullptr;
    }
    // The attached object is a child of the dialog it is attached to.
    for (const QObject* child : dialog->children()) {
        // The first child that declares the property wins.
        if (child->metaObject()->indexOfProperty("nameFiltersComboBox") >= 0) {
            return child->property("nameFiltersComboBox").value<QQuickItem*>();
        }
    }
    return nullptr;
}

} // namespace orr
