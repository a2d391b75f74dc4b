// What the player sees holds still when something above it grows or shrinks, as a browser keeps
// it: a scrolling area (a column of the page, or the page where it scrolls as a whole) scrolls
// by as much as the content above its view moved, and the control the player just acted on stays
// where it is in the window, so that the next click lands where the player aimed. A change below
// moves nothing; an area at its start with nothing acted on in it grows downwards.

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "animation_clock.h"
#include "buffs_tile.h"
#include "mouse_clock.h"
#include "ui_harness.h"

using orr::uitest::findItem;
using orr::uitest::findItems;
using orr::uitest::PageUnderTest;

namespace {

// An area 300 high over twenty rows 50 high ("row0" to "row19"), each taking presses as a
// control does, that holds what it shows.
const char* const rowsQml = R"(
import QtQuick
import Orr.Page

Window {
    width: 400
    height: 400
    visible: true
    color: "white"

    Flickable {
        objectName: "area"
        width: 400
        height: 300
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollAnchor {}

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: 20
                Rectangle {
                    required property int index
                    objectName: "row" + index
                    width: 400
                    height: 50
                    color: index % 2 ? "lightgrey" : "white"
                    MouseArea {
                        anchors.fill: parent
                    }
                }
            }
        }
    }
}
)";

// The scrolling area inside a cell of the page ("statsColumn", ...).
QQuickItem* areaOf(QQuickItem* cell) {
    return findItem(cell, [](const QQuickItem* item) { return item->inherits("QQuickFlickable"); });
}

double contentY(const QQuickItem* area) {
    return area->property("contentY").toDouble();
}

// How far the area scrolls: from 0 to its end.
double endOf(const QQuickItem* area) {
    return std::max(0.0, area->property("contentHeight").toDouble() - area->height());
}

// Scrolls the area so that the point `at` of `item` (0 its top, 0.5 its middle) stands at `place`
// of the area's height, as far as the area scrolls.
void scrollTo(QQuickItem* area, const QQuickItem* item, double at, double place) {
    auto* content = area->property("contentItem").value<QQuickItem*>();
    const QRectF inContent =
        item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const double wanted = inContent.top() + at * inContent.height() - place * area->height();
    area->setProperty("contentY", std::clamp(wanted, 0.0, endOf(area)));
}

// The top of an item in the window.
double topOf(const PageUnderTest& page, const QQuickItem* item) {
    return page.sceneRect(item).top();
}

// Settles the page and brings every glide to its end.
bool rest(PageUnderTest& page) {
    return page.settle() && orr::uitest::waitForRest(*page.window);
}

// A player's click at the centre of what the window shows of `item`, well after the last one (no
// double click), then the pointer moved off the page's columns to the app bar, where it shows no
// tooltip over the next control.
void clickOn(PageUnderTest& page, const QQuickItem* item) {
    orr::uitest::pastDoubleClick();
    orr::uitest::click(page.window.get(), page.centre(item), 1);
    orr::uitest::moveTo(page.window.get(), QPoint(page.window->width() / 2, 28), 1);
}

bool isChip(const QQuickItem* item) {
    return QByteArrayView(item->metaObject()->className()).startsWith("OptionChip");
}

} // namespace

class HeldViewTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // The rule on an area alone (20 rows of 50 in 300: it scrolls from 0 to 700), from where it
    // stands (`from`), after a click on row `pressed` (none: -1), for a change of row `row`
    // (grown by `grow`, or hidden where `grow` is 0): where the area then stands, and that row
    // `held` (the one clicked, or the first wholly in view) stays where it was in the window
    // (none: -1, where the area cannot scroll as far as that).
    void anAreaHoldsItsViewStill_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("grow");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("held");
        QTest::newRow("a row above the view grows") << 100.0 << -1 << 1 << 30.0 << 130.0 << 2;
        QTest::newRow("a row above the view shrinks") << 100.0 << -1 << 1 << -30.0 << 70.0 << 2;
        QTest::newRow("a row above the view is hidden") << 100.0 << -1 << 0 << 0.0 << 50.0 << 2;
        QTest::newRow("a row cut by the view's top grows")
            << 125.0 << -1 << 2 << 30.0 << 155.0 << 3;
        QTest::newRow("a row below the view grows") << 100.0 << -1 << 12 << 30.0 << 100.0 << 2;
        QTest::newRow("a row in view grows, below its top row")
            << 100.0 << -1 << 4 << 30.0 << 100.0 << 2;
        QTest::newRow("at its start, a row in view grows") << 0.0 << -1 << 1 << 30.0 << 0.0 << 0;
        QTest::newRow("at its end, a row above shrinks")
            << 700.0 << -1 << 1 << -30.0 << 670.0 << 14;
        QTest::newRow("at its end, the last row shrinks: as far as it scrolls")
            << 700.0 << -1 << 19 << -30.0 << 670.0 << -1;
        QTest::newRow("the row clicked, below a row in view that grows")
            << 0.0 << 4 << 2 << 30.0 << 30.0 << 4;
        QTest::newRow("the row clicked, below a row in view that shrinks: as far as it scrolls")
            << 0.0 << 4 << 2 << -30.0 << 0.0 << -1;
        QTest::newRow("the row clicked, above a row that grows")
            << 100.0 << 3 << 5 << 30.0 << 100.0 << 3;
    }

    void anAreaHoldsItsViewStill() {
        QFETCH(double, from);
        QFETCH(int, pressed);
        QFETCH(int, row);
        QFETCH(double, grow);
        QFETCH(double, expected);
        QFETCH(int, held);
        PageUnderTest page;
        QVERIFY(page.start(400, 400, rowsQml));
        auto* area = page.find("area");
        QVERIFY(area);
        area->setProperty("contentY", from);
        QVERIFY(page.settle());
        const auto rowAt = [&](int i) { return page.find(QStringLiteral("row%1").arg(i)); };
        if (pressed >= 0) {
            clickOn(page, rowAt(pressed));
        }
        const double heldAt = held >= 0 ? topOf(page, rowAt(held)) : 0;
        QQuickItem* changed = rowAt(row);
        if (grow == 0) {
            changed->setVisible(false);
        } else {
            changed->setHeight(changed->height() + grow);
        }
        QVERIFY(page.settle());
        QCOMPARE(contentY(area), expected);
        if (held >= 0) {
            QCOMPARE(topOf(page, rowAt(held)), heldAt);
        }
    }

    // The row at the view's top is taken away altogether (a character switch makes the columns
    // anew): the area keeps its position, and holds the row now at its top from then on.
    void anAreaWhoseTopRowGoesKeepsItsPosition() {
        PageUnderTest page;
        QVERIFY(page.start(400, 400, rowsQml));
        auto* area = page.find("area");
        QVERIFY(area);
        area->setProperty("contentY", 100.0);
        QVERIFY(page.settle());
        delete page.find("row2");
        QVERIFY(page.settle());
        QCOMPARE(contentY(area), 100.0);
        const double thirdAt = topOf(page, page.find("row3"));
        page.find("row0")->setHeight(80);
        QVERIFY(page.settle());
        QCOMPARE(contentY(area), 130.0);
        QCOMPARE(topOf(page, page.find("row3")), thirdAt);
    }

    // Every chip of the Options Panel (its tiles all open), clicked as a player clicks it and
    // clicked again, with the stats column at its end (or, for a chip above what its end shows,
    // as far down as it goes with the chip in view: the chip at the column's top), and with the
    // chip in the middle of the column's view: the chip stays where it is in the window within a
    // pixel, however much the panels above it grew or shrank (Shenhe(skill:press) adds 117 px,
    // Gorou(skill:3 geo) 58.5). And the column holds it in every frame while the bars glide.
    void aChipStaysWhereItIs_data() {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("the column at its end") << true;
        QTest::newRow("the chip in the middle of the column") << false;
    }

    void aChipStaysWhereItIs() {
        QFETCH(bool, atTheEnd);
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QVERIFY(page.settle());
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* manual = findItem(page.find("optionsPanel"), "manual");
        QVERIFY(manual);
        if (!manual->property("expanded").toBool()) {
            QQuickItem* header = findItem(manual, "tileHeader");
            page.reveal(header);
            clickOn(page, header);
            QVERIFY(rest(page));
        }
        QQuickItem* area = areaOf(page.find("statsColumn"));
        QQuickItem* panels = page.find("statPanels");
        QVERIFY(area && panels);
        const QList<QQuickItem*> chips = findItems(page.find("optionsPanel"), isChip);
        QVERIFY(chips.size() > 30);
        QStringList moved;
        QStringList grewAbove;
        // Clicks that turned their chip over: a chosen one of a choice (a weapon's stacks) stays.
        int taken = 0;
        for (QQuickItem* chip : chips) {
            const QString name = chip->objectName();
            for (int click = 0; click < 2; ++click) {
                // Where the column stands for this chip: at its end, or with the chip at its top
                // where the end does not show it; or with the chip in its middle.
                if (atTheEnd) {
                    area->setProperty("contentY", endOf(area));
                    if (topOf(page, chip) < page.sceneRect(area).top()) {
                        scrollTo(area, chip, 0, 0);
                    }
                } else {
                    scrollTo(area, chip, 0.5, 0.5);
                }
                QVERIFY(rest(page));
                const bool selected = chip->property("selected").toBool();
                const double chipAt = topOf(page, chip);
                const double panelsWere = panels->height();
                clickOn(page, chip);
                QVERIFY(rest(page));
                if (chip->property("selected").toBool() != selected) {
                    ++taken;
                }
                const double grew = panels->height() - panelsWere;
                if (std::abs(grew) >= 1) {
                    grewAbove.append(QStringLiteral("%1 %2").arg(name).arg(grew));
                }
                const double now = topOf(page, chip);
                if (std::abs(now - chipAt) > 1) {
                    moved.append(QStringLiteral("%1 (click %2, the panels above %3 px): y %4 -> %5")
                                     .arg(name)
                                     .arg(click + 1)
                                     .arg(grew)
                                     .arg(chipAt)
                                     .arg(now));
                }
            }
        }
        page.shoot(atTheEnd ? "held_view_chips_at_the_end" : "held_view_chips_in_the_middle");
        QVERIFY2(taken > 3 * chips.size() / 2,
                 qPrintable(QStringLiteral("only %1 of %2 clicks turned their chip over")
                                .arg(taken)
                                .arg(2 * chips.size())));
        QVERIFY2(grewAbove.size() >= 8,
                 qPrintable("few chips changed the panels above: " + grewAbove.join(", ")));
        QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("%1 of %2 clicks moved their chip:\n")
                                                 .arg(moved.size())
                                                 .arg(2 * chips.size()) +
                                             moved.join("\n")));
    }

    // Shenhe(skill:press) clicked with the column in the middle of the Usual Buffs, animation time
    // moved a frame at a time while the panels' bars glide to their new widths: the chip stands
    // where it was in every frame.
    void aChipStaysWhereItIsWhileBarsGlide() {
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QVERIFY(page.settle());
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* area = areaOf(page.find("statsColumn"));
        QQuickItem* chip = page.find("buffs.shenheepressOn");
        QVERIFY(area && chip);
        scrollTo(area, chip, 0.5, 0.5);
        QVERIFY(rest(page));
        const double chipAt = topOf(page, chip);
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        clickOn(page, chip);
        QVERIFY(page.settle());
        QStringList frames;
        for (int frame = 0; frame < 40; ++frame) {
            clock.pass(16);
            QVERIFY(page.nextFrame());
            const double now = topOf(page, chip);
            if (std::abs(now - chipAt) > 1) {
                frames.append(QStringLiteral("%1 ms: y %2").arg(16 * (frame + 1)).arg(now));
            }
        }
        QVERIFY(chip->property("selected").toBool());
        QVERIFY2(frames.isEmpty(),
                 qPrintable(QStringLiteral("the chip stood at y %1, then at ").arg(chipAt) +
                            frames.join(", ")));
    }

    // A change made in another column: the sands' main stat (the equipment column) chosen in its
    // list, Elemental Mastery in place of ATK%, which adds the reactions' rows to the panels above
    // the stats column's view of the Usual Buffs. The item at the top of the column's view stays
    // where it was, and the column has moved down by as much as the panels grew.
    void aChangeInAnotherColumnLeavesTheViewsTopItem() {
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QVERIFY(page.settle());
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* area = areaOf(page.find("statsColumn"));
        QQuickItem* chip = page.find("buffs.cryo2On");
        QQuickItem* panels = page.find("statPanels");
        QQuickItem* box = findItem(page.find("dropDown:artifact3mainstatcat"), "dropDown");
        QVERIFY(area && chip && panels && box);
        // The chip 5 px below the column's top.
        scrollTo(area, chip, 0, 5 / area->height());
        page.reveal(box);
        QVERIFY(rest(page));
        const double chipAt = topOf(page, chip);
        const double panelsWere = panels->height();
        const double columnWas = contentY(area);
        clickOn(page, box);
        QQuickItem* item = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            item = page.find("dropDownItem:Elemental Mastery");
            return item != nullptr && item->isVisible() && page.settle();
        }));
        clickOn(page, item);
        QVERIFY(rest(page));
        QVERIFY2(panels->height() > panelsWere + 100,
                 qPrintable(QStringLiteral("the panels grew from %1 to %2 px only")
                                .arg(panelsWere)
                                .arg(panels->height())));
        page.shoot("held_view_another_column");
        QVERIFY2(
            std::abs(topOf(page, chip) - chipAt) <= 1,
            qPrintable(
                QStringLiteral("2 Cryo moved from y %1 to %2").arg(chipAt).arg(topOf(page, chip))));
        // A column that scrolls puts its content on a whole pixel when its height changes.
        QVERIFY2(std::abs(contentY(area) - (columnWas + panels->height() - panelsWere)) <= 1,
                 qPrintable(QStringLiteral("the column moved from %1 to %2, the panels grew %3")
                                .arg(columnWas)
                                .arg(contentY(area))
                                .arg(panels->height() - panelsWere)));
    }

    // A window 600 wide, where the columns stand one above another and the page scrolls as a
    // whole: Shenhe(skill:press) clicked with it in the middle of the window, and clicked again.
    // The page holds it where it was.
    void aChipStaysWhereItIsWhereThePageScrolls() {
        PageUnderTest page;
        QVERIFY(page.start(600, 900));
        QVERIFY(page.settle());
        QVERIFY(orr::uitest::openBuffsTile(page));
        auto* scroller = page.find("pageScroll");
        QQuickItem* chip = page.find("buffs.shenheepressOn");
        QQuickItem* panels = page.find("statPanels");
        QVERIFY(scroller && chip && panels);
        QVERIFY2(!areaOf(page.find("statsColumn"))->property("interactive").toBool(),
                 "the stats column scrolls on its own in a window 600 wide");
        for (int click = 0; click < 2; ++click) {
            scrollTo(scroller, chip, 0.5, 0.5);
            QVERIFY(rest(page));
            const double chipAt = topOf(page, chip);
            const double panelsWere = panels->height();
            clickOn(page, chip);
            QVERIFY(rest(page));
            QVERIFY(std::abs(panels->height() - panelsWere) > 100);
            QVERIFY2(std::abs(topOf(page, chip) - chipAt) <= 1,
                     qPrintable(QStringLiteral("click %1: the chip moved from y %2 to %3")
                                    .arg(click + 1)
                                    .arg(chipAt)
                                    .arg(topOf(page, chip))));
        }
        page.shoot("held_view_whole_page");
    }
};

ORR_UI_TEST_MAIN(HeldViewTest)
#include "held_view_test.moc"
