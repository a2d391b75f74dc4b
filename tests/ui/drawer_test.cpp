// The drawer's list reaches its last entry: at window heights where the list is taller than the
// window, the player turns the mouse wheel over it until "Official Website" stands in view and
// taps it, and the page asks for the web page.

#include <QTest>

#include "ui_harness.h"

using orr::uitest::PageUnderTest;

class DrawerTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void theWheelBringsTheLastEntryIntoViewToBeTapped_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("600") << 600;
        QTest::newRow("800") << 800;
    }

    void theWheelBringsTheLastEntryIntoViewToBeTapped() {
        QFETCH(int, height);
        PageUnderTest page;
        QVERIFY(page.start(1280, height));
        auto* drawer = page.window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        page.click(page.find("drawerButton"));
        QTRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        auto* list = page.find("drawerList");
        auto* website = page.find("websiteEntry");
        QVERIFY(list && website);
        // The list is taller than the window: the entry starts out of view.
        const QRectF window(0, 0, page.window->width(), page.window->height());
        QVERIFY(!window.contains(page.sceneRect(website)));

        // A notch at a time, each scroll run out, until the entry stands whole in the list's
        // view; a notch that moves the list no more fails.
        const QPointF over = page.sceneRect(list).center();
        while (!page.sceneRect(list).contains(page.sceneRect(website))) {
            const double at = list->property("contentY").toDouble();
            orr::uitest::wheel(*page.window, over, QPoint(0, -120));
            const bool moved = QTest::qWaitFor([&] {
                return !list->property("moving").toBool() &&
                       list->property("contentY").toDouble() != at;
            });
            QVERIFY2(moved, qPrintable(QString("the list stops at %1 of %2, %3 high")
                                           .arg(at)
                                           .arg(list->property("contentHeight").toDouble())
                                           .arg(list->height())));
        }
        QVERIFY(window.contains(page.sceneRect(website)));
        page.shoot(QString("drawer-end-%1").arg(height));

        page.click(website);
        QCOMPARE(page.services.openedUrls, QStringList{"https://example.org/orrcalc"});
        // The drawer stays open over the page.
        QCOMPARE(drawer->property("position").toDouble(), 1.0);
    }
};

ORR_UI_TEST_MAIN(DrawerTest)
#include "drawer_test.moc"
