// The character and equipment columns, the weapon and set pickers and the piece editor, driven
// through the page the way a player drives them: by objectName, with clicks, drags and keys.

#include <QFile>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/build_files.h"
#include "handlers/build_file.h"
#include "state/number_text.h"
#include "ui_harness.h"

using orr::uitest::contentOf;
using orr::uitest::PageUnderTest;

namespace {

// The items below `item` whose objectName starts with `prefix`, in drawing order.
QList<QQuickItem*> itemsOf(QQuickItem* item, const QString& prefix) {
    // A prefix such as "pickerTile:" matches every tile whatever its key, so the result's size
    // counts the tiles.
    return orr::uitest::findItems(item, [&prefix](const QQuickItem* child) {
        return child->objectName().startsWith(prefix);
    });
}

QString textOf(const QQuickItem* item) {
    // An item with no text property gives an invalid QVariant, whose string is empty.
    return item->property("text").toString();
}

bool waitClosed(QObject* popup) {
    // qWaitFor keeps processing events until the popup's visible property turns false, and returns
    // false if the default timeout runs out first.
    return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); });
}

QQuickItem* tileOf(QObject* picker, const QString& key) {
    // Tiles are named "pickerTile:" plus their key under the picker's content; an unknown key
    // gives null.
    return orr::uitest::findItem(contentOf(picker), "pickerTile:" + key);
}

// Presses a picker's tile by key, scrolled into view. Bringing it into view lets events run, in
// which a closing picker takes its tiles away: the tile is looked at again only if it is still
// there.
bool pressTile(PageUnderTest& page, QObject* picker, const QString& key) {
    // A QPointer turns null when the item is deleted, which is how the checks below see a tile
    // that vanished while events ran.
    QPointer<QQuickItem> tile = tileOf(picker, key);
    if (tile == nullptr) {
        return false;
    }
    page.reveal(tile);
    if (tile == nullptr) {
        return false;
    }
    page.click(tile);
    return true;
}

// The sub-stat card's lines, top to bottom.
QStringList cardLines(const PageUnderTest& page, int piece) {
    QStringList lines;
    // The card's text lines are collected breadth-first: pending acts as a queue, with the front
    // taken off and each item's children appended at the back.
    std::vector<QQuickItem*> pending{page.find("subStatCard:" + QString::number(piece))};
    while (!pending.empty()) {
        QQuickItem* item = pending.front();
        pending.erase(pending.begin());
        // Only QQuickText items contribute lines; a card with none gives an empty list.
        if (item->inherits("QQuickText")) {
            lines.append(textOf(item));
        }
        const auto children = item->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return lines;
}

QQuickItem* editorRow(QObject* editor, int row) {
    // Rows are numbered from 1, so row 1 is "editorRow:1".
    return orr::uitest::findItem(contentOf(editor), "editorRow:" + QString::number(row));
}

QQuickItem* partOf(QQuickItem* row, const char* name) {
    return orr::uitest::findItem(row, name);
}

void sendMouse(const PageUnderTest& page, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    // The changing button is Left for a press or release and none for a move, while held is the
    // buttons state after the event. The same point serves as both the window and the global
    // position.
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    // The event goes straight to the window and is handled before sendEvent returns.
    QCoreApplication::sendEvent(page.window.get(), &event);
}

// Drags the handle of `slider` to the scene's x `toX` in five moves, pressed on the handle's
// centre, as a player does; waits for the page after each move and after the release.
void dragHandle(PageUnderTest& page, QQuickItem* slider, double toX) {
    // The slider's handle item is read from its QML handle property; the press is aimed at its
    // centre so the drag grabs the handle and not the track.
    auto* handle = slider->property("handle").value<QQuickItem*>();
    const QPointF from = page.sceneRect(handle).center();
    sendMouse(page, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i) {
        // Each move covers a fifth of the distance. For example, from x 100 to 200 the moves land
        // at 120, 140, 160, 180 and 200.
        sendMouse(page, QEvent::MouseMove, {from.x() + (toX - from.x()) * i / 5, from.y()},
                  Qt::LeftButton);
        page.settle();
    }
    // The release comes at toX itself, with no button still held.
    sendMouse(page, QEvent::MouseButtonRelease, {toX, from.y()}, Qt::NoButton);
    page.settle();
}

// What the software renderer paints again in each frame while this lives, read from its log:
// the rectangles of each frame's region.
class RepaintLog {
public:
    // The same category name both switches on the renderer's debug output and picks out its
    // messages in handle().
    static constexpr const char* category = "qt.scenegraph.softwarecontext.renderer";

    RepaintLog() {
        // The message handler is a plain function, so it reaches this object through the static
        // self; only one log may live at a time.
        self = this;
        QLoggingCategory::setFilterRules(QString(category) + ".debug=true");
        // The handler that was installed before is kept, so that unrelated messages can be passed
        // on to it and it can be restored later.
        previous = qInstallMessageHandler(&RepaintLog::handle);
    }
    ~RepaintLog() {
        // Teardown runs in reverse order: the handler goes back first, then the category is
        // switched off and self is cleared.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString(category) + ".debug=false");
        self = nullptr;
    }
    // Copies are deleted because self points at this particular object.
    RepaintLog(const RepaintLog&) = delete;
    RepaintLog& operator=(const RepaintLog&) = delete;

    // frames counts the renderer's "render QRegion(" lines; painted gathers the rectangles of all
    // frames together.
    int frames = 0;
    QList<QRect> painted;

private:
    static inline RepaintLog* self = nullptr;
    static inline QtMessageHandler previous = nullptr;

    // "render QRegion(x,y wxh) ..." or "render QRegion(size=n, bounds=(...) - [(x,y wxh), ...])".
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Messages of any other type or category go to the previous handler unchanged.
        if (type != QtDebugMsg || context.category == nullptr ||
            qstrcmp(context.category, category) != 0) {
            previous(type, context, text);
            return;
        }
        // The renderer's other debug lines are swallowed without being counted.
        if (!text.startsWith(QLatin1String("render QRegion("))) {
            return;
        }
        ++self->frames;
        // In the list form, matching starts at " - [" so the bounds rectangle before it is
        // skipped; the single-rectangle form is matched from the start.
        const qsizetype list = text.indexOf(QLatin1String(" - ["));
        // The expression is static so it is compiled once. A match such as "10,5 30x20" becomes
        // QRect(10, 5, 30, 20), and x and y may be negative.
        static const QRegularExpression rect(QStringLiteral("(-?\\d+),(-?\\d+) (\\d+)x(\\d+)"));
        auto match = rect.globalMatch(text, list < 0 ? 0 : list);
        while (match.hasNext()) {
            const QRegularExpressionMatch m = match.next();
            self->painted.append(QRect(m.captured(1).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt(), m.captured(4).toInt()));
        }
    }
};

} // namespace

class InputColumnsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void theColumnsShowTheStateAndTheirSlidersStoreStops() {
        PageUnderTest page;
        QVERIFY(page.start());
        QCOMPARE(textOf(page.find("name")), QString("Ganyu"));
        QCOMPARE(textOf(page.find("caption:slider:level")), QString("Lv: 80"));
        QCOMPARE(textOf(page.find("caption:slider:weaponref")), QString("Refinement: 1"));
        QCOMPARE(textOf(page.find("caption:setCard:A")), QString("2 set"));
        QCOMPARE(textOf(page.find("pieceName:4")), QString("Goblet:"));
        QCOMPARE(textOf(page.find("mainStat:2")), QString("ATK"));
        QCOMPARE(cardLines(page, 1), QStringList{"Please click to set stats"});
        // Level 80 puts the thumb (80 - 1) x 9 / 89 stops in, just short of the eighth.
        QCOMPARE(page.find("slider:level")->property("value").toDouble(), 711.0 / 89);

        // A press at the left end of the level slider stores its first stop; its label follows.
        auto* level = page.find("slider:level");
        // The slider's track in scene coordinates; the click lands 2 pixels in from its left end,
        // at half its height.
        const QRectF track = page.sceneRect(level);
        // The count is taken before the press, so the check below proves that a single click
        // recomputes exactly once.
        const int before = page.bridge->recomputeCount();
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(track.left() + 2), int(track.center().y())));
        page.settle();
        QCOMPARE(page.bridge->state().level, int64_t(1));
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QCOMPARE(textOf(page.find("caption:slider:level")), QString("Lv: 1"));

        // The piece level slider at its right end stores 20 (the sands' was 20 already: 5).
        page.bridge->state().slv = 4;
        page.bridge->requestRebuild();
        page.settle();
        QCOMPARE(page.find("slider:slv")->property("value").toDouble(), 15.0 / 19);
        auto* sands = page.find("slider:slv");
        page.reveal(sands);
        const QRectF sandsTrack = page.sceneRect(sands);
        // This click lands 2 pixels short of the track's right end, the opposite end from the
        // level press.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(sandsTrack.right() - 2), int(sandsTrack.center().y())));
        page.settle();
        QCOMPARE(page.bridge->state().slv, int64_t(20));
        QCOMPARE(textOf(page.find("caption:slider:slv")), QString("Lv: 20"));
    }

    void aMainStatDropDownStoresTheChosenCode() {
        PageUnderTest page;
        QVERIFY(page.start());
        // The actual combo box is the item also named "dropDown" inside the wrapper named after
        // its state field.
        auto* goblet =
            orr::uitest::findItem(page.find("dropDown:artifact4mainstatcat"), "dropDown");
        QVERIFY(goblet);
        page.reveal(goblet);
        // The goblet's list has 11 entries.
        QCOMPARE(goblet->property("count").toInt(), 11);
        // The items 1 to 3 at size 15, the others at size 10.
        page.click(goblet);
        auto* popup = goblet->property("popup").value<QObject*>();
        // The popup opens asynchronously, so QTRY_VERIFY retries until opened turns true.
        QTRY_VERIFY(popup->property("opened").toBool());
        // Items are found by their displayed text, appended to "dropDownItem:".
        auto* pyro = page.find("dropDownItem:Pyro Damage%");
        QVERIFY(pyro);
        QCOMPARE(textOf(pyro), QString("Pyro Damage%"));
        QCOMPARE(pyro->property("font").value<QFont>().pixelSize(), 10);
        QCOMPARE(page.find("dropDownItem:HP%")->property("font").value<QFont>().pixelSize(), 15);
        page.click(pyro);
        page.settle();
        // The state receives the item's numeric code, not its text.
        QCOMPARE(page.bridge->state().artifact4mainstatcat, int64_t(6));
        QCOMPARE(goblet->property("displayText").toString(), QString("Pyro Damage%"));
        // Once closed, the box shows the chosen item at that item's own font size.
        QCOMPARE(goblet->property("font").value<QFont>().pixelSize(), 10);
    }

    // A drop-down in view is drawn again only when it changes: frames that move something
    // elsewhere on the page paint that alone again.
    void aDropDownInViewIsNotPaintedByFramesElsewhere() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* goblet =
            orr::uitest::findItem(page.find("dropDown:artifact4mainstatcat"), "dropDown");
        QVERIFY(goblet);
        page.reveal(goblet);
        // The drop-down's area in whole window pixels. It must overlap the window, or an absence
        // of repaints over it would prove nothing.
        const QRect shown = page.sceneRect(goblet).toAlignedRect();
        QVERIFY(shown.intersects(QRect(0, 0, page.window->width(), page.window->height())));

        // A small bar grows in the top left corner, far from the drop-down, for 300 ms.
        QQmlComponent component(page.engine.get());
        // The bar sits above everything (z 1000) and widens from 10 to 110 pixels over 300 ms, so
        // the renderer keeps producing frames.
        component.setData("import QtQuick\n"
                          "Rectangle { width: 10; height: 20; color: 'red'; z: 1000\n"
                          "  NumberAnimation on width { from: 10; to: 110; duration: 300 } }\n",
                          QUrl());
        // component.create() gives an object without a parent; made owns it and deletes it when
        // the test returns, after the log is gone.
        std::unique_ptr<QObject> made(component.create());
        auto* bar = qobject_cast<QQuickItem*>(made.get());
        QVERIFY(bar);
        // The bar's full sweep, 110 by 20 at the origin, must miss the drop-down, or repainting
        // the bar would rightly touch it.
        QVERIFY(!shown.intersects(QRect(0, 0, 110, 20)));
        {
            // The log is created before the bar joins the scene, so the bar's first frame is
            // already counted.
            RepaintLog log;
            bar->setParentItem(page.window->contentItem());
            // 400 ms outlasts the 300 ms animation.
            QTest::qWait(400);
            // More than five frames shows the renderer's log was really read; without those lines,
            // painted would be empty and the loop below would pass for nothing.
            QVERIFY2(log.frames > 5, "the renderer's log gave no frames");
            QVERIFY(!log.painted.isEmpty());
            // No rectangle from any frame may overlap the drop-down.
            for (const QRect& r : log.painted) {
                QVERIFY2(!r.intersects(shown),
                         qPrintable(QString("painted %1,%2 %3x%4 over the drop-down")
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(r.width())
                                        .arg(r.height())));
            }
        }
    }

    void thePieceIconWritesItsConsoleLineOnly() {
        PageUnderTest page;
        QVERIFY(page.start());
        const int before = page.bridge->recomputeCount();
        // The icon is scrolled into view before it is clicked.
        page.reveal(page.find("pieceIcon:3"));
        page.click(page.find("pieceIcon:3"));
        page.settle();
        // The tap writes exactly this console line, and the unchanged count shows it starts no
        // recompute.
        QCOMPARE(page.services.console, std::string("Card tapped.\n"));
        QCOMPARE(page.bridge->recomputeCount(), before);
    }

    void theWeaponCardOpensTheCurrentTypesTiles_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row gives the character, the number of tiles, and the first and last tile keys. The
        // last key is the weapon type, whose tile is named "Custom".
        QTest::newRow("ganyu: the bows") << "ganyu" << 8 << "amos"
                                         << "bow";
        QTest::newRow("hutao: the polearms") << "hutao" << 14 << "engulfinglightning"
                                             << "polearm";
        QTest::newRow("yae: the catalysts") << "yae" << 6 << "kagura"
                                            << "catalyst";
    }

    void theWeaponCardOpensTheCurrentTypesTiles() {
        QFETCH(QString, character);
        QFETCH(int, tiles);
        QFETCH(QString, first);
        QFETCH(QString, last);
        PageUnderTest page;
        QVERIFY(page.start());
        // selectCharacter is called by name through the meta-object system, as QML calls it.
        QMetaObject::invokeMethod(page.bridge.get(), "selectCharacter", Q_ARG(QString, character));
        page.settle();
        // The popup is fetched before it opens; openThrough returning false fails the test.
        auto* picker = page.popup("weaponPicker");
        QVERIFY(page.openThrough("weaponCard", picker));
        QCOMPARE(picker->property("title").toString(), QString("Select Weapon:"));
        const auto found = itemsOf(contentOf(picker), "pickerTile:");
        QCOMPARE(int(found.size()), tiles);
        QCOMPARE(found.front()->objectName(), "pickerTile:" + first);
        QCOMPARE(found.back()->objectName(), "pickerTile:" + last);
        // "Custom" closes every list.
        QCOMPARE(textOf(orr::uitest::findItem(found.back(), "tileName")), QString("Custom"));
        // Escape closes the picker without choosing.
        QTest::keyClick(page.window.get(), Qt::Key_Escape);
        QVERIFY(waitClosed(picker));
    }

    void aTilePressChangesThePictureWithOneRecompute() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* picker = page.popup("weaponPicker");
        auto* card = page.find("weaponCard");
        // The card's picture is kept so the change can be checked after the pick.
        const QString before = card->property("picture").toString();
        const int recomputes = page.bridge->recomputeCount();
        QVERIFY(page.openThrough("weaponCard", picker));
        // Two tiles in view, pressed one right after the other with no event between: the first
        // closes the picker at once, and the second reaches no tile of it.
        QPointer<QQuickItem> first = tileOf(picker, "skywardharp");
        QVERIFY(first);
        // Only the first tile is revealed, and the second must already be in view. Both have to
        // lie inside the list's rectangle, so a press on the second would hit a tile if the picker
        // were still open.
        page.reveal(first);
        QPointer<QQuickItem> second = tileOf(picker, "rust");
        QVERIFY(first && second);
        const QRectF list = page.sceneRect(orr::uitest::findItem(contentOf(picker), "pickerList"));
        QVERIFY(list.contains(page.sceneRect(first)) && list.contains(page.sceneRect(second)));
        // The second tile's centre is read before the first press, since that press may destroy
        // it.
        const QPoint secondAt = page.centre(second);
        page.click(first);
        // This is checked straight after the click with no event processing in between, so closing
        // must happen during the press itself.
        QVERIFY2(!picker->property("visible").toBool(),
                 "the picker still shows once a tile is chosen");
        // The press lands where the second tile was.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, secondAt);
        QVERIFY(waitClosed(picker));
        page.settle();
        QCOMPARE(page.bridge->state().weapon, std::string("skywardharp"));
        QCOMPARE(page.bridge->state().dialoglabel, std::string("user1"));
        // Exactly one recompute shows the second press applied nothing.
        QCOMPARE(page.bridge->recomputeCount(), recomputes + 1);
        QVERIFY(card->property("picture").toString() != before);
        QVERIFY(card->property("picture").toString().endsWith(".png"));
    }

    void anOutsideTapOrEscapeClosesAPickerWithNoRecompute() {
        PageUnderTest page;
        QVERIFY(page.start());
        const int recomputes = page.bridge->recomputeCount();
        // Cards and pickers are paired by index: card i opens picker i.
        const QString cards[] = {"weaponCard", "setCard:A", "setCard:B"};
        const QString pickers[] = {"weaponPicker", "setPicker:A", "setPicker:B"};
        for (int i = 0; i < 3; ++i) {
            auto* picker = page.popup(pickers[i]);
            QVERIFY(page.openThrough(cards[i], picker));
            // Point (5, 200) is taken as lying outside each picker; a tap there must close it.
            QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, QPoint(5, 200));
            QVERIFY(waitClosed(picker));
            QVERIFY(page.openThrough(cards[i], picker));
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            QVERIFY(waitClosed(picker));
        }
        page.settle();
        // No recompute, an empty dialoglabel and the starting picks show that dismissing changed
        // nothing.
        QCOMPARE(page.bridge->recomputeCount(), recomputes);
        QCOMPARE(page.bridge->state().dialoglabel, std::string());
        QCOMPARE(page.bridge->state().weapon, std::string("amos"));
        QCOMPARE(page.bridge->state().artifactAselect, std::string("blizzard"));
        QCOMPARE(page.bridge->state().artifactBselect, std::string("blizzard"));
    }

    void paleInPickerAThenBSetsBothPaleFlags() {
        PageUnderTest page;
        QVERIFY(page.start());
        const int recomputes = page.bridge->recomputeCount();
        auto* a = page.popup("setPicker:A");
        QVERIFY(page.openThrough("setCard:A", a));
        QCOMPARE(a->property("title").toString(), QString("Select Artifact 2-Set A:"));
        const auto sets = itemsOf(contentOf(a), "pickerTile:");
        // The set list has 17 tiles, and tsuba and witch must sit at indexes 8 and 9.
        QCOMPARE(int(sets.size()), 17);
        QCOMPARE(sets[8]->objectName(), QString("pickerTile:tsuba"));
        QCOMPARE(sets[9]->objectName(), QString("pickerTile:witch"));
        // pressTile scrolls to "pale", which need not be in view.
        QVERIFY(pressTile(page, a, "pale"));
        QVERIFY(waitClosed(a));
        page.settle();
        QCOMPARE(page.bridge->state().artifactAselect, std::string("pale"));
        // A pale pick in picker A sets only pale2On; picking the same set in B as well adds
        // pale4On.
        QVERIFY(page.bridge->state().pale2On);
        QVERIFY(!page.bridge->state().pale4On);

        auto* b = page.popup("setPicker:B");
        QVERIFY(page.openThrough("setCard:B", b));
        QCOMPARE(b->property("title").toString(), QString("Select Artifact 2-Set B:"));
        QVERIFY(pressTile(page, b, "pale"));
        QVERIFY(waitClosed(b));
        page.settle();
        QCOMPARE(page.bridge->state().artifactBselect, std::string("pale"));
        QVERIFY(page.bridge->state().pale2On);
        QVERIFY(page.bridge->state().pale4On);
        // Two picks, so two recomputes.
        QCOMPARE(page.bridge->recomputeCount(), recomputes + 2);
        QCOMPARE(page.find("setCard:A")->property("picture"),
                 page.find("setCard:B")->property("picture"));
    }

    // The bridge applies a tile to the picker that its card opened last; before any has opened,
    // a tile applies nothing and the picker closes with no result.
    void aTileGoesToThePickerItsCardOpened() {
        PageUnderTest page;
        QVERIFY(page.start());
        orr::PageBridge& bridge = *page.bridge;
        // chosen lists the weapon, set A and set B picks in that order.
        const auto chosen = [&] {
            const auto& state = bridge.state();
            return QStringList{QString::fromStdString(state.weapon),
                               QString::fromStdString(state.artifactAselect),
                               QString::fromStdString(state.artifactBselect)};
        };
        // Before any picker has opened, pickTile returns a null QVariant and leaves all three
        // picks as they were.
        QVERIFY(bridge.pickTile("pale").isNull());
        QCOMPARE(chosen(), (QStringList{"amos", "blizzard", "blizzard"}));

        // Each step opens a picker through its card and hands it a tile: the weapon, set A and
        // set B after it.
        struct Step {
            const char* card;
            const char* picker;
            const char* tile;
            QStringList after;
        };
        // The steps start with B and end with A, so it is the card opened last, not a fixed order,
        // that decides where a tile goes.
        const Step steps[] = {
            {"setCard:B", "setPicker:B", "pale", {"amos", "blizzard", "pale"}},
            {"weaponCard", "weaponPicker", "skywardharp", {"skywardharp", "blizzard", "pale"}},
            {"setCard:A", "setPicker:A", "witch", {"skywardharp", "witch", "pale"}},
        };
        for (const Step& step : steps) {
            auto* picker = page.popup(step.picker);
            // tapCard is called on the bridge directly rather than through a click.
            bridge.tapCard(step.card);
            QTRY_VERIFY(picker->property("opened").toBool());
            // pickTile returns "user1" when it applies the tile.
            QCOMPARE(bridge.pickTile(step.tile), QVariant(QString("user1")));
            QCOMPARE(chosen(), step.after);
            // Each picker is closed before the next step opens another.
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            QVERIFY(waitClosed(picker));
        }
    }

    void eachEditorOpensFromItsSubStatCard() {
        PageUnderTest page;
        QVERIFY(page.start());
        // One switch on per piece, each a different row, so that every editor shows its own.
        auto& state = page.bridge->state();
        // Piece n has row n switched on: piece 1 ATK%, 2 HP%, 3 DEF%, 4 CR%, 5 CD%. The loop then
        // expects only row n ticked in editor n.
        state.stat1atkpercentOn = true;
        state.stat2hppercentOn = true;
        state.stat3defpercentOn = true;
        state.stat4CRpercentOn = true;
        state.stat5CDpercentOn = true;
        page.bridge->requestRebuild();
        page.settle();
        auto* editor = page.popup("pieceEditor");
        const int recomputes = page.bridge->recomputeCount();
        for (int piece = 1; piece <= 5; ++piece) {
            QVERIFY(page.openThrough("subStatCard:" + QString::number(piece), editor));
            QCOMPARE(editor->property("title").toString(), QString("Set artifact stats:"));
            // The editor's piece property follows the card that opened it.
            QCOMPARE(editor->property("piece").toInt(), piece);
            const auto rows = itemsOf(contentOf(editor), "editorRow:");
            QCOMPARE(rows.size(), size_t(10));
            QCOMPARE(rows.front()->objectName(), QString("editorRow:1"));
            QCOMPARE(rows.back()->objectName(), QString("editorRow:10"));
            for (int row = 1; row <= 10; ++row) {
                const bool ticked =
                    partOf(rows[size_t(row - 1)], "checkbox")->property("checked").toBool();
                QCOMPARE(ticked, row == piece);
            }
            // Row 9 reads "ATK:0", a whole number with no decimal.
            QCOMPARE(textOf(partOf(rows[8], "rowText")), QString("ATK:0"));
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            QVERIFY(waitClosed(editor));
        }
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), recomputes);
    }

    void aSliderMoveUpdatesTheRowAndTheCardBehind() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:1", editor));
        auto* row = editorRow(editor, 1);
        // Ticking row 1 of piece 1 turns on its ATK% switch, and the card behind shows the value
        // as "ATK%:0.0".
        page.click(partOf(row, "checkbox"));
        page.settle();
        QVERIFY(page.bridge->state().stat1atkpercentOn);
        QCOMPARE(cardLines(page, 1), QStringList{"ATK%:0.0"});

        // A press two thirds along the track of 0..34.8.
        auto* slider = partOf(row, "editorSlider");
        const QRectF track = page.sceneRect(slider);
        const int before = page.bridge->recomputeCount();
        // Two thirds of 34.8 is 23.2. The check below allows 20 to 26, since where the click maps
        // on the track is not pinned down exactly.
        QTest::mouseClick(
            page.window.get(), Qt::LeftButton, {},
            QPoint(int(track.left() + track.width() * 2 / 3), int(track.center().y())));
        page.settle();
        const double stored = page.bridge->state().stat1atkpercent;
        QVERIFY(stored > 20 && stored < 26);
        // On the grid of one decimal.
        QCOMPARE(orr::plainText(stored).size(), size_t(4));
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        const QString expected = QString::fromStdString("ATK%:" + orr::plainText(stored));
        QCOMPARE(textOf(partOf(row, "rowText")), expected);
        QCOMPARE(cardLines(page, 1), QStringList{expected});
        // The row's value text is also handed to dialoglabel.
        QCOMPARE(page.bridge->state().dialoglabel, orr::plainText(stored));
    }

    void aSliderBeingDraggedSurvivesTheRebuilds() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:2", editor));
        // Row 6, Elemental Mastery: whole points 0..138.
        QPointer<QQuickItem> slider = partOf(editorRow(editor, 6), "editorSlider");
        const QRectF track = page.sceneRect(slider);
        const double y = track.center().y();
        const int before = page.bridge->recomputeCount();
        // The press lands 12 pixels into the track, on the handle while it is near zero.
        sendMouse(page, QEvent::MouseButtonPress, {track.left() + 12, y}, Qt::LeftButton);
        std::vector<int64_t> stored;
        for (int i = 1; i <= 4; ++i) {
            // The moves go to 1/5, 2/5, 3/5 and 4/5 of the track. After each, the stored value is
            // read and the slider must still exist and still be pressed.
            sendMouse(page, QEvent::MouseMove, {track.left() + track.width() * i / 5, y},
                      Qt::LeftButton);
            page.settle();
            stored.push_back(page.bridge->state().stat2EM);
            QVERIFY(slider);
            QVERIFY(slider->property("pressed").toBool());
        }
        // The release lands on the last move's point, so it adds no new position.
        sendMouse(page, QEvent::MouseButtonRelease, {track.left() + track.width() * 4 / 5, y},
                  Qt::NoButton);
        page.settle();
        QVERIFY(slider);
        // Every move stored a larger value, each rebuilt behind the dialog.
        for (size_t i = 1; i < stored.size(); ++i) {
            QVERIFY(stored[i] > stored[i - 1]);
        }
        // At least four recomputes, one per move; the release may add more.
        QVERIFY(page.bridge->recomputeCount() >= before + 4);
        QCOMPARE(textOf(partOf(editorRow(editor, 6), "rowText")),
                 QString("Elemental Mastery:%1").arg(page.bridge->state().stat2EM));
        QCOMPARE(slider->property("value").toDouble(), double(page.bridge->state().stat2EM));
    }

    // A player drags a slider's handle in a column and in a piece editor: what the handle is let
    // go at is stored (the stop nearest it, for an index slider), and the page shows it.
    void draggingAHandleStoresWhereItIsLetGo() {
        PageUnderTest page;
        QVERIFY(page.start());
        // The character column's level, at 80, dragged past the track's start: stop 0, level 1;
        // then past its end: stop 9, level 90.
        auto* level = page.find("slider:level");
        QRectF track = page.sceneRect(level);
        // Dragged 20 pixels past the start: stop 0, which is level 1.
        dragHandle(page, level, track.left() - 20);
        QCOMPARE(page.bridge->state().level, int64_t(1));
        QCOMPARE(textOf(page.find("caption:slider:level")), QString("Lv: 1"));
        // The level slider's value is the stop index, 0 to 9, not the level.
        QCOMPARE(level->property("value").toDouble(), 0.0);
        dragHandle(page, level, track.right() + 20);
        QCOMPARE(page.bridge->state().level, int64_t(90));
        QCOMPARE(textOf(page.find("caption:slider:level")), QString("Lv: 90"));
        QCOMPARE(level->property("value").toDouble(), 9.0);

        // The weapon's refinement (1..5, four divisions) let go halfway: stop 2, refinement 3.
        auto* refinement = page.find("slider:weaponref");
        page.reveal(refinement);
        track = page.sceneRect(refinement);
        dragHandle(page, refinement, track.center().x());
        QCOMPARE(page.bridge->state().weaponref, int64_t(3));
        QCOMPARE(textOf(page.find("caption:slider:weaponref")), QString("Refinement: 3"));

        // The sands' editor, row 5 (Critical Damage%, 0 to 46.8), switched on: its handle
        // dragged past the end stores the maximum, which the row and the card behind show.
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:3", editor));
        // Row 5 is ticked first, so values dragged on its slider are stored and shown.
        page.click(partOf(editorRow(editor, 5), "checkbox"));
        page.settle();
        QVERIFY(page.bridge->state().stat3CDpercentOn);
        QPointer<QQuickItem> slider = partOf(editorRow(editor, 5), "editorSlider");
        track = page.sceneRect(slider);
        dragHandle(page, slider, track.right() + 20);
        // Dragging past the end clamps to the slider's maximum, 46.8.
        QCOMPARE(page.bridge->state().stat3CDpercent, 46.8);
        QCOMPARE(textOf(partOf(editorRow(editor, 5), "rowText")), QString("Critical Damage%:46.8"));
        QCOMPARE(cardLines(page, 3), QStringList{"Critical Damage%:46.8"});
        // Back past the start: 0.0; the other pieces' rows are untouched.
        QVERIFY(slider);
        dragHandle(page, slider, track.left() - 20);
        QCOMPARE(page.bridge->state().stat3CDpercent, 0.0);
        QCOMPARE(textOf(partOf(editorRow(editor, 5), "rowText")), QString("Critical Damage%:0.0"));
        // Pieces 1 and 4 keep their CD% at 0.
        QCOMPARE(page.bridge->state().stat1CDpercent, 0.0);
        QCOMPARE(page.bridge->state().stat4CDpercent, 0.0);
    }

    // Every control hands the bridge its row's key: driving a piece editor's controls, a column's
    // slider and drop-down and the cards leaves no warning behind, while a call without a key is
    // refused with one and changes nothing.
    void noControlCallsTheBridgeWithoutAKey() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* level = page.find("slider:level");
        // A press near the level track's left end stores level 1, as in the first test.
        QTest::mouseClick(
            page.window.get(), Qt::LeftButton, {},
            QPoint(int(page.sceneRect(level).left() + 2), int(page.sceneRect(level).center().y())));
        page.settle();
        QCOMPARE(page.bridge->state().level, int64_t(1));
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:2", editor));
        QQuickItem* row = editorRow(editor, 6);
        // The checkbox turns the row on, then the arrows go up, up and down: 0 to 1, 2, then back
        // to 1.
        page.click(partOf(row, "checkbox"));
        page.click(partOf(row, "rightArrow"));
        page.click(partOf(row, "rightArrow"));
        page.click(partOf(row, "leftArrow"));
        page.settle();
        QCOMPARE(page.bridge->state().stat2EM, int64_t(1));
        QVERIFY(page.bridge->state().stat2EMOn);
        // Dragged 20 pixels past the row's right edge, the slider stores its maximum, 138.
        dragHandle(page, partOf(row, "editorSlider"), page.sceneRect(row).right() + 20);
        QCOMPARE(page.bridge->state().stat2EM, int64_t(138));
        // A tap on the row below its checkbox hands the row's text on.
        page.bridge->state().dialoglabel = "before";
        const QRectF rowRect = page.sceneRect(row);
        // The tap lands 4 pixels from the row's left and 3 pixels above its bottom, below the
        // checkbox.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(rowRect.left() + 4), int(rowRect.bottom() - 3)));
        page.settle();
        QCOMPARE(page.bridge->state().dialoglabel, std::string("138"));
        // No message may have been recorded by this point; any that were are printed in the
        // failure text.
        QVERIFY2(orr::uitest::messages().isEmpty(), qPrintable(orr::uitest::messages().join('\n')));

        // Without a key: refused, with a warning, nothing stored.
        const int before = page.bridge->recomputeCount();
        // invokeMethod succeeds because the methods exist and are called; the refusal shows only
        // in the messages and the unchanged state.
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "moveSlider", Q_ARG(QString, ""),
                                          Q_ARG(double, 5.0)));
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "editorSlider", Q_ARG(QString, ""),
                                          Q_ARG(double, 5.0)));
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "tapCard", Q_ARG(QString, "")));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before);
        QCOMPARE(page.bridge->state().level, int64_t(1));
        QCOMPARE(page.bridge->state().stat2EM, int64_t(138));
        // One warning per keyless call, three in all.
        QCOMPARE(orr::uitest::messages().size(), 3);
        for (const QString& message : orr::uitest::messages()) {
            QVERIFY2(message.contains("without a key"), qPrintable(message));
        }
        // The expected warnings are cleared so they do not stay in the shared list.
        orr::uitest::messages().clear();
    }

    void aFifthTickStaysClearAndRecomputesNothing() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto& state = page.bridge->state();
        // Piece 2 starts with four rows on: ATK%, HP%, CR% and CD%. Row 7 is ER%.
        state.stat2atkpercentOn = true;
        state.stat2hppercentOn = true;
        state.stat2CRpercentOn = true;
        state.stat2CDpercentOn = true;
        page.bridge->requestRebuild();
        page.settle();
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:2", editor));
        auto* box = partOf(editorRow(editor, 7), "checkbox");
        const int before = page.bridge->recomputeCount();
        // A fifth tick is refused: the box stays clear, ER% stays off, nothing is recomputed and
        // dialoglabel stays empty.
        page.click(box);
        page.settle();
        QVERIFY(!box->property("checked").toBool());
        QVERIFY(!state.stat2ERpercentOn);
        QCOMPARE(page.bridge->recomputeCount(), before);
        QCOMPARE(state.dialoglabel, std::string());

        // Unticking one of the four is taken, and then the fifth row can be ticked.
        page.click(partOf(editorRow(editor, 1), "checkbox"));
        page.settle();
        page.click(box);
        page.settle();
        QVERIFY(!state.stat2atkpercentOn);
        QVERIFY(state.stat2ERpercentOn);
        QVERIFY(box->property("checked").toBool());
        QCOMPARE(page.bridge->recomputeCount(), before + 2);
    }

    void anArrowAtTheMaximumRecomputesOnce() {
        PageUnderTest page;
        QVERIFY(page.start());
        // Rows 1 (ATK%) and 8 (HP) of piece 3 start at their maximums, 34.8 and 1794.
        page.bridge->state().stat3atkpercent = 34.8;
        page.bridge->state().stat3hp = 1794;
        page.bridge->requestRebuild();
        page.settle();
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:3", editor));
        const int before = page.bridge->recomputeCount();
        // A right arrow at the maximum leaves the value as it is but still recomputes once and
        // writes "34.8" to dialoglabel.
        page.click(partOf(editorRow(editor, 1), "rightArrow"));
        page.settle();
        QCOMPARE(page.bridge->state().stat3atkpercent, 34.8);
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QCOMPARE(page.bridge->state().dialoglabel, std::string("34.8"));
        page.click(partOf(editorRow(editor, 8), "rightArrow"));
        page.settle();
        QCOMPARE(page.bridge->state().stat3hp, int64_t(1794));
        QCOMPARE(page.bridge->recomputeCount(), before + 2);

        // One step down from each, and a tap beside the controls only rebuilds.
        page.click(partOf(editorRow(editor, 1), "leftArrow"));
        page.settle();
        QCOMPARE(page.bridge->state().stat3atkpercent, 34.7);
        QCOMPARE(textOf(partOf(editorRow(editor, 1), "rowText")), QString("ATK%:34.7"));
        const QRectF row = page.sceneRect(editorRow(editor, 1));
        // The tap lands 4 pixels in from row 1's top-left corner, beside the controls. The count
        // goes to before+4: one for the left arrow and one for this tap, with the value unchanged.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(row.left() + 4), int(row.top() + 4)));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 4);
        QCOMPARE(page.bridge->state().stat3atkpercent, 34.7);
    }

    void openingAndDismissingLeavesImportedValuesAsTheyStand() {
        PageUnderTest page;
        QVERIFY(page.start());
        orr::MyHomePageState imported;
        // The imported values lie off the editor's grid: 12.25 has two decimals, and 50.0 is above
        // CD%'s maximum of 46.8.
        imported.stat4atkpercent = 12.25;
        imported.stat4atkpercentOn = true;
        imported.stat4CDpercent = 50.0;
        imported.stat4CDpercentOn = true;
        QTemporaryDir dir;
        QFile file(dir.filePath("ganyu.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The build is written by exportBuildFile into a temporary directory and read back through
        // the files object's importFile, called by name.
        file.write(QByteArray::fromStdString(orr::exportBuildFile(imported)));
        file.close();
        QMetaObject::invokeMethod(page.bridge->files(), "importFile",
                                  Q_ARG(QUrl, QUrl::fromLocalFile(file.fileName())));
        page.settle();
        auto& state = page.bridge->state();
        QCOMPARE(state.stat4atkpercent, 12.25);
        QCOMPARE(state.stat4CDpercent, 50.0);
        // The card shows the values as imported: 12.25 with both decimals and 50.0.
        QCOMPARE(cardLines(page, 4), (QStringList{"ATK%:12.25", "Critical Damage%:50.0"}));

        auto* editor = page.popup("pieceEditor");
        const int before = page.bridge->recomputeCount();
        QVERIFY(page.openThrough("subStatCard:4", editor));
        page.settle();
        QCOMPARE(textOf(partOf(editorRow(editor, 1), "rowText")), QString("ATK%:12.25"));
        QCOMPARE(textOf(partOf(editorRow(editor, 5), "rowText")), QString("Critical Damage%:50.0"));
        // The thumb of 50.0 stands at the slider's end, 46.8.
        QCOMPARE(partOf(editorRow(editor, 5), "editorSlider")->property("value").toDouble(), 46.8);
        // An outside tap dismisses the editor; the stored values are neither clamped nor rounded,
        // and nothing is recomputed.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, QPoint(5, 200));
        QVERIFY(waitClosed(editor));
        page.settle();
        QCOMPARE(state.stat4atkpercent, 12.25);
        QCOMPARE(state.stat4CDpercent, 50.0);
        QCOMPARE(page.bridge->recomputeCount(), before);
    }

    // PNGs of both columns, the three pickers and the editor, in the three languages.
    void shotsInEveryLanguage() {
        PageUnderTest page;
        // Shots are taken in a 1280 by 1000 window.
        QVERIFY(page.start(1280, 1000));
        auto& state = page.bridge->state();
        // Piece 5's rows and the goblet's main stat are written straight into the state, with no
        // requestRebuild; the first selectLanguage and settle come before any shot.
        state.stat5atkpercentOn = true;
        state.stat5atkpercent = 5.8;
        state.stat5defOn = true;
        state.stat5def = 19;
        state.stat5CRpercentOn = true;
        state.stat5CRpercent = 10.5;
        state.stat5EMOn = true;
        state.stat5EM = 23;
        state.stat5ERpercentOn = true;
        state.stat5ERpercent = 11.0;
        state.artifact4mainstatcat = 4;
        // The languages are passed to selectLanguage as the tags shown; each tag also ends the
        // shot names.
        for (const QString language : {"en", "zh-Hans", "ja-JP"}) {
            QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage",
                                      Q_ARG(QString, language));
            page.settle();
            page.shoot("inputs-columns-" + language);
            // The equipment column scrolled to its end.
            page.reveal(page.find("subStatCard:5"));
            page.shoot("inputs-pieces-" + language);
            const QString cards[] = {"weaponCard", "setCard:A", "setCard:B", "subStatCard:5"};
            const QString dialogs[] = {"weaponPicker", "setPicker:A", "setPicker:B", "pieceEditor"};
            for (int i = 0; i < 4; ++i) {
                auto* popup = page.popup(dialogs[i]);
                QVERIFY(page.openThrough(cards[i], popup));
                page.settle();
                // "setPicker:A" becomes "setPicker-A" in the shot's name.
                page.shoot("inputs-" + QString(dialogs[i]).replace(':', '-') + "-" + language);
                QTest::keyClick(page.window.get(), Qt::Key_Escape);
                QVERIFY(waitClosed(popup));
            }
        }
        // A narrow window: the columns one above the other, the dialogs within the window.
        page.window->resize(360, 740);
        page.settle();
        page.shoot("inputs-columns-narrow");
        page.reveal(page.find("pieceIcon:1"));
        page.shoot("inputs-equipment-narrow");
        auto* editor = page.popup("pieceEditor");
        QVERIFY(page.openThrough("subStatCard:1", editor));
        page.settle();
        // The editor must be no wider than the 360-pixel window.
        QVERIFY(editor->property("width").toDouble() <= 360);
        page.shoot("inputs-pieceEditor-narrow");
    }
};

ORR_UI_TEST_MAIN(InputColumnsTest)
#include "input_columns_test.moc"
