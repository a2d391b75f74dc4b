#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orr {

// Holds still what a scrolling area shows when something above it grows or shrinks, as a
// browser does: the area scrolls by as much as the content above its anchor moved, so what is
// in view stays where it is in the window and the next click lands where the player aimed. It
// holds whatever made the change (a click, a key, a typed number, an import, a change in
// another column), and while bars glide.
//
// The anchor of an area is, in this order:
// - the control the player last acted on (the item under their last press or tap in the page,
//   or the item that held the keyboard at their last key), while the area shows part of it:
//   it stays where it is in the window also where the change lies in view above it, as far as
//   the area scrolls. A press or key in a popup (a drop-down's list, a picker, a dialog) keeps
//   the control that opened it. Inside an area nested in this one that scrolls itself, the
//   nested area stands for it.
// - otherwise, once the area has scrolled from its start, the first item in view: the first
//   child wholly in view, or, where a child is cut by the area's top, the first wholly in view
//   inside it (the cut child itself where none is); an area nested here that scrolls itself is
//   taken whole.
// An area at its start with no acted-on control in view is left as it is: what grows there
// grows downwards. A change below the anchor moves nothing. Where the anchor is gone (a
// character switch makes the columns anew) the area keeps its position. An area being dragged
// or flicked is the player's: it is not moved under them, and takes a new anchor after.
//
// Declared inside a Flickable (the page's body, a column), it serves that Flickable, or the
// `area` it is given. Every anchor of a window is kept in one pass, after a frame's layout and
// before the scene is synchronised: it reads an area only after its position, its size or its
// anchor's place moved, so a frame that only glides bars or changes texts reads nothing.
class ScrollAnchor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
public:
    explicit ScrollAnchor(QObject* parent = nullptr);
    ~ScrollAnchor() override;

    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);

    void classBegin() override {}
    void componentComplete() override;

    // Used by the window's pass.
    // Moves the area by as much as its anchor moved since it was taken or last held, as far as
    // the area scrolls; true when it moved the area. Takes a new anchor where the player moved
    // the area or the anchor went.
    bool hold();
    // Takes the area's anchor afresh: `actedOn`, the control the player last acted on, when the
    // area shows part of it, or else the first item in view.
    void takeAnchor(QQuickItem* actedOn);

signals:
    void areaChanged();

private slots:
    // Something the anchor's place is read from changed: the area is held in the next frame.
    void markMoved() { moved_ = true; }
    // The player's drag or flick stopped: the area takes an anchor where it now stands.
    void movementEnded();

private:
    // Where an item stands in the area, from its top to its bottom.
    struct Span {
        qreal top = 0;
        qreal bottom = 0;
        bool cuts(qreal from, qreal to) const { return bottom > from && top < to; }
        bool within(qreal from, qreal to) const { return top >= from && bottom <= to; }
    };
    // An item found in view, and where its top stands in the area.
    struct Found {
        QQuickItem* item = nullptr;
        qreal top = 0;
    };

    void follow(QQuickWindow* window);
    void leave();
    void watchArea();
    void setAnchor(QQuickItem* anchor);
    Span spanIn(const QQuickItem* item) const;
    // The topmost item below `parent` wholly in view: a child wholly in view is taken whole, a
    // child cut by an edge of the area is looked into, unless it scrolls itself.
    Found wholeInView(QQuickItem* parent) const;
    // The first item in view below `parent`, looked into while it is cut by an edge of the area.
    QQuickItem* firstCut(QQuickItem* parent) const;
    // Where the anchor stands in the area's content, now.
    qreal anchorPlace() const;

    QPointer<QQuickItem> area_;
    QPointer<QQuickItem> anchor_;
    QPointer<QQuickWindow> window_;
    QList<QMetaObject::Connection> areaWatch_;
    QList<QMetaObject::Connection> anchorWatch_;
    bool complete_ = false;
    // Something the anchor's place is read from changed since the area was last held.
    bool moved_ = false;
    // What held when the anchor was taken or last held: its place in the content, the area's
    // position and its content's height.
    qreal place_ = 0;
    qreal contentY_ = 0;
    qreal contentHeight_ = 0;
};

} // namespace orr
