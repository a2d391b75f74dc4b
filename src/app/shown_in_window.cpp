#include "app/shown_in_window.h"

#include <QHash>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <vector>

namespace orr {

namespace {

QRectF ownRect(const QQuickItem* item) {
    return {0, 0, item->width(), item->height()};
}

// The frame pass of one window: decides every ShownInWindow of the window after the frame's
// layout (polish), before the scene is synchronised, on the GUI thread. It follows the geometry
// of every item that it read to place a member (the boxes, the items up to their clipping
// ancestors, those ancestors and theirs, the window's size) and runs again only after one of
// them moved, was resized, scaled, rotated, clipped or reparented, or a member came or changed
// its box: a frame that only glides bars or changes texts inside the areas reads no item.
class WindowPass : public QObject {
public:
    explicit WindowPass(QQuickWindow* window) : QObject(window), window_(window) {
        connect(window, &QQuickWindow::afterAnimating, this, &WindowPass::run,
                Qt::DirectConnection);
        connect(window, &QWindow::widthChanged, this, &WindowPass::moved);
        connect(window, &QWindow::heightChanged, this, &WindowPass::moved);
        passes().insert(window, this);
    }

    ~WindowPass() override { passes().remove(window_); }

    // The window's pass, if it has one.
    static WindowPass* find(QQuickWindow* window) { return passes().value(window); }

    static WindowPass* of(QQuickWindow* window) {
        WindowPass* pass = find(window);
        return pass != nullptr ? pass : new WindowPass(window);
    }

    void add(ShownInWindow* member, QQuickItem* box) {
        members_.push_back(Member{member, box, undecided});
        stale_ = true;
        window_->update();
    }

    // A member's box changed (or went): decided again in the next frame.
    void setBox(ShownInWindow* member, QQuickItem* box) {
        for (Member& m : members_) {
            if (m.area == member) {
                m.box = box;
                m.shown = undecided;
                stale_ = true;
                window_->update();
            }
        }
    }

    void remove(ShownInWindow* member) {
        for (Member& m : members_) {
            if (m.area == member) {
                m.area = nullptr;
                ++removed_;
            }
        }
    }

private:
    // A member with its box and what was last decided for it, side by side, so that a frame
    // reads only the boxes' geometry and tells a member only what changed.
    static constexpr int8_t undecided = -1;
    struct Member {
        ShownInWindow* area;
        QQuickItem* box;
        int8_t shown;
    };

    // Something a member's place was read from changed: the next frame decides again.
    void moved() { stale_ = true; }

    // Follows the geometry of `item`, once.
    void watch(QQuickItem* item) {
        if (watched_.contains(item)) {
            return;
        }
        watched_.insert(item);
        connect(item, &QQuickItem::xChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::yChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::widthChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::heightChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::parentChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::clipChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::scaleChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::rotationChanged, this, &WindowPass::moved);
        connect(item, &QQuickItem::transformOriginChanged, this, &WindowPass::moved);
        connect(item, &QObject::destroyed, this, [this, item] {
            watched_.remove(item);
            stale_ = true;
        });
    }

public:
    // Decides every member again where something it was placed by moved since the last pass:
    // after each frame's animations, and again when a scroll anchor moved an area in that frame.
    void run() {
        if (!stale_) {
            return;
        }
        stale_ = false;
        if (removed_ > 0) {
            members_.erase(std::remove_if(members_.begin(), members_.end(),
                                          [](const Member& m) { return m.area == nullptr; }),
                           members_.end());
            removed_ = 0;
        }
        ++frame_;
        shownParts_.clear();
        // By index: a member hidden or shown here can add or remove others (its content's own
        // areas); a removed one is left as a gap, an added one is decided in this pass as well.
        for (size_t i = 0; i < members_.size(); ++i) {
            const Member m = members_[i];
            if (m.area == nullptr) {
                continue;
            }
            const int8_t shown = m.box != nullptr && isShown(m.box) ? 1 : 0;
            if (shown != m.shown) {
                members_[i].shown = shown;
                m.area->apply(shown == 1);
            }
        }
        // Placements of items that are gone would stay in the memo for ever: start it afresh
        // when it has grown well past what a frame uses.
        if (placements_.size() > 4 * std::max<qsizetype>(placed_, 256)) {
            placements_.clear();
        }
        placed_ = 0;
    }

private:
    bool isShown(QQuickItem* box) {
        watch(box);
        QQuickItem* parent = box->parentItem();
        if (parent == nullptr) {
            return true;
        }
        const Placement above = placementOf(parent);
        const QRectF inClipper = above.offsetsOnly && movesOnly(box)
                                     ? ownRect(box).translated(above.offset + box->position())
                                     : box->mapRectToItem(above.clipper, ownRect(box));
        return inClipper.intersects(shownPart(above.clipper));
    }

    // Where the children of `item` are placed: its nearest clipping ancestor (itself included)
    // and the offset of its origin in that ancestor's coordinates, exact while every item on the
    // way only moves what it holds. Once a frame for each item that holds a member (members share
    // a few columns).
    struct Placement {
        QQuickItem* clipper = nullptr;
        QPointF offset;
        bool offsetsOnly = true;
    };
    // A placement and the frame it was found in: the memo is kept from frame to frame (no
    // allocation once it holds the page's items) and an older entry is found again.
    struct Placed {
        Placement placement;
        uint64_t frame = 0;
    };

    static bool movesOnly(const QQuickItem* item) {
        return item->scale() == 1 && item->rotation() == 0;
    }

    Placement placementOf(QQuickItem* item) {
        watch(item);
        if (item->clip()) {
            return {item, QPointF(), true};
        }
        const auto known = placements_.constFind(item);
        if (known != placements_.constEnd() && known->frame == frame_) {
            return known->placement;
        }
        Placement placement;
        if (QQuickItem* parent = item->parentItem()) {
            const Placement above = placementOf(parent);
            placement = {above.clipper, above.offset + item->position(),
                         above.offsetsOnly && movesOnly(item)};
        } else {
            placement = {nullptr, item->position(), movesOnly(item)};
        }
        placements_.insert(item, Placed{placement, frame_});
        ++placed_;
        return placement;
    }

    // What the window shows of `clipper` (a clipping item, or none: the window), in its own
    // coordinates; once a frame for each.
    QRectF shownPart(QQuickItem* clipper) {
        if (clipper == nullptr) {
            return {0, 0, static_cast<qreal>(window_->width()),
                    static_cast<qreal>(window_->height())};
        }
        const auto known = shownParts_.constFind(clipper);
        if (known != shownParts_.constEnd()) {
            return *known;
        }
        QQuickItem* parent = clipper->parentItem();
        QQuickItem* above = parent != nullptr ? placementOf(parent).clipper : nullptr;
        const QRectF inAbove = clipper->mapRectToItem(above, ownRect(clipper)) & shownPart(above);
        const QRectF shown =
            inAbove.isEmpty() ? QRectF() : clipper->mapRectFromItem(above, inAbove);
        shownParts_.insert(clipper, shown);
        return shown;
    }

    // The windows' passes (on the GUI thread); a pass is a child of its window.
    static QHash<QQuickWindow*, WindowPass*>& passes() {
        static QHash<QQuickWindow*, WindowPass*> all;
        return all;
    }

    QQuickWindow* window_;
    std::vector<Member> members_;
    int removed_ = 0;
    uint64_t frame_ = 0;
    qsizetype placed_ = 0; // placements found this frame
    QHash<QQuickItem*, QRectF> shownParts_;
    QHash<QQuickItem*, Placed> placements_;
    QSet<QQuickItem*> watched_;
    // Whether something a member's place was read from changed since the last pass.
    bool stale_ = true;
};

} // namespace

ShownInWindow::ShownInWindow(QObject* parent) : QObject(parent) {}

ShownInWindow::~ShownInWindow() {
    leave();
}

void ShownInWindow::leave() {
    if (!window_.isNull()) {
        if (WindowPass* pass = WindowPass::find(window_)) {
            pass->remove(this);
        }
    }
}

void ShownInWindow::decideNow(QQuickWindow* window) {
    if (WindowPass* pass = window != nullptr ? WindowPass::find(window) : nullptr) {
        pass->run();
    }
}

void ShownInWindow::setBox(QQuickItem* box) {
    if (box == box_) {
        return;
    }
    disconnect(windowWatch_);
    disconnect(boxWatch_);
    box_ = box;
    if (complete_) {
        QQuickWindow* window = box != nullptr ? box->window() : nullptr;
        if (window == window_ && window != nullptr) {
            WindowPass::of(window)->setBox(this, box);
        }
        follow(window);
        watchBox();
    }
    emit boxChanged();
}

void ShownInWindow::setContent(QQuickItem* content) {
    if (content == content_) {
        return;
    }
    if (!content_.isNull()) {
        content_->setVisible(true);
    }
    content_ = content;
    if (content != nullptr) {
        content->setVisible(shown_);
    }
    emit contentChanged();
}

void ShownInWindow::classBegin() {
    // Declared in the item it serves, before the item's own content is made: the content starts
    // hidden, so that the content made next is made hidden (nothing to hide later, item by item),
    // and the first frame shows what the window shows.
    if (auto* item = qobject_cast<QQuickItem*>(parent())) {
        if (box_.isNull()) {
            box_ = item;
        }
        if (content_.isNull()) {
            content_ = item->property("contentItem").value<QQuickItem*>();
        }
    }
    if (!content_.isNull()) {
        shown_ = false;
        content_->setVisible(false);
    }
}

void ShownInWindow::componentComplete() {
    complete_ = true;
    if (!box_.isNull()) {
        follow(box_->window());
        watchBox();
    }
}

void ShownInWindow::watchBox() {
    if (box_.isNull()) {
        return;
    }
    windowWatch_ = connect(box_, &QQuickItem::windowChanged, this, &ShownInWindow::follow);
    // The window's pass holds the box as it is: a box that goes is taken out of it at once.
    boxWatch_ = connect(box_, &QObject::destroyed, this, [this] {
        if (WindowPass* pass = window_.isNull() ? nullptr : WindowPass::find(window_)) {
            pass->setBox(this, nullptr);
        }
    });
}

void ShownInWindow::follow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    leave();
    window_ = window;
    if (window != nullptr) {
        WindowPass::of(window)->add(this, box_);
    } else {
        apply(true);
    }
}

namespace {

// Lays out now the rows and columns (positioners) in `item` that wait for it, the innermost
// first, so that a box laid out again is laid out before the one that holds it.
void layOutNow(QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        layOutNow(child);
    }
    if (item->inherits("QQuickBasePositioner")) {
        item->ensurePolished();
    }
}

// The same for the rows and columns that hold `item`, from the nearest out.
void layOutAround(QQuickItem* item) {
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->inherits("QQuickBasePositioner")) {
            up->ensurePolished();
        }
    }
}

} // namespace

void ShownInWindow::apply(bool shown) {
    const bool held = holding();
    decided_ = true;
    if (shown == shown_) {
        if (holding() != held) {
            emit holdingChanged();
        }
        return;
    }
    shown_ = shown;
    if (!content_.isNull()) {
        content_->setVisible(shown);
    }
    emit shownChanged();
    if (holding() != held) {
        emit holdingChanged();
    }
    // What the component took on being shown is laid out in this frame, not the next (the window
    // has laid out its items for this frame already): inside it, and around it should it have
    // grown or shrunk.
    if (shown && !content_.isNull()) {
        layOutNow(content_);
        if (!box_.isNull()) {
            layOutAround(box_);
        }
    }
}

} // namespace orr
