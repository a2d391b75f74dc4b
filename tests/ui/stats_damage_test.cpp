// The stats and damage columns on the page: the enemy controls store through the bridge and
// the cards show what the state became; a damage tile opens on a tap and stays open while rows
// come into it; the burst card goes for itto; screenshots of both columns for every character.

#include <QJSValue>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/live_models.h"
#include "handlers/chip_kind.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

const QStringList characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};

// A column cell's content height: what its column holds.
double contentHeight(const QQuickItem* cell) {
    const auto* content = cell->findChild<QQuickItem*>("columnContent");
    return content == nullptr ? 0 : content->implicitHeight();
}

// Makes a wide window tall enough that the stats and damage cells show all they hold (above
// 1200 logical pixels the cells are as high as the window less 200).
void showWholeColumns(PageUnderTest& page, int width) {
    page.window->resize(width, 1000);
    page.settle();
    const double needed =
        std::max(contentHeight(page.find("statsColumn")), contentHeight(page.find("damageColumn")));
    page.window->resize(width, int(std::ceil(needed)) + 220);
    page.settle();
}

QString textOf(const QQuickItem* item) {
    return item == nullptr ? QString("<none>") : item->property("text").toString();
}

// The text of the item named `part` inside the row named `row`.
QString textIn(const PageUnderTest& page, const QString& row, const QString& part) {
    QQuickItem* item = page.find(row);
    return item == nullptr ? QString("<no row %1>").arg(row)
                           : textOf(orr::uitest::findItem(item, part));
}

// An item below `item` (itself included) whose text is `text`.
QQuickItem* findByText(QQuickItem* item, const QString& text) {
    if (item == nullptr) {
        return nullptr;
    }
    if (item->isVisible() && item->property("text").toString() == text &&
        item->inherits("QQuickAbstractButton")) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findByText(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// The horizontally scrolling area at or below `item`.
QQuickItem* scrollerIn(QQuickItem* item) {
    if (item == nullptr || item->inherits("QQuickFlickable")) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = scrollerIn(child)) {
            return found;
        }
    }
    return nullptr;
}

// Presses on the slider's thumb, drags it to `x` (a scene position) and lets go.
void dragSlider(PageUnderTest& page, QQuickItem* slider, double x) {
    const QRectF track = page.sceneRect(slider);
    const double position = slider->property("visualPosition").toDouble();
    const double scale = track.width() / slider->width();
    const double thumbX =
        track.left() + scale * (slider->property("leftPadding").toDouble() +
                                position * slider->property("availableWidth").toDouble());
    const int y = int(track.center().y());
    QTest::mousePress(page.window.get(), Qt::LeftButton, {}, QPoint(int(thumbX), y));
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(page.window.get(), QPoint(int(thumbX + (x - thumbX) * i / 10), y));
    }
    QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, QPoint(int(x), y));
    page.settle();
}

// A picture of a cell of the page as the player sees it, all of it: the page is scrolled over
// the cell a window at a time (what lies outside the window is not drawn) and the parts are put
// together, without the floating button. The page's scroll position is restored.
QImage grab(PageUnderTest& page, QQuickItem* item) {
    orr::uitest::waitForImages(*page.window);
    QQuickItem* button = page.find("analysisButton");
    button->setVisible(false);
    auto* scroll = page.find("pageScroll");
    QQuickItem* body = scroll->property("contentItem").value<QQuickItem*>();
    const double start = scroll->property("contentY").toDouble();
    const double end = scroll->property("contentHeight").toDouble() - scroll->height();
    const QRectF cell = item->mapRectToItem(body, QRectF(0, 0, item->width(), item->height()));
    QImage whole(cell.size().toSize(), QImage::Format_ARGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    for (double top = cell.top(); top < cell.bottom(); top += scroll->height()) {
        scroll->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, end)));
        page.settle();
        const QImage picture = orr::uitest::grabAtRest(*page.window);
        const QRectF shown = page.sceneRect(scroll) & page.sceneRect(item);
        const QPointF at = item->mapFromScene(shown.topLeft());
        painter.drawImage(at, picture, shown);
    }
    painter.end();
    scroll->setProperty("contentY", start);
    button->setVisible(true);
    page.settle();
    return whole;
}

// Every item named `name` in `item`.
void findAll(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        findAll(child, name, found);
    }
}

// The stats and the damage column side by side in one PNG.
void shootColumns(PageUnderTest& page, const QString& name) {
    const QImage stats = grab(page, page.find("statsColumn"));
    const QImage damage = grab(page, page.find("damageColumn"));
    QImage both(stats.width() + 10 + damage.width(), std::max(stats.height(), damage.height()),
                QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, stats);
    painter.drawImage(stats.width() + 10, 0, damage);
    painter.end();
    const QString dir = qEnvironmentVariable("ORR_UI_SHOTS", QDir::tempPath() + "/shots");
    QDir().mkpath(dir);
    both.save(dir + "/" + name + ".png");
}

// The Text item that draws a selectable text.
QQuickItem* drawnText(QQuickItem* selectable) {
    for (QQuickItem* child : selectable->childItems()) {
        if (child->inherits("QQuickText")) {
            return child;
        }
    }
    return nullptr;
}

// The first and last column of `rect` in `picture` that hold a dark pixel (text), or -1 and -1.
std::pair<int, int> inkColumns(const QImage& picture, const QRect& rect) {
    int first = -1;
    int last = -1;
    const QRect within = rect & picture.rect();
    for (int x = within.left(); x <= within.right(); ++x) {
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (qGray(picture.pixel(x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The cards of the stats and the damage column (ganyu's: with a burst card).
const QStringList cardNames{
    "basicPanel",           "critPanel",         "damageplusPanel",    "reactionPanel",
    "enemyResistancePanel", "enemyDefencePanel", "optionsPanel",       "normalAttackPanel",
    "skillPanel",           "burstPanel",        "reactionDamagePanel"};

// Checks that every row of a card's node list is drawn from its own fields, by name: each row
// found by its name, its texts, colours, sizes and control values those of its row; and the rows
// it holds likewise. Counts the kinds met.
void checkRowsDrawn(const PageUnderTest& page, QObject* rows, QMap<QString, int>& kinds) {
    auto* list = qobject_cast<orr::KeyedListModel*>(rows);
    QVERIFY(list);
    for (int i = 0; i < list->count(); ++i) {
        const auto field = [&](const char* role) { return list->get(i, role); };
        const QString kind = field("rowKind").toString();
        const QString name = field("rowName").toString();
        ++kinds[kind];
        QQuickItem* item = page.find(name);
        QVERIFY2(item, qPrintable(name));
        const auto child = [&](const char* part) {
            QQuickItem* found = orr::uitest::findItem(item, part);
            if (found == nullptr) {
                qWarning("no %s in %s", part, qPrintable(name));
            }
            return found;
        };
        const auto colourOf = [](QQuickItem* shown) { return shown->property("color"); };
        if (kind == "line") {
            QCOMPARE(textOf(drawnText(item)), field("lineText").toString());
            QCOMPARE(colourOf(item), field("colour"));
        } else if (kind == "gap") {
            QCOMPARE(item->height(), field("gapHeight").toDouble());
        } else if (kind == "legend") {
            QCOMPARE(orr::uitest::textsBelow(item),
                     (QStringList{field("label").toString(), field("value").toString()}));
            QCOMPARE(item->property("colour"), field("colour"));
        } else if (kind == "bar") {
            QQuickItem* bar = child("segmentBar");
            QCOMPARE(bar->implicitWidth(), std::max(0.0, field("barWidth").toDouble()));
            QCOMPARE(colourOf(bar), field("barColour"));
        } else if (kind == "breakdown") {
            const double inset = field("inset").toDouble();
            QCOMPARE(item->childItems().first()->position(), QPointF(inset, inset));
            checkRowsDrawn(page, field("legend").value<QObject*>(), kinds);
            checkRowsDrawn(page, field("segments").value<QObject*>(), kinds);
        } else if (kind == "columnBox" || kind == "resistances") {
            checkRowsDrawn(page, field("rows").value<QObject*>(), kinds);
        } else if (kind == "tile") {
            checkRowsDrawn(page, field("headingRows").value<QObject*>(), kinds);
            checkRowsDrawn(page, field("rows").value<QObject*>(), kinds);
        } else if (kind == "resistance") {
            QCOMPARE(textOf(child("label")), field("label").toString());
            QCOMPARE(colourOf(child("label")), field("labelColour"));
            QCOMPARE(textOf(child("value")), field("value").toString());
            QCOMPARE(colourOf(child("value")), field("valueColour"));
        } else if (kind == "value") {
            QCOMPARE(textOf(child("caption")), field("caption").toString());
            QCOMPARE(colourOf(child("caption")), field("captionColour"));
            QCOMPARE(textOf(child("value")), field("value").toString());
            QCOMPARE(colourOf(child("value")), field("valueColour"));
        } else if (kind == "dropDown") {
            QCOMPARE(textOf(child("caption")), field("caption").toString());
            QQuickItem* drop = child("dropDown");
            QCOMPARE(drop->property("currentIndex").toInt(), field("currentIndex").toInt());
            auto* items = qobject_cast<orr::KeyedListModel*>(field("items").value<QObject*>());
            QVERIFY(items);
            QCOMPARE(drop->property("currentText").toString(),
                     items->get(field("currentIndex").toInt(), "text").toString());
        } else if (kind == "slider") {
            QCOMPARE(textOf(child("sliderText")), field("caption").toString());
            QQuickItem* slider = child("slider");
            QCOMPARE(slider->property("from").toDouble(), field("from").toDouble());
            QCOMPARE(slider->property("to").toDouble(), field("to").toDouble());
            QCOMPARE(slider->property("value").toDouble(), field("position").toDouble());
            QCOMPARE(slider->property("activeColor"), field("activeColour"));
            QCOMPARE(slider->property("inactiveColor"), field("inactiveColour"));
        } else if (kind == "labelledBar") {
            QCOMPARE(orr::uitest::textsBelow(item), QStringList{field("label").toString()});
            QCOMPARE(child("labelledBar")->implicitWidth(),
                     std::max(0.0, field("barWidth").toDouble()));
            QCOMPARE(colourOf(child("labelledBar")), field("barColour"));
        } else if (kind == "damage") {
            // In view (the columns are shown whole), the entry draws its fields as they stand.
            QVERIFY(!item->property("holding").toBool());
            QCOMPARE(
                orr::uitest::textsBelow(item),
                (QStringList{field("title").toString(), field("nonCritLabel").toString(),
                             field("nonCritText").toString(), field("expectedLabel").toString(),
                             field("expectedText").toString(), field("critLabel").toString(),
                             field("critText").toString()}));
            QCOMPARE(colourOf(drawnText(child("damageTitle"))), field("titleColour"));
            const std::pair<const char*, const char*> bars[] = {
                {"nonCritBar", "nonCrit"}, {"expectationBar", "expected"}, {"critBar", "crit"}};
            for (const auto& [bar, prefix] : bars) {
                const QByteArray width = QByteArray(prefix) + "Width";
                const QByteArray colour = QByteArray(prefix) + "Colour";
                QCOMPARE(child(bar)->implicitWidth(),
                         std::max(0.0, field(width.constData()).toDouble()));
                QCOMPARE(colourOf(child(bar)), field(colour.constData()));
            }
            const std::pair<const char*, const char*> texts[] = {{"nonCritText", "nonCritColour"},
                                                                 {"expectedText", "expectedColour"},
                                                                 {"critText", "critColour"}};
            for (const auto& [text, colour] : texts) {
                QCOMPARE(colourOf(drawnText(child(text))), field(colour));
            }
        } else {
            QFAIL(qPrintable("a row of no known kind: " + kind + " " + name));
        }
    }
}

// Opens every tile below `item`.
void openTiles(QQuickItem* item) {
    if (item->property("headingRows").isValid()) {
        item->setProperty("expanded", true);
    }
    for (QQuickItem* child : item->childItems()) {
        openTiles(child);
    }
}

// The damage entry a text belongs to: the nearest item with an entry's fields.
QQuickItem* entryOf(QQuickItem* item) {
    while (item != nullptr && !item->property("nonCritWidth").isValid()) {
        item = item->parentItem();
    }
    return item;
}

} // namespace

class StatsDamageTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void choosingAnEnemyShowsItsResistances() {
        PageUnderTest page;
        QVERIFY(page.start());
        showWholeColumns(page, 1280);
        auto* row = page.find("enemyResistancePanel/enemytype");
        QVERIFY(row);
        auto* dropDown = orr::uitest::findItem(row, "dropDown");
        QVERIFY(dropDown);
        QCOMPARE(dropDown->property("displayText").toString(), QString("Hilichurl"));
        QCOMPARE(textIn(page, "enemyResistancePanel/res.pyro", "value"), QString("10"));

        // The third item, "Ruin Grader", stores the id 74; the sixth, "Pyro Slime", 5.
        auto* popup = dropDown->property("popup").value<QObject*>();
        QVERIFY(popup);
        const auto choose = [&](const QString& text) {
            QTRY_VERIFY(!popup->property("visible").toBool());
            page.click(dropDown);
            QTRY_VERIFY(popup->property("opened").toBool());
            QQuickItem* item = findByText(page.window->contentItem(), text);
            QVERIFY(item);
            const int before = page.bridge->recomputeCount();
            page.click(item);
            page.settle();
            QCOMPARE(page.bridge->recomputeCount(), before + 1);
            QTRY_COMPARE(dropDown->property("displayText").toString(), text);
        };
        choose("Ruin Grader");
        QCOMPARE(page.bridge->state().enemytype, int64_t(74));
        choose("Pyro Slime");
        QCOMPARE(page.bridge->state().enemytype, int64_t(5));
        // With "Pyro Slime" and no reduction: 999 in the Pyro column, 10 in every other.
        const QStringList elements{"physical", "pyro",  "hydro", "dendro",
                                   "electro",  "anemo", "cryo",  "geo"};
        for (const QString& element : elements) {
            QCOMPARE(textIn(page, "enemyResistancePanel/res." + element, "value"),
                     QString(element == "pyro" ? "999" : "10"));
        }
        QCOMPARE(textIn(page, "enemyResistancePanel/res.pyro", "label"), QString("Pyro"));
    }

    void draggingTheEnemySlidersStoresAndShowsTheirValues() {
        PageUnderTest page;
        QVERIFY(page.start());
        showWholeColumns(page, 1280);
        auto* levelRow = page.find("enemyDefencePanel/enemylv");
        auto* reductionRow = page.find("enemyDefencePanel/enemydefinput");
        QVERIFY(levelRow && reductionRow);
        auto* level = orr::uitest::findItem(levelRow, "slider");
        auto* reduction = orr::uitest::findItem(reductionRow, "slider");
        QVERIFY(level && reduction);
        QCOMPARE(textIn(page, "enemyDefencePanel/enemylv", "sliderText"), QString("EnemyLv: 80"));

        // Past the start of the track: the smallest level.
        dragSlider(page, level, page.sceneRect(level).left() - 40);
        QCOMPARE(page.bridge->state().enemylv, int64_t(1));
        QCOMPARE(textIn(page, "enemyDefencePanel/enemylv", "sliderText"), QString("EnemyLv: 1"));
        QCOMPARE(level->property("value").toDouble(), 1.0);

        // The middle of the reduction's track: about half of 100, stored as an integer.
        dragSlider(page, reduction, page.sceneRect(reduction).center().x());
        const int64_t stored = page.bridge->state().enemydefinput;
        QVERIFY2(stored >= 45 && stored <= 55, qPrintable(QString::number(stored)));
        QCOMPARE(textIn(page, "enemyDefencePanel/enemydefinput", "sliderText"),
                 QString("EnemyDefenceDebuff%: %1%").arg(stored));
        QCOMPARE(reduction->property("value").toDouble(), double(stored));

        // Ayaka's fourth constellation adds 30 to the text, not to the slider.
        page.bridge->tapChip("character.ayakac4On", true);
        page.settle();
        QCOMPARE(textIn(page, "enemyDefencePanel/enemydefinput", "sliderText"),
                 QString("EnemyDefenceDebuff%: %1%").arg(stored + 30));
        QCOMPARE(reduction->property("value").toDouble(), double(stored));
        QCOMPARE(page.bridge->state().enemydefinput, stored);
    }

    void aTileOpensOnATapAndStaysOpenWhileItsRowsChange() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.bridge->selectCharacter("hutao");
        page.settle();
        showWholeColumns(page, 1280);
        auto* tile = page.find("normalAttackPanel/F");
        QVERIFY(tile);
        auto* header = orr::uitest::findItem(tile, "tileHeader");
        auto* body = orr::uitest::findItem(tile, "tileBody");
        QVERIFY(tile && header && body);
        QCOMPARE(tile->property("expanded").toBool(), false);
        QVERIFY(!body->isVisible());
        QVERIFY(!page.find("normalAttackPanel/F.hutaochargedatk.vaporize"));

        // A drag across the heading's damage entry scrolls it sideways and leaves the tile
        // closed; a tap on it opens the tile.
        auto* heading = page.find("normalAttackPanel/F.hutaochargedatk");
        QVERIFY(heading);
        QVERIFY(heading->isVisible());
        QQuickItem* area = scrollerIn(heading);
        QVERIFY(area);
        QVERIFY(area->property("contentWidth").toDouble() > area->width());
        const QPoint from = page.centre(heading);
        QTest::mousePress(page.window.get(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(page.window.get(), from - QPoint(10 * i, 0), 16);
        }
        QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, from - QPoint(120, 0), 16);
        page.settle();
        QVERIFY(area->property("contentX").toDouble() > 0);
        QCOMPARE(tile->property("expanded").toBool(), false);
        page.click(heading);
        QTRY_VERIFY(body->isVisible());
        QCOMPARE(tile->property("expanded").toBool(), true);
        auto* hit1 = page.find("normalAttackPanel/F.hutaohit1");
        QVERIFY(hit1 && hit1->isVisible());

        // Paramita Papilio on by its chip: Vaporize and Melt join the open tile right
        // below its heading, in red.
        const int before = page.bridge->recomputeCount();
        QQuickItem* chip = page.find("character.hutaoeOn");
        QVERIFY(chip);
        page.click(chip);
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QCOMPARE(page.find("normalAttackPanel/F"), tile);
        QCOMPARE(tile->property("expanded").toBool(), true);
        auto* vaporize = page.find("normalAttackPanel/F.hutaochargedatk.vaporize");
        auto* melt = page.find("normalAttackPanel/F.hutaochargedatk.melt");
        QVERIFY(vaporize && melt);
        QVERIFY(vaporize->isVisible() && melt->isVisible());
        QTRY_VERIFY(page.sceneRect(vaporize).top() < page.sceneRect(melt).top());
        QVERIFY(page.sceneRect(melt).top() < page.sceneRect(hit1).top());
        QVERIFY(page.sceneRect(heading).bottom() <= page.sceneRect(vaporize).top());
        QCOMPARE(
            textIn(page, "normalAttackPanel/F.hutaochargedatk.vaporize", "damageTitle").left(9),
            QString("Vaporize:"));
        // The reaction's title in red 500; the heading's critical bar glides to red 600.
        QCOMPARE(orr::uitest::findItem(vaporize, "damageTitle")->property("color").value<QColor>(),
                 QColor("#F44336"));
        QTRY_COMPARE(orr::uitest::findItem(heading, "critBar")->property("color").value<QColor>(),
                     QColor("#E53935"));
        showWholeColumns(page, 1280);
        QTest::qWait(600); // the bars' colours glide over 500 ms
        shootColumns(page, "stats-damage-hutao-tile-open");

        // Off again: the rows go, the tile stays open; a tap on the chevron closes it.
        page.click(chip);
        page.settle();
        QTRY_VERIFY(!page.find("normalAttackPanel/F.hutaochargedatk.vaporize"));
        QCOMPARE(tile->property("expanded").toBool(), true);
        const QRectF headerRect = page.sceneRect(header);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(headerRect.right()) - 12, int(headerRect.center().y())));
        QTRY_VERIFY(!body->isVisible());
        QCOMPARE(tile->property("expanded").toBool(), false);
    }

    void ittoHasNoBurstCardAndTwoHeadingRows() {
        PageUnderTest page;
        QVERIFY(page.start());
        QVERIFY(page.find("burstPanel"));
        page.bridge->selectCharacter("itto");
        page.settle();
        QTRY_VERIFY(!page.find("burstPanel"));
        QVERIFY(page.find("normalAttackPanel"));
        QVERIFY(page.find("skillPanel"));
        QVERIFY(page.find("reactionDamagePanel"));
        auto* tileRow = page.find("normalAttackPanel/G");
        QVERIFY(tileRow);
        auto* header = orr::uitest::findItem(tileRow, "tileHeader");
        auto* upper = page.find("normalAttackPanel/G.aratakikesagiricomboslash");
        auto* lower = page.find("normalAttackPanel/G.aratakikesagirifinalslash");
        QVERIFY(header && upper && lower);
        QVERIFY(upper->isVisible() && lower->isVisible());
        const QRectF headerRect = page.sceneRect(header);
        QVERIFY(headerRect.contains(page.sceneRect(upper).center()));
        QVERIFY(headerRect.contains(page.sceneRect(lower).center()));
        // The gap of 10 between them.
        QCOMPARE(page.sceneRect(lower).top() - page.sceneRect(upper).bottom(), 10.0);

        page.bridge->selectCharacter("raiden");
        page.settle();
        QTRY_VERIFY(page.find("burstPanel"));
    }

    // Below its title the Damageplus Panel holds its groups, and the Reaction Panel below its
    // total line the Elemental Mastery breakdown and the reaction lines, in a box with 10 of
    // inner spacing on every side: each line, area and legend item starts 10 inside the box.
    void damageplusAndReactionCardsHoldTheirLinesInABox() {
        PageUnderTest page;
        QVERIFY(page.start());
        orr::MyHomePageState& s = page.bridge->state();
        s.witch4On = true; // headlines and legend items in the Vaporize, Melt, Overloaded lines
        s.manualEMOn = true;
        s.manualEM = 100; // and an Elemental Mastery breakdown with an item
        page.bridge->requestRebuild();
        showWholeColumns(page, 1280);
        struct Case {
            QString card;
            QString box;
            QString above;       // what stands right above the box, outside it
            QStringList inside;  // rows of the box, from its first, one below the other
            QString firstLegend; // the first legend item of the box's first area
        };
        const QList<Case> cases{
            {"damageplusPanel",
             "damageplusPanel/groups.box",
             "panelTitle",
             {"damageplusPanel/normal.headline", "damageplusPanel/breakdown:normal.legendRow",
              "damageplusPanel/charged.headline", "damageplusPanel/breakdown:charged.legendRow"},
             "damageplusPanel/normal.legend.1"},
            {"reactionPanel",
             "reactionPanel/reactions.box",
             "reactionPanel/em.total",
             {"reactionPanel/breakdown:em.legendRow", "reactionPanel/vaporize.headline",
              "reactionPanel/breakdown:vaporize.legendRow", "reactionPanel/melt.headline"},
             "reactionPanel/em.legend.13"},
        };
        for (const Case& c : cases) {
            QQuickItem* card = page.find(c.card);
            QQuickItem* box = page.find(c.box);
            QVERIFY2(card && box, qPrintable(c.box));
            QQuickItem* title = orr::uitest::findItem(card, "panelTitle");
            QQuickItem* above = c.above == "panelTitle" ? title : page.find(c.above);
            QVERIFY2(title && above, qPrintable(c.above));
            const QRectF boxRect = page.sceneRect(box);
            // As wide as the card's column: the title's left edge and the card's inner width.
            QCOMPARE(boxRect.left(), page.sceneRect(title).left());
            QCOMPARE(boxRect.width(), page.sceneRect(card).width() - 40);
            // The title's gap of 10 (or the total line) right above it.
            const double gapAbove = above == title ? 10 : 0;
            QCOMPARE(boxRect.top(), page.sceneRect(above).bottom() + gapAbove);
            double top = boxRect.top() + 10;
            for (const QString& name : c.inside) {
                QQuickItem* row = page.find(name);
                QVERIFY2(row && row->isVisible(), qPrintable(name));
                const QRectF rect = page.sceneRect(row);
                QCOMPARE(rect.left(), boxRect.left() + 10);
                QCOMPARE(rect.width(), boxRect.width() - 20);
                QCOMPARE(rect.top(), top);
                top = rect.bottom();
            }
            QQuickItem* legend = page.find(c.firstLegend);
            QVERIFY2(legend, qPrintable(c.firstLegend));
            QCOMPARE(page.sceneRect(legend).left(), boxRect.left() + 10);
            // The box ends 10 below its column of rows, and ends the card's column itself.
            QCOMPARE(box->childItems().size(), qsizetype(1));
            const QRectF rows = page.sceneRect(box->childItems().first());
            QCOMPARE(rows.top(), boxRect.top() + 10);
            QCOMPARE(rows.bottom() + 10, boxRect.bottom());
            QCOMPARE(boxRect.bottom(), page.sceneRect(box->parentItem()).bottom());
        }
        shootColumns(page, "stats-boxes-ganyu");
    }

    // Each card's title stays inside its card, wrapped onto a second line where the card is too
    // narrow for it (at 992 wide, "EnemyResistance Panel" and "Elemental Reactions Panel" among
    // others); it stands at the start edge, but for the reaction damage card's, centred across
    // the card.
    void cardTitlesWrapInsideTheirCardsAndStandAsTheirCardsSay() {
        PageUnderTest page;
        QVERIFY(page.start());
        for (const int width : {1280, 992}) {
            if (width > 1200) {
                showWholeColumns(page, width);
            } else {
                page.window->resize(width, 1000);
                page.settle();
            }
            for (const QString& name : cardNames) {
                const QString where = QString("%1 at %2").arg(name).arg(width);
                QQuickItem* card = page.find(name);
                QVERIFY2(card, qPrintable(where));
                QQuickItem* title = orr::uitest::findItem(card, "panelTitle");
                QQuickItem* text = title == nullptr ? nullptr : drawnText(title);
                QVERIFY2(text, qPrintable(where));
                // As wide as the card's column (its margin and inner spacing off both sides);
                // the text within that.
                QCOMPARE(title->width(), card->width() - 40);
                QVERIFY2(text->property("contentWidth").toDouble() <= title->width(),
                         qPrintable(where));
                // One line where it fits, two where it does not; at 992 these two (and a few
                // more) do not.
                const bool wraps = text->implicitWidth() > title->width();
                QVERIFY2(text->property("lineCount").toInt() == (wraps ? 2 : 1), qPrintable(where));
                if (width == 992 &&
                    (name == "enemyResistancePanel" || name == "reactionDamagePanel")) {
                    QVERIFY2(wraps, qPrintable(where));
                }

                // Where its letters are drawn: none right of the column, up to the card's edge.
                const QImage picture = grab(page, card);
                const QRect column =
                    title->mapRectToItem(card, QRectF(0, 0, title->width(), title->height()))
                        .toAlignedRect();
                const QRect toTheEdge(column.topLeft(),
                                      QPoint(int(card->width()) - 1, column.bottom()));
                const auto [first, last] = inkColumns(picture, toTheEdge);
                QVERIFY2(first >= 0, qPrintable(where));
                QVERIFY2(last <= column.right(), qPrintable(where));
                const int left = first - column.left();
                const int right = column.right() - last;
                if (name == "reactionDamagePanel") {
                    QVERIFY2(std::abs(left - right) <= 2,
                             qPrintable(QString("%1: %2 | %3").arg(where).arg(left).arg(right)));
                } else {
                    QVERIFY2(left <= 3, qPrintable(QString("%1: %2").arg(where).arg(left)));
                }
            }
            shootColumns(page, QString("stats-damage-titles-%1").arg(width));
        }
    }

    void columnsOfEveryCharacterAtBothWidths() {
        PageUnderTest page;
        QVERIFY(page.start());
        for (const int width : {1280, 575}) {
            for (const QString& character : characters) {
                page.bridge->selectCharacter(character);
                page.settle();
                if (width > 1200) {
                    showWholeColumns(page, width);
                } else {
                    page.window->resize(width, 1000);
                    page.settle();
                }
                QVERIFY(page.find("damagePanels"));
                shootColumns(page, QString("stats-damage-%1-%2").arg(character).arg(width));
            }
        }
    }

    // Entries off screen hold what they drew last: scrolled through while every figure changes,
    // each entry the window shows is drawn with its figures as they stand, and no layout loops.
    void scrollingWhileFiguresChangeShowsEveryEntryInViewAsItStands() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.bridge->selectCharacter("hutao");
        page.window->resize(1280, 700); // cells 500 high: the damage cell scrolls inside
        page.settle();
        auto* scroll = page.find("pageScroll");
        QQuickItem* damage = page.find("damageColumn");
        QVERIFY(scroll && damage);
        const QRectF window(0, 0, page.window->width(), page.window->height());
        // Every tile open, so that the cell holds many entries.
        openTiles(damage);
        page.settle();
        // The damage cell scrolls inside as well.
        QQuickItem* inner =
            damage->findChild<QQuickItem*>("columnContent")->parentItem()->parentItem();
        const double innerEnd = inner->property("contentHeight").toDouble() - inner->height();
        QVERIFY(innerEnd > 0);
        int checked = 0;
        int cameIntoView = 0;
        QSet<QQuickItem*> drawnBefore;
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        for (int step = 0; step < 6 || step * 250.0 <= end + 250; ++step) {
            scroll->setProperty("contentY", std::min(step * 250.0, end));
            inner->setProperty("contentY", innerEnd * (step % 3) / 2);
            orr::MyHomePageState& s = page.bridge->state();
            s.level = s.level == 80 ? 90 : 80;
            page.bridge->requestRebuild();
            page.settle();
            const QRectF shown = window & page.sceneRect(damage);
            QList<QQuickItem*> texts;
            findAll(damage, "nonCritText", texts);
            QSet<QQuickItem*> drawnNow;
            for (QQuickItem* text : texts) {
                QQuickItem* entry = entryOf(text);
                QVERIFY(entry);
                // (Entries of a closed tile are not shown whatever their place.)
                if (!entry->isVisible() || !shown.contains(page.sceneRect(entry).center())) {
                    continue;
                }
                ++checked;
                cameIntoView += drawnBefore.contains(entry) ? 0 : 1;
                drawnNow.insert(entry);
                QVERIFY(entry->property("contentItem").value<QQuickItem*>()->isVisible());
                // The entry's fields are its row as it stands.
                QCOMPARE(text->property("text").toString(),
                         entry->property("nonCritText").toString());
            }
            drawnBefore = drawnNow;
        }
        QVERIFY2(checked > 20 && cameIntoView > 10,
                 qPrintable(QString("%1 %2").arg(checked).arg(cameIntoView)));
    }

    // A card wholly below the fold of its cell draws only its box: what it holds is out of the
    // drawing, with its place and size kept. Scrolled into view it is drawn, and the cards
    // scrolled out are not; after frames that only glide bars, a scroll is still followed.
    void cardsOutOfViewDrawOnlyTheirBox() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.settle();
        QQuickItem* cell = page.find("statsColumn");
        QQuickItem* basic = page.find("basicPanel");
        QQuickItem* options = page.find("optionsPanel");
        QVERIFY(cell && basic && options);
        QQuickItem* inner =
            cell->findChild<QQuickItem*>("columnContent")->parentItem()->parentItem();
        const auto drawn = [](QQuickItem* card) {
            QQuickItem* title = orr::uitest::findItem(card, "panelTitle");
            return title != nullptr && title->isVisible();
        };
        const auto inView = [&](QQuickItem* card) {
            return page.sceneRect(card).intersects(
                page.sceneRect(cell) & QRectF(0, 0, page.window->width(), page.window->height()));
        };
        const double height = contentHeight(cell);
        const double optionsHeight = options->height();
        QVERIFY(inView(basic) && !inView(options));
        QVERIFY(drawn(basic) && !drawn(options));
        QVERIFY(options->isVisible() && optionsHeight > 200);

        // Every figure changes and the bars glide; then the cell scrolls to its end.
        orr::MyHomePageState& s = page.bridge->state();
        s.level = s.level == 80 ? 90 : 80;
        page.bridge->requestRebuild();
        page.settle();
        QTest::qWait(600);
        const double end = inner->property("contentHeight").toDouble() - inner->height();
        QVERIFY(end > 0);
        inner->setProperty("contentY", end);
        page.settle();
        QVERIFY(inView(options) && drawn(options));
        QCOMPARE(drawn(basic), inView(basic));
        QVERIFY(!inView(basic));

        // Back at the top, as at first; no card changed its size on the way.
        inner->setProperty("contentY", 0.0);
        page.settle();
        QVERIFY(drawn(basic) && !drawn(options));
        QCOMPARE(options->height(), optionsHeight);
        QCOMPARE(contentHeight(cell), height);
    }

    // Every row of every kind is drawn from its own row's fields, taken by name: its texts,
    // colours, sizes and control values are those the view gives it, for three characters
    // whose cards hold every kind of row between them (zhongli's shield is a labelled bar,
    // itto's and zhongli's skill cards hold HP bars).
    void everyRowIsDrawnFromItsOwnFields() {
        PageUnderTest page;
        QVERIFY(page.start());
        QMap<QString, int> kinds;
        for (const QString& character : {QString("ganyu"), QString("itto"), QString("zhongli")}) {
            page.bridge->selectCharacter(character);
            page.settle();
            // Every tile open: a tile makes its rows when it first opens.
            openTiles(page.find("damageColumn"));
            showWholeColumns(page, 1280);
            auto* view = page.bridge->view().value<QObject*>();
            QVERIFY(view);
            for (const char* part : {"statsPanels", "damagePanels"}) {
                auto* cards =
                    qobject_cast<orr::KeyedListModel*>(view->property(part).value<QObject*>());
                QVERIFY(cards);
                for (int i = 0; i < cards->count(); ++i) {
                    checkRowsDrawn(page, cards->get(i, "rows").value<QObject*>(), kinds);
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                }
            }
        }
        const QStringList every{"line",      "gap",    "breakdown",   "legend",     "bar",
                                "columnBox", "tile",   "resistances", "resistance", "dropDown",
                                "slider",    "damage", "labelledBar", "value"};
        for (const QString& kind : every) {
            QVERIFY2(kinds.value(kind) > 0, qPrintable(kind));
        }
        QCOMPARE(kinds.keys().size(), every.size());
    }

    void columnsInChineseAndJapanese() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.bridge->selectCharacter("raiden");
        for (const QString& language : {QString("zh-Hans"), QString("ja-JP")}) {
            page.bridge->selectLanguage(language);
            page.settle();
            showWholeColumns(page, 1280);
            QVERIFY(textOf(orr::uitest::findItem(page.find("basicPanel"), "panelTitle")) !=
                    "Basic Panel");
            shootColumns(page, "stats-damage-raiden-" + language);
        }
    }
};

ORR_UI_TEST_MAIN(StatsDamageTest)

#include "stats_damage_test.moc"
