#pragma once

// What the panel analysis tests share: the shown form of a gain and the check of a card's rows
// against the one-decimal values worked out by hand.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/panel_analysis.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"

namespace orr::analysistest {

// A gain as the card shows it: one decimal.
inline std::string shown(double gain) {
    return fixedText(gain, 1);
}

// One row's shown gains, worked out by hand; roll is null for a row without a roll step.
struct ShownRow {
    GainRowKind kind;
    const char* main;
    const char* roll = nullptr;
};

// The shown gains of the listed rows of the current character's card; rows not listed are not
// checked. `context` (a table row's name) leads every failure message.
inline void expectShown(const MyHomePageState& s, std::initializer_list<ShownRow> rows,
                        const std::string& context) {
    const PanelAnalysis analysis = panelAnalysis(s);
    ASSERT_NE(analysis.card, nullptr) << context;
    for (const ShownRow& expected : rows) {
        const std::string what = context + ": " + std::string(gainRowKind(expected.kind).labelKey);
        const RowGains* found = nullptr;
        for (const RowGains& row : analysis.rows) {
            if (row.kind == expected.kind) {
                found = &row;
            }
        }
        ASSERT_NE(found, nullptr) << what << " is no row of the card";
        EXPECT_EQ(shown(found->main), expected.main) << what << " main";
        if (expected.roll == nullptr) {
            EXPECT_FALSE(found->roll.has_value()) << what;
        } else {
            ASSERT_TRUE(found->roll.has_value()) << what;
            EXPECT_EQ(shown(*found->roll), expected.roll) << what << " roll";
        }
    }
}

} // namespace orr::analysistest
