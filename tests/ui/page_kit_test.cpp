// The component kit driven the way the panels drive it: a view built by the core from the
// state after every rebuild, shown through live records and keyed lists.

#include <QClipboard>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include "animation_clock.h"
#include "page/layout/bar_views.h"
#include "page/layout/control_views.h"
#include "page/layout/stat_bars.h"
#include "page/layout/view_models_qt.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

// The demo window the kit tests load by default. Every bound value comes from `Calc.view.demo`,
// the record that `buildDemo` makes from the state. Each object name is how a test finds that
// item: for example `entry:a` for the keyed row "a", and `atkSegment` for the first stat segment.
const char* kitQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var demo: Calc.view.demo
    width: 900
    height: 1000
    visible: true
    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            PanelCard {
                objectName: "demoCard"
                width: parent.width
                title: demo.title
                ExpansionTile {
                    objectName: "demoTile"
                    width: parent.width
                    title: demo.tileTitle
                    Repeater {
                        model: demo.entries
                        delegate: DamageEntry {
                            required property string rowKey
                            required entry
                            objectName: "entry:" + rowKey
                        }
                    }
                }
                ChipRow {
                    objectName: "huskChips"
                    width: parent.width
                    chips: demo.huskChips
                }
                ChipRow {
                    objectName: "switchChips"
                    width: parent.width
                    chips: demo.switchChips
                }
                Row {
                    spacing: 10
                    NumberField {
                        objectName: "kazuhaField"
                        view: demo.kazuha
                        caption: demo.kazuhaCaption
                    }
                    IntDropDown {
                        objectName: "bennetDrop"
                        view: demo.bennetLevel
                    }
                    IndexSlider {
                        objectName: "levelSlider"
                        view: demo.levelSlider
                    }
                }
                Row {
                    LegendItem {
                        swatchColor: demo.legend.colour
                        label: demo.legend.label
                        value: demo.legend.value
                    }
                }
                Row {
                    StatSegment {
                        objectName: "atkSegment"
                        barWidth: demo.segment.barWidth
                        barColor: demo.segment.barColour
                    }
                    StatSegment {
                        objectName: "hpSegment"
                        barWidth: demo.hpSegment.barWidth
                        barColor: demo.hpSegment.barColour
                    }
                }
                LabelledBar {
                    objectName: "shieldBar"
                    label: demo.shield.label
                    barColor: demo.shield.barColour
                    barWidth: demo.shield.barWidth
                }
                ScaleToFit {
                    objectName: "fitBox"
                    width: 200
                    Text {
                        objectName: "wideText"
                        text: "A text far wider than the two hundred pixels of its box"
                        font.pixelSize: 20
                    }
                }
                SelectableText {
                    objectName: "selectable"
                    text: "Select me"
                    pixelSize: 15
                    lineHeight: 1.1
                }
            }
        }
    }
    SnackBar {
        objectName: "demoNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
)";

// A damage entry as the heading of a tile (as the damage cards head their tiles) and a legend
// item, in a window the tests narrow to make the entry scroll.
const char* headingQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var demo: Calc.view.demo
    width: 900
    height: 600
    visible: true
    Column {
        width: parent.width
        ExpansionTile {
            objectName: "headedTile"
            width: parent.width
            heading: Component {
                DamageEntry {
                    objectName: "headline"
                    entry: demo.headline
                }
            }
            Text {
                text: "The tile's rows"
            }
        }
        LegendItem {
            objectName: "legend"
            swatchColor: demo.legend.colour
            label: demo.legend.label
            value: demo.legend.value
        }
    }
}
)";

// What the demo panel shows, built from the state as a panel's view-model would.
orr::ViewRecord buildDemo(const orr::MyHomePageState& state) {
    // Both scale settings of the state feed the bar widths. With `dmgscale` at its starting stop,
    // the critical 20000 draws 400 pixels wide. After `moveSlider` takes it to stop 4, the same
    // figure draws 200. The key lambda hands each key back unchanged as a string.
    const orr::BarElements bars(state.statscale, state.dmgscale,
                                [](std::string_view k) { return std::string(k); });
    using orr::Shade;
    using orr::Swatch;
    // Three grey shades colour the non-critical, expectation and critical parts of every damage
    // entry built below.
    const orr::Colour g5 = orr::palette(Swatch::grey, Shade::s500);
    const orr::Colour g7 = orr::palette(Swatch::grey, Shade::s700);
    const orr::Colour g9 = orr::palette(Swatch::grey, Shade::s900);
    // The single field name "entry" is the role each row carries. Together with its key, it
    // reaches the Repeater delegate as the required `entry` and `rowKey`, so the row keyed "a"
    // becomes the item named `entry:a`.
    orr::ViewList entries({"entry"});
    // The figures 10000, 15000 and 20000 give the row its three bars. At scale 5 they draw 100,
    // 150 and 200 pixels. The critical text reads "20000.0" at any scale, because a scale change
    // only moves widths.
    orr::addRow(entries, "a",
                {orr::damageEntryView(bars.builddamagebarwithcrit(orr::black, "1-Hit Damage", g5,
                                                                  g7, g9, 10000, 15000, 20000))});
    // A second, smaller row keyed "b". It gives the keyed list more than one row to keep across
    // rebuilds.
    orr::addRow(entries, "b",
                {orr::damageEntryView(bars.builddamagebarwithcrit(orr::black, "2-Hit Damage", g5,
                                                                  g7, g9, 500, 600, 700))});
    // The chip colours, shared by the stack chips and the switch chips.
    const orr::Colour amber = orr::palette(Swatch::amber);
    const orr::Colour amber200 = orr::palette(Swatch::amber, Shade::s200);
    // The choices for the drop-down hold the values 1 to 13, each labelled with its own number.
    // Index i therefore holds value i + 1: `bennetqlv` 8 shows at index 7, and activating index 12
    // stores 13.
    std::vector<orr::DropDownItem> levels;
    for (int64_t v = 1; v <= 13; ++v) {
        levels.push_back({std::to_string(v), v});
    }
    // Each key set here is read in QML as `demo.<key>`. A key missing from this record leaves that
    // binding without a value.
    orr::ViewRecord demo;
    // The chip list holds two switching chips on the one flag `zhonglieOn`, so a click on either
    // changes what both show. The third chip is display-only, with no key, and is always selected.
    demo.set("title", "Demo Panel")
        .set("tileTitle", "Attacks")
        .set("headline", orr::damageEntryView(bars.builddamagebarwithcrit(
                             orr::black, "Charged Attack", g5, g7, g9, 10000, 15000, 20000)))
        .set("entries", std::move(entries))
        .set("huskChips", orr::stackChipRow(state, "huskstacks", amber, amber200))
        .set("switchChips",
             orr::chipList({
                 {"jade", orr::ChipKind::switching, "zhonglieOn", 0, "Jade Shield", "Jade Shield",
                  state.zhonglieOn, amber, amber200},
                 {"waves", orr::ChipKind::switching, "zhonglieOn", 0, "Resonant Waves",
                  "Resonant Waves", state.zhonglieOn, amber, amber200},
                 {"dominance", orr::ChipKind::displayOnly, "", 0, "Dominance of Earth",
                  "Dominance of Earth", true, amber, amber200},
             }))
        .set("kazuha", orr::numberFieldView(state, "kazuhaem"))
        .set("kazuhaCaption", "Kazuha EM:")
        .set("bennetLevel", orr::dropDownView(state, "bennetqlv", levels))
        .set("levelSlider", orr::sliderView(state, "level"))
        .set("legend",
             orr::legendItemView(bars.buildStatRow(orr::palette(Swatch::red), "level", "342")))
        .set("segment", orr::statSegmentView(bars.buildstatbar(orr::palette(Swatch::red), 2000)))
        .set("hpSegment",
             orr::statSegmentView(bars.buildstatbarhp(orr::palette(Swatch::yellow), 15000)))
        .set("shield", orr::labelledBarView(bars.buildstatbarwithstat(
                           "Shield", orr::palette(Swatch::yellow, Shade::s600), 10000)));
    // The record is built fresh on each call; the hook in `KitPage` calls this on each rebuild.
    return demo;
}

// A page under test whose view carries the demo record, plus click helpers that find an item by
// object name and press in scene coordinates.
struct KitPage {
    // The harness page. The tests reach its window, engine, bridge and item lookup through this
    // member.
    PageUnderTest page;

    // Defaults to the kit window. Other tests pass their own QML, which may bind to `demo` or not;
    // the hook is installed either way.
    bool start(const char* qml = kitQml) {
        // Installed before `page.start`, so the view the window first binds to already holds
        // `demo`. Every later view carries a `demo` rebuilt from the state of that moment.
        page.services.extendView = [](const orr::MyHomePageState& state, orr::ViewRecord& view) {
            view.set("demo", buildDemo(state));
        };
        // The size passed here matches the width and height the kit window declares.
        return page.start(900, 1000, qml);
    }

    // Looks the name up through the harness; the tests treat a null result as an absent item.
    QQuickItem* find(const QString& name) const { return page.find(name); }

    // A click near the right end of an item, away from its texts.
    void clickBeside(const QString& name) {
        // Forty pixels in from the right edge lands on the header's empty space. A tap on a text
        // belongs to that text and would not open a tile.
        QQuickItem* item = find(name);
        // A missing item fails the test, but QVERIFY2 returns only from this helper; the caller's
        // next lines still run.
        QVERIFY2(item, qPrintable(name));
        const QRectF r = page.sceneRect(item);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(r.center().y())));
    }

    // A click at the centre of the item's scene rectangle. Unlike `clickBeside`, it is meant to
    // land on the item's own content.
    void click(const QString& name) {
        QQuickItem* item = find(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.sceneRect(item).center().toPoint());
    }
};

// Sends one key click per character, in order, until the terminating zero. Each character reaches
// the focused item as typed input, letters included.
void typeText(QWindow* window, const char* text) {
    for (const char* c = text; *c != 0; ++c) {
        QTest::keyClick(window, *c);
    }
}

// Every item drawn in the window, depth first.
void collectItems(QQuickItem* item, QList<QQuickItem*>& items) {
    // The parent goes in before its children, so the list is in depth-first, pre-order sequence.
    items.append(item);
    for (QQuickItem* child : item->childItems()) {
        collectItems(child, items);
    }
}

// Starts at the window's content item. Hidden items are collected as well, because `collectItems`
// does not check visibility.
QList<QQuickItem*> drawnItems(const PageUnderTest& page) {
    QList<QQuickItem*> items;
    collectItems(page.window->contentItem(), items);
    return items;
}

// The page's selectable texts, and how many editors the page holds.
int selectableTexts(const PageUnderTest& page) {
    // An item counts as a selectable text when it has both an `editor` and a `lineHeight`
    // property. The sum of the two checks adds 1 for such an item and 0 for any other.
    int count = 0;
    for (QQuickItem* item : drawnItems(page)) {
        count += item->metaObject()->indexOfProperty("editor") >= 0 &&
                 item->metaObject()->indexOfProperty("lineHeight") >= 0;
    }
    return count;
}

// Counts every QQuickTextEdit in the tree. The tests use this to show that editors appear only
// once a selection starts, and that a second text makes a second one.
int editors(const PageUnderTest& page) {
    int count = 0;
    for (QQuickItem* item : drawnItems(page)) {
        count += item->inherits("QQuickTextEdit") ? 1 : 0;
    }
    return count;
}

// Searches below `parent` by object name. Names such as `critText` repeat across entries, so
// searching under one entry picks that entry's item.
QQuickItem* child(QQuickItem* parent, const QString& name) {
    return orr::uitest::findItem(parent, name);
}

// The scrollbar a scrolling area has made, or null.
QQuickItem* scrollBarOf(QQuickItem* area) {
    // Only direct children are checked. A scrollbar deeper in the tree is not found, and the
    // function then returns null.
    for (QQuickItem* item : area->childItems()) {
        if (item->inherits("QQuickScrollBar")) {
            return item;
        }
    }
    return nullptr;
}

// A bar made on its own, as a component makes it with these properties.
// Forty rows made by `delegate` (a component with a required `index`) in a column that shows
// 300 pixels of them, `top` pixels down a window 400 x 600; the window's `figure` is a text the
// rows may show.
QByteArray tallColumnQml(int top, const char* delegate) {
    // The returned text is the QML file, with the number `top` and the `delegate` text spliced in.
    // A `Rectangle` that clips at 300 pixels holds the `Flickable`, so only rows inside that band
    // are in view. The `Repeater` gives each of its 40 delegates its index.
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    property string figure: "100"
    width: 400
    height: 600
    visible: true
    Rectangle {
        y: )") +
           QByteArray::number(top) +
           R"(
        width: 400
        height: 300
        clip: true
        Flickable {
            objectName: "scroll"
            anchors.fill: parent
            contentHeight: rows.implicitHeight
            Column {
                id: rows
                objectName: "rows"
                width: parent.width
                Repeater {
                    model: 40
                    delegate: )" +
           delegate + R"(
                }
            }
        }
    }
}
)";
}

// With `top` at 100, the visible band runs from y 100 to y 400 of the 600-pixel window. Shrinking
// the window to 150 pixels therefore leaves only 50 pixels of the column on screen. Every bar
// starts 50 pixels wide.
const QByteArray tallBarsQml = tallColumnQml(100, R"(LabelledBar {
                        required property int index
                        objectName: "row" + index
                        label: "Row " + index
                        barColor: "teal"
                        barWidth: 50
                    })");

// Every entry's non-critical value is the window's `figure`.
const QByteArray tallEntriesQml = tallColumnQml(0, R"(DamageEntry {
                        required property int index
                        objectName: "entry" + index
                        entry: ({
                            title: "Entry " + index, nonCritLabel: "a:", nonCritText: figure,
                            expectationLabel: "b:", expectationText: "200", critLabel: "c:",
                            critText: "300", titleColour: "black", nonCritColour: "grey",
                            expectationColour: "teal", critColour: "navy",
                            nonCritWidth: Number(figure) / 10, expectationWidth: 20,
                            critWidth: 30
                        })
                    })");

// Makes a stat bar outside any page layout so its width can be driven directly. Parenting it to
// the content item puts it in the scene, where animations and frames reach it. The returned
// pointer owns the bar, so `reset` or leaving scope destroys it. A failed creation returns null.
std::unique_ptr<QQuickItem> makeBar(PageUnderTest& page, const QByteArray& properties) {
    QQmlComponent component(page.engine.get());
    // The component has an empty URL and the import line written in, so only the given property
    // text varies from call to call.
    component.setData("import Orr.Page\nStatBar { " + properties + " }", QUrl());
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.create()));
    if (bar != nullptr) {
        bar->setParentItem(page.window->contentItem());
    }
    return bar;
}

// The ten intermediate moves step through tenths of the path, ending exactly on `to`. A single
// jump might not pass the drag threshold that starts a selection or a flick.
void drag(QWindow* window, QPoint from, QPoint to) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

} // namespace

// Each slot builds its own `KitPage`, so no window, state or editor carries over between tests.
class PageKitTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // The title's position inside the card is checked in card coordinates. Any change to the
    // card's margin or spacing moves it away from (20, 20).
    void panelCardHasItsMarginsAndTitle() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* card = kit.find("demoCard");
        auto* title = child(card, "panelTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString("Demo Panel"));
        // margin 10 + inner spacing 10
        QCOMPARE(title->mapToItem(card, QPointF(0, 0)), QPointF(20, 20));
        kit.page.shoot("kit");
    }

    // Checks that a rebuild neither closes an open tile nor replaces the items of rows that keep
    // their key.
    void anOpenTileStaysOpenAndRowsKeepTheirItemsAcrossRebuilds() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* tile = kit.find("demoTile");
        // Tiles start closed; the header click is what opens this one.
        QVERIFY(!tile->property("expanded").toBool());
        kit.clickBeside("tileHeader");
        QVERIFY(tile->property("expanded").toBool());
        kit.page.settle();
        // A QPointer turns null if the item is destroyed. The later checks can then tell a kept
        // item from a new one that happens to have the same name.
        QPointer<QQuickItem> entryA = kit.find("entry:a");
        QVERIFY(entryA);
        QVERIFY(entryA->isVisible());

        // A chip click and a slider move each trigger a recompute. The count must grow past
        // `before`, which proves the view was really rebuilt.
        const int before = kit.page.bridge->recomputeCount();
        kit.click("chip:jade");
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider", Q_ARG(QString, "dmgscale"),
                                  Q_ARG(double, 4.0));
        kit.page.settle();
        QVERIFY(kit.page.bridge->recomputeCount() > before);
        QVERIFY(tile->property("expanded").toBool());
        QVERIFY(entryA);
        // The lookup by name must return the very object found before the rebuilds, not an equal
        // one made afresh.
        QCOMPARE(kit.find("entry:a"), entryA.data());
        QCOMPARE(child(entryA, "critText")->property("text").toString(), QString("20000.0"));
    }

    // Drives animation time by hand to show that a rebuild which leaves a bar's target unchanged
    // does not restart that bar's glide.
    void aRebuildKeepsARunningBarAnimationRunning() {
        KitPage kit;
        QVERIFY(kit.start());
        kit.clickBeside("tileHeader");
        kit.page.settle();
        auto* bar = child(kit.find("entry:a"), "critBar");
        QVERIFY(bar);
        // With `dmgscale` at its starting stop the critical bar is 400 pixels wide.
        QCOMPARE(bar->width(), 400.0); // 20000 / 50 x 10 / 10

        // From here on, `clock.pass` is what moves animation time; `running` confirms the clock is
        // in control before the test relies on it.
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider", Q_ARG(QString, "dmgscale"),
                                  Q_ARG(double, 4.0)); // stop 4: scale 5, 20000 / 50 x 5 / 10 = 200
        // The rebuild sets the bar's new width: its glide starts at this animation time.
        kit.page.settle();
        // The target changed, but no animation time has passed yet, so the bar still shows its old
        // width.
        QCOMPARE(bar->width(), 400.0);
        // 160 ms into the glide, the width must lie strictly between the old 400 and the new 200.
        clock.pass(160);
        const double early = bar->width();
        QVERIFY2(early < 400 && early > 200, qPrintable(QString::number(early)));

        // A rebuild that changes something else while the bar glides leaves it where it is.
        kit.click("chip:jade");
        kit.page.settle();
        QVERIFY(kit.page.bridge->state().zhonglieOn);
        // The chip rebuild sets the bar's width to the value it already had. A restarted animation
        // would jump or reset here, so an unchanged width shows it did not.
        QCOMPARE(bar->width(), early);
        clock.pass(100);
        const double later = bar->width();
        QVERIFY2(later < early && later > 200, qPrintable(QString::number(later)));

        // Not restarted: it still glides a frame short of 500 ms after it began, and rests at 200
        // from then on (restarted, it would glide until 660 ms after it began).
        clock.pass(500 - 16 - 260);
        QVERIFY2(bar->width() > 200, qPrintable(QString::number(bar->width())));
        // Now 548 ms have passed. That is beyond 500 even with a late first frame, yet short of
        // the 660 a glide restarted at 160 ms would need.
        clock.pass(64);
        QCOMPARE(bar->width(), 200.0);
        // The other two bars of the same entry end at 150 and 100, which are 15000 and 10000 at
        // scale 5.
        QCOMPARE(child(kit.find("entry:a"), "expectationBar")->width(), 150.0);
        QCOMPARE(child(kit.find("entry:a"), "nonCritBar")->width(), 100.0);
    }

    // Checks that a bar made with a width shows it at once and never draws a negative or NaN
    // width.
    void aBarIsDrawnAtOnceAtItsWidthAndNeverBelowZero() {
        KitPage kit;
        QVERIFY(kit.start());
        // Each case gives a label, the QML width text and the width expected on screen.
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
        // Each bar is destroyed when its pointer leaves the loop body, so the cases never share an
        // item.
        for (const Case& c : cases) {
            auto bar = makeBar(kit.page, "barColor: \"red\"; barWidth: " + c.width);
            QVERIFY2(bar, c.name);
            // Width and implicit width must agree, and both must already equal the expected width:
            // a new bar has no glide from zero.
            QVERIFY2(bar->width() == c.drawn, c.name);
            QVERIFY2(bar->implicitWidth() == c.drawn, c.name);
            // Twenty pixels is the height every case expects, whatever the width.
            QVERIFY2(bar->height() == 20, c.name);
            QVERIFY2(bar->property("color").value<QColor>() == QColor("red"), c.name);
        }
    }

    // Checks that a bar glides to a new width and colour and rests there, clamps a negative target
    // to 0, ignores NaN, and keeps others gliding when one is destroyed.
    void aBarGlidesToItsNewWidthAndColourAndRestsThere() {
        KitPage kit;
        QVERIFY(kit.start());
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        auto bar = makeBar(kit.page, "barColor: \"#000000\"; barWidth: 100");
        QVERIFY(bar);
        // Width and colour change together, so both glides start at the same animation time.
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
        // Gliding from black to white, the red channel at this early point must still be in the
        // lower half, below 128.
        const QColor grey = bar->property("color").value<QColor>();
        QVERIFY2(grey.red() > 0 && grey.red() < 128, qPrintable(grey.name()));
        // At rest from 500 ms on (the glide's first frame may start a frame late).
        clock.pass(340);
        QCOMPARE(bar->width(), 300.0);
        QCOMPARE(bar->property("color").value<QColor>(), QColor("#ffffff"));

        // To a negative width it glides to 0; NaN after that changes nothing.
        bar->setProperty("barWidth", -5.0);
        // A negative target becomes 0 in the implicit width at once, while the drawn width glides
        // down from 300.
        QCOMPARE(bar->implicitWidth(), 0.0);
        clock.pass(100);
        QVERIFY(bar->width() > 0);
        clock.pass(440);
        QCOMPARE(bar->width(), 0.0);
        // NaN is ignored: the bar stays at the 0 it has reached.
        bar->setProperty("barWidth", std::nan(""));
        clock.pass(50);
        QCOMPARE(bar->width(), 0.0);

        // A bar that goes while it glides leaves the others gliding.
        auto other = makeBar(kit.page, "barColor: \"red\"; barWidth: 10");
        bar->setProperty("barWidth", 50.0);
        other->setProperty("barWidth", 90.0);
        clock.pass(100);
        // Destroying `bar` mid-glide, 100 ms in, must not stop or disturb `other`'s glide.
        bar.reset();
        clock.pass(100);
        QVERIFY(other->width() > 10 && other->width() < 90);
        // Together with the earlier 200 ms, this gives 540 ms, enough for `other` to rest at 90.
        clock.pass(340);
        QCOMPARE(other->width(), 90.0);
    }

    // Checks that only rows inside the window's visible part draw their content and glide, while
    // every row keeps its place and size in the column.
    void onlyTheAreasTheWindowShowsAreDrawnAndGlide() {
        KitPage kit;
        QVERIFY(kit.start(tallBarsQml.constData()));
        kit.page.settle();
        const auto row = [&](int i) { return kit.find(QString("row%1").arg(i)); };
        // "Drawn" means the row's content item is visible; the row item itself stays in the
        // layout.
        const auto drawn = [&](int i) {
            return row(i)->property("contentItem").value<QQuickItem*>()->isVisible();
        };
        QVERIFY(row(0) && row(39));
        const double rowHeight = row(0)->height();
        QVERIFY(rowHeight > 20);
        // For example, rows 25 pixels high give 300 / 25 = 12, so rows 0 to 11 are drawn and row
        // 12 is the first that is not.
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
                // Both rows get the new width in the same step; only their visibility differs.
                row(i)->setProperty("barWidth", 250.0);
            }
            // The hidden row jumps to 250 at once, without waiting for any animation time.
            QCOMPARE(bar(39)->width(), 250.0);
            clock.pass(100);
            QVERIFY(bar(0)->width() > 50 && bar(0)->width() < 250);
            clock.pass(440);
            QCOMPARE(bar(0)->width(), 250.0);
        }

        // Scrolled to the end: the last rows are drawn, the first are not.
        auto* scroll = kit.find("scroll");
        // Scrolling to the bottom brings rows 40 − shown to 39 into the 300-pixel band.
        scroll->setProperty("contentY", 40 * rowHeight - 300);
        kit.page.settle();
        QVERIFY(drawn(39) && drawn(40 - shown));
        QVERIFY(!drawn(0) && !drawn(39 - shown));

        // What the window shows counts too: a window 150 high shows 50 pixels of the column.
        scroll->setProperty("contentY", 0.0);
        // The column starts at y 100, so a 150-pixel window shows only its first 50 pixels. Rows
        // past ceil(50 / rowHeight) stop being drawn even though the clip band is larger.
        kit.page.window->resize(400, 150);
        kit.page.settle();
        QVERIFY(drawn(0));
        QVERIFY(!drawn(static_cast<int>(std::ceil(50 / rowHeight))));
        // Growing the window back makes the rows that the smaller window hid draw again.
        kit.page.window->resize(400, 600);
        kit.page.settle();
        QVERIFY(drawn(shown - 1));
        kit.page.shoot("kit-tall-column");
    }

    // Checks that `ShownInWindow` shows its content only while its box lies in the window, and how
    // it behaves when the box is destroyed.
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
        // `culling` is looked up as a plain QObject through the window. Its `box` and `content`
        // are set and read only as properties.
        QObject* culling = kit.page.window->findChild<QObject*>("culling");
        QQuickItem* content = kit.find("content");
        QVERIFY(culling && content);
        // Each call sets the box and lets frames run, so the area's check has run before the next
        // assertion.
        const auto boxIs = [&](QQuickItem* box) {
            culling->setProperty("box", QVariant::fromValue(box));
            kit.page.settle();
        };
        // A box at y 1000 is below the 300-pixel window, so the content is hidden.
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
        // A fresh item built in C++ works as a box just like one declared in QML, and puts the
        // area back in the window's check.
        auto* below = new QQuickItem(kit.page.window->contentItem());
        below->setY(1000);
        below->setSize({50, 50});
        boxIs(below);
        QVERIFY(!content->isVisible());
        boxIs(kit.find("inView"));
        QVERIFY(content->isVisible());
    }

    // Checks that an entry out of view keeps its old figure until it scrolls in. The first frame
    // that draws it then has it laid out with the new text.
    void anEntryOffScreenTakesItsFiguresWhenItComesIntoView() {
        KitPage kit;
        QVERIFY(kit.start(tallEntriesQml.constData()));
        kit.page.settle();
        const auto text = [&](int i, const char* name) {
            return child(kit.find(QString("entry%1").arg(i)), name);
        };
        QVERIFY(text(0, "nonCritText") && text(39, "nonCritText"));
        // Every entry binds its non-critical text and width to this window property, so one set
        // reaches all 40 entries.
        kit.page.window->setProperty("figure", "123456789");
        // On screen at once; off screen it lays out nothing until it is shown.
        QCOMPARE(text(0, "nonCritText")->property("text").toString(), QString("123456789"));
        kit.page.settle();
        // Even after frames run, entry 39, which is off screen, still holds the old "100".
        QCOMPARE(text(39, "nonCritText")->property("text").toString(), QString("100"));

        // Scrolled into view: the first frame that draws it draws its figure laid out.
        auto* scroll = kit.find("scroll");
        // The spy counts finished frames. Waiting for one makes the next checks look at what the
        // first frame with entry 39 in view drew.
        QSignalSpy drawn(kit.page.window.get(), &QQuickWindow::afterRendering);
        // Scrolling to 100 pixels above entry 39 brings it well into the 300-pixel band.
        scroll->setProperty("contentY", kit.find("entry39")->y() - 100);
        QVERIFY(drawn.wait(1000));
        QQuickItem* figure = text(39, "nonCritText");
        QQuickItem* next = text(39, "expectationText");
        QCOMPARE(figure->property("text").toString(), QString("123456789"));
        // The expectation text must start after the end of the new, longer figure. This shows the
        // layout ran before the frame, not after it.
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
        // The entry's height includes the scrollbar's room on top of its content height.
        QVERIFY(firstHeight > first->property("contentHeight").toDouble());
        QVERIFY(!firstBar->isVisible());
        // With entry 0 scrolled out, its scrollbar is not drawn, yet it still takes its room:
        // entry 1 stays at the full height.
        QCOMPARE(kit.find("entry1")->y(), firstHeight);
        scroll->setProperty("contentY", 0.0);
        kit.page.settle();
        QVERIFY(firstBar->isVisible());
        QCOMPARE(first->height(), firstHeight);
    }

    // Checks that one selection area spans every text of a damage entry: taps, pointer shapes,
    // drag selection, copy and menus all work through it.
    void oneAreaServesTheTextsOfADamageEntry() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* tile = kit.find("headedTile");
        auto* headline = kit.find("headline");
        QVERIFY(headline);
        auto* crit = child(headline, "critText");
        auto* title = child(headline, "damageTitle");
        auto* area = child(headline, "selectionArea");
        QVERIFY(crit && title && area);
        // Before any interaction no text has an editor.
        QCOMPARE(editors(kit.page), 0);

        // A tap on a text is the text's: the tile stays closed.
        kit.click("critText");
        QVERIFY(!tile->property("expanded").toBool());
        // A tap beside every text reaches the tile's heading below.
        const QRectF r = kit.page.sceneRect(headline);
        // Forty pixels in from the right edge of the headline, at the title's height, is past
        // every text. The tap falls through to the tile header and opens the tile.
        QTest::mouseClick(kit.page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(kit.page.sceneRect(title).center().y())));
        QVERIFY(tile->property("expanded").toBool());
        QCOMPARE(editors(kit.page), 0);

        // The pointer is an I-beam over a text and an arrow beside it.
        QTest::mouseMove(kit.page.window.get(), kit.page.centre(crit));
        QCOMPARE(area->cursor().shape(), Qt::IBeamCursor);
        const QRectF t = kit.page.sceneRect(title);
        // Forty pixels past the end of the title's text, the pointer is over no text, so the area
        // shows an arrow.
        QTest::mouseMove(kit.page.window.get(),
                         QPoint(int(t.left() + title->implicitWidth() + 40), int(t.center().y())));
        QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);

        // A drag across the critical value selects it and only it.
        const QRectF c = kit.page.sceneRect(crit);
        // The drag starts a pixel inside the critical text and ends 30 pixels past it. It selects
        // only that text and makes exactly one editor.
        drag(kit.page.window.get(), QPoint(int(c.left()) + 1, int(c.center().y())),
             QPoint(int(c.right()) + 30, int(c.center().y())));
        auto* editor = crit->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("20000.0"));
        QCOMPARE(editors(kit.page), 1);
        // The clipboard is cleared first, so the copied text can only come from the keystroke.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kit.page.window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("20000.0"));

        // A right click on the title opens its own menu; select-all selects the title.
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.centre(title) - QPoint(20, 0));
        auto* titleEditor = title->property("editor").value<QQuickItem*>();
        QVERIFY(titleEditor);
        QTRY_VERIFY(titleEditor->findChild<QObject*>("selectionMenu")->property("opened").toBool());
        // Select-all acts on the title's editor alone, which makes two editors in all.
        kit.click("selectAllItem");
        QCOMPARE(titleEditor->property("selectedText").toString(), QString("Charged Attack"));
        QCOMPARE(editors(kit.page), 2);
        kit.page.shoot("kit-entry-selected");
    }

    // Checks that a legend item's two texts share one area and that a double-click makes an editor
    // only for the text it hits.
    void oneAreaServesTheTextsOfALegendItem() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* legend = kit.find("legend");
        QVERIFY(legend);
        QList<QQuickItem*> texts;
        // Only direct children with an `editor` property count, so the legend's swatch and other
        // items are left out.
        for (QQuickItem* item : legend->childItems()) {
            if (item->metaObject()->indexOfProperty("editor") >= 0) {
                texts.append(item);
            }
        }
        QCOMPARE(texts.size(), 2);
        // The second text is the value, "342", as `buildStatRow` was given it.
        QCOMPARE(texts[1]->property("text").toString(), QString("342"));
        QTest::mouseDClick(kit.page.window.get(), Qt::LeftButton, {}, kit.page.centre(texts[1]));
        auto* editor = texts[1]->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("342"));
        // The label never got an editor, because the double-click was on the value.
        QCOMPARE(texts[0]->property("editor").value<QQuickItem*>(), nullptr);
    }

    // Checks that the headline entry scrolls only while its content is wider than its column. Its
    // scrollbar is made the first time it is needed and then adds to the entry's height.
    void anEntryScrollsAndShowsItsScrollbarOnlyWhileWiderThanItsColumn() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* headline = kit.find("headline");
        QVERIFY(headline);
        const double contentHeight = headline->property("contentHeight").toDouble();
        QVERIFY(!headline->property("interactive").toBool());
        // At 900 pixels the entry fits its column, so no scrollbar exists yet.
        QCOMPARE(scrollBarOf(headline), nullptr); // never needed yet: never made
        QCOMPARE(headline->height(), contentHeight);

        // At 250 pixels wide the content is wider than the entry, so it becomes flickable and
        // grows by the scrollbar's height.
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
        // The drag starts 2 pixels inside the title, so it selects text. `contentX` stays at 0,
        // showing that it did not scroll.
        drag(kit.page.window.get(), onTitle, onTitle + QPoint(60, 0));
        QCOMPARE(headline->property("contentX").toDouble(), 0.0);
        QCOMPARE(editors(kit.page), 1);
        // A drag beside the texts, over the bars, scrolls.
        const QRectF bars = kit.page.sceneRect(child(headline, "critBar"));
        // Two hundred pixels into the critical bar is clear of every text, so this drag flicks the
        // content instead of selecting.
        const QPoint onBars(int(bars.left()) + 200, int(bars.center().y()));
        drag(kit.page.window.get(), onBars, onBars - QPoint(120, 0));
        QTRY_VERIFY(headline->property("contentX").toDouble() > 0);
        // The scroll drag made no editor for the critical text.
        QVERIFY(crit->property("editor").value<QQuickItem*>() == nullptr);
        kit.page.shoot("kit-entry-scrolled");

        // Widening the window back hides the scrollbar without destroying it, turns flicking off
        // and restores the original height.
        kit.page.window->resize(900, 600);
        kit.page.settle();
        QVERIFY(!bar->isVisible());
        QVERIFY(!headline->property("interactive").toBool());
        QCOMPARE(headline->height(), contentHeight);
    }

    // Checks that chips mirror the state. Tapping the selected stack chip clears the stacks; two
    // chips on one flag move together; a display-only chip still triggers a rebuild.
    void chipsShowTheStateAndTogglingRowsClear() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* four = kit.find("chip:huskstacks:4");
        QVERIFY(four);
        QVERIFY(four->property("selected").toBool()); // husk starts at 4
        // Tapping the chip for the value that is already set stores 0 and deselects every stack
        // chip.
        kit.click("chip:huskstacks:4");
        kit.page.settle();
        QCOMPARE(kit.page.bridge->state().huskstacks, int64_t(0));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(!kit.find(QString("chip:huskstacks:%1").arg(n))->property("selected").toBool());
        }
        kit.click("chip:huskstacks:4");
        kit.page.settle();
        QCOMPARE(kit.page.bridge->state().huskstacks, int64_t(4));
        QVERIFY(four->property("selected").toBool());

        // Two chips on one flag show and change the same value.
        kit.click("chip:waves");
        kit.page.settle();
        QVERIFY(kit.page.bridge->state().zhonglieOn);
        QVERIFY(kit.find("chip:jade")->property("selected").toBool());
        kit.click("chip:jade");
        kit.page.settle();
        QVERIFY(!kit.find("chip:waves")->property("selected").toBool());

        // A display-only chip rebuilds and changes nothing.
        const int before = kit.page.bridge->recomputeCount();
        kit.click("chip:dominance");
        kit.page.settle();
        QCOMPARE(kit.page.bridge->recomputeCount(), before + 1);
        QVERIFY(kit.find("chip:dominance")->property("selected").toBool());
    }

    // Checks how the number field filters what is typed, caps it at four characters, and keeps its
    // text and cursor through rebuilds.
    void aNumberFieldKeepsItsTextAndCursorWhileTyping() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* input = kit.find("numberInput");
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), QString("800"));
        kit.click("numberInput");
        QTRY_VERIFY(input->hasActiveFocus());
        QMetaObject::invokeMethod(input, "selectAll");
        // Clearing the field stores 0 straight away, before any frame runs.
        QTest::keyClick(kit.page.window.get(), Qt::Key_Delete);
        QCOMPARE(input->property("text").toString(), QString());
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(0));
        kit.page.settle();
        // After the rebuild the field stays empty instead of showing "0".
        QCOMPARE(input->property("text").toString(), QString()); // empty while the field holds 0

        // The letter is dropped, leaving "007" in the text and 7 in the state.
        typeText(kit.page.window.get(), "0a07");
        QCOMPARE(input->property("text").toString(), QString("007"));
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(7));
        // Only the "1" fits under the four-character cap, so the state becomes 71. The controller
        // keeps the text as typed, leading zeros included.
        typeText(kit.page.window.get(), "123");
        QCOMPARE(input->property("text").toString(), QString("0071")); // four digits at most
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(71));
        QCOMPARE(kit.page.bridge->state().kazuhaemcontroller, std::string("0071"));

        // A rebuild while typing keeps the text and the cursor.
        QTest::keyClick(kit.page.window.get(), Qt::Key_Left);
        QTest::keyClick(kit.page.window.get(), Qt::Key_Left);
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
        kit.page.bridge->requestRebuild();
        kit.page.settle();
        QCOMPARE(input->property("text").toString(), QString("0071"));
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
        QVERIFY(input->hasActiveFocus());

        // Only an import sets the text holder; the field then shows it.
        kit.page.bridge->state().kazuhaemcontroller = "950";
        kit.page.bridge->state().kazuhaem = 950;
        kit.page.bridge->requestRebuild();
        kit.page.settle();
        QCOMPARE(input->property("text").toString(), QString("950"));
    }

    // Checks that the drop-down stores its value when an item is activated and shows the state
    // after the rebuild.
    void aDropDownStoresOnActivatedAndShowsTheState() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* drop = kit.find("bennetDrop");
        QVERIFY(drop);
        QCOMPARE(drop->property("currentIndex").toInt(), 7); // bennetqlv 8
        // Invoking `activated` as a method stands in for a user's pick. Index 12 holds the value
        // 13, which reaches the state at once.
        QMetaObject::invokeMethod(drop, "activated", Q_ARG(int, 12));
        QCOMPARE(kit.page.bridge->state().bennetqlv, int64_t(13));
        kit.page.settle();
        QCOMPARE(drop->property("currentIndex").toInt(), 12);
        QCOMPARE(drop->property("currentText").toString(), QString("13"));
    }

    // Checks that the level slider, which works on an index range of 0 to 9, stores the level for
    // the stop it is released on, and that the thumb then shows the stored level.
    void anIndexSliderStoresTheTruncatedStop() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* slider = kit.find("levelSlider");
        QVERIFY(slider);
        // 80 sits at (80 - 1) x 9 / 89 of the index range 0..9
        QCOMPARE(slider->property("value").toDouble(), 79.0 * 9 / 89);
        const QRectF r = kit.page.sceneRect(slider);
        // The first stop sits 20 pixels in, and nine equal steps span the width minus 40. Index 3
        // is therefore `left + 3 × step`.
        const double left = r.left() + 20; // padding 10 + half the 20-pixel handle
        const double step = (r.width() - 40) / 9;
        const QPoint fourthStop(int(left + 3 * step), int(r.center().y()));
        // The one-pixel move out and back counts as a drag, and the value label shows only while
        // the press lasts.
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        QTest::mouseMove(kit.page.window.get(), fourthStop + QPoint(1, 0));
        QTest::mouseMove(kit.page.window.get(), fourthStop);
        kit.page.settle();
        auto* label = child(slider, "valueLabel");
        QVERIFY(label->isVisible());
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        kit.page.settle();
        QCOMPARE(kit.page.bridge->state().level, int64_t(30));
        QVERIFY(!label->isVisible());
        // After the rebuild the thumb sits on the stored 30: (30 - 1) x 9 / 89.
        QCOMPARE(slider->property("value").toDouble(), 29.0 * 9 / 89);

        // The same stop again stores the same 30, so the view's position does not change; the
        // thumb still returns to it when let go instead of staying on the stop.
        const int before = kit.page.bridge->recomputeCount();
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        QTest::mouseMove(kit.page.window.get(), fourthStop + QPoint(1, 0));
        QTest::mouseMove(kit.page.window.get(), fourthStop);
        kit.page.settle();
        // While held, the thumb stands exactly on stop 3.
        QCOMPARE(slider->property("value").toDouble(), 3.0);
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        kit.page.settle();
        QVERIFY(kit.page.bridge->recomputeCount() > before);
        QCOMPARE(kit.page.bridge->state().level, int64_t(30));
        // On release the thumb goes back to ≈ 2.93, even though the view did not change.
        QCOMPARE(slider->property("value").toDouble(), 29.0 * 9 / 89);
    }

    // Checks that the segment and shield widths come from the core. At `statscale` stop 0 the HP
    // segment drops to 20 while the shield bar stays at 200, so the shield does not follow
    // `statscale`.
    void barsTakeTheirWidthsFromTheCore() {
        KitPage kit;
        QVERIFY(kit.start());
        // 2000 / 7 x 10 / 10 = 285.714..., 15000 / 75 = 200, 10000 / 50 = 200
        QCOMPARE(child(kit.find("atkSegment"), "segmentBar")->width(), 2000.0 / 7);
        QCOMPARE(child(kit.find("hpSegment"), "segmentBar")->width(), 200.0);
        QCOMPARE(child(kit.find("shieldBar"), "labelledBar")->width(), 200.0);
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider", Q_ARG(QString, "statscale"),
                                  Q_ARG(double, 0.0));
        kit.page.settle();
        // The segment glides to its new width, so the test retries until it gets there.
        QTRY_COMPARE(child(kit.find("hpSegment"), "segmentBar")->width(), 20.0);
        QCOMPARE(child(kit.find("shieldBar"), "labelledBar")->width(), 200.0);
    }

    // Checks that during a glide, after every width step of the attack segment, the HP segment
    // beside it is already placed at that segment's end, before the next frame.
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
        // Each width change of the attack bar queues a check for the next turn of the event loop.
        // That check runs after the row has repositioned but before the next animation step.
        QObject::connect(child(atk, "segmentBar"), &QQuickItem::widthChanged, atk, [&] {
            QTimer::singleShot(0, atk, [&] {
                ++steps;
                // The HP segment's x should equal the attack segment's width. Each step where it
                // does not counts as `behind`.
                if (hp->x() != atk->width()) {
                    ++behind;
                }
            });
        });
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider", Q_ARG(QString, "statscale"),
                                  Q_ARG(double, 0.0));
        kit.page.settle();
        // 500 ms of animation time in frames of 16 ms: about 30 steps, each looked at before the
        // next.
        clock.pass(540);
        // At stop 0 the attack segment rests at 2000 / 70 ≈ 28.57, a tenth of its starting 2000 /
        // 7.
        QCOMPARE(child(atk, "segmentBar")->width(), 2000.0 / 70);
        QVERIFY2(steps > 20, qPrintable(QString::number(steps)));
        QCOMPARE(behind, 0);
        QCOMPARE(hp->x(), atk->width());
    }

    // Checks that `ScaleToFit` scales down content wider than its 200-pixel box by exactly box
    // width / implicit width.
    void scaleToFitShrinksButNeverGrows() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* box = kit.find("fitBox");
        auto* text = kit.find("wideText");
        const QRectF shown = kit.page.sceneRect(text);
        // The text's own width stays above 200. Only its scene rectangle is scaled down to the
        // box.
        QVERIFY(text->implicitWidth() > 200);
        QCOMPARE(shown.width(), 200.0);
        QCOMPARE(box->property("factor").toDouble(), 200.0 / text->implicitWidth());
    }

    // Checks that texts start as plain labels with no editor. The first drag makes one editor that
    // selects what the drag covered, and a later tap clears the selection but keeps the editor.
    void labelsArePlainTextUntilASelectionStarts() {
        KitPage kit;
        QVERIFY(kit.start());
        kit.clickBeside("tileHeader");
        kit.page.settle();
        // Titles, values and labels of every kind: none has an editor yet.
        // Panel title, tile title, 7 per damage entry, the number field's caption, the legend's
        // label and value, the labelled bar's label and the demo text: 1 + 1 + 2 x 7 + 1 + 2 + 1
        // + 1.
        QCOMPARE(selectableTexts(kit.page), 21);
        // Counting every QQuickTextEdit shows that none of the 21 texts has made an editor yet.
        QCOMPARE(editors(kit.page), 0);
        auto* text = kit.find("selectable");
        QCOMPARE(text->property("editor").value<QObject*>(), nullptr);

        // A drag across the text makes its editor, which selects what the drag covers.
        const QRectF r = kit.page.sceneRect(text);
        const QPoint from(int(r.left()) + 1, int(r.center().y()));
        // A small first move starts the selection, and the second goes 20 pixels past the text's
        // end, so the whole text is covered.
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(kit.page.window.get(), from + QPoint(10, 0));
        QTest::mouseMove(kit.page.window.get(), from + QPoint(int(r.width()) + 20, 0));
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {},
                            from + QPoint(int(r.width()) + 20, 0));
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editors(kit.page), 1);
        QCOMPARE(editor->property("selectedText").toString(), QString("Select me"));
        // The editor's x must equal how far the text moved in the scene since the drag began. The
        // editor lines up exactly where the text is drawn.
        QCOMPARE(editor->x(), kit.page.sceneRect(text).x() - r.x());
        kit.page.settle();
        kit.page.shoot("kit-selected");

        // The copy key copies it; a tap clears the selection and keeps the editor.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kit.page.window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Select me"));
        // A plain tap on the text clears the selection. The editor stays, so the count of editors
        // remains 1.
        QTest::mouseClick(kit.page.window.get(), Qt::LeftButton, {}, from);
        QCOMPARE(editor->property("selectedText").toString(), QString());
        QCOMPARE(text->property("editor").value<QQuickItem*>(), editor);
        QCOMPARE(editors(kit.page), 1);
    }

    // Checks that a right click opens a menu whose select-all and copy act on the text's editor,
    // with one editor reused for both clicks.
    void theMenuOffersSelectAllAndCopy() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* text = kit.find("selectable");
        // The right click alone makes the editor; the menu belongs to that editor.
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.sceneRect(text).center().toPoint());
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        auto* menu = editor->findChild<QObject*>("selectionMenu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        kit.page.settle();
        kit.page.shoot("kit-menu");
        kit.click("selectAllItem");
        QCOMPARE(editor->property("selectedText").toString(), QString("Select me"));
        // Choosing an item closes the menu, which the test waits for before the next right click.
        QTRY_VERIFY(!menu->property("visible").toBool());

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.sceneRect(text).center().toPoint());
        QTRY_VERIFY(menu->property("opened").toBool());
        kit.click("copyItem");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Select me"));
        // The second right click reuses the editor made by the first, so only one exists.
        QCOMPARE(editors(kit.page), 1);
    }

    // Checks that holding the button down on a word selects that word and, after release, opens
    // the menu.
    void aPressAndHoldSelectsTheWordAndOpensTheMenu() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* text = kit.find("selectable");
        const QRectF r = kit.page.sceneRect(text);
        // Eight pixels in from the left edge is on the first word of "Select me".
        const QPoint onFirstWord(int(r.left()) + 8, int(r.center().y()));
        const auto selected = [&] {
            auto* editor = text->property("editor").value<QQuickItem*>();
            return editor != nullptr ? editor->property("selectedText").toString() : QString();
        };
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, onFirstWord);
        // Held until the hold is recognised: the word is selected while the button is down.
        QTRY_COMPARE_WITH_TIMEOUT(selected(), QString("Select"),
                                  5000 +
                                      QGuiApplication::styleHints()->mousePressAndHoldInterval());
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, onFirstWord);
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("Select"));
        // The menu may open after the release, so the test waits for it.
        QTRY_VERIFY(editor->findChild<QObject*>("selectionMenu")->property("opened").toBool());
    }

    // Checks that a shown notice is visible and that its action button hides it.
    void snackBarActionHidesIt() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* notice = kit.find("demoNotice");
        // `show` is invoked with one string argument, and the notice must be visible as soon as
        // the call returns.
        QMetaObject::invokeMethod(notice, "show",
                                  Q_ARG(QVariant, QVariant("ErrorNot a build file")));
        QVERIFY(notice->isVisible());
        kit.page.settle();
        kit.page.shoot("kit-notice");
        kit.click("noticeAction");
        QVERIFY(!notice->isVisible());
    }
};

ORR_UI_TEST_MAIN(PageKitTest)
#include "page_kit_test.moc"
