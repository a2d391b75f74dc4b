#include <QPointingDevice>
#include <QQuickItem>
#include <QTest>

#include <vector>

#include "page/layout/hidden_mode_strokes.h"
#include "ui_harness.h"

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
std::vector<QPoint> strokeMovesOf(size_t first, size_t last) {
    std::vector<QPoint> moves;
    for (size_t s = first; s < last; ++s) {
        for (int i = 0; i < strokeMoves; ++i) {
            moves.push_back(step(orr::hiddenModeStrokes[s]));
        }
    }
    return moves;
}

// Where the drags begin: inside the character column, far enough from its edges for the three
// strokes (none goes further than 130 px from here in any direction).
QPoint dragStart(const PageUnderTest& page) {
    const QRectF column = page.sceneRect(page.find("characterColumn"));
    return (column.center() - QPointF(0, 100)).toPoint();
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
        PageUnderTest page;
        QVERIFY(page.start());
        QPointingDevice* screen = QTest::createTouchDevice();
        QPoint at = dragStart(page);
        noRebuildPending(page);
        QTest::touchEvent(page.window.get(), screen).press(0, at);
        for (const QPoint& move : strokeMovesOf(0, orr::hiddenModeStrokes.size())) {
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
        const QPoint resting = dragStart(page) + QPoint(-60, 0);
        at = dragStart(page);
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
        mouseDrag(page, dragStart(page), strokeMovesOf(split, orr::hiddenModeStrokes.size()));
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
        mouseDrag(page, dragStart(page) + QPoint(0, 200), std::vector<QPoint>(20, QPoint(0, -10)));
        page.settle();
        QVERIFY2(scroll->property("contentY").toDouble() > 100,
                 qPrintable(scroll->property("contentY").toString()));
        QVERIFY(!page.find("notice")->isVisible());
    }
};

ORR_UI_TEST_MAIN(HiddenModeTest)
#include "hidden_mode_test.moc"
