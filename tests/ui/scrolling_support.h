#pragma once

// What the tests of the mouse wheel share: the scrolling areas' positions, and running the
// test's clock until a notch's scrolling has come to rest.

#include <QList>
#include <QQuickItem>

#include <algorithm>
#include <memory>

#include "animation_clock.h"
#include "ui_harness.h"

namespace orr::uitest {

// The page the wheel's tests turn over, started the first time it is asked for: 1280 x 800,
// Ganyu's. False when it would not start.
inline bool startGanyuPageOnce(std::unique_ptr<PageUnderTest>& page) {
    if (!page) {
        page = std::make_unique<PageUnderTest>();
        if (!page->start(1280, 800)) {
            return false;
        }
        page->bridge->selectCharacter("ganyu");
        page->settle();
    }
    return true;
}

// Where the scrolling areas stand, across and down, in the order given.
inline QList<QPointF> positionsOf(const QList<QQuickItem*>& areas) {
    QList<QPointF> at;
    for (const QQuickItem* area : areas) {
        at.append(
            QPointF(area->property("contentX").toDouble(), area->property("contentY").toDouble()));
    }
    return at;
}

// Moves the clock on a frame at a time until none of the areas moves: none says it is moving,
// and none moved in the last frame. False if five seconds of animation time do not bring it.
inline bool runUntilAtRest(AnimationClock& clock, const QList<QQuickItem*>& areas) {
    QList<QPointF> last = positionsOf(areas);
    for (int frame = 0; frame < 300; ++frame) {
        clock.pass(16);
        const QList<QPointF> now = positionsOf(areas);
        const bool moving = std::any_of(areas.begin(), areas.end(), [](const QQuickItem* area) {
            return area->property("moving").toBool();
        });
        if (frame > 0 && !moving && now == last) {
            return true;
        }
        last = now;
    }
    return false;
}

} // namespace orr::uitest
