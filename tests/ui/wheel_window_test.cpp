// The wheel as a window on the desktop sends it, beyond one tidy notch at a time: several notches
// in one millisecond (a wheel spun fast, a remote desktop) stay with the column under the pointer
// while it can move, and never move the page; while a drop-down's list stands open, the wheel
// outside it moves nothing, so the list stays beside its box; and a touchpad's scroll ends in
// every area it began over wherever the pointer has gone (the app bar, the floating button).
//
// One page at 1280 x 800 in English with Ganyu serves every case; each case starts with every
// area at its start and no list open. Each notch's scrolling runs on the test's clock to its end.

#include <QQuickItem>
#include <QTest>

#include <memory>

#include "animation_clock.h"
#include "scrolling_support.h"
#include "ui_harness.h"

using orr::uitest::AnimationClock;
using orr::uitest::PageUnderTest;

namespace {

// How the player turns: the wheel a notch towards them, Shift and the wheel (across), or two
// fingers moving down on a touchpad in eight steps.
enum class Turn { wheel, shiftWheel, fingers };

QQuickItem* columnAreaOf(QQuickItem* column) {
    return orr::uitest::findItem(column, [column](const QQuickItem* item) {
        return item != column && item->inherits("QQuickFlickable");
    });
}

// The name of the area or of the nearest item around it that has one (a column's area has none).
QString nameOf(const QQuickItem* area) {
    for (const QQuickItem* at = area; at != nullptr; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            return at->objectName();
        }
    }
    return {};
}

double down(const QQuickItem* area) {
    return area->property("contentY").toDouble();
}

} // namespace

Q_DECLARE_METATYPE(Turn)

class WheelWindowTest : public orr::uitest::UiTest {
    Q_OBJECT

    std::unique_ptr<PageUnderTest> page;

    // The box of the "Enemytype" drop-down of the stats column, and its list.
    QQuickItem* enemyTypeBox() const {
        return orr::uitest::findItem(page->find("enemyResistancePanel/enemytype"), "dropDown");
    }
    static QObject* listOf(const QQuickItem* box) {
        return box != nullptr ? box->property("popup").value<QObject*>() : nullptr;
    }

    // The page once, then every scrolling area of the body back at its start. The areas, the
    // page's own first.
    QList<QQuickItem*> freshPage() {
        if (!startGanyuPageOnce(page)) {
            return {};
        }
        const QObject* list = listOf(enemyTypeBox());
        if (list != nullptr && list->property("visible").toBool()) {
            QTest::keyClick(page->window.get(), Qt::Key_Escape);
            if (!QTest::qWaitFor([list] { return !list->property("visible").toBool(); })) {
                return {};
            }
        }
        QQuickItem* pageArea = page->find("pageScroll");
        QList<QQuickItem*> areas{pageArea};
        areas.append(orr::uitest::findItems(
            pageArea, [](const QQuickItem* item) { return item->inherits("QQuickFlickable"); }));
        for (QQuickItem* area : areas) {
            QMetaObject::invokeMethod(area, "cancelFlick");
            area->setProperty("contentX", 0.0);
            area->setProperty("contentY", 0.0);
        }
        page->settle();
        return areas;
    }

    // The middle of the part of the column the window shows.
    QPointF middleOf(const QString& column) const {
        const QRectF shown = page->sceneRect(page->find(column))
                                 .intersected(page->sceneRect(page->find("pageScroll")));
        return shown.center();
    }

    // Turns as the player does over `at`.
    void turn(AnimationClock& clock, Turn how, QPointF at) {
        QQuickWindow& window = *page->window;
        if (how == Turn::fingers) {
            orr::uitest::touchpadScroll(window, at, QPoint(), Qt::ScrollBegin);
            for (int i = 0; i < 8; ++i) {
                orr::uitest::touchpadScroll(window, at, QPoint(0, -12), Qt::ScrollUpdate);
                clock.pass(16);
            }
            orr::uitest::touchpadScroll(window, at, QPoint(), Qt::ScrollEnd);
            return;
        }
        const Qt::KeyboardModifiers modifiers =
            how == Turn::shiftWheel ? Qt::ShiftModifier : Qt::NoModifier;
        orr::uitest::wheel(window, at, QPoint(0, -120), modifiers);
    }

private slots:
    void aBurstOfNotchesStaysWithTheColumn_data() {
        QTest::addColumn<QString>("column");
        QTest::newRow("over the equipment column") << "equipmentColumn";
        QTest::newRow("over the stats column") << "statsColumn";
        QTest::newRow("over the damage column") << "damageColumn";
    }

    // Six notches in one millisecond over a column with far to go: every one moves the column
    // (further than one notch alone does), and the page stays where it is. A scrolling area of
    // Qt's takes its speed from the time between notches and drops one that comes with none.
    void aBurstOfNotchesStaysWithTheColumn() {
        QFETCH(QString, column);
        const QList<QQuickItem*> areas = freshPage();
        QVERIFY(!areas.isEmpty());
        QQuickItem* pageArea = areas.front();
        QQuickItem* area = columnAreaOf(page->find(column));
        QVERIFY(area != nullptr);
        AnimationClock clock;
        QVERIFY(clock.running());
        const QPointF at = middleOf(column);

        orr::uitest::wheel(*page->window, at, QPoint(0, -120));
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));
        const double oneNotch = down(area);
        QCOMPARE_GT(oneNotch, 0.0);
        QCOMPARE(down(pageArea), 0.0);
        const double room = area->property("contentHeight").toDouble() - area->height();
        QVERIFY2(room > oneNotch + 1, "the column has no room beyond one notch");

        freshPage();
        orr::uitest::wheel(*page->window, at, QPoint(0, -120));
        for (int notch = 2; notch <= 6; ++notch) {
            orr::uitest::wheel(*page->window, at, QPoint(0, -120), Qt::NoModifier, 0);
        }
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));
        QCOMPARE(down(pageArea), 0.0);
        QCOMPARE_GT(down(area), oneNotch);
        page->shoot("wheel_burst_" + column);
    }

    void theWheelOutsideAnOpenListMovesNothing_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<Turn>("how");
        QTest::newRow("the wheel over the list's own column") << "statsColumn" << Turn::wheel;
        QTest::newRow("the wheel over the damage column") << "damageColumn" << Turn::wheel;
        QTest::newRow("the wheel over the character column") << "characterColumn" << Turn::wheel;
        QTest::newRow("Shift and the wheel over a damage line")
            << "damageColumn" << Turn::shiftWheel;
        QTest::newRow("two fingers over the list's own column") << "statsColumn" << Turn::fingers;
        QTest::newRow("two fingers over the damage column") << "damageColumn" << Turn::fingers;
    }

    // The "Enemytype" drop-down of the stats column opened, the player turns outside its list:
    // nothing moves, and the list stands open where it stood, beside its box. Once the list is
    // closed, the same turn moves the page or a column.
    void theWheelOutsideAnOpenListMovesNothing() {
        QFETCH(QString, column);
        QFETCH(Turn, how);
        const QList<QQuickItem*> areas = freshPage();
        QVERIFY(!areas.isEmpty());
        QQuickItem* box = enemyTypeBox();
        QObject* list = listOf(box);
        QVERIFY(list != nullptr);
        QQuickItem* listItem = orr::uitest::contentOf(list);
        QVERIFY(page->openThrough("enemyResistancePanel/enemytype", list));
        AnimationClock clock;
        QVERIFY(clock.running());
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));

        // Over the middle of the column's height, its left part for the list's own column (the
        // list lies over the rest), or for Shift over the damage line beside the list.
        QPointF at = middleOf(column);
        if (column == "statsColumn") {
            at.setX(page->sceneRect(page->find(column)).left() + 20);
        }
        if (how == Turn::shiftWheel) {
            at = page->centre(orr::uitest::findItem(page->find(column), "nonCritText"));
        }
        QVERIFY2(!page->sceneRect(listItem).contains(at), "the pointer lies over the list");
        const QList<QPointF> before = orr::uitest::positionsOf(areas);
        const QRectF boxAt = page->sceneRect(box);
        const QRectF listAt = page->sceneRect(listItem);

        turn(clock, how, at);
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));
        QCOMPARE(orr::uitest::positionsOf(areas), before);
        QVERIFY(list->property("opened").toBool());
        QCOMPARE(page->sceneRect(box), boxAt);
        QCOMPARE(page->sceneRect(listItem), listAt);
        if (how == Turn::wheel && column == "statsColumn") {
            page->shoot("wheel_beside_open_list");
        }

        QTest::keyClick(page->window.get(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] {
            clock.pass(16);
            return !list->property("visible").toBool();
        }));
        turn(clock, how, at);
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));
        QVERIFY2(orr::uitest::positionsOf(areas) != before, "the turn moves nothing anyway");
    }

    void aTouchpadScrollEndsWhereverThePointerGoes_data() {
        QTest::addColumn<QString>("endsOver");
        QTest::newRow("over the app bar") << "appBar";
        QTest::newRow("over the analysis button") << "analysisButton";
        QTest::newRow("over another column") << "damageColumn";
        QTest::newRow("over the column it began over") << "statsColumn";
    }

    // Two fingers move down over the stats column, and the pointer lies elsewhere when they
    // leave the touchpad: the column has moved and comes to rest, no longer dragged, and so does
    // every other area.
    void aTouchpadScrollEndsWhereverThePointerGoes() {
        QFETCH(QString, endsOver);
        const QList<QQuickItem*> areas = freshPage();
        QVERIFY(!areas.isEmpty());
        QQuickItem* area = columnAreaOf(page->find("statsColumn"));
        QVERIFY(area != nullptr);
        AnimationClock clock;
        QVERIFY(clock.running());
        const QPointF at = middleOf("statsColumn");
        QQuickItem* over = page->find(endsOver);
        QVERIFY(over != nullptr);
        const QPointF end = endsOver.endsWith("Column") ? middleOf(endsOver) : page->centre(over);

        orr::uitest::touchpadScroll(*page->window, at, QPoint(), Qt::ScrollBegin);
        for (int i = 0; i < 8; ++i) {
            orr::uitest::touchpadScroll(*page->window, at, QPoint(0, -12), Qt::ScrollUpdate);
            clock.pass(16);
        }
        QVERIFY(area->property("dragging").toBool());
        orr::uitest::touchpadScroll(*page->window, end, QPoint(), Qt::ScrollEnd);
        clock.pass(16);
        for (const QQuickItem* a : areas) {
            QVERIFY2(!a->property("dragging").toBool(),
                     qPrintable("the area of " + nameOf(a) + " still counts itself dragged"));
        }
        QVERIFY(orr::uitest::runUntilAtRest(clock, areas));
        QCOMPARE_GT(down(area), 0.0);
    }

    void cleanupTestCase() { page.reset(); }
};

ORR_UI_TEST_MAIN(WheelWindowTest)
#include "wheel_window_test.moc"
