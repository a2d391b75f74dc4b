// A line that scrolls sideways (a damage line, whose critical figure lies past the card's edge at
// 1280, and a row of legend items) moves across under Shift and the wheel, as a desktop's
// scrolling areas do, while its column and the page stay where they are; at its end the notch
// moves nothing. A horizontal wheel moves it too; the plain wheel over it moves its column
// instead. A touchpad's scroll in phases moves the line when the fingers go across and the
// column when they go down.
//
// One page at 1280 x 800 in English with Ganyu serves every case; each case starts with every
// area at its start. Each notch's scrolling runs on the test's clock to its end.

#include <QQuickItem>
#include <QTest>

#include "animation_clock.h"
#include "scrolling_support.h"
#include "ui_harness.h"

using orr::uitest::AnimationClock;
using orr::uitest::PageUnderTest;

namespace {

// Where the pointer rests: over a damage line's non-critical figure, or over a legend item of
// a row of them.
enum class Place { damageLine, legendRow };

QString className(const QQuickItem* item) {
    return QString::fromLatin1(item->metaObject()->className());
}

// Which area a case expects to move: the line under the pointer, or its column.
enum class Moves { line, column };

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Moves)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class WheelSidewaysTest : public orr::uitest::UiTest {
    Q_OBJECT

    std::unique_ptr<PageUnderTest> page;

    // What a case looks at: the line, the column and the page (each a scrolling area), the item
    // the pointer rests over, and the item at the line's far end.
    struct Scene {
        QQuickItem* line = nullptr;
        QQuickItem* column = nullptr;
        QQuickItem* pageArea = nullptr;
        QQuickItem* over = nullptr;
        QQuickItem* farEnd = nullptr;

        QList<QQuickItem*> areas() const { return {line, column, pageArea}; }
        double across() const { return line->property("contentX").toDouble(); }
        double down() const { return column->property("contentY").toDouble(); }
        double pageDown() const { return pageArea->property("contentY").toDouble(); }
        double lineRoom() const {
            return line->property("contentWidth").toDouble() - line->width();
        }
    };

    static QQuickItem* columnAreaOf(QQuickItem* column) {
        return orr::uitest::findItem(column, [column](const QQuickItem* item) {
            return item != column && item->inherits("QQuickFlickable");
        });
    }

    // The first line of the column that scrolls sideways (wider than the column) and holds
    // what `isPart` says.
    static QQuickItem* wideLine(QQuickItem* column, bool (*isPart)(const QQuickItem*)) {
        const auto lines = orr::uitest::findItems(column, [](const QQuickItem* item) {
            return className(item).startsWith("HorizontalScroller") ||
                   className(item).startsWith("DamageEntry");
        });
        for (QQuickItem* line : lines) {
            if (line->property("interactive").toBool() &&
                orr::uitest::findItem(line, isPart) != nullptr) {
                return line;
            }
        }
        return nullptr;
    }

    // The page once, then every area back at its start for the case.
    Scene sceneFor(Place place) {
        if (!startGanyuPageOnce(page)) {
            return {};
        }
        Scene scene;
        scene.pageArea = page->find("pageScroll");
        if (place == Place::damageLine) {
            QQuickItem* column = page->find("damageColumn");
            scene.column = columnAreaOf(column);
            scene.line = wideLine(
                column, [](const QQuickItem* item) { return item->objectName() == "critText"; });
            scene.over = orr::uitest::findItem(scene.line, "nonCritText");
            scene.farEnd = orr::uitest::findItem(scene.line, "critText");
        } else {
            QQuickItem* column = page->find("statsColumn");
            scene.column = columnAreaOf(column);
            scene.line = wideLine(column, [](const QQuickItem* item) {
                return className(item).startsWith("LegendItem");
            });
            const auto legend = orr::uitest::findItems(scene.line, [](const QQuickItem* item) {
                return className(item).startsWith("LegendItem");
            });
            scene.over = legend.isEmpty() ? nullptr : legend.front();
            scene.farEnd = legend.isEmpty() ? nullptr : legend.back();
        }
        if (scene.line == nullptr || scene.over == nullptr) {
            return {};
        }
        for (QQuickItem* area : scene.areas()) {
            area->setProperty("contentX", 0.0);
            area->setProperty("contentY", 0.0);
        }
        page->settle();
        return scene;
    }

    // Whether `item` is drawn whole inside the line's own box (the part of its content shown).
    bool shownWhole(const Scene& scene, const QQuickItem* item) const {
        const QRectF box = page->sceneRect(scene.line).adjusted(-0.5, -0.5, 0.5, 0.5);
        return box.contains(page->sceneRect(item));
    }

private slots:
    void aTurnMovesTheLineOrItsColumn_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Moves>("moves");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("Shift and the wheel over a damage line")
            << Place::damageLine << QPoint(0, -120) << shift << Moves::line;
        QTest::newRow("Shift and the wheel over a legend row")
            << Place::legendRow << QPoint(0, -120) << shift << Moves::line;
        QTest::newRow("a horizontal wheel over a damage line")
            << Place::damageLine << QPoint(-120, 0) << none << Moves::line;
        QTest::newRow("a horizontal wheel over a legend row")
            << Place::legendRow << QPoint(-120, 0) << none << Moves::line;
        QTest::newRow("the wheel over a damage line")
            << Place::damageLine << QPoint(0, -120) << none << Moves::column;
        QTest::newRow("the wheel over a legend row")
            << Place::legendRow << QPoint(0, -120) << none << Moves::column;
    }

    // Notch after notch: the line moves across until its far end is drawn and it stands at its
    // end, its column and the page never moving; a further notch moves nothing, and a notch the
    // other way brings it back. Or the column moves down and the line stays.
    void aTurnMovesTheLineOrItsColumn() {
        QFETCH(Place, place);
        QFETCH(QPoint, turn);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Moves, moves);
        const Scene scene = sceneFor(place);
        QVERIFY(scene.line);
        QVERIFY2(scene.lineRoom() > 1, "the line is no wider than its column");
        AnimationClock clock;
        QVERIFY(clock.running());
        const QPointF at = page->sceneRect(scene.over).center();
        const auto notch = [&](QPoint angle) {
            orr::uitest::wheel(*page->window, at, angle, modifiers);
            return orr::uitest::runUntilAtRest(clock, scene.areas());
        };

        if (moves == Moves::column) {
            QVERIFY(notch(turn));
            QCOMPARE_GT(scene.down(), 0.0);
            QCOMPARE(scene.across(), 0.0);
            return;
        }
        QVERIFY(!shownWhole(scene, scene.farEnd));
        for (int n = 1; scene.across() < scene.lineRoom() - 1; ++n) {
            QVERIFY2(n <= 20, "the line does not reach its end");
            const double before = scene.across();
            QVERIFY(notch(turn));
            QCOMPARE_GT(scene.across(), before);
            QCOMPARE(scene.down(), 0.0);
            QCOMPARE(scene.pageDown(), 0.0);
        }
        page->settle();
        QVERIFY(shownWhole(scene, scene.farEnd));

        const QList<QPointF> atEnd = orr::uitest::positionsOf(scene.areas());
        QVERIFY(notch(turn));
        QCOMPARE(orr::uitest::positionsOf(scene.areas()), atEnd);

        QVERIFY(notch(-turn));
        QCOMPARE_LT(scene.across(), atEnd.front().x());
        QCOMPARE(scene.down(), 0.0);
        QCOMPARE(scene.pageDown(), 0.0);
    }

    void fingersOnATouchpadMoveTheLineOrItsColumn_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<Moves>("moves");
        QTest::newRow("across a damage line") << Place::damageLine << QPoint(-12, 2) << Moves::line;
        QTest::newRow("across a legend row") << Place::legendRow << QPoint(-12, -2) << Moves::line;
        QTest::newRow("down over a damage line")
            << Place::damageLine << QPoint(2, -12) << Moves::column;
        QTest::newRow("down over a legend row")
            << Place::legendRow << QPoint(-2, -12) << Moves::column;
    }

    // A scroll of eight steps in its phases, the fingers mostly across or mostly down (a little
    // of the other axis in each step, as fingers move): the line moves across and its column
    // stays, or the column moves down and the line stays.
    void fingersOnATouchpadMoveTheLineOrItsColumn() {
        QFETCH(Place, place);
        QFETCH(QPoint, step);
        QFETCH(Moves, moves);
        const Scene scene = sceneFor(place);
        QVERIFY(scene.line);
        AnimationClock clock;
        QVERIFY(clock.running());
        const QPointF at = page->sceneRect(scene.over).center();
        orr::uitest::touchpadScroll(*page->window, at, QPoint(), Qt::ScrollBegin);
        for (int i = 0; i < 8; ++i) {
            orr::uitest::touchpadScroll(*page->window, at, step, Qt::ScrollUpdate);
            clock.pass(16);
        }
        orr::uitest::touchpadScroll(*page->window, at, QPoint(), Qt::ScrollEnd);
        QVERIFY(orr::uitest::runUntilAtRest(clock, scene.areas()));
        if (moves == Moves::line) {
            QCOMPARE_GT(scene.across(), 0.0);
            QCOMPARE(scene.down(), 0.0);
        } else {
            QCOMPARE_GT(scene.down(), 0.0);
            QCOMPARE(scene.across(), 0.0);
        }
        QCOMPARE(scene.pageDown(), 0.0);
    }

    void cleanupTestCase() { page.reset(); }
};

ORR_UI_TEST_MAIN(WheelSidewaysTest)
#include "wheel_sideways_test.moc"
