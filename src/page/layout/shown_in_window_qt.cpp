#include "page/layout/shown_in_window_qt.h"

#include <QHash>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace orr {

namespace {

QRectF ownRect(const QQuickItem* item) {
    return {0, 0, item->width(), item->height()};
}

// The frame pass of one window: decides every ShownInWindow of the window after the frame's
// layout (polish), before the scene is synchronised, on the GUI thread.
class WindowPass : public QObject {
public:
    explicit WindowPass(QQuickWindow* window) : QObject(window), window_(window) {
        connect(window, &QQuickWindow::afterAnimating, this, &WindowPass::run,
                Qt::DirectConnection);
        passes().insert(window, this);
    }

    ~WindowPass() override { passes().remove(window_); }

    // The window's pass, if it has one.
    static WindowPass* find(QQuickWindow* window) { return passes().value(window); }

    static WindowPass* of(QQuickWindow* window) {
        WindowPass* pass = find(window);
        return pass != nullptr ? pass : new WindowPass(window);
    }

    void add(ShownInWindow* member) {
        members_.push_back(member);
        window_->update();
    }

    void remove(ShownInWindow* member) {
        const auto at = std::find(members_.begin(), members_.end(), member);
        if (at != members_.end()) {
            *at = nullptr;
            ++removed_;
        }
    }

private:
    void run() {
        if (removed_ > 0) {
            members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
            removed_ = 0;
        }
        shownParts_.clear();
        placements_.clear();
        // By index: a member hidden or shown here can add or remove others (its content's own
        // areas); a removed one is left as a gap, an added one is decided in this pass as well.
        for (size_t i = 0; i < members_.size(); ++i) {
            if (ShownInWindow* member = members_[i]) {
                QQuickItem* box = member->box();
                member->apply(box != nullptr && isShown(box));
            }
        }
    }

    bool isShown(QQuickItem* box) {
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

    static bool movesOnly(const QQuickItem* item) {
        return item->scale() == 1 && item->rotation() == 0;
    }

    Placement placementOf(QQuickItem* item) {
        if (item->clip()) {
            return {item, QPointF(), true};
        }
        const auto known = placements_.constFind(item);
        if (known != placements_.constEnd()) {
            return *known;
        }
        Placement placement;
        if (QQuickItem* parent = item->parentItem()) {
            const Placement above = placementOf(parent);
            placement = {above.clipper, above.offset + item->position(),
                         above.offsetsOnly && movesOnly(item)};
        } else {
            placement = {nullptr, item->position(), movesOnly(item)};
        }
        placements_.insert(item, placement);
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
    std::vector<ShownInWindow*> members_;
    int removed_ = 0;
    QHash<QQuickItem*, QRectF> shownParts_;
    QHash<QQuickItem*, Placement> placements_;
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

void ShownInWindow::setBox(QQuickItem* box) {
    if (box == box_) {
        return;
    }
    if (!box_.isNull()) {
        disconnect(windowWatch_);
    }
    box_ = box;
    if (complete_) {
        follow(box != nullptr ? box->window() : nullptr);
        if (box != nullptr) {
            windowWatch_ = connect(box, &QQuickItem::windowChanged, this, &ShownInWindow::follow);
        }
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

void ShownInWindow::setValue(const QVariant& value) {
    value_ = value;
    emit valueChanged();
    if (shown_ || !decided_) {
        showValue();
    }
}

void ShownInWindow::showValue() {
    // A record made anew by a binding is another value each time: no comparison saves work here.
    shownValue_ = value_;
    emit shownValueChanged();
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
        windowWatch_ = connect(box_, &QQuickItem::windowChanged, this, &ShownInWindow::follow);
    }
}

void ShownInWindow::follow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    leave();
    window_ = window;
    if (window != nullptr) {
        WindowPass::of(window)->add(this);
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
    decided_ = true;
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (!content_.isNull()) {
        content_->setVisible(shown);
    }
    emit shownChanged();
    if (shown) {
        showValue();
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
