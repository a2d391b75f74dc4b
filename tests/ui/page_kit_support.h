#pragma once

// What the tests of the component kit share. They drive the kit the way the panels drive it: a
// view built by the core from the state after every rebuild, shown through live records and
// keyed lists. Here: the demo panel a view-model builds from the state, the windows that show
// it, the page that drives them, and finding, counting and dragging the items drawn.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QTest>
#include <QWindow>

#include <string>
#include <string_view>
#include <vector>

#include "app/live_models.h"
#include "support/number_field_test_support.h"
#include "ui_harness.h"
#include "views/cards/options_card.h"
#include "views/controls/control_views.h"
#include "views/elements/bar_element_views.h"
#include "views/elements/bar_elements.h"

namespace orr::kittest {

// What the page does where it starts, for a window of the tests: the kit takes its colours and
// shared texts from the view.
#define ORR_KIT_FROM_VIEW                                                                          \
    "    Binding { target: Kit; property: \"source\"; value: Calc.view.kit }\n"

// The demo panel: a card with a tile of damage entries, chips, a number field, a drop-down, a
// slider, a legend item, stat segments, a labelled bar, a box that scales its text to fit and a
// selectable text, in a window with a notice.
inline constexpr const char* kitQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var demo: Calc.view.demo
    width: 900
    height: 1000
    visible: true
)" ORR_KIT_FROM_VIEW R"(    Flickable {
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
                            objectName: "entry:" + rowKey
                        }
                    }
                }
                // Chips drawn by the Options Panel's renderer, each named by its row.
                Flow {
                    objectName: "huskChips"
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: demo.huskChips
                        delegate: OptionNodes {}
                    }
                }
                Flow {
                    objectName: "switchChips"
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: demo.switchChips
                        delegate: OptionNodes {}
                    }
                }
                Row {
                    spacing: 10
                    NumberField {
                        objectName: "kazuhaField"
                        text: demo.kazuha.text
                        caption: demo.kazuhaCaption
                        onEdited: text => keep(Calc.editNumberField(demo.kazuhaKey, text))
                    }
                    IntDropDown {
                        objectName: "bennetDrop"
                        model: demo.bennetLevel.items
                        shownIndex: demo.bennetLevel.currentIndex
                        onChosen: value => Calc.chooseItem(demo.bennetKey, value)
                    }
                    IndexSlider {
                        objectName: "levelSlider"
                        from: demo.levelSlider.from
                        to: demo.levelSlider.to
                        stepSize: demo.levelSlider.stepSize
                        stateValue: demo.levelSlider.position
                        valueText: demo.levelSlider.valueText
                        onMoved: Calc.moveSlider(demo.levelKey, value)
                    }
                }
                Row {
                    LegendItem {
                        colour: demo.legend.colour
                        label: demo.legend.label
                        value: demo.legend.value
                    }
                }
                Row {
                    StatSegment {
                        objectName: "atkSegment"
                        barWidth: demo.segment.barWidth
                        barColour: demo.segment.barColour
                    }
                    StatSegment {
                        objectName: "hpSegment"
                        barWidth: demo.hpSegment.barWidth
                        barColour: demo.hpSegment.barColour
                    }
                }
                LabelledBar {
                    objectName: "shieldBar"
                    label: demo.shield.label
                    barColour: demo.shield.barColour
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
inline constexpr const char* headingQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var demo: Calc.view.demo
    width: 900
    height: 600
    visible: true
)" ORR_KIT_FROM_VIEW R"(    Column {
        width: parent.width
        ExpansionTile {
            objectName: "headedTile"
            width: parent.width
            heading: Component {
                DamageEntry {
                    objectName: "headline"
                    title: demo.headline.title
                    titleColour: demo.headline.titleColour
                    nonCritLabel: demo.headline.nonCritLabel
                    nonCritText: demo.headline.nonCritText
                    nonCritColour: demo.headline.nonCritColour
                    nonCritWidth: demo.headline.nonCritWidth
                    expectedLabel: demo.headline.expectedLabel
                    expectedText: demo.headline.expectedText
                    expectedColour: demo.headline.expectedColour
                    expectedWidth: demo.headline.expectedWidth
                    critLabel: demo.headline.critLabel
                    critText: demo.headline.critText
                    critColour: demo.headline.critColour
                    critWidth: demo.headline.critWidth
                }
            }
            Text {
                text: "The tile's rows"
            }
        }
        LegendItem {
            objectName: "legend"
            colour: demo.legend.colour
            label: demo.legend.label
            value: demo.legend.value
        }
    }
}
)";

// Forty rows made by `delegate` (a component with a required `index`) in a column that shows
// 300 pixels of them, `top` pixels down a window 400 x 600; the window's `figure` is a text the
// rows may show.
inline QByteArray tallColumnQml(int top, const char* delegate) {
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    property string figure: "100"
    width: 400
    height: 600
    visible: true
)" ORR_KIT_FROM_VIEW R"(    Rectangle {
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

// What the demo panel shows, built from the state as a panel's view-model would.
inline orr::ViewRecord buildDemo(const orr::MyHomePageState& state) {
    const orr::BarElements bars(state.statscale, state.dmgscale,
                                [](std::string_view k) { return std::string(k); });
    using orr::Shade;
    using orr::Swatch;
    const orr::Colour g5 = orr::palette(Swatch::grey, Shade::s500);
    const orr::Colour g7 = orr::palette(Swatch::grey, Shade::s700);
    const orr::Colour g9 = orr::palette(Swatch::grey, Shade::s900);
    orr::ViewList entries = orr::recordList<orr::DamageEntry>();
    orr::addRecordRow(
        entries, "a",
        bars.builddamagebarwithcrit(orr::black, "1-Hit Damage", g5, g7, g9, 10000, 15000, 20000));
    orr::addRecordRow(
        entries, "b",
        bars.builddamagebarwithcrit(orr::black, "2-Hit Damage", g5, g7, g9, 500, 600, 700));
    const orr::Colour amber = orr::palette(Swatch::amber);
    const orr::Colour amber200 = orr::palette(Swatch::amber, Shade::s200);
    std::vector<orr::DropDownItem> levels;
    for (int64_t v = 1; v <= 13; ++v) {
        levels.push_back({std::to_string(v), v});
    }
    // Chips of the page's own rows, by their keys: the husk stack chips, the two chips on
    // Zhongli's shield and a display-only one.
    std::vector<orr::OptionNode> husk;
    for (int64_t n = 1; n <= 4; ++n) {
        husk.emplace_back("artifact.huskstacks:" + std::to_string(n),
                          orr::OptionChipRow{std::to_string(n), std::to_string(n),
                                             state.huskstacks == n, amber, amber200});
    }
    std::vector<orr::OptionNode> switches;
    switches.emplace_back(
        "character.zhonglieOn",
        orr::OptionChipRow{"Jade Shield", "Jade Shield", state.zhonglieOn, amber, amber200});
    switches.emplace_back(
        "character.zhonglieOn:2",
        orr::OptionChipRow{"Resonant Waves", "Resonant Waves", state.zhonglieOn, amber, amber200});
    switches.emplace_back(
        "character.dominance",
        orr::OptionChipRow{"Dominance of Earth", "Dominance of Earth", true, amber, amber200});
    orr::ViewRecord demo;
    demo.set("title", "Demo Panel")
        .set("tileTitle", "Attacks")
        .set("headline", orr::damageEntryView(bars.builddamagebarwithcrit(
                             orr::black, "Charged Attack", g5, g7, g9, 10000, 15000, 20000)))
        .set("entries", std::move(entries))
        .set("huskChips", orr::nodeList(std::move(husk), ""))
        .set("switchChips", orr::nodeList(std::move(switches), ""))
        .set("kazuha", orr::controltest::numberFieldView(state, &orr::MyHomePageState::kazuhaem))
        .set("kazuhaKey", "buffs.kazuhaem")
        .set("kazuhaCaption", "Kazuha EM:")
        .set("bennetLevel", orr::toViewRecord(orr::dropDownRow(
                                state, &orr::MyHomePageState::bennetqlv, {}, std::move(levels))))
        .set("bennetKey", "buffs.bennetqlv")
        .set("levelSlider",
             orr::toViewRecord(orr::sliderRow(
                 state, &orr::MyHomePageState::level, "Lv",
                 {orr::palette(Swatch::blue), orr::palette(Swatch::blue, Shade::s100)})))
        .set("levelKey", "slider:level")
        .set("legend",
             orr::legendItemView(bars.buildStatRow(orr::palette(Swatch::red), "level", "342")))
        .set("segment", orr::statSegmentView(bars.buildstatbar(orr::palette(Swatch::red), 2000)))
        .set("hpSegment",
             orr::statSegmentView(bars.buildstatbarhp(orr::palette(Swatch::yellow), 15000)))
        .set("shield", orr::labelledBarView(bars.buildstatbarwithstat(
                           "Shield", orr::palette(Swatch::yellow, Shade::s600), 10000)));
    return demo;
}

struct KitPage {
    uitest::PageUnderTest page;

    bool start(const char* qml = kitQml) {
        page.services.extendView = [](const orr::MyHomePageState& state, orr::ViewRecord& view) {
            view.set("demo", buildDemo(state));
        };
        return page.start(900, 1000, qml);
    }

    QQuickItem* find(const QString& name) const { return page.find(name); }

    // A click near the right end of an item, away from its texts.
    void clickBeside(const QString& name) {
        QQuickItem* item = find(name);
        QVERIFY2(item, qPrintable(name));
        const QRectF r = page.sceneRect(item);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(r.center().y())));
    }

    void click(const QString& name) {
        QQuickItem* item = find(name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.sceneRect(item).center().toPoint());
    }
};

// Every item drawn in the window, depth first.
inline void collectItems(QQuickItem* item, QList<QQuickItem*>& items) {
    items.append(item);
    for (QQuickItem* child : item->childItems()) {
        collectItems(child, items);
    }
}

inline QList<QQuickItem*> drawnItems(const uitest::PageUnderTest& page) {
    QList<QQuickItem*> items;
    collectItems(page.window->contentItem(), items);
    return items;
}

// How many editors the page holds.
inline int editors(const uitest::PageUnderTest& page) {
    int count = 0;
    for (QQuickItem* item : drawnItems(page)) {
        count += item->inherits("QQuickTextEdit") ? 1 : 0;
    }
    return count;
}

inline QQuickItem* child(QQuickItem* parent, const QString& name) {
    return orr::uitest::findItem(parent, name);
}

// A drag with the left button from `from` to `to`, in ten moves.
inline void drag(QWindow* window, QPoint from, QPoint to) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

} // namespace orr::kittest
