// The kit's areas: an area follows the box it is given, an entry off screen takes its figures
// when it comes into view, and an entry scrolls while it is wider than its column.

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "page_kit_support.h"
#include "ui_harness.h"

using orr::kittest::child;
using orr::kittest::drag;
using orr::kittest::editors;
using orr::kittest::headingQml;
using orr::kittest::KitPage;
using orr::kittest::tallColumnQml;

namespace {

// The scrollbar a scrolling area has made, or null.
QQuickItem* scrollBarOf(QQuickItem* area) {
    for (QQuickItem* item : area->childItems()) {
        if (item->inherits("QQuickScrollBar")) {
            return item;
        }
    }
    return nullptr;
}

// Every entry's non-critical value is the window's `figure`.
const QByteArray tallEntriesQml = tallColumnQml(0, R"(DamageEntry {
                        required property int index
                        objectName: "entry" + index
                        title: "Entry " + index
                        nonCritLabel: "a:"
                        nonCritText: figure
                        expectedLabel: "b:"
                        expectedText: "200"
                        critLabel: "c:"
                        critText: "300"
                        titleColour: "black"
                        nonCritColour: "grey"
                        expectedColour: "teal"
                        critColour: "navy"
                        nonCritWidth: Number(figure) / 10
                        expectedWidth: 20
                        critWidth: 30
                    })");

} // namespace

class PageKitAreasTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void anAreaFollowsTheBoxItIsGivenAndOutlivesIt() {
        KitPage kit;
        QVERIFY(kit.start(R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    width: 400
    height: 300
    visible: true
    Item { objectName: "inView"; y: 10; width: 50; height: 50 }
    Item { objectName: "below"; y: 1000; width: 50; height: 50 }
    Rectangle { id: content; objectName: "content"; width: 10; height: 10 }
    ShownInWindow { objectName: "culling"; content: content }
}
)"));
        QObject* culling = kit.page.window->findChild<QObject*>("culling");
        QQuickItem* content = kit.find("content");
        QVERIFY(culling && content);
        const auto boxIs = [&](QQuickItem* box) {
            culling->setProperty("box", QVariant::fromValue(box));
            kit.page.settle();
        };
        boxIs(kit.find("below"));
        QVERIFY(!content->isVisible());
        boxIs(kit.find("inView"));
        QVERIFY(content->isVisible());
        boxIs(kit.find("below"));
        QVERIFY(!content->isVisible());
        // The box goes: the area has none, lies in no window and hides nothing; the frames after
        // it go on, and a new box takes it back into the window's pass.
        delete kit.find("below");
        kit.page.window->contentItem()->update();
        kit.page.settle();
        QVERIFY(culling->property("box").value<QQuickItem*>() == nullptr);
        QVERIFY(content->isVisible());
        auto* below = new QQuickItem(kit.page.window->contentItem());
        below->setY(1000);
        below->setSize({50, 50});
        boxIs(below);
        QVERIFY(!content->isVisible());
        boxIs(kit.find("inView"));
        QVERIFY(content->isVisible());
    }

    void anEntryOffScreenTakesItsFiguresWhenItComesIntoView() {
        KitPage kit;
        QVERIFY(kit.start(tallEntriesQml.constData()));
        kit.page.settle();
        const auto text = [&](int i, const char* name) {
            return child(kit.find(QString("entry%1").arg(i)), name);
        };
        QVERIFY(text(0, "nonCritText") && text(39, "nonCritText"));
        kit.page.window->setProperty("figure", "123456789");
        // On screen at once; off screen it lays out nothing until it is shown.
        QCOMPARE(text(0, "nonCritText")->property("text").toString(), QString("123456789"));
        kit.page.settle();
        QCOMPARE(text(39, "nonCritText")->property("text").toString(), QString("100"));

        // Scrolled into view: the first frame that draws it draws its figure laid out.
        auto* scroll = kit.find("scroll");
        QSignalSpy drawn(kit.page.window.get(), &QQuickWindow::afterRendering);
        scroll->setProperty("contentY", kit.find("entry39")->y() - 100);
        QVERIFY(drawn.wait(1000));
        QQuickItem* figure = text(39, "nonCritText");
        QQuickItem* next = text(39, "expectedText");
        QCOMPARE(figure->property("text").toString(), QString("123456789"));
        QVERIFY2(next->x() >= figure->x() + figure->implicitWidth(),
                 qPrintable(QString("%1 < %2 + %3")
                                .arg(next->x())
                                .arg(figure->x())
                                .arg(figure->implicitWidth())));
        // Its very wide bar gave it a scrollbar: the entries below it moved down in that frame.
        QQuickItem* above = kit.find("entry38");
        QQuickItem* shown = kit.find("entry39");
        QVERIFY(scrollBarOf(shown) != nullptr);
        QCOMPARE(shown->y(), above->y() + above->height());
        // Its bar takes the new width and comes to rest there.
        QTRY_COMPARE_WITH_TIMEOUT(text(39, "nonCritBar")->width(), 12345678.9, 1000);
        kit.page.shoot("kit-tall-entries");

        // The first entry, scrolled out of view with its scrollbar, draws neither and keeps the
        // scrollbar's room; scrolled back, it draws both again.
        QQuickItem* first = kit.find("entry0");
        QQuickItem* firstBar = scrollBarOf(first);
        QVERIFY(firstBar != nullptr);
        const double firstHeight = first->height();
        QVERIFY(firstHeight > first->property("contentHeight").toDouble());
        QVERIFY(!firstBar->isVisible());
        QCOMPARE(kit.find("entry1")->y(), firstHeight);
        scroll->setProperty("contentY", 0.0);
        kit.page.settle();
        QVERIFY(firstBar->isVisible());
        QCOMPARE(first->height(), firstHeight);
    }

    void anEntryScrollsAndShowsItsScrollbarOnlyWhileWiderThanItsColumn() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* headline = kit.find("headline");
        QVERIFY(headline);
        const double contentHeight = headline->property("contentHeight").toDouble();
        QVERIFY(!headline->property("interactive").toBool());
        QCOMPARE(scrollBarOf(headline), nullptr); // never needed yet: never made
        QCOMPARE(headline->height(), contentHeight);

        kit.page.window->resize(250, 600);
        kit.page.settle();
        QVERIFY(headline->property("contentWidth").toDouble() > headline->width());
        auto* bar = scrollBarOf(headline);
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QVERIFY(headline->property("interactive").toBool());
        QCOMPARE(headline->height(), contentHeight + bar->height());

        // A drag across a text selects it and does not scroll.
        auto* crit = child(headline, "critText");
        const QRectF title = kit.page.sceneRect(child(headline, "damageTitle"));
        const QPoint onTitle(int(title.left()) + 2, int(title.center().y()));
        drag(kit.page.window.get(), onTitle, onTitle + QPoint(60, 0));
        QCOMPARE(headline->property("contentX").toDouble(), 0.0);
        QCOMPARE(editors(kit.page), 1);
        // A drag beside the texts, over the bars, scrolls.
        const QRectF bars = kit.page.sceneRect(child(headline, "critBar"));
        const QPoint onBars(int(bars.left()) + 200, int(bars.center().y()));
        drag(kit.page.window.get(), onBars, onBars - QPoint(120, 0));
        QTRY_VERIFY(headline->property("contentX").toDouble() > 0);
        QVERIFY(crit->property("editor").value<QQuickItem*>() == nullptr);
        kit.page.shoot("kit-entry-scrolled");

        kit.page.window->resize(900, 600);
        kit.page.settle();
        QVERIFY(!bar->isVisible());
        QVERIFY(!headline->property("interactive").toBool());
        QCOMPARE(headline->height(), contentHeight);
    }
};

ORR_UI_TEST_MAIN(PageKitAreasTest)
#include "page_kit_areas_test.moc"
