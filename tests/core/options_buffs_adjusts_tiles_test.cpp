// The Options Panel's tiles "Usual Buffs" and "Manual Adjusts".

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/options_test_support.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::findRow;
using orr::optionstest::keysOf;
using orr::optionstest::Labels;
using orr::optionstest::panelOf;
using orr::optionstest::stateOf;
using orr::optionstest::tileItems;

// Keys come back in display order, so this checks both which items the tile holds and their order.
// Gap ids are numbered through the whole tile, so "gap.7" keeps its number whichever groups appear
// before it.
TEST(UsualBuffsTile, ItemsWithAndWithoutRaiden) {
    // clang-format off
    const std::vector<std::string> withRaidenRow{
        "resonance", "pyro2On", "cryo2On", "geo2On", "gap.1",
        "characterBuffs", "zhonglieOn", "vsetOn", "dragonslayerOn", "superconductOn", "gap.2",
        "bennetqOn", "bennetbasicatk", "bennetqlv", "gap.3",
        "kujoeOn", "kujobasicatk", "kujoelv", "gap.4",
        "kazuhatOn", "kazuhaem", "gap.5",
        "monaqOn", "monaqlv", "gap.6",
        "raideneOn", "raidenelv", "gap.7",
        "goroue1On", "goroue3On", "goroutalentOn", "gorouelv", "gap.8",
        "yunjinqOn", "yunjinc2On", "yunjindef", "yunjinqlv", "yunjinpartynum", "gap.9",
        "shenheepressOn", "shenheeholdOn", "shenheatk", "shenheelv", "shenheqOn", "shenheqlv",
    };
    // clang-format on
    const auto keysFor = [](const std::vector<std::string>& ids) {
        // The tile prefixes every item key with its tile name, so "gap.1" is expected as
        // "buffs.gap.1".
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("buffs." + id);
        }
        return keys;
    };
    // Ganyu is not Raiden, so the full list is expected, including the Raiden chip and its level
    // drop-down.
    EXPECT_EQ(keysOf(tileItems(panelOf(stateOf("ganyu")), "buffs")), keysFor(withRaidenRow));
    // While raiden is current the Raiden group is absent and the gap after it stays.
    std::vector<std::string> withoutRaidenRow;
    // Only the two Raiden ids are dropped; "gap.7" stays, so the expected list has "gap.6" and
    // "gap.7" back to back.
    for (const std::string& id : withRaidenRow) {
        if (id != "raideneOn" && id != "raidenelv") {
            withoutRaidenRow.push_back(id);
        }
    }
    // The Raiden flag is set while its row is hidden, to show that the state keeps it.
    auto raiden = stateOf("raiden");
    raiden.raideneOn = true;
    EXPECT_EQ(keysOf(tileItems(panelOf(raiden), "buffs")), keysFor(withoutRaidenRow));
    // Switched back to another character: the row shows the values it kept.
    raiden.currentcharacter = "yae";
    const PanelView panel = panelOf(raiden);
    // `value()` throws if the optional is empty, so this also requires the chip to report a
    // selection.
    EXPECT_TRUE(findRow(panel, "buffs.raideneOn")->selected.value());
    // For a drop-down, `texts[1]` is the text of the item shown, here the level "9".
    EXPECT_EQ(findRow(panel, "buffs.raidenelv")->texts.at(1), "9");
}

// Chips carry their label twice, as label and tooltip, while number fields and drop-downs carry
// their caption and their shown value. Items of one wrapping row share a group such as "buffs.2",
// and headings and gaps have none.
TEST(UsualBuffsTile, LabelsCaptionsAndStartValues) {
    struct Row {
        std::string key;
        PanelRowKind kind;
        std::vector<std::string> texts;
        std::string group;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"buffs.resonance", PanelRowKind::text, {"<Elemental Resonance>"}, ""},
        {"buffs.pyro2On", PanelRowKind::chip, {"<2 Pyro>: <ATK> + 25%", "<2 Pyro>: <ATK> + 25%"}, "buffs.2"},
        {"buffs.cryo2On", PanelRowKind::chip, {"<2 Cryo>: <Crit Rate> +15%", "<2 Cryo>: <Crit Rate> +15%"}, "buffs.2"},
        {"buffs.geo2On", PanelRowKind::chip, {"<2 Geo>: <DMG> +15% <Enemy GEO res> -20%", "<2 Geo>: <DMG> +15% <Enemy GEO res> -20%"}, "buffs.2"},
        {"buffs.characterBuffs", PanelRowKind::text, {"<Character Buffs>"}, ""},
        {"buffs.superconductOn", PanelRowKind::chip, {"<Superconduct:Enemy Physical res - 40%>", "<Superconduct:Enemy Physical res - 40%>"}, "buffs.4"},
        {"buffs.bennetbasicatk", PanelRowKind::numberField, {"<Bennet Basic atk>:", "500"}, "buffs.5"},
        {"buffs.bennetqlv", PanelRowKind::dropDown, {"<Bennet Burst lv>:", "8"}, "buffs.5"},
        {"buffs.kujobasicatk", PanelRowKind::numberField, {"<Kujo Basic atk>:", "869"}, "buffs.6"},
        {"buffs.kazuhaem", PanelRowKind::numberField, {"<Kazuha EM>:", "800"}, "buffs.7"},
        {"buffs.raidenelv", PanelRowKind::dropDown, {"<Raiden skill lv>:", "9"}, "buffs.9"},
        {"buffs.gorouelv", PanelRowKind::dropDown, {"<Gorou skill lv>:", "8"}, "buffs.10"},
        {"buffs.yunjindef", PanelRowKind::numberField, {"<Yun Jin def>:", "2000"}, "buffs.11"},
        {"buffs.yunjinpartynum", PanelRowKind::dropDown, {"<Party Elemental Types>:", "3"}, "buffs.11"},
        {"buffs.shenheatk", PanelRowKind::numberField, {"<Shenhe atk>:", "2700"}, "buffs.12"},
        {"buffs.shenheqlv", PanelRowKind::dropDown, {"<Shenhe Burst lv>:", "8"}, "buffs.12"},
        {"buffs.gap.7", PanelRowKind::gap, {}, ""},
    };
    // clang-format on
    const PanelView panel = panelOf(stateOf("ganyu"));
    for (const Row& row : rows) {
        // A key that `findRow` does not find yields null and is skipped here; whether each key is
        // present is checked by the ordering test above.
        if (const PanelRow* found = findRow(panel, row.key)) {
            // Streaming the key names the failing row in the message.
            EXPECT_EQ(found->kind, row.kind) << row.key;
            EXPECT_EQ(found->texts, row.texts) << row.key;
            EXPECT_EQ(found->group, row.group) << row.key;
        }
    }
    // Drop-downs: levels 1 to 13 (party types 1 to 4), each shown as its number.
    const PanelRow* level = findRow(panel, "buffs.bennetqlv");
    // Each item pairs its text with its value, so level 1 is {"1", 1} and level 13 is {"13", 13}.
    ASSERT_EQ(level->items.size(), 13u);
    EXPECT_EQ(level->items.front(), (orr::PanelItem{"1", 1}));
    EXPECT_EQ(level->items.back(), (orr::PanelItem{"13", 13}));
    // `current` is the zero-based index of the shown item: start level 8 gives index 7.
    EXPECT_EQ(level->current, std::optional<int64_t>(7));
    const PanelRow* party = findRow(panel, "buffs.yunjinpartynum");
    EXPECT_EQ(party->items.size(), 4u);
    // Start value 3 among the items 1 to 4 gives index 2.
    EXPECT_EQ(party->current, std::optional<int64_t>(2));
    // Number fields: digit limits 3, 3, 4, 4, 4.
    for (const auto& [key, digits] :
         std::vector<std::pair<std::string, double>>{{"buffs.bennetbasicatk", 3},
                                                     {"buffs.kujobasicatk", 3},
                                                     {"buffs.kazuhaem", 4},
                                                     {"buffs.yunjindef", 4},
                                                     {"buffs.shenheatk", 4}}) {
        // A number field's `numbers` holds a single value, its digit limit.
        EXPECT_EQ(findRow(panel, key)->numbers, std::vector<double>{digits}) << key;
    }
}

// A number field shows its text holder, never the field; a drop-down value that no item holds
// (only a probe `set` makes one) shows no item.
TEST(UsualBuffsTile, FieldsShowTheirHolderAndDropDownsTheirItem) {
    // Each field below has both a numeric value and a text holder, and they are set to disagree so
    // the test can see which one the row shows.
    auto state = stateOf("ganyu");
    // With the holder empty, the text is "" even though the value 0 would print as "0".
    state.bennetbasicatk = 0;
    state.bennetbasicatkcontroller = "";
    state.kujobasicatk = 123;             // the holder still reads "869"
    state.yunjindefcontroller = "123456"; // longer than its digits: shown as stored
    // 20 lies outside the items 1 to 13, so no item matches.
    state.bennetqlv = 20;
    const PanelView panel = panelOf(state);
    EXPECT_EQ(findRow(panel, "buffs.bennetbasicatk")->texts.at(1), "");
    EXPECT_EQ(findRow(panel, "buffs.kujobasicatk")->texts.at(1), "869");
    EXPECT_EQ(findRow(panel, "buffs.yunjindef")->texts.at(1), "123456");
    const PanelRow* level = findRow(panel, "buffs.bennetqlv");
    // No matching item gives index -1 and an empty shown text.
    EXPECT_EQ(level->current, std::optional<int64_t>(-1));
    EXPECT_EQ(level->texts.at(1), "");
}

// The tile has four rows, each made of two chip-and-field pairs. The first pair of a row is
// grouped "manual.N" and the second "manual.N/box", and a single gap ends the tile.
TEST(ManualAdjustsTile, FourRowsOfTwoPairs) {
    struct Row {
        std::string id;
        std::string text; // chip label or field caption
        std::string group;
        double digits; // number fields only
    };
    // clang-format off
    const std::vector<Row> rows{
        {"manualatkOn", "<ATK>", "manual.1", 0},
        {"manualatk", "<Bonus atk>:", "manual.1", 4},
        {"manualCRpercentOn", "<Crit Rate>%", "manual.1/box", 0},
        {"manualCRpercent", "<Bonus Crit Rate>%:", "manual.1/box", 2},
        {"manualatkpercentOn", "<ATK>%", "manual.2", 0},
        {"manualatkpercent", "<Bonus atk>%:", "manual.2", 3},
        {"manualCDpercentOn", "<Crit Damage>%", "manual.2/box", 0},
        {"manualCDpercent", "<Bonus Crit Damage>%:", "manual.2/box", 3},
        {"manualEMOn", "<EM>", "manual.3", 0},
        {"manualEM", "<Bonus EM>:", "manual.3", 3},
        {"manualDMGpercentOn", "<Damage Bonus>%", "manual.3/box", 0},
        {"manualDMGpercent", "<Damage Bonus>%:", "manual.3/box", 3},
        {"manualresdebuffOn", "<RES debuff>", "manual.4", 0},
        {"manualresdebuff", "<Enemy Res Decrease>:", "manual.4", 2},
        {"manualbasicatkOn", "<Basic ATK>", "manual.4/box", 0},
        {"manualbasicatk", "<Bonus basic atk>:", "manual.4/box", 4},
    };
    // clang-format on
    auto state = stateOf("ganyu");
    // Only one switch is turned on, so exactly one chip should show selected, and its holder gets
    // a value so its field has a visible text.
    state.manualEMOn = true;
    state.manualEMcontroller = "120";
    const auto items = tileItems(panelOf(state), "manual");
    // The `+ 1` is the trailing "manual.gap.1", which has no entry in `rows`.
    ASSERT_EQ(items.size(), rows.size() + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PanelRow& item = items[i];
        const Row& row = rows[i];
        // The key carries the tile prefix, while `field` is the bare state field the row edits.
        EXPECT_EQ(item.key, "manual." + row.id);
        EXPECT_EQ(item.field, row.id);
        EXPECT_EQ(item.texts.at(0), row.text) << row.id;
        EXPECT_EQ(item.group, row.group) << row.id;
        // The table marks number fields by a digit limit above 0, and chips by 0.
        if (row.digits > 0) {
            EXPECT_EQ(item.kind, PanelRowKind::numberField) << row.id;
            EXPECT_EQ(item.numbers, std::vector<double>{row.digits}) << row.id;
        } else {
            EXPECT_EQ(item.kind, PanelRowKind::chip) << row.id;
            EXPECT_EQ(item.handler, "switch") << row.id;
            // The chip's `selected` must hold `true` only for "manualEMOn"; the other seven must
            // hold `false`, not be empty.
            EXPECT_EQ(item.selected, std::optional<bool>(row.id == "manualEMOn")) << row.id;
        }
    }
    EXPECT_EQ(items.back().key, "manual.gap.1");
    // The field's shown text comes from the holder set above, "120".
    EXPECT_EQ(findRow(panelOf(state), "manual.manualEM")->texts.at(1), "120");
}

} // namespace
