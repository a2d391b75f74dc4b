#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QEvent;

namespace orr {

// Keeps the second click of a double click on a drop-down's box from choosing an item of the list
// the first click opened, as a desktop's drop-down does.
//
// The box opens its list at the first click's release, over the box (moved up at the window's
// foot), so the second press lands on an item of the list, often another than the one the box
// shows, and its release would choose that item. Here, while the pointer has not moved over the
// window since the list opened (`moved`, from the lists' PointerMoveWatcher), a press on `list`
// that Qt counts as the second of a double click (its own interval and distance, the window's
// double-click event) chooses nothing: the item it pressed is let go without a click, and that
// event and the press's release go no further. The list stays open on the item the box shows. A
// press after the interval, or once the pointer has moved, chooses as any press does.
//
// The item itself draws nothing; declared inside an item, it watches that item's window.
class SecondClickGuard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(bool moved READ moved WRITE setMoved NOTIFY movedChanged)
public:
    explicit SecondClickGuard(QQuickItem* parent = nullptr);
    ~SecondClickGuard() override;

    QQuickItem* list() const { return list_; }
    void setList(QQuickItem* list);
    bool moved() const { return moved_; }
    void setMoved(bool moved);

signals:
    void listChanged();
    void movedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> list_;
    bool moved_ = false;
    // Whether the press under way is a second press let go here: its release goes no further.
    bool releaseKept_ = false;
};

} // namespace orr
