#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orr {

// Takes `content` out of the drawing while `box` lies wholly outside what the window shows of
// it: outside the window, or outside the part of a clipping ancestor (a scrolling column, the
// page) that the window shows. The kit's horizontally scrolling areas declare one over their
// content, so that of a page hundreds of entries tall only the few on screen are drawn, synced
// and animated each frame.
//
// `content` is hidden by `visible`, so it should be an item whose size nothing reads from its
// visibility: the content item of a Flickable whose size follows the content's implicit size
// (positioners inside it keep laying out their children, whose own visibility is unchanged).
// `box` keeps its place and size whether its content is drawn or not. Declared inside an item,
// `box` is that item and `content` its `contentItem` (a Flickable's), hidden from the start: the
// window's first frame shows what lies in view.
//
// Every `ShownInWindow` of a window is decided in one pass, after a frame's layout and before
// the scene is synchronised, from the items' positions (offsets summed up to the nearest
// clipping ancestor, each clipping ancestor's shown part once a pass); an ancestor that scales
// or rotates is mapped exactly. The pass runs in the frames after one of the items it read
// moved, was resized, scaled, rotated, clipped or reparented (or the window was resized, or a
// member came): a frame that only glides bars or changes texts inside the areas reads no item.
class ShownInWindow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* box READ box WRITE setBox NOTIFY boxChanged)
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)
public:
    explicit ShownInWindow(QObject* parent = nullptr);
    ~ShownInWindow() override;

    QQuickItem* box() const { return box_; }
    void setBox(QQuickItem* box);
    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* content);
    // Whether the content is drawn now.
    bool shown() const { return shown_; }
    // Whether the content holds what it drew last: it is not drawn, and a frame of the window
    // has decided so (before that, a component draws its values as they come, so that it is
    // made at its size). A component draws its values while it does not hold and keeps them
    // while it does (a hidden entry lays out no text); it takes them as they stand when it is
    // drawn again, laid out before that frame is drawn.
    bool holding() const { return decided_ && !shown_; }

    void classBegin() override;
    void componentComplete() override;

    // Shows or hides the content for where the box lies now; `shown` is what the window shows of
    // the box's nearest clipping ancestor. Used by the window's pass.
    void apply(bool shown);

    // Decides again, now, every ShownInWindow of `window` where something it was placed by moved
    // since the window's pass last ran: for what moves items after a frame's layout, before the
    // frame is drawn.
    static void decideNow(QQuickWindow* window);

signals:
    void boxChanged();
    void contentChanged();
    void shownChanged();
    void holdingChanged();

private:
    void follow(QQuickWindow* window);
    void leave();
    void watchBox();

    QPointer<QQuickItem> box_;
    QPointer<QQuickItem> content_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowWatch_;
    QMetaObject::Connection boxWatch_;
    bool complete_ = false;
    bool shown_ = true;
    bool decided_ = false; // by a frame of the window
};

} // namespace orr
