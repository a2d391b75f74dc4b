// The kit's bars driven the way the panels drive them: drawn at once at their width, gliding
// to a new width and colour where the window shows them, taking their widths from the core
// and keeping a row of segments together while they glide.

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

#include "animation_clock.h"
#include "page_kit_support.h"
#include "ui_harness.h"

using orr::kittest::child;
using orr::kittest::KitPage;
using orr::kittest::tallColumnQml;
using orr::uitest::PageUnderTest;

namespace {

// A bar made on its own, as a component makes it with these properties.
std::unique_ptr<QQuickItem> makeBar(PageUnderTest& page, const QByteArray& properties) {
    QQmlComponent component(page.engine.get());
    component.setData("import Orr.Page\nStatBar { " + properties + " }", QUrl());
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.create()));
    if (bar != nullptr) {
        bar->setParentItem(page.window->contentItem());
    }
    return bar;
}

const QByteArray tallBarsQml = tallColumnQml(100, R"(LabelledBar {
                        required property int index
                        objectName: "row" + index
                        label: "Row " + index
                        barColour: "teal"
                        barWidth: 50
                    })");

} // namespace

class PageKitBarsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void aRebuildKeepsARunningBarAnimationRunning() {
        KitPage kit;
        QVERIFY(kit.start());
        kit.clickBeside("tileHeader");
        kit.page.settle();
        auto* bar = child(kit.find("entry:a"), "critBar");
        QVERIFY(bar);
        QCOMPARE(bar->width(), 400.0); // 20000 / 50 x 10 / 10

        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider",
                                  Q_ARG(QString, "slider:dmgscale"),
                                  Q_ARG(double, 4.0)); // stop 4: scale 5, 20000 / 50 x 5 / 10 = 200
        // The rebuild sets the bar's new width: its glide starts at this animation time.
        kit.page.settle();
        QCOMPARE(bar->width(), 400.0);
        clock.pass(160);
        const double early = bar->width();
        QVERIFY2(early < 400 && early > 200, qPrintable(QString::number(early)));

        // A rebuild that changes something else while the bar glides leaves it where it is.
        kit.click("character.zhonglieOn");
        kit.page.settle();
        QVERIFY(kit.page.bridge->state().zhonglieOn);
        QCOMPARE(bar->width(), early);
        clock.pass(100);
        const double later = bar->width();
        QVERIFY2(later < early && later > 200, qPrintable(QString::number(later)));

        // Not restarted: it still glides a frame short of 500 ms after it began, and rests at 200
        // from then on (restarted, it would glide until 660 ms after it began).
        clock.pass(500 - 16 - 260);
        QVERIFY2(bar->width() > 200, qPrintable(QString::number(bar->width())));
        clock.pass(64);
        QCOMPARE(bar->width(), 200.0);
        QCOMPARE(child(kit.find("entry:a"), "expectationBar")->width(), 150.0);
        QCOMPARE(child(kit.find("entry:a"), "nonCritBar")->width(), 100.0);
    }

    void aBarIsDrawnAtOnceAtItsWidthAndNeverBelowZero() {
        KitPage kit;
        QVERIFY(kit.start());
        struct Case {
            const char* name;
            QByteArray width;
            double drawn;
        };
        const Case cases[] = {
            {"a new bar: at its width at once", "120.5", 120.5},
            {"a negative width: 0", "-30", 0},
            {"NaN: 0", "NaN", 0},
            {"0: 0", "0", 0},
        };
        for (const Case& c : cases) {
            auto bar = makeBar(kit.page, "barColor: \"red\"; barWidth: " + c.width);
            QVERIFY2(bar, c.name);
            QVERIFY2(bar->width() == c.drawn, c.name);
            QVERIFY2(bar->implicitWidth() == c.drawn, c.name);
            QVERIFY2(bar->height() == 20, c.name);
            QVERIFY2(bar->property("color").value<QColor>() == QColor("red"), c.name);
        }
    }

    void aBarGlidesToItsNewWidthAndColourAndRestsThere() {
        KitPage kit;
        QVERIFY(kit.start());
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        auto bar = makeBar(kit.page, "barColor: \"#000000\"; barWidth: 100");
        QVERIFY(bar);
        bar->setProperty("barWidth", 300.0);
        bar->setProperty("barColor", QColor("#ffffff"));
        // The box that holds it knows the width it comes to rest at; the bar still shows 100.
        QCOMPARE(bar->implicitWidth(), 300.0);
        QCOMPARE(bar->width(), 100.0);
        clock.pass(208);
        // Ease-in: at about 200 ms (0.4 of the glide) the curve is at about 0.22, far below half
        // way.
        const double early = bar->width();
        QVERIFY2(early > 100 && early < 200, qPrintable(QString::number(early)));
        const QColor grey = bar->property("color").value<QColor>();
        QVERIFY2(grey.red() > 0 && grey.red() < 128, qPrintable(grey.name()));
        // At rest from 500 ms on (the glide's first frame may start a frame late).
        clock.pass(340);
        QCOMPARE(bar->width(), 300.0);
        QCOMPARE(bar->property("color").value<QColor>(), QColor("#ffffff"));

        // To a negative width it glides to 0; NaN after that changes nothing.
        bar->setProperty("barWidth", -5.0);
        QCOMPARE(bar->implicitWidth(), 0.0);
        clock.pass(100);
        QVERIFY(bar->width() > 0);
        clock.pass(440);
        QCOMPARE(bar->width(), 0.0);
        bar->setProperty("barWidth", std::nan(""));
        clock.pass(50);
        QCOMPARE(bar->width(), 0.0);

        // A bar that goes while it glides leaves the others gliding.
        auto other = makeBar(kit.page, "barColor: \"red\"; barWidth: 10");
        bar->setProperty("barWidth", 50.0);
        other->setProperty("barWidth", 90.0);
        clock.pass(100);
        bar.reset();
        clock.pass(100);
        QVERIFY(other->width() > 10 && other->width() < 90);
        clock.pass(340);
        QCOMPARE(other->width(), 90.0);
    }

    void onlyTheAreasTheWindowShowsAreDrawnAndGlide() {
        KitPage kit;
        QVERIFY(kit.start(tallBarsQml.constData()));
        kit.page.settle();
        const auto row = [&](int i) { return kit.find(QString("row%1").arg(i)); };
        const auto drawn = [&](int i) {
            return row(i)->property("contentItem").value<QQuickItem*>()->isVisible();
        };
        QVERIFY(row(0) && row(39));
        const double rowHeight = row(0)->height();
        QVERIFY(rowHeight > 20);
        const int shown = static_cast<int>(std::ceil(300 / rowHeight)); // rows 0 .. shown-1
        QVERIFY(drawn(0) && drawn(shown - 1));
        QVERIFY(!drawn(shown) && !drawn(39));
        // A row that is not drawn keeps its place and size.
        QCOMPARE(row(39)->height(), rowHeight);
        QCOMPARE(row(39)->y(), 39 * rowHeight);
        QCOMPARE(kit.find("rows")->implicitHeight(), 40 * rowHeight);

        // A drawn bar glides to a new width; one that is not drawn is there at once.
        const auto bar = [&](int i) { return child(row(i), "labelledBar"); };
        {
            orr::uitest::AnimationClock clock;
            QVERIFY(clock.running());
            for (int i : {0, 39}) {
                row(i)->setProperty("barWidth", 250.0);
            }
            QCOMPARE(bar(39)->width(), 250.0);
            clock.pass(100);
            QVERIFY(bar(0)->width() > 50 && bar(0)->width() < 250);
            clock.pass(440);
            QCOMPARE(bar(0)->width(), 250.0);
        }

        // Scrolled to the end: the last rows are drawn, the first are not.
        auto* scroll = kit.find("scroll");
        scroll->setProperty("contentY", 40 * rowHeight - 300);
        kit.page.settle();
        QVERIFY(drawn(39) && drawn(40 - shown));
        QVERIFY(!drawn(0) && !drawn(39 - shown));

        // What the window shows counts too: a window 150 high shows 50 pixels of the column.
        scroll->setProperty("contentY", 0.0);
        kit.page.window->resize(400, 150);
        kit.page.settle();
        QVERIFY(drawn(0));
        QVERIFY(!drawn(static_cast<int>(std::ceil(50 / rowHeight))));
        kit.page.window->resize(400, 600);
        kit.page.settle();
        QVERIFY(drawn(shown - 1));
        kit.page.shoot("kit-tall-column");
    }

    void barsTakeTheirWidthsFromTheCore() {
        KitPage kit;
        QVERIFY(kit.start());
        // 2000 / 7 x 10 / 10 = 285.714..., 15000 / 75 = 200, 10000 / 50 = 200
        QCOMPARE(child(kit.find("atkSegment"), "segmentBar")->width(), 2000.0 / 7);
        QCOMPARE(child(kit.find("hpSegment"), "segmentBar")->width(), 200.0);
        QCOMPARE(child(kit.find("shieldBar"), "labelledBar")->width(), 200.0);
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider",
                                  Q_ARG(QString, "slider:statscale"), Q_ARG(double, 0.0));
        kit.page.settle();
        QTRY_COMPARE(child(kit.find("hpSegment"), "segmentBar")->width(), 20.0);
        QCOMPARE(child(kit.find("shieldBar"), "labelledBar")->width(), 200.0);
    }

    void aRowOfSegmentsMovesAlongAtEachStepOfAGlide() {
        KitPage kit;
        QVERIFY(kit.start());
        QQuickItem* atk = kit.find("atkSegment");
        QQuickItem* hp = kit.find("hpSegment");
        QVERIFY(atk && hp);
        // Right after each step, before any frame is laid out, the segment beside the gliding one
        // already stands at its end.
        int steps = 0;
        int behind = 0;
        QObject::connect(child(atk, "segmentBar"), &QQuickItem::widthChanged, atk, [&] {
            QTimer::singleShot(0, atk, [&] {
                ++steps;
                if (hp->x() != atk->width()) {
                    ++behind;
                }
            });
        });
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider",
                                  Q_ARG(QString, "slider:statscale"), Q_ARG(double, 0.0));
        kit.page.settle();
        // 500 ms of animation time in frames of 16 ms: about 30 steps, each looked at before the
        // next.
        clock.pass(540);
        QCOMPARE(child(atk, "segmentBar")->width(), 2000.0 / 70);
        QVERIFY2(steps > 20, qPrintable(QString::number(steps)));
        QCOMPARE(behind, 0);
        QCOMPARE(hp->x(), atk->width());
    }
};

ORR_UI_TEST_MAIN(PageKitBarsTest)
#include "page_kit_bars_test.moc"
