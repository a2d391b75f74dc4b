// The Options Panel's tile "Artifact".

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/artifact_sets.h"
#include "support/options_test_support.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::findRow;
using orr::optionstest::panelOf;
using orr::optionstest::stateOf;
using orr::optionstest::tileItems;

// One expected chip. id is the key without the "artifact." prefix the loop adds, label is the
// chip's first text, selected is its flag with unset counting as false, and handler is the handler
// name the chip carries.
struct ArtifactChip {
    std::string id;
    std::string label;
    bool selected;
    std::string handler;
};

// Each row picks a character, chooses a set id for slot A and for slot B, optionally adjusts the
// state, then lists every chip the artifact tile must show, in order. Heading and gap rows are
// left out, and the whole ordered list must match.
TEST(ArtifactTile, ItemsForTheSlots) {
    // The handler can depend on the character as well as the set. For gladiator, ayaka gets
    // switch, while ganyu and yae get empty with the same labels.
    struct Row {
        const char* shows;
        // Every row uses ganyu except the gladiator rows for ayaka and yae.
        std::string character;
        // Two different ids give only each set's 2-piece chip. The same id in both slots adds the
        // set's 4-piece chips when it has any (archaic has none).
        std::string a, b;
        // An empty function leaves the state as stateOf and the two slot calls made it. Otherwise
        // it changes stack counts, allER or tsuba4On.
        std::function<void(orr::MyHomePageState&)> set;
        // Stack chips are keyed name:count, up to 3 for witch, 2 for pale and 4 for husk. Only the
        // current count's chip is selected, and with 0 stacks none is.
        std::vector<ArtifactChip> chips;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"one set in both slots: 2-piece then 4-piece items", "ganyu", "blizzard", "blizzard", {},
         {{"8", "<2 set>: <Cryo DMG> +15%", true, "switch"}, {"9", "<4 set>: <Crit Rate> +20%(cryo)", true, "switch"}, {"10", "<4 set>: <Crit Rate> +20%(<frozen>)", true, "switch"}}},
        {"two sets: their 2-piece items only", "ganyu", "tenacity", "bolide", {},
         {{"4", "<2 set>: <HP> +20%", true, "displayOnly"}, {"6", "<2 set>: <Shield Strength> +35%", true, "displayOnly"}}},
        {"tenacity in both slots names an ATK bonus", "ganyu", "tenacity", "tenacity", {},
         {{"4", "<2 set>: <HP> +20%", true, "displayOnly"}, {"5", "<4 set>: <ATK> +20% <Shield Strength> +30%", true, "displayOnly"}}},
        {"bolide", "ganyu", "bolide", "bolide", {},
         {{"6", "<2 set>: <Shield Strength> +35%", true, "displayOnly"}, {"7", "<4 set>: <Normal and Charged Attack DMG> +40% ", true, "displayOnly"}}},
        {"melee gladiator switches", "ayaka", "gladiator", "gladiator", {},
         {{"15", "<2 set>: <ATK> +18% ", true, "switch"}, {"16", "<4 set>: <Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)>", true, "switch"}}},
        {"ranged gladiator shows the flags and cannot change them", "ganyu", "gladiator", "gladiator", {},
         {{"17", "<2 set>: <ATK> +18% ", true, "empty"}, {"18", "<4 set>: <Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)>", true, "empty"}}},
        {"catalyst gladiator with witch", "yae", "gladiator", "witch", {},
         {{"17", "<2 set>: <ATK> +18% ", true, "empty"}, {"29", "<2 set>: <Pyro Damage> +15% ", true, "empty"}}},
        {"maiden never selected", "ganyu", "maiden", "maiden", {},
         {{"19", "<2 set>: <Character Healing Effectiveness +15%>", false, "empty"}, {"20", "<4 set>: <Healing Received +20%>", false, "empty"}}},
        {"thundersoother never selected, tsuba without 4-piece", "ganyu", "thundersoother", "tsuba", {},
         {{"23", "<2 set>: <Electro RES> +40% ", false, "empty"}, {"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}}},
        {"thundersoother's 4-piece can be switched", "ganyu", "thundersoother", "thundersoother", {},
         {{"23", "<2 set>: <Electro RES> +40% ", false, "empty"}, {"24", "<4 set>: <DMG Against Opponents Affected By Electro +35%>", true, "switch"}}},
        {"thunderbird", "ganyu", "thunderbird", "thunderbird", {},
         {{"21", "<2 set>: <Electro DMG Bonus +15%>", true, "switch"}, {"22", "<4 set>: <Superconduct DMG> + 40% ", true, "switch"}}},
        {"troupe and royal", "ganyu", "troupe", "royal", {},
         {{"11", "<2 set>: <EM> +80 ", true, "switch"}, {"13", "<2 set>: <Elemental Burst DMG> +20% ", true, "switch"}}},
        {"royal 4-piece", "ganyu", "royal", "royal", {},
         {{"13", "<2 set>: <Elemental Burst DMG> +20% ", true, "switch"}, {"14", "<4 set>: <Using an Elemental Burst increases all party members' ATK by 20% for 12s>", true, "switch"}}},
        {"troupe 4-piece", "ganyu", "troupe", "troupe", {},
         {{"11", "<2 set>: <EM> +80 ", true, "switch"}, {"12", "<4 set>: <Charged ATK> +35% ", true, "switch"}}},
        {"shimenawa", "ganyu", "reminiscenceofshime", "reminiscenceofshime", {},
         {{"25", "<2 set>: <ATK> +18% ", true, "empty"}, {"26", "<4 set>: <Normal/Charged/ Plunging Attack DMG +50%>", true, "switch"}}},
        {"the three 2-piece-only sets", "ganyu", "blood", "viridescent", {},
         {{"1", "<2 set>: <Physical DMG> +25%", true, "displayOnly"}, {"2", "<2 set>: <Anemo DMG> +15%", true, "displayOnly"}}},
        {"archaic", "ganyu", "archaic", "archaic", {},
         {{"3", "<2 set>: <Geo DMG> +15%", true, "displayOnly"}}},
        // 150 / 4 = 37.5, no decimals half away from zero: 38
        {"tsuba at allER 150", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 150; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 38% ", true, "empty"}}},
        // 320 / 4 = 80, at least 75: 75
        {"tsuba at allER 320", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 320; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 75% ", true, "empty"}}},
        // 298 / 4 = 74.5 rounds to 75 from below the cap
        {"tsuba at allER 298", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 298; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 75% ", true, "empty"}}},
        {"tsuba 4-piece flag off shows 0", "ganyu", "tsuba", "tsuba", [](auto& s) { s.allER = 200; s.tsuba4On = false; },
         {{"27", "<2 set>: <Energy Recharge> +20% ", true, "empty"}, {"28", "<4 set>: <Elemental Burst Damage> + 0% ", false, "empty"}}},
        // witch: the integer 15 without the 4-piece, 15 + 7.5 x stacks with it
        {"witch in one slot", "ganyu", "witch", "blizzard", {},
         {{"8", "<2 set>: <Cryo DMG> +15%", true, "switch"}, {"29", "<2 set>: <Pyro Damage> +15% ", true, "empty"}}},
        {"witch without stacks", "ganyu", "witch", "witch", [](auto& s) { s.witchstacks = 0; },
         {{"29", "<2 set>: <Pyro Damage> +15.0% ", true, "empty"}, {"30a", "<4 set>: <Overloaded and Burning Damage> + 40% ", true, "empty"}, {"30b", "<4 set>: <Vaporize and Melt Damage> + 15% ", true, "empty"}, {"30c", "<2-Piece Set Bonus +50% of its starting value (Max 3 stacks)>", true, "empty"},
          {"witchstacks:1", "1", false, "toggling"}, {"witchstacks:2", "2", false, "toggling"}, {"witchstacks:3", "3", false, "toggling"}}},
        {"witch at 3 stacks", "ganyu", "witch", "witch", [](auto& s) { s.witchstacks = 3; },
         {{"29", "<2 set>: <Pyro Damage> +37.5% ", true, "empty"}, {"30a", "<4 set>: <Overloaded and Burning Damage> + 40% ", true, "empty"}, {"30b", "<4 set>: <Vaporize and Melt Damage> + 15% ", true, "empty"}, {"30c", "<2-Piece Set Bonus +50% of its starting value (Max 3 stacks)>", true, "empty"},
          {"witchstacks:1", "1", false, "toggling"}, {"witchstacks:2", "2", false, "toggling"}, {"witchstacks:3", "3", true, "toggling"}}},
        // pale: 50 with the 4-piece at 2 stacks, else 25; 9 x stacks
        {"pale at 2 stacks", "ganyu", "pale", "pale", {},
         {{"31", "<2 set>: <Physical Damage> +50% ", true, "empty"}, {"32a", "<4 set>: <ATK> + 18% ", true, "empty"}, {"palestacks:1", "1", false, "toggling"}, {"palestacks:2", "2", true, "toggling"}}},
        {"pale at no stack", "ganyu", "pale", "pale", [](auto& s) { s.palestacks = 0; },
         {{"31", "<2 set>: <Physical Damage> +25% ", true, "empty"}, {"32a", "<4 set>: <ATK> + 0% ", true, "empty"}, {"palestacks:1", "1", false, "toggling"}, {"palestacks:2", "2", false, "toggling"}}},
        {"pale in one slot", "ganyu", "pale", "husk", {},
         {{"31", "<2 set>: <Physical Damage> +25% ", true, "empty"}, {"33", "<2 set>: <DEF> +30% ", true, "empty"}}},
        // husk: 6 x 4 = 24, 6 x 2 = 12
        {"husk at 4 stacks", "ganyu", "husk", "husk", {},
         {{"33", "<2 set>: <DEF> +30% ", true, "empty"}, {"34a", "<4 set>: <DEF> + 24% & <Geo Damage> +24%", true, "empty"}, {"huskstacks:1", "1", false, "toggling"}, {"huskstacks:2", "2", false, "toggling"}, {"huskstacks:3", "3", false, "toggling"}, {"huskstacks:4", "4", true, "toggling"}}},
        {"husk at 2 stacks", "ganyu", "husk", "husk", [](auto& s) { s.huskstacks = 2; },
         {{"33", "<2 set>: <DEF> +30% ", true, "empty"}, {"34a", "<4 set>: <DEF> + 12% & <Geo Damage> +12%", true, "empty"}, {"huskstacks:1", "1", false, "toggling"}, {"huskstacks:2", "2", true, "toggling"}, {"huskstacks:3", "3", false, "toggling"}, {"huskstacks:4", "4", false, "toggling"}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Stack counts the row does not set keep their starting values. The rows show these as 2
        // for pale and 4 for husk, since those rows with no setter select palestacks:2 and
        // huskstacks:4.
        auto state = stateOf(row.character);
        // Slot A is set before slot B. Yet witch in A with blizzard in B still lists item 8 before
        // 29, so chips follow item numbers, compared as numbers, not slot order.
        orr::artifactstatcontrol(state, "A", row.a);
        orr::artifactstatcontrol(state, "B", row.b);
        // The row's changes go last, after both slots, so the tile is built from the adjusted
        // state.
        if (row.set) {
            // For witch in both slots, chip 29 reads +15.0% at 0 stacks, because 15 + 7.5 x 0 is a
            // real. At 3 stacks, 15 + 22.5 gives +37.5%. Witch in one slot keeps the integer text
            // +15%.
            row.set(state);
        }
        // Chips become (key, first text, selected, handler) tuples so one EXPECT_EQ compares the
        // whole list and its order.
        std::vector<std::tuple<std::string, std::string, bool, std::string>> shown;
        // tileItems yields all the tile's rows in order, heading and gaps included. The kind test
        // keeps only chips.
        for (const PanelRow& chip : tileItems(panelOf(state), "artifact")) {
            if (chip.kind == PanelRowKind::chip) {
                // texts.at(0) throws if a chip has no text. A chip with no selected value counts
                // as unselected.
                shown.emplace_back(chip.key, chip.texts.at(0), chip.selected.value_or(false),
                                   chip.handler);
            }
        }
        std::vector<std::tuple<std::string, std::string, bool, std::string>> expected;
        for (const ArtifactChip& chip : row.chips) {
            // Panel keys carry the tile name as prefix: item 29 is artifact.29 and the first witch
            // stack chip is artifact.witchstacks:1.
            expected.emplace_back("artifact." + chip.id, chip.label, chip.selected, chip.handler);
        }
        // The row's description names the failing row.
        EXPECT_EQ(shown, expected) << row.shows;
    }
}

// Heading, gap, one wrapping row of the items (blocks inside it), gap.
TEST(ArtifactTile, BlocksSitInsideTheOneWrappingRow) {
    // Witch in both slots yields both kinds of inner block, its 4-piece chips and its stack chips,
    // so the grouping can be checked in one state.
    auto state = stateOf("ganyu");
    orr::artifactstatcontrol(state, "A", "witch");
    orr::artifactstatcontrol(state, "B", "witch");
    const PanelView panel = panelOf(state);
    // Every row of the tile is kept, not only chips, as (key, group) pairs.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const PanelRow& row : tileItems(panel, "artifact")) {
        // Groups nest by /. artifact.bonus is the wrapping row, and artifact.bonus/30 holds the
        // chips block, gap.2 and the stacks block. The heading and the outer gaps have an empty
        // group, and gaps are numbered 1 to 3 in tile order.
        rows.emplace_back(row.key, row.group);
    }
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> expected{
        {"artifact.heading", ""},
        {"artifact.gap.1", ""},
        {"artifact.29", "artifact.bonus"},
        {"artifact.30a", "artifact.bonus/30/chips"},
        {"artifact.30b", "artifact.bonus/30/chips"},
        {"artifact.30c", "artifact.bonus/30/chips"},
        {"artifact.gap.2", "artifact.bonus/30"},
        {"artifact.witchstacks:1", "artifact.bonus/30/stacks"},
        {"artifact.witchstacks:2", "artifact.bonus/30/stacks"},
        {"artifact.witchstacks:3", "artifact.bonus/30/stacks"},
        {"artifact.gap.3", ""},
    };
    // clang-format on
    EXPECT_EQ(rows, expected);
    // The heading row carries exactly one text.
    EXPECT_EQ(findRow(panel, "artifact.heading")->texts,
              std::vector<std::string>{"<Artifact Bonus>"});
}

} // namespace
