// The Options Panel through the bridge and on the page: taps handed to the bridge the way the
// panel hands them (the chip's key and the opposite of what it shows, read from the live view),
// then the page itself tapped, typed into and chosen from offscreen.

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

#include "app/live_models.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "ui_harness.h"

using orr::KeyedListModel;
using orr::uitest::PageUnderTest;

namespace {

const QStringList characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};

// One node of the panel's live view as QML reads it: a row of a keyed list.
struct LiveNode {
    KeyedListModel* list = nullptr;
    int row = -1;

    explicit operator bool() const { return list != nullptr; }
    QVariant get(const char* role) const { return list->get(row, role); }
    QObject* object(const char* role) const { return get(role).value<QObject*>(); }
};

bool isContainer(const QString& kind) {
    return kind == "flow" || kind == "unit" || kind == "block";
}

// The nodes a tile or a container holds.
KeyedListModel* partsOf(const LiveNode& node) {
    const QString kind = node.get("rowKind").toString();
    return kind == "tile" || isContainer(kind) ? qobject_cast<KeyedListModel*>(node.object("parts"))
                                               : nullptr;
}

// The item (or with `group` the container) of that key below `list`.
LiveNode findNode(KeyedListModel* list, const QString& key, bool group = false) {
    for (int row = 0; list != nullptr && row < list->count(); ++row) {
        const LiveNode node{list, row};
        if (node.get("rowKey").toString() == key &&
            isContainer(node.get("rowKind").toString()) == group) {
            return node;
        }
        if (LiveNode found = findNode(partsOf(node), key, group)) {
            return found;
        }
    }
    return {};
}

QVariant field(const QObject* record, const char* name) {
    const auto* map = qobject_cast<const QQmlPropertyMap*>(record);
    return map == nullptr ? QVariant() : map->value(name);
}

KeyedListModel* liveTiles(const orr::PageBridge& bridge) {
    QObject* panel = field(bridge.view().value<QObject*>(), "optionsPanel").value<QObject*>();
    return qobject_cast<KeyedListModel*>(field(panel, "tiles").value<QObject*>());
}

// The page's bridge without a window: every rebuild it asks for runs at flush().
struct BridgePage {
    orr::uitest::TestServices services;
    std::unique_ptr<orr::PageBridge> bridge;

    explicit BridgePage(const QString& character) {
        bridge = std::make_unique<orr::PageBridge>(services.make());
        bridge->selectCharacter(character);
        bridge->flush();
    }

    orr::MyHomePageState& state() { return bridge->state(); }

    LiveNode node(const QString& key) const {
        const LiveNode found = findNode(liveTiles(*bridge), key);
        if (!found) {
            qWarning().noquote() << "no option node" << key;
        }
        return found;
    }
    bool selected(const QString& key) const { return node(key).get("selected").toBool(); }
    // A chip's label, a slider's text.
    QString label(const QString& key) const {
        const LiveNode found = node(key);
        return found.get(found.get("rowKind").toString() == "chip" ? "text" : "caption").toString();
    }
    QList<bool> shown(const QStringList& keys) const {
        QList<bool> list;
        for (const QString& key : keys) {
            list.append(selected(key));
        }
        return list;
    }

    // A tap as the panel's chip makes it, then the frame's rebuild if one was asked for.
    void tap(const QString& key) {
        const LiveNode chip = node(key);
        bridge->tapChip(chip.get("rowName").toString(), !chip.get("selected").toBool());
        bridge->flush();
    }

    // A weapon applied as the weapon picker applies it.
    void applyWeapon(const char* weapon) {
        orr::weaponstatcontrol(state(), weapon);
        bridge->requestRebuild();
        bridge->flush();
    }
};

// Moves the scrolling areas around `item`, innermost first, so that its top shows.
void reveal(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = p->property("contentItem").value<QQuickItem*>();
        const double top = item->mapToItem(content, QPointF(0, 0)).y();
        const double most = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", std::clamp(top - 10, 0.0, most));
    }
}

QQuickItem* child(QQuickItem* parent, const QString& name) {
    return orr::uitest::findItem(parent, name);
}

// The panel's page in a window; taps land on items brought into view first.
struct OptionsPage {
    PageUnderTest page;

    bool start(int width = 1280, int height = 1000) { return page.start(width, height); }

    QQuickItem* find(const QString& name) const {
        QQuickItem* item = child(page.find("optionsPanel"), name);
        if (item == nullptr) {
            qWarning().noquote() << "no item" << name;
        }
        return item;
    }

    void click(QQuickItem* item) {
        reveal(item);
        page.settle();
        page.click(item);
    }

    // Opens or closes a tile by a tap on its heading, beside its title.
    void toggleTile(const QString& tile) {
        QQuickItem* header = child(find(tile), "tileHeader");
        reveal(header);
        page.settle();
        const QRectF r = page.sceneRect(header);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(r.center().y())));
    }

    bool expanded(const QString& tile) const { return find(tile)->property("expanded").toBool(); }

    // The panel as drawn, saved as NAME.png beside the harness's screenshots.
    void shootPanel(const QString& name) {
        QQuickItem* panel = page.find("optionsPanel");
        reveal(panel);
        page.settle();
        const QImage picture = orr::uitest::grabAtRest(*page.window);
        const QRect shown = page.sceneRect(panel).toAlignedRect().intersected(
            QRect(QPoint(0, 0), page.window->size()));
        const QString dir = qEnvironmentVariable("ORR_UI_SHOTS", QDir::tempPath() + "/shots");
        QDir().mkpath(dir);
        picture.copy(shown).save(dir + "/" + name + ".png");
    }
};

void typeText(QWindow* window, const char* text) {
    for (const char* c = text; *c != 0; ++c) {
        QTest::keyClick(window, *c);
    }
}

// The one tooltip that every attached ToolTip of the page shows, made the first time one shows
// (null before).
QObject* sharedToolTip(const PageUnderTest& page) {
    for (QObject* object : page.engine->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
        if (object->inherits("QQuickToolTip")) {
            return object;
        }
    }
    return nullptr;
}

// Whether a tooltip is on screen, and which text it shows.
QString shownToolTip(const PageUnderTest& page) {
    QObject* tip = sharedToolTip(page);
    return tip != nullptr && tip->property("visible").toBool() ? tip->property("text").toString()
                                                               : QString();
}

} // namespace

class OptionsPanelTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // -- taps through the bridge ---------------------------------------------------------------

    void theThreeZhongliChipsShowAndChangeOneFlag() {
        BridgePage page("zhongli");
        const QStringList chips{"character.zhonglieOn", "character.zhonglieOn:2",
                                "buffs.zhonglieOn"};
        QCOMPARE(page.shown(chips), (QList<bool>{false, false, false}));
        page.tap("character.zhonglieOn");
        QCOMPARE(page.shown(chips), (QList<bool>{true, true, true}));
        page.tap("buffs.zhonglieOn");
        QCOMPARE(page.shown(chips), (QList<bool>{false, false, false}));
        page.tap("character.zhonglieOn:2");
        QCOMPARE(page.shown(chips), (QList<bool>{true, true, true}));
        QVERIFY(page.state().zhonglieOn);
    }

    void gorouThreeGeoAlsoSwitchesOneGeoOnButNeverOff() {
        BridgePage page("itto");
        const QStringList chips{"buffs.goroue1On", "buffs.goroue3On"};
        page.tap("buffs.goroue3On");
        QCOMPARE(page.shown(chips), (QList<bool>{true, true}));
        page.tap("buffs.goroue3On");
        QCOMPARE(page.shown(chips), (QList<bool>{true, false}));
        page.tap("buffs.goroue3On");
        page.tap("buffs.goroue1On"); // one Geo off on its own; three Geo stays
        QCOMPARE(page.shown(chips), (QList<bool>{false, true}));
    }

    void theDeathmatchChipsKeepExactlyOneOn() {
        BridgePage page("xiao");
        page.applyWeapon("deathmatch");
        const QStringList chips{"weapon.D1", "weapon.D2"};
        QCOMPARE(page.shown(chips), (QList<bool>{true, false}));
        page.tap("weapon.D2");
        QCOMPARE(page.shown(chips), (QList<bool>{false, true}));
        page.tap("weapon.D2");
        QCOMPARE(page.shown(chips), (QList<bool>{true, false}));
        page.tap("weapon.D1");
        QCOMPARE(page.shown(chips), (QList<bool>{false, true}));
    }

    // The slider's record: level 1 of 1..3 over two divisions sits at stop 0; the second
    // constellation sets 3, stop 1 of 2..4; moved to stop 2 it stores 4; switched off again
    // the level is 3 once more, the last stop of 1..3.
    void yaesSecondConstellationMovesTheSakuraSliderToThree() {
        BridgePage page("yae");
        auto slider = [&] { return page.node("character.yaesakuralv"); };
        QCOMPARE(slider().get("position").toDouble(), 0.0);
        QCOMPARE(slider().get("to").toDouble(), 2.0);
        page.tap("character.yaec2On");
        QVERIFY(page.selected("character.yaec2On"));
        QCOMPARE(page.state().yaesakuralv, int64_t(3));
        QCOMPARE(slider().get("position").toDouble(), 1.0);
        QCOMPARE(slider().get("valueText").toString(), QString("3"));
        QCOMPARE(page.label("character.yaesakuralv"), QString("Sesshou Sakura LV: 3"));

        page.bridge->moveSlider("character.yaesakuralv", 2);
        page.bridge->flush();
        QCOMPARE(page.state().yaesakuralv, int64_t(4));
        QCOMPARE(slider().get("position").toDouble(), 2.0);

        page.tap("character.yaec2On");
        QVERIFY(!page.selected("character.yaec2On"));
        QCOMPARE(page.state().yaesakuralv, int64_t(3));
        QCOMPARE(slider().get("position").toDouble(), 2.0);
        QCOMPARE(page.label("character.yaesakuralv"), QString("Sesshou Sakura LV: 3"));
    }

    // Polar Star at refinement 1: at 4 stacks K3 is the integer 12 + 36 = 48; at 3 stacks the
    // double (7.5 + 2.5) x 3 = 30.0; the selected chip tapped again clears the row: 0.0.
    void aTogglingRowGoesBackToNoStack() {
        BridgePage page("ganyu");
        page.applyWeapon("polarstar");
        QCOMPARE(page.label("weapon.K3"), QString("ATK+48%"));
        page.tap("weapon.polarstarstacks:3");
        QVERIFY(page.selected("weapon.polarstarstacks:3"));
        QVERIFY(!page.selected("weapon.polarstarstacks:4"));
        QCOMPARE(page.label("weapon.K3"), QString("ATK+30.0%"));
        page.tap("weapon.polarstarstacks:3");
        QCOMPARE(page.state().polarstarstacks, int64_t(0));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(!page.selected(QString("weapon.polarstarstacks:%1").arg(n)));
        }
        QCOMPARE(page.label("weapon.K3"), QString("ATK+0.0%"));
    }

    void aSettingRowCannotBeCleared() {
        BridgePage page("xiao");
        QVERIFY(page.selected("character.xiaoconquerorpercent:25"));
        const int before = page.bridge->recomputeCount();
        page.tap("character.xiaoconquerorpercent:25");
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QVERIFY(page.selected("character.xiaoconquerorpercent:25"));
        QCOMPARE(page.state().xiaoconquerorpercent, int64_t(25));
        page.tap("character.xiaoconquerorpercent:5");
        QVERIFY(page.selected("character.xiaoconquerorpercent:5"));
        QVERIFY(!page.selected("character.xiaoconquerorpercent:25"));
        QCOMPARE(page.label("character.conqueror"), QString("Conqueror of Evil: DMG + 5%"));
    }

    void aDisplayOnlyChipRebuildsAndAnEmptyOneDoesNothing() {
        BridgePage xiao("xiao");
        const int before = xiao.bridge->recomputeCount();
        const bool bane = xiao.state().xiaoqOn;
        xiao.tap("character.conqueror");
        QCOMPARE(xiao.bridge->recomputeCount(), before + 1);
        QCOMPARE(xiao.state().xiaoqOn, bane);
        QCOMPARE(xiao.selected("character.conqueror"), bane);

        BridgePage raiden("raiden");
        const int start = raiden.bridge->recomputeCount();
        raiden.tap("character.enlightenedOne");
        QCoreApplication::processEvents();
        QCOMPARE(raiden.bridge->recomputeCount(), start);
        QVERIFY(raiden.selected("character.enlightenedOne"));
    }

    // -- the page, offscreen ---------------------------------------------------------------------

    void aTappedChipAndStackChipShowTheNewStateAfterOneFrame() {
        OptionsPage page;
        QVERIFY(page.start());
        QQuickItem* chip = page.find("character.ganyuundividedheartOn");
        QVERIFY(chip);
        QVERIFY(!chip->property("selected").toBool());
        page.click(chip);
        QVERIFY(page.page.bridge->state().ganyuundividedheartOn);
        page.page.settle();
        QVERIFY(chip->property("selected").toBool());

        // ganyu's default weapon is amos, whose stack row starts at 1.
        QQuickItem* three = page.find("weapon.amosstacks:3");
        QVERIFY(three);
        page.click(three);
        QCOMPARE(page.page.bridge->state().amosstacks, int64_t(3));
        page.page.settle();
        QVERIFY(three->property("selected").toBool());
        QVERIFY(!page.find("weapon.amosstacks:1")->property("selected").toBool());
    }

    void aNumberFieldTakesWhatIsTyped() {
        OptionsPage page;
        QVERIFY(page.start());
        QVERIFY(!page.expanded("buffs"));
        page.toggleTile("buffs");
        page.page.settle();
        QVERIFY(page.expanded("buffs"));
        QQuickItem* input = child(page.find("buffs.bennetbasicatk"), "numberInput");
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), QString("500"));
        page.click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        QMetaObject::invokeMethod(input, "selectAll");
        typeText(page.page.window.get(), "65x0");
        QCOMPARE(page.page.bridge->state().bennetbasicatk, int64_t(650));
        QCOMPARE(page.page.bridge->state().bennetbasicatkcontroller, std::string("650"));
        page.page.settle();
        QCOMPARE(input->property("text").toString(), QString("650"));
        typeText(page.page.window.get(), "1"); // a fourth digit in a 3-digit field
        page.page.settle();
        QCOMPARE(input->property("text").toString(), QString("650"));
        QCOMPARE(page.page.bridge->state().bennetbasicatk, int64_t(650));
    }

    void aDropDownItemChosenByName() {
        OptionsPage page;
        QVERIFY(page.start());
        page.toggleTile("buffs");
        page.page.settle();
        QQuickItem* drop = child(page.find("buffs.bennetqlv"), "optionDropDown");
        QVERIFY(drop);
        QCOMPARE(drop->property("currentText").toString(), QString("8"));
        page.click(drop);
        QQuickItem* item = nullptr;
        QTRY_VERIFY((item = page.page.find("dropDownItem:12")) != nullptr);
        QTRY_VERIFY(item->isVisible());
        // Once the list has opened (its opening transition ends), a click lands on the item.
        auto* list = drop->property("popup").value<QObject*>();
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        page.page.click(item);
        QCOMPARE(page.page.bridge->state().bennetqlv, int64_t(12));
        page.page.settle();
        QCOMPARE(drop->property("currentText").toString(), QString("12"));
    }

    // Keys alone: Tab goes through the panel in its order (the character tile's chips before the
    // buffs tile's heading, the heading before the chips it opens onto), Space opens the tile,
    // Enter and Space switch a chip, and the state and the view follow; what holds the keyboard
    // shows it. A tap on a chip leaves the keyboard where it was.
    void aTileAndAChipToggledByKeysAlone() {
        OptionsPage page;
        QVERIFY(page.start());
        QWindow* window = page.page.window.get();
        QQuickItem* header = child(page.find("buffs"), "tileHeader");
        QQuickItem* ownChip = page.find("character.ganyuundividedheartOn");
        QVERIFY(header && ownChip);
        QVERIFY(!page.expanded("buffs"));
        QVERIFY(!child(header, "focusLine")->isVisible());

        // Only what the window shows takes the keyboard: the panel is brought into view.
        reveal(page.page.find("optionsPanel"));
        page.page.settle();
        const auto focused = [&] { return page.page.window->activeFocusItem(); };
        bool ownChipFirst = false;
        for (int presses = 0; presses < 1000 && focused() != header; ++presses) {
            QTest::keyClick(window, Qt::Key_Tab);
            ownChipFirst = ownChipFirst || focused() == ownChip;
        }
        QCOMPARE(focused(), header);
        QVERIFY(ownChipFirst);
        QVERIFY(header->property("visualFocus").toBool());
        QVERIFY(child(header, "focusLine")->isVisible());

        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(page.expanded("buffs"));
        page.page.settle();
        QQuickItem* pyro = page.find("buffs.pyro2On");
        QVERIFY(pyro);
        QVERIFY(!pyro->property("selected").toBool());

        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focused(), pyro);
        QVERIFY(child(pyro, "focusRing")->isVisible());
        QVERIFY(!child(header, "focusLine")->isVisible());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(page.page.bridge->state().pyro2On);
        page.page.settle();
        QVERIFY(pyro->property("selected").toBool());
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!page.page.bridge->state().pyro2On);
        page.page.settle();
        QVERIFY(!pyro->property("selected").toBool());

        // Back to the heading, and Enter closes the tile.
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(focused(), header);
        QTest::keyClick(window, Qt::Key_Enter);
        QVERIFY(!page.expanded("buffs"));

        page.click(ownChip);
        QVERIFY(page.page.bridge->state().ganyuundividedheartOn);
        QCOMPARE(focused(), header);
    }

    void tilesKeepTheirOpenStateAcrossRebuildsAndACharacterChange() {
        OptionsPage page;
        QVERIFY(page.start());
        QCOMPARE((QList<bool>{page.expanded("character"), page.expanded("weapon"),
                              page.expanded("artifact"), page.expanded("buffs"),
                              page.expanded("manual")}),
                 (QList<bool>{true, true, true, false, false}));
        page.toggleTile("weapon");
        page.page.settle();
        page.toggleTile("manual");
        page.page.settle();
        QPointer<QQuickItem> weapon = page.find("weapon");
        QPointer<QQuickItem> manual = page.find("manual");

        const int before = page.page.bridge->recomputeCount();
        page.click(page.find("manual.manualatkOn"));
        page.page.settle();
        QVERIFY(page.page.bridge->state().manualatkOn);
        QVERIFY(page.page.bridge->recomputeCount() > before);
        QVERIFY(!page.expanded("weapon"));
        QVERIFY(page.expanded("manual"));

        page.page.bridge->selectCharacter("xiao");
        page.page.settle();
        QCOMPARE(page.page.bridge->state().currentcharacter, std::string("xiao"));
        QVERIFY(child(page.page.find("optionsPanel"), "character.xiaoqOn"));
        QVERIFY(!child(page.page.find("optionsPanel"), "character.ganyuundividedheartOn"));
        QCOMPARE(page.find("weapon"), weapon.data());
        QCOMPARE(page.find("manual"), manual.data());
        QCOMPARE((QList<bool>{page.expanded("character"), page.expanded("weapon"),
                              page.expanded("artifact"), page.expanded("buffs"),
                              page.expanded("manual")}),
                 (QList<bool>{true, false, true, false, true}));

        // A weapon and a set applied as their pickers apply them swap the tiles' items only.
        page.toggleTile("artifact");
        page.page.settle();
        orr::weaponstatcontrol(page.page.bridge->state(), "polarstar");
        orr::artifactstatcontrol(page.page.bridge->state(), "A", "witch");
        orr::artifactstatcontrol(page.page.bridge->state(), "B", "witch");
        page.page.bridge->requestRebuild();
        page.page.settle();
        QVERIFY(child(page.page.find("optionsPanel"), "weapon.K3"));
        QVERIFY(child(page.page.find("optionsPanel"), "artifact.30a"));
        QCOMPARE((QList<bool>{page.expanded("character"), page.expanded("weapon"),
                              page.expanded("artifact"), page.expanded("buffs"),
                              page.expanded("manual")}),
                 (QList<bool>{true, false, false, false, true}));
    }

    // A chip's tooltip repeats its label, except Eula's two Grimheart chips, whose tooltips
    // hold the translated key alone (Grimheart2 at 1 stack: 30 x 1 = 30).
    void tooltipsRepeatTheLabelsButEulasGrimheartChips() {
        OptionsPage page;
        QVERIFY(page.start());
        page.page.bridge->selectCharacter("eula");
        page.page.settle();
        QQuickItem* grimheart = page.find("character.eulagrimheart2On");
        QVERIFY(grimheart);
        QCOMPARE(grimheart->property("text").toString(),
                 QString("Grimheart2: Increase resistance & DEF + 30%"));
        QCOMPARE(grimheart->property("tooltipText").toString(),
                 QString("Grimheart2: Increase resistance & DEF + "));
        QQuickItem* c1 = page.find("character.eulac1On");
        QCOMPARE(c1->property("tooltipText").toString(), c1->property("text").toString());
        QCOMPARE(c1->property("text").toString(), QString("Constellation1: Physical DMG +30%"));
    }

    // A chip's tooltip shows while the pointer is over the chip. A drop-down list that opens
    // hides it, whether the pointer went to the drop-down or rests on the chip (the list opened
    // from the keyboard); once an item is chosen and the list has closed it stays hidden, and it
    // shows again when the pointer comes onto the chip.
    void aChipsTooltipLeavesWithThePointer_data() {
        QTest::addColumn<bool>("byPointer");
        QTest::newRow("the pointer opens the list and chooses") << true;
        QTest::newRow("the keys open the list under the resting pointer") << false;
    }

    void aChipsTooltipLeavesWithThePointer() {
        QFETCH(bool, byPointer);
        OptionsPage page;
        QVERIFY(page.start());
        page.toggleTile("buffs");
        page.page.settle();
        QQuickItem* chip = page.find("buffs.zhonglieOn");
        QQuickItem* drop = child(page.find("buffs.bennetqlv"), "optionDropDown");
        QVERIFY(chip && drop);
        reveal(chip);
        page.page.settle();
        const QString tip("Zhongli(skill):Enemy All res - 20%");
        QCOMPARE(chip->property("tooltipText").toString(), tip);
        QWindow* window = page.page.window.get();

        QTest::mouseMove(window, page.page.centre(chip));
        QTRY_COMPARE(shownToolTip(page.page), tip);

        auto* list = drop->property("popup").value<QObject*>();
        QVERIFY(list);
        if (byPointer) {
            QTest::mouseMove(window, page.page.centre(drop));
            page.page.click(drop);
        } else {
            drop->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Space);
        }
        QTRY_VERIFY(list->property("opened").toBool());
        QTRY_COMPARE(shownToolTip(page.page), QString());

        if (byPointer) {
            QQuickItem* item = page.page.find("dropDownItem:12");
            QVERIFY(item);
            QTest::mouseMove(window, page.page.centre(item));
            page.page.click(item);
        } else {
            QTest::keyClick(window, Qt::Key_Down);
            QTest::keyClick(window, Qt::Key_Return);
        }
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(page.page.bridge->state().bennetqlv, byPointer ? int64_t(12) : int64_t(9));
        if (byPointer) {
            QTest::mouseMove(window, page.page.centre(drop));
        }
        page.page.settle();
        // Nothing lets the tooltip come back after its delay: the chip no longer allows it.
        QVERIFY(!chip->property("tipAllowed").toBool());
        QCOMPARE(shownToolTip(page.page), QString());

        // The pointer leaves (or never came back) and comes onto the chip.
        QTest::mouseMove(window, page.page.centre(drop));
        QTest::mouseMove(window, page.page.centre(chip));
        QTRY_COMPARE(shownToolTip(page.page), tip);
    }

    // Every character's panel with every tile open, as wide as the stats column of a wide
    // window (a quarter of 1280) and of a narrow one (575, the whole width).
    void screenshotsOfEveryCharacter_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("575") << 575;
    }

    void screenshotsOfEveryCharacter() {
        QFETCH(int, width);
        OptionsPage page;
        QVERIFY(page.start(width, 4200));
        page.toggleTile("buffs");
        page.page.settle();
        page.toggleTile("manual");
        page.page.settle();
        for (const QString& character : characters) {
            page.page.bridge->selectCharacter(character);
            page.page.settle();
            QCOMPARE(QString::fromStdString(page.page.bridge->state().currentcharacter), character);
            QVERIFY(page.expanded("buffs") && page.expanded("manual"));
            page.shootPanel(QString("options-%1-%2").arg(character).arg(width));
        }
    }
};

ORR_UI_TEST_MAIN(OptionsPanelTest)
#include "options_panel_test.moc"
