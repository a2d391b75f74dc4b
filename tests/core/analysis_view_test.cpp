// What the "Panel Analysis" dialog draws: title, card size, portrait, target line, subtitle,
// notice and the gain rows' labels, texts and colours.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <variant>

#include "analysis/panel_analysis.h"
#include "services/translations.h"
#include "state/my_home_page_state.h"
#include "support/text_test_support.h"
#include "support/translation_checks.h"
#include "views/cards/analysis_card.h"

namespace orr {
namespace {

using S = MyHomePageState;

// Returns each key wrapped in angle brackets, so the expected strings below show exactly which
// parts went through the lookup and which, such as "+10%", the slash and "qrc:/", were joined on
// untranslated.
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

// The roll colour these tests expect for theme indices 3 and 9; index 0 gives kBlue700 instead, as
// RollColourIsTheThemesDarkPrimary checks.
constexpr Colour kPurple700{0x7B, 0x1F, 0xA2, 255}; // yae's and raiden's theme, dark shade
constexpr Colour kBlue700{0x19, 0x76, 0xD2, 255};   // ganyu's

// yae's sample state: B = 1.766, F(60, 150) = 1.9, ATK 1000 of 2000.
S yae() {
    // Fields not set here keep the state's defaults, so the EM row below works from the default EM
    // rather than one chosen here.
    S s;
    s.currentcharacter = "yae";
    s.basicatk = 1000;
    s.allatk = 2000;
    s.allCR = 60;
    s.allCD = 150;
    s.bonusElectroDMGpercent = 46.6;
    s.bonusSkillDMGpercent = 30;
    s.bonusDMGpercent = 0;
    s.enemyElectroresv = 10;
    return s;
}

TEST(AnalysisView, CardOfACharacterWithGains) {
    const S s = yae();
    // The last argument is the theme index, and 9 is what makes the roll texts purple in the row
    // checks.
    const AnalysisView view = buildAnalysisView(s, bracketed, 9);
    EXPECT_EQ(view.title, "<Panel Analysis>");
    EXPECT_TRUE(view.hasCard);
    EXPECT_EQ(view.character, "yae");
    EXPECT_EQ(view.width, 560);
    EXPECT_EQ(view.height, 500);
    // The portrait path is "qrc:/" followed by the icon image that the state's character table
    // holds for the key.
    EXPECT_EQ(view.portrait, "qrc:/" + s.characterinfo.at("yae").iconimage);
    // The prefix and the attack name are looked up separately and joined with nothing between
    // them.
    EXPECT_EQ(view.target, "<Analysis Target:><Yakan Evocation: Sesshou Sakura DMG>");
    EXPECT_EQ(view.subtitle, "<DMG EXP plus when getting following bonus>");
    // A card with gains has no notice; only a card without a gain function, as for zhongli, fills
    // it.
    EXPECT_EQ(view.notice, "");
    EXPECT_EQ(view.textColour, black);

    // Traced from yae(): Crit Rate F(70, 150) = 2.05 over 1.9 gives 7.9; Crit Damage F(60, 165) =
    // 1.99 over 1.9 gives 4.7, but the +10% step gives F(60, 160) = 1.96, which is 3.2; Damage
    // Bonus 1.866 / 1.766 gives 5.7; RES 10 lowered to 0 gives 1 / 0.9, which is 11.1; EM +100
    // adds 0.15 to B, so 1.916 / 1.766 gives 8.5.
    const struct {
        const char* key;
        const char* mainLabel;
        const char* mainText;
        const char* rollLabel; // null: no roll step
        const char* rollText;
    } expected[] = {
        {"ATK", "<ATK>+10%", "<DMG>+5.0%", "<ATK>+5.8%", "<DMG>+2.9%"},
        {"Crit Rate", "<Crit Rate>+10%", "<DMG>+7.9%", "<Crit Rate>+3.9%", "<DMG>+3.1%"},
        {"Crit Damage", "<Crit Damage>+10%", "<DMG>+3.2%", "<Crit Damage>+7.8%", "<DMG>+2.5%"},
        {"Damage Bonus", "<Damage Bonus>+10%", "<DMG>+5.7%", nullptr, nullptr},
        {"RES debuff", "<RES debuff>+10%", "<DMG>+11.1%", nullptr, nullptr},
        {"EM", "<EM>+100", "<DMG>+8.5%", "<EM>+23", "<DMG>+2.0%"},
    };
    // ASSERT rather than EXPECT, so a row-count mismatch stops the test before the loop indexes
    // past the end of `expected`.
    ASSERT_EQ(view.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const AnalysisRowView& row = view.rows[i];
        const auto& e = expected[i];
        EXPECT_EQ(row.key, e.key);
        EXPECT_EQ(row.mainLabel, e.mainLabel);
        EXPECT_EQ(row.mainText, e.mainText) << e.key;
        EXPECT_EQ(row.mainColour, black) << e.key;
        // Every row carries the theme colour for its roll, including the Damage Bonus and RES rows
        // that have no roll step; main texts are always black.
        EXPECT_EQ(row.rollColour, kPurple700) << e.key;
        EXPECT_EQ(row.hasRoll, e.rollLabel != nullptr) << e.key;
        // A row without a roll step still has the roll fields, set to empty strings.
        EXPECT_EQ(row.rollLabel, e.rollLabel ? e.rollLabel : "") << e.key;
        EXPECT_EQ(row.rollText, e.rollText ? e.rollText : "") << e.key;
    }
}

TEST(AnalysisView, LookOfTheCard) {
    const AnalysisView view = buildAnalysisView(yae(), bracketed, 9);
    EXPECT_EQ(view.look.portraitSize, 100);
    EXPECT_EQ(view.look.portraitRadius, 10);
    EXPECT_EQ(view.look.portraitElevation, 3);
    // The splash stays blue with alpha 30 even though theme 9 makes the roll texts purple, so it
    // does not follow the theme.
    EXPECT_EQ(view.look.portraitSplash, (Colour{0x21, 0x96, 0xF3, 30})); // blue, alpha 30
    EXPECT_EQ(view.look.targetFontSize, 20);
    EXPECT_EQ(view.look.subtitleFontSize, 10);
    EXPECT_EQ(view.look.noticeFontSize, 20);
    EXPECT_EQ(view.look.rowFontSize, 15);
    EXPECT_EQ(view.look.rowGap, 10);
}

// Roll texts take the dark shade of the theme the dialog is opened in.
TEST(AnalysisView, RollColourIsTheThemesDarkPrimary) {
    S s = yae();
    // Only the theme index differs between these two calls: the same state gives blue under 0 and
    // purple under 3.
    EXPECT_EQ(buildAnalysisView(s, bracketed, 0).rows[0].rollColour, kBlue700);
    EXPECT_EQ(buildAnalysisView(s, bracketed, 3).rows[0].rollColour, kPurple700);
}

TEST(AnalysisView, YoimiyasTargetKeepsTheSlashUntranslated) {
    S s;
    s.currentcharacter = "yoimiya";
    const AnalysisView view = buildAnalysisView(s, bracketed, 1);
    // The slash is joined between the two translated parts without being looked up, which
    // AnalysisTexts confirms by finding no "/" key.
    EXPECT_EQ(view.target, "<Analysis Target:><Teika Fire Dance>/<per loop>");
    EXPECT_EQ(view.width, 500);
    EXPECT_EQ(view.rows.size(), 5u);
}

TEST(AnalysisView, ZhongliHasTheNoticeAlone) {
    S s;
    s.currentcharacter = "zhongli";
    // zhongli has a card but no gain function, so the view is a 300 × 300 card with a portrait and
    // the notice, and no target, subtitle or rows.
    const AnalysisView view = buildAnalysisView(s, bracketed, 8);
    EXPECT_TRUE(view.hasCard);
    EXPECT_EQ(view.width, 300);
    EXPECT_EQ(view.height, 300);
    EXPECT_EQ(view.portrait, "qrc:/" + s.characterinfo.at("zhongli").iconimage);
    EXPECT_EQ(view.notice, "<There is no panel analysis for current charater>");
    EXPECT_EQ(view.target, "");
    EXPECT_EQ(view.subtitle, "");
    EXPECT_TRUE(view.rows.empty());
}

TEST(AnalysisView, KeyOutsideTheTenShowsTheTitleAlone) {
    S s;
    s.currentcharacter = "keqing";
    // No card matches "keqing", so everything but the translated title stays empty or zero.
    const AnalysisView view = buildAnalysisView(s, bracketed, 0);
    EXPECT_EQ(view.title, "<Panel Analysis>");
    EXPECT_FALSE(view.hasCard);
    EXPECT_EQ(view.width, 0);
    EXPECT_EQ(view.portrait, "");
    EXPECT_EQ(view.target, "");
    EXPECT_EQ(view.notice, "");
    EXPECT_TRUE(view.rows.empty());
}

// Every card with gains: one row view per row, labels from the kinds.
TEST(AnalysisView, EveryCardsRowsAreDrawn) {
    // Each state is a default one apart from the key, so only the row labels and the portrait are
    // checked, not the gain values; zhongli's empty row list leaves only the portrait check.
    for (const AnalysisCard& card : analysisCards()) {
        S s;
        s.currentcharacter = std::string(card.character);
        const AnalysisView view = buildAnalysisView(s, bracketed, 0);
        ASSERT_EQ(view.rows.size(), card.rows.size()) << card.character;
        for (std::size_t i = 0; i < card.rows.size(); ++i) {
            EXPECT_EQ(view.rows[i].key, gainRowKind(card.rows[i]).labelKey) << card.character;
        }
        EXPECT_NE(view.portrait, "") << card.character;
    }
}

// The gain text: "DMG" translated, "+" whatever the sign, one decimal with an exact tie going
// away from zero, "%".
TEST(AnalysisView, GainText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // 6.25 and 12.25 are exact binary values, so the away-from-zero tie rule applies to them,
    // while the double nearest 0.35 lies just below it and rounds down to 0.3; the "+" is kept
    // even for negative values and infinities.
    const struct {
        const char* name;
        double gain;
        const char* expected;
    } cases[] = {
        {"exact tie away from zero", 6.25, "<DMG>+6.3%"},
        {"12.25", 12.25, "<DMG>+12.3%"},
        {"the double below 0.35", 0.35, "<DMG>+0.3%"},
        {"negative rounding to zero keeps its sign", -0.04, "<DMG>+-0.0%"},
        {"negative", -3.46, "<DMG>+-3.5%"},
        {"zero", 0.0, "<DMG>+0.0%"},
        {"not a number", std::nan(""), "<DMG>+NaN%"},
        {"infinite", inf, "<DMG>+Infinity%"},
        {"negative infinite", -inf, "<DMG>+-Infinity%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gainText(c.gain, bracketed), c.expected) << c.name;
    }
}

// Reports a missing field or a field holding a different variant alternative as a failure, then
// returns a default T, so the rest of the test keeps running instead of crashing.
template <class T> T get(const ViewRecord& record, std::string_view name) {
    const ViewField* f = record.find(name);
    EXPECT_NE(f, nullptr) << name;
    if (f == nullptr) {
        return T{};
    }
    const T* v = std::get_if<T>(&f->value);
    EXPECT_NE(v, nullptr) << name;
    return v == nullptr ? T{} : *v;
}

// The record the page hands the dialog holds every member by name and the rows as a list.
TEST(AnalysisView, RecordForThePage) {
    // The record is built from the same yae view as the first test, so its values should match
    // that view's.
    const ViewRecord record = analysisRecord(buildAnalysisView(yae(), bracketed, 9));
    EXPECT_EQ(get<std::string>(record, "title"), "<Panel Analysis>");
    EXPECT_TRUE(get<bool>(record, "hasCard"));
    EXPECT_EQ(get<double>(record, "cardWidth"), 560);
    EXPECT_EQ(get<double>(record, "cardHeight"), 500);
    EXPECT_EQ(get<std::string>(record, "target"),
              "<Analysis Target:><Yakan Evocation: Sesshou Sakura DMG>");
    const ViewRecord look = get<ViewRecord>(record, "look");
    EXPECT_EQ(get<double>(look, "rowFontSize"), 15);
    // The look's fields by the names the dialog reads.
    std::vector<std::string> lookNames;
    for (const ViewField& field : look.fields) {
        lookNames.push_back(field.name);
    }
    // The vector comparison also checks the order in which the look's fields are stored, not only
    // their names.
    EXPECT_EQ(lookNames,
              (std::vector<std::string>{"portraitSize", "portraitRadius", "portraitElevation",
                                        "portraitSplash", "targetFontSize", "subtitleFontSize",
                                        "noticeFontSize", "rowFontSize", "rowGap"}));
    EXPECT_EQ(get<Colour>(look, "portraitSplash"), (Colour{0x21, 0x96, 0xF3, 30}));
    EXPECT_EQ(get<Colour>(record, "textColour"), black);
    const ViewList rows = get<ViewList>(record, "rows");
    // Each row's values follow this role order, so values[2] is mainText, values[3] hasRoll and
    // values[7] rollColour in the checks below.
    const std::vector<std::string> roles{"key",       "mainLabel", "mainText",   "hasRoll",
                                         "rollLabel", "rollText",  "mainColour", "rollColour"};
    EXPECT_EQ(rows.roles, roles);
    ASSERT_EQ(rows.rows.size(), 6u);
    EXPECT_EQ(rows.rows[1].key, "Crit Rate");
    EXPECT_EQ(std::get<std::string>(rows.rows[1].values[2]), "<DMG>+7.9%");
    // Row 3 is Damage Bonus, which has no roll step.
    EXPECT_EQ(std::get<bool>(rows.rows[3].values[3]), false);
    EXPECT_EQ(std::get<Colour>(rows.rows[0].values[7]), kPurple700);
}

} // namespace
} // namespace orr

namespace orr {
namespace {

// Every key the dialog looks up, gathered by building it for every card; the English table
// maps each to itself.
TEST(AnalysisTexts, EveryKeyTheDialogShowsIsInAllThreeTables) {
    std::set<std::string> keys;
    // The recording lookup collects every key it is asked for while each card's view is built
    // under theme 0.
    const TextLookup record = texttest::recordingLookup(keys);
    for (const AnalysisCard& card : analysisCards()) {
        S s;
        s.currentcharacter = std::string(card.character);
        buildAnalysisView(s, record, 0);
    }
    // These keys come from different cards: Energy Recharge from raiden, HP from hutao, DEF from
    // itto and the notice from zhongli, so finding them all shows that every card was built.
    for (const char* key : {"Panel Analysis", "Analysis Target:", "per loop", "DMG",
                            "There is no panel analysis for current charater", "Energy Recharge",
                            "HP", "DEF", "EM"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
    EXPECT_FALSE(keys.count("/"));
    texttest::expectInAllThreeTables(keys, texttest::English::keepsEveryKey);
    // Spot checks that the zh-Hans and ja-JP tables are actually read and give entries, not just
    // that the keys are present.
    EXPECT_EQ(texttest::readTable("zh-Hans").lookup("Crit Rate"), "暴击率");
    EXPECT_EQ(texttest::readTable("ja-JP").lookup("DMG"), "ダメージ");
}

} // namespace
} // namespace orr
