#pragma once

// What the stats card tests share: the page context that marks every translated piece, finding
// cards and rows, and scenarios: a state set up and rebuilt, the card looked at, and the rows
// it must and must not show, checked row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rebuild.h"
#include "probe/probe_page_rows.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "support/engine_test_support.h"
#include "views/page/page_cards.h"

namespace orr::statstest {

inline std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

inline PageContext contextFor(int64_t themeId) {
    PageContext context;
    context.tr = bracketed;
    context.themeId = themeId;
    return context;
}

inline Colour shade(Swatch swatch, Shade s = Shade::s500) {
    return palette(swatch, s);
}

using probe::PagePanel;
using probe::PageRow;

// The page's cards as their rows, read out as calc-probe prints them.
inline std::vector<PagePanel> pagePanelsFor(const MyHomePageState& s, const PageContext& context) {
    return probe::pagePanels(buildPageCards(s, context), s);
}

inline const PagePanel* findPanel(const std::vector<PagePanel>& panels,
                                  std::string_view objectName) {
    for (const PagePanel& panel : panels) {
        if (panel.objectName == objectName) {
            return &panel;
        }
    }
    return nullptr;
}

inline const PageRow* findRow(const PagePanel& panel, std::string_view key) {
    for (const PageRow& row : panel.rows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// One row as it must be drawn; widths are compared within a relative 1e-9 (worked out by hand
// in another order of operations), texts and colours exactly.
struct ExpectedRow {
    std::string key;
    std::vector<std::string> texts;
    std::vector<Colour> colours;
    std::vector<double> widths;
};

// A scenario: how the state is set up (ending with its rebuild), the card looked at, rows that
// must be there as given, rows that must not be there, and keys that must follow one another
// directly.
struct Scenario {
    std::string name;
    std::function<void(MyHomePageState&)> setUp;
    int64_t themeId;
    std::string panel;
    std::vector<ExpectedRow> rows;
    std::vector<std::string> absent;
    std::vector<std::string> consecutive;
};

// The state after one rebuild for `themeId`, a weapon applied and the switches given, then
// rebuilt again; `lastcharacter` keeps the weapon.
inline MyHomePageState stateFor(const Scenario& scenario) {
    MyHomePageState s;
    rebuild(s, scenario.themeId);
    scenario.setUp(s);
    return s;
}

inline void withWeapon(MyHomePageState& s, const char* weapon) {
    weaponstatcontrol(s, weapon);
}

inline void withSets(MyHomePageState& s, const char* a, const char* b) {
    artifactstatcontrol(s, "A", a);
    artifactstatcontrol(s, "B", b);
}

// Colours as "#AARRGGBB", so that a mismatch reads.
inline std::vector<std::string> colourTexts(const std::vector<Colour>& colours) {
    std::vector<std::string> texts;
    for (const Colour& colour : colours) {
        texts.push_back(colourText(colour));
    }
    return texts;
}

inline void checkScenario(const Scenario& scenario) {
    SCOPED_TRACE(scenario.name);
    MyHomePageState s = stateFor(scenario);
    const auto panels = pagePanelsFor(s, contextFor(scenario.themeId));
    const PagePanel* panel = findPanel(panels, scenario.panel);
    ASSERT_NE(panel, nullptr) << scenario.panel;
    for (const ExpectedRow& expected : scenario.rows) {
        const PageRow* row = findRow(*panel, expected.key);
        ASSERT_NE(row, nullptr) << expected.key;
        EXPECT_EQ(row->texts, expected.texts) << expected.key;
        EXPECT_EQ(colourTexts(row->colours), colourTexts(expected.colours)) << expected.key;
        ASSERT_EQ(row->widths.size(), expected.widths.size()) << expected.key;
        for (size_t i = 0; i < expected.widths.size(); ++i) {
            enginetest::expectNear(row->widths[i], expected.widths[i], expected.key + " width");
        }
    }
    for (const std::string& key : scenario.absent) {
        EXPECT_EQ(findRow(*panel, key), nullptr) << key;
    }
    if (!scenario.consecutive.empty()) {
        const auto first =
            std::find_if(panel->rows.begin(), panel->rows.end(),
                         [&](const PageRow& r) { return r.key == scenario.consecutive[0]; });
        ASSERT_NE(first, panel->rows.end()) << scenario.consecutive[0];
        for (size_t i = 0; i < scenario.consecutive.size(); ++i) {
            ASSERT_LT(static_cast<size_t>(first - panel->rows.begin()) + i, panel->rows.size());
            EXPECT_EQ((first + static_cast<std::ptrdiff_t>(i))->key, scenario.consecutive[i]);
        }
    }
}

// The colour of the totals and headlines.
inline const Colour kText = withOpacity(black, 0.87);

} // namespace orr::statstest
