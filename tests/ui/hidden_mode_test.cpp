#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

#include <vector>

#include "ui_harness.h"
#include "views/page/hidden_mode_strokes.h"

using orr::gestures::StrokeDirection;
using orr::uitest::PageUnderTest;

namespace {

// One stroke drawn as 13 moves of 10 px: the third move reaches 25 and starts it, counting its
// own 10 again, so the thirteenth brings it to 110, past the 100 that completes it.
constexpr int strokeMoves = 13;
constexpr int moveLength = 10;

QPoint step(StrokeDirection direction) {
    switch (direction) {
    case StrokeDirection::left:
        return {-moveLength, 0};
    case StrokeDirection::right:
        return {moveLength, 0};
    case StrokeDirection::up:
        return {0, -moveLength};
    case StrokeDirection::down:
        return {0, moveLength};
    }
    return {};
}

// The moves of the given strokes of the page's access code, one after the other.
std::vector<QPoint> strokeMovesOf(size_t first, size_t last, int movesEach = strokeMoves) {
    std::vector<QPoint> moves;
    for (size_t s = first; s < last; ++s) {
        for (int i = 0; i < movesEach; ++i) {
            moves.push_back(step(orr::hiddenModeStrokes[s]));
        }
    }
    return moves;
}

// Whether a press at `scenePoint` lands on one of the page's controls: an item below `item`
// that takes presses, the scrolling views left aside (they only scroll under a drag).
bool onAControl(const QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled()) {
        return false;
    }
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    if (item->clip() && !inside) {
        return false;
    }
    for (const QQuickItem* below : item->childItems()) {
        if (onAControl(below, scenePoint)) {
            return true;
        }
    }
    return inside && item->acceptedMouseButtons() != Qt::NoButton &&
           !item->inherits("QQuickFlickable");
}

// Where a drag of `moves` can begin: the first place over the grid, scanned in steps of 20 px
// from 40 px inside it (a drag from the window's left edge opens the drawer), from which the
// whole drag stays over the grid, inside the window and off every control (a slider moved by the
// drag would have the page rebuilt, which takes a stroke's progress).
QPoint clearStart(const PageUnderTest& page, const std::vector<QPoint>& moves) {
    const QRectF shown = page.sceneRect(page.find("swipeArea"));
    const QRectF window(0, 0, page.window->width(), page.window->height());
    const QQuickItem* grid = page.find("pageBody");
    for (double y = shown.top() + 40; y < shown.bottom(); y += 20) {
        for (double x = shown.left() + 40; x < shown.right(); x += 20) {
            QPoint at{int(x), int(y)};
            bool clear = !onAControl(grid, at);
            for (size_t i = 0; clear && i < moves.size(); ++i) {
                at += moves[i];
                clear = shown.contains(at) && window.contains(at) && !onAControl(grid, at);
            }
            if (clear) {
                return QPoint(int(x), int(y));
            }
        }
    }
    qWarning("no room over the grid for the drag");
    return {};
}

// Where the drags of the access code begin.
QPoint dragStart(const PageUnderTest& page) {
    return clearStart(page, strokeMovesOf(0, orr::hiddenModeStrokes.size()));
}

// Runs a rebuild still waiting for its frame, which would otherwise come in the middle of the
// next drag (on a busy machine) and take the progress of its stroke.
void noRebuildPending(const PageUnderTest& page) {
    page.bridge->flush();
}

// A drag of the left mouse button: press at `start`, one move per entry, release.
void mouseDrag(const PageUnderTest& page, QPoint start, const std::vector<QPoint>& moves) {
    noRebuildPending(page);
    QTest::mousePress(page.window.get(), Qt::LeftButton, {}, start);
    QPoint at = start;
    for (const QPoint& move : moves) {
        at += move;
        QTest::mouseMove(page.window.get(), at);
    }
    QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, at);
}

} // namespace

class HiddenModeTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void theStrokesInOneDragShowTheNotice() {
        // 700 high and scrolled down a little: the page's scrolling takes the drag over as soon as
        // it goes up or down, and scrolls under it, while the detector still follows it.
        PageUnderTest page;
        QVERIFY(page.start(1280, 700));
        auto* scroll = page.find("pageScroll");
        scroll->setProperty("contentY", 150.0);
        page.settle();
        auto* notice = page.find("notice");
        QVERIFY(!notice->isVisible());

        mouseDrag(page, dragStart(page), strokeMovesOf(0, orr::hiddenModeStrokes.size()));
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(scroll->property("contentY").toDouble() != 150.0,
                 "the page did not scroll under the drag");
        QCOMPARE(page.find("noticeText")->property("text").toString(),
                 QString("Unreleased Content Mode Activated"));
        QVERIFY(page.bridge->state().spoilermode);
        QCOMPARE(page.services.console, std::string("spoilermode:true\n"));
        page.settle();
        page.shoot("hidden-mode-notice");

        // "×" hides it; the sequence drawn again shows it again and writes the line again.
        page.click(page.find("noticeAction"));
        QTRY_VERIFY(!notice->isVisible());
        mouseDrag(page, dragStart(page), strokeMovesOf(0, orr::hiddenModeStrokes.size()));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(page.services.console, std::string("spoilermode:true\nspoilermode:true\n"));
    }

    void theStrokesInOneTouchDragShowTheNoticeToo() {
        // The page takes the moves of a finger once a frame, their sum at once, so a stroke can
        // lose to the one before it what the frame that completed that one carried of it. Each
        // stroke here goes 200 px, as a finger that overshoots a little.
        PageUnderTest page;
        QVERIFY(page.start());
        const std::vector<QPoint> strokes = strokeMovesOf(0, orr::hiddenModeStrokes.size(), 20);
        QPointingDevice* screen = QTest::createTouchDevice();
        QPoint at = clearStart(page, strokes);
        noRebuildPending(page);
        QTest::touchEvent(page.window.get(), screen).press(0, at);
        for (const QPoint& move : strokes) {
            at += move;
            QTest::touchEvent(page.window.get(), screen).move(0, at);
        }
        QTest::touchEvent(page.window.get(), screen).release(0, at);
        QTRY_VERIFY(page.find("notice")->isVisible());
        QVERIFY(page.bridge->state().spoilermode);
    }

    void hoveringAndASecondTouchPointFeedNothing() {
        PageUnderTest page;
        QVERIFY(page.start());
        const std::vector<QPoint> strokes = strokeMovesOf(0, orr::hiddenModeStrokes.size());

        // The strokes drawn with no button held.
        QPoint at = dragStart(page);
        QTest::mouseMove(page.window.get(), at);
        for (const QPoint& move : strokes) {
            at += move;
            QTest::mouseMove(page.window.get(), at);
        }

        // The strokes drawn by a second finger while the first one rests.
        QPointingDevice* screen = QTest::createTouchDevice();
        // The first finger rests where the strokes end, a place kept clear for them.
        at = dragStart(page);
        QPoint resting = at;
        for (const QPoint& move : strokes) {
            resting += move;
        }
        noRebuildPending(page);
        QTest::touchEvent(page.window.get(), screen).press(0, resting);
        QTest::touchEvent(page.window.get(), screen).stationary(0).press(1, at);
        for (const QPoint& move : strokes) {
            at += move;
            QTest::touchEvent(page.window.get(), screen).stationary(0).move(1, at);
        }
        QTest::touchEvent(page.window.get(), screen).stationary(0).release(1, at);
        QTest::touchEvent(page.window.get(), screen).release(0, resting);

        page.settle();
        QVERIFY(!page.find("notice")->isVisible());
        QVERIFY(!page.bridge->state().spoilermode);
    }

    void theStrokesInTwoDragsShowNothing() {
        PageUnderTest page;
        QVERIFY(page.start());
        const size_t split = 1;
        mouseDrag(page, dragStart(page), strokeMovesOf(0, split));
        const std::vector<QPoint> rest = strokeMovesOf(split, orr::hiddenModeStrokes.size());
        mouseDrag(page, clearStart(page, rest), rest);
        page.settle();
        QVERIFY(!page.find("notice")->isVisible());
        QVERIFY(!page.bridge->state().spoilermode);
        QCOMPARE(page.services.console, std::string());
    }

    void aRebuildInTheMiddleOfAStrokeDropsItsProgress() {
        // The first stroke drawn 80 px (started at 30, at 60 of its 100), the page rebuilt, then
        // 60 px more: a fresh first stroke reaches only 40, so the next stroke's moves run across
        // it and the sequence fails. Without the rebuild the same drag completes it.
        PageUnderTest page;
        QVERIFY(page.start());
        const QPoint first = step(orr::hiddenModeStrokes[0]);
        QPoint at = dragStart(page);
        noRebuildPending(page);
        QTest::mousePress(page.window.get(), Qt::LeftButton, {}, at);
        auto moveBy = [&](const std::vector<QPoint>& moves) {
            for (const QPoint& move : moves) {
                at += move;
                QTest::mouseMove(page.window.get(), at);
            }
        };
        moveBy(std::vector<QPoint>(8, first));
        const int before = page.bridge->recomputeCount();
        page.bridge->requestRebuild();
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        moveBy(std::vector<QPoint>(strokeMoves - 8, first));
        moveBy(strokeMovesOf(1, orr::hiddenModeStrokes.size()));
        QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, at);
        page.settle();
        QVERIFY(!page.find("notice")->isVisible());
        QVERIFY(!page.bridge->state().spoilermode);
    }

    void aHorizontalDragOnASliderStillMovesIt() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* slider = page.find("slider:dmgscale");
        QVERIFY(slider);
        const QRectF track = page.sceneRect(slider);
        const QPoint start(int(track.right()) - 10, int(track.center().y()));
        std::vector<QPoint> moves(int(track.width() - 20) / 10, QPoint(-10, 0));
        mouseDrag(page, start, moves);
        page.settle();
        QCOMPARE(page.bridge->state().dmgscale, int64_t(1));
        QVERIFY(!page.find("notice")->isVisible());
    }

    void aVerticalDragStillScrollsThePage() {
        // 700 high: the page's body is taller than the room below the app bar.
        PageUnderTest page;
        QVERIFY(page.start(1280, 700));
        auto* scroll = page.find("pageScroll");
        QCOMPARE(scroll->property("contentY").toDouble(), 0.0);
        const std::vector<QPoint> up(20, QPoint(0, -10));
        mouseDrag(page, clearStart(page, up), up);
        page.settle();
        QVERIFY2(scroll->property("contentY").toDouble() > 100,
                 qPrintable(scroll->property("contentY").toString()));
        QVERIFY(!page.find("notice")->isVisible());
    }
};

ORR_UI_TEST_MAIN(HiddenModeTest)
#include "hidden_mode_test.moc"
