#pragma once

class QObject;
class QQuickItem;

namespace orr {

// Makes `popup` (a Qt Quick Popup: the open list of a drop-down) close on a press outside it and
// on Escape, and keeps that press from acting on anything beneath (a row pressed is not chosen, a
// button not pressed), as a desktop's drop-down does: modal, without dimming what lies beneath.
// The page's own drop-downs (IntDropDown.qml) are set the same way.
void closeOnlyOnAPressOutside(QObject* popup);

// The filter drop-down of Qt's own file dialog `dialog` (its QQuickFileDialogImpl), as that
// dialog's QML names it to the dialog (the attached FileDialogImpl.nameFiltersComboBox); none
// where it names none.
QQuickItem* fileDialogFilter(const QObject* dialog);

} // namespace orr
