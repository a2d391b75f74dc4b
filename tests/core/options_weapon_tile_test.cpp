// The Options Panel's tile "Weapon".

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "style/palette.h"
#include "style/themes.h"
#include "support/options_test_support.h"
#include "views/cards/options_tables.h"

namespace {

using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::chipLabels;
using orr::optionstest::findRow;
using orr::optionstest::keysOf;
using orr::optionstest::Labels;
using orr::optionstest::panelOf;
using orr::optionstest::stateOf;
using orr::optionstest::tileItems;

// One expected case for the whole-tile check: the weapon key to apply, the refinement to set, and
// the tile's full chip list, compared in order.
struct WeaponRow {
    std::string weapon;
    // Refinement level, written into `weaponref` after the weapon is applied; the table uses only
    // 1 and 5, so each label's linear formula is pinned at both ends.
    int64_t r;
    Labels chips; // every chip of the tile in order: key suffix after "weapon.", label
};

// Every block at refinements 1 and 5, worked from the tables by hand, with the stack counts at
// their start values, `allER` 200 and `alldef` 1000.
TEST(WeaponTile, EveryBlockAtRefinementOneAndFive) {
    // The five Amos stack chips carry the same labels at refinement 1 and 5, so one list is shared
    // by both rows; their labels are fixed durations and do not scale with r.
    const Labels amosStacks{{"amosstacks:1", "<0.1s>"},
                            {"amosstacks:2", "<0.2s>"},
                            {"amosstacks:3", "<0.3s>"},
                            {"amosstacks:4", "<0.4s>"},
                            {"amosstacks:5", "<0.5s>"}};
    // Builds count chips whose key is "field:n" and whose label is just n, for every n from `from`
    // to `to` inclusive. For example, counted("blackcliffstacks", 1, 3) gives
    // ("blackcliffstacks:1", "1"), ("blackcliffstacks:2", "2"), ("blackcliffstacks:3", "3"). If
    // `from` is greater than `to`, the loop never runs and the result is empty.
    const auto counted = [](const std::string& field, int64_t from, int64_t to) {
        // Keys here omit the "weapon." prefix; it is added when the expected list is built, as for
        // every other chip in the table.
        Labels chips;
        for (int64_t n = from; n <= to; ++n) {
            // Count chips label themselves with the bare number, unlike the bonus chips, whose
            // labels are formatted text.
            chips.emplace_back(field + ":" + std::to_string(n), std::to_string(n));
        }
        return chips;
    };
    // Concatenates the parts in the order given. Chip order in a row's expected list therefore
    // follows the order of the parts. For example, the spear's Q1, then pjwsstacks:1..7, then Q2
    // matches a tile where the count chips sit between the two bonus chips.
    const auto join = [](std::vector<Labels> parts) {
        Labels all;
        for (const auto& part : parts) {
            // Appending at end() keeps each part's own internal order, which matters because the
            // comparison below is order-sensitive.
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // clang-format off
    const std::vector<WeaponRow> rows{
        // A1 3r + 9, A2 2r + 6
        {"amos", 1, join({{{"A1", "<Strong-Willed1: Normal and Charged Attack DMG + >12%"}, {"A2", "<Strong-Willed2: >8<% every 0.1s the arrow is in the air for up to 5 times.>"}}, amosStacks})},
        {"amos", 5, join({{{"A1", "<Strong-Willed1: Normal and Charged Attack DMG + >24%"}, {"A2", "<Strong-Willed2: >16<% every 0.1s the arrow is in the air for up to 5 times.>"}}, amosStacks})},
        // H1 5r + 15, H2 10r + 50 and the double 4.5 - 0.5r
        {"skywardharp", 1, {{"H1", "<Echoing Ballad1: Crit DMG + >20%"}, {"H2", "<Echoing Ballad2: >60<% chance get a 125% Physical ATK AoE DMG every >4.0<s>"}}},
        {"skywardharp", 5, {{"H1", "<Echoing Ballad1: Crit DMG + >40%"}, {"H2", "<Echoing Ballad2: >100<% chance get a 125% Physical ATK AoE DMG every >2.0<s>"}}},
        // P1 9r + 27
        {"prototypecrescent", 1, {{"P1", "<Unreturning: Charged Attack hits on weak points + 10% Movement SPD & >36<% ATK for 10s>"}}},
        {"prototypecrescent", 5, {{"P1", "<Unreturning: Charged Attack hits on weak points + 10% Movement SPD & >72<% ATK for 10s>"}}},
        // J1 5r + 15 and the double 0.9 + 0.3r
        {"jadecutter", 1, {{"J1", "<Protector's Virtue: HP +>20<% & ATK + >1.2<% of Max HP>"}}},
        {"jadecutter", 5, {{"J1", "<Protector's Virtue: HP +>40<% & ATK + >2.4<% of Max HP>"}}},
        // R1 10r + 30
        {"rust", 1, {{"R1", "<Rapid Firing: Normal ATK DMG + >40<% & Charged ATK DMG - 10%>"}}},
        {"rust", 5, {{"R1", "<Rapid Firing: Normal ATK DMG + >80<% & Charged ATK DMG - 10%>"}}},
        // T1 5r + 15; T2 at 2 stacks 6r + 18
        {"thunderingpulse", 1, join({{{"T1", "<Rule by thunder1: ATK + >20%"}, {"T2", "<Rule-by-thunder2: Normal ATK DMG +>24<% Thunder Seal stack lv>2"}}, counted("thunderingpulsestacks", 1, 3)})},
        {"thunderingpulse", 5, join({{{"T1", "<Rule by thunder1: ATK + >40%"}, {"T2", "<Rule-by-thunder2: Normal ATK DMG +>48<% Thunder Seal stack lv>2"}}, counted("thunderingpulsestacks", 1, 3)})},
        // M1 3r + 9; M2 at 3 stacks 7r + 21
        {"mistsplitterreforged", 1, join({{{"M1", "<Mistsplitter's Edge1: Element DMG + >12%"}, {"M2", "<Mistsplitter's Edge2: Character Element DMG +>28<% Mistsplitter's Emblem lv>3"}}, counted("mistsplitterstacks", 1, 3)})},
        {"mistsplitterreforged", 5, join({{{"M1", "<Mistsplitter's Edge1: Element DMG + >24%"}, {"M2", "<Mistsplitter's Edge2: Character Element DMG +>56<% Mistsplitter's Emblem lv>3"}}, counted("mistsplitterstacks", 1, 3)})},
        // S1 r + 3 with its "%" looked up; S2 5r + 15
        {"skywardblade", 1, {{"S1", "<Sky-Piercing Fang1: Crit Rate + >4<%>"}, {"S2", "<Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to >20<% ATK for 12s after Elemental Burst>"}}},
        {"skywardblade", 5, {{"S1", "<Sky-Piercing Fang1: Crit Rate + >8<%>"}, {"S2", "<Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to >40<% ATK for 12s after Elemental Burst>"}}},
        // Y1 with the energy full: 8r + 24 and 6r + 18
        {"hamayumi", 1, {{"Y1", "<Normal Attack DMG> +32% &<Charged Attack DMG> +24%"}, {"Y2", "<Energy reaches 100%>"}}},
        {"hamayumi", 5, {{"Y1", "<Normal Attack DMG> +64% &<Charged Attack DMG> +48%"}, {"Y2", "<Energy reaches 100%>"}}},
        // O1 5r + 15 and 0.6 + 0.2r (1 dec); O2 0.8 + 0.2r (1 dec)
        {"homa", 1, {{"O1", "<Reckless Cinnabar1: HP + >20<% ATK + >0.8<% of Max HP>"}, {"O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.0<% of Max HP>"}}},
        {"homa", 5, {{"O1", "<Reckless Cinnabar1: HP + >40<% ATK + >1.6<% of Max HP>"}, {"O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.8<% of Max HP>"}}},
        // N1 the double 4.5 + 1.5r
        {"amenomakageuchi", 1, {{"N1", "<Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates >6.0<Energy for each Seed.>"}}},
        {"amenomakageuchi", 5, {{"N1", "<Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates >12.0<Energy for each Seed.>"}}},
        // B1 5r + 15
        {"theblacksword", 1, {{"B1", "<Justice: Normal and Charged Attacks DMG + >20%"}}},
        {"theblacksword", 5, {{"B1", "<Justice: Normal and Charged Attacks DMG + >40%"}}},
        // W1 6r + 18
        {"whitetassel", 1, {{"W1", "<Normal Attack DMG> +24%"}}},
        {"whitetassel", 5, {{"W1", "<Normal Attack DMG> +48%"}}},
        // C1 (3r + 9) x 1 stack
        {"blackclifflongsword", 1, join({{{"C1", "<Press the Advantage: ATK + >12%"}}, counted("blackcliffstacks", 1, 3)})},
        {"blackclifflongsword", 5, join({{{"C1", "<Press the Advantage: ATK + >24%"}}, counted("blackcliffstacks", 1, 3)})},
        // songs 15r + 45, 12r + 36, 60r + 180
        {"widsith", 1, {{"widsithsong:1", "<ATK> + 60%"}, {"widsithsong:2", "<DMG> + 48%"}, {"widsithsong:3", "<EM> + 240"}}},
        {"widsith", 5, {{"widsithsong:1", "<ATK> + 120%"}, {"widsithsong:2", "<DMG> + 96%"}, {"widsithsong:3", "<EM> + 480"}}},
        // K1 (3r + 9) x 3 stacks, K2 3r + 9
        {"kagura", 1, join({{{"K1", "<Elemental Skill DMG> + 36%"}, {"K2", "<DMG> + 12%"}}, counted("kagurastacks", 1, 3)})},
        {"kagura", 5, join({{{"K1", "<Elemental Skill DMG> + 72%"}, {"K2", "<DMG> + 24%"}}, counted("kagurastacks", 1, 3)})},
        // E1 (200 - 100) x (7r + 21) / 100: 28 below the maximum 80; 56 below 120. E2 5r + 25
        {"engulfinglightning", 1, {{"E1", "<Timeless Dream-Eternal Stove1: ATK+>28.0<% (MAX >80%)"}, {"E2", "<Timeless Dream-Eternal Stove2: ER +>30<% after Elemental Burst>"}}},
        {"engulfinglightning", 5, {{"E1", "<Timeless Dream-Eternal Stove1: ATK+>56.0<% (MAX >120%)"}, {"E2", "<Timeless Dream-Eternal Stove2: ER +>50<% after Elemental Burst>"}}},
        // V1 2r + 6, V2 15r + 25
        {"skywardspine", 1, {{"V1", "<Black Wing1: Crit Rate + >8<% & Normal ATK SPD + 10%>"}, {"V2", "<Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to >40<% ATK>"}}},
        {"skywardspine", 5, {{"V1", "<Black Wing1: Crit Rate + >16<% & Normal ATK SPD + 10%>"}, {"V2", "<Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to >100<% ATK>"}}},
        // F1 4r + 12, F2 the double 4.5 + 1.5r
        {"catch", 1, {{"F1", "<Elemental Burst Damage> + 16%"}, {"F2", "<Elemental Burst Critical Rate> + 6.0%"}}},
        {"catch", 5, {{"F1", "<Elemental Burst Damage> + 32%"}, {"F2", "<Elemental Burst Critical Rate> + 12.0%"}}},
        // D1 4r + 12, D2 6r + 18, each after " + "
        {"deathmatch", 1, {{"D1", "<Gladiator1: At least 2 opponents nearby,ATK & DEF increased by > + 16%"}, {"D2", "<Gladiator2: Fewer than 2 opponents nearby,ATK increased by > + 24%"}}},
        {"deathmatch", 5, {{"D1", "<Gladiator1: At least 2 opponents nearby,ATK & DEF increased by > + 32%"}, {"D2", "<Gladiator2: Fewer than 2 opponents nearby,ATK increased by > + 48%"}}},
        // G1 4r + 16
        {"dragonsbane", 1, {{"G1", "<Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by >20%"}}},
        {"dragonsbane", 5, {{"G1", "<Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by >36%"}}},
        // Q1 the double 2.5 + 0.7r, Q2 3r + 9
        {"primordialjadewingedspear", 1, join({{{"Q1", "<Eagle Spear of Justice1: on hit increases ATK by>3.2<% for 6s>"}}, counted("pjwsstacks", 1, 7), {{"Q2", "<Eagle Spear of Justice2: While in maximum stacks, DMG increased by>12%"}}})},
        {"primordialjadewingedspear", 5, join({{{"Q1", "<Eagle Spear of Justice1: on hit increases ATK by>6.0<% for 6s>"}}, counted("pjwsstacks", 1, 7), {{"Q2", "<Eagle Spear of Justice2: While in maximum stacks, DMG increased by>24%"}}})},
        // L1 4r + 12; L2 3r + 9 and 5r + 15
        {"brokenpines", 1, {{"L1", "<Rebel's Banner-Hymn1: ATK + >16% "}, {"L2", "<Rebel's Banner-Hymn2: Normal ATK SPD + >12% & <ATK> +20%"}}},
        {"brokenpines", 5, {{"L1", "<Rebel's Banner-Hymn1: ATK + >32% "}, {"L2", "<Rebel's Banner-Hymn2: Normal ATK SPD + >24% & <ATK> +40%"}}},
        // U1 7r + 21; U2 10r + 30 and 1000 x (10r + 30) / 100 (1 dec)
        {"redhorn", 1, {{"U1", "<Gokadaiou Otogibanashi: DEF + >28% "}, {"U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>40<% of DEF>(400.0)"}}},
        {"redhorn", 5, {{"U1", "<Gokadaiou Otogibanashi: DEF + >56% "}, {"U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>80<% of DEF>(800.0)"}}},
        // X1 5r + 15, X2 10r + 30
        {"wolf", 1, {{"X1", "<Wolfish Tracker1: ATK + >20% "}, {"X2", "<Wolfish Tracker2:Party Attack +>40%"}}},
        {"wolf", 5, {{"X1", "<Wolfish Tracker1: ATK + >40% "}, {"X2", "<Wolfish Tracker2:Party Attack +>80%"}}},
        // Z1 2r + 6, Z2 20r + 60
        {"skywardpride", 1, {{"Z1", "<Sky-ripping Dragon Spine1: DMG + >8%"}, {"Z2", "<Sky-ripping Dragon Spine2: vacuum blade DMG equal to >80<% ATK>"}}},
        {"skywardpride", 5, {{"Z1", "<Sky-ripping Dragon Spine1: DMG + >16%"}, {"Z2", "<Sky-ripping Dragon Spine2: vacuum blade DMG equal to >160<% ATK>"}}},
        // Z3 3r + 9
        {"skywardatlas", 1, {{"Z3", "<DMG> + 12%"}}},
        {"skywardatlas", 5, {{"Z3", "<DMG> + 24%"}}},
        // I1 r + 3
        {"unforged", 1, join({{{"I1", "<Golden Majesty: on hit increases ATK by>4%"}}, counted("unforgedstacks", 1, 5), {{"I2", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        {"memoryofdust", 5, join({{{"I1", "<Golden Majesty: on hit increases ATK by>8%"}}, counted("unforgedstacks", 1, 5), {{"I2", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        // I3 r + 3 and 5r + 15, run together
        {"vortex", 1, join({{{"I3", "<Golden Majesty: on hit increases ATK by>4%<Shield Strength>20%"}}, counted("vortexstacks", 1, 5), {{"I4", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        {"vortex", 5, join({{{"I3", "<Golden Majesty: on hit increases ATK by>8%<Shield Strength>40%"}}, counted("vortexstacks", 1, 5), {{"I4", "<Golden Majesty: While protected by a shield, this ATK increase effect + 100%>"}}})},
        // K3 at 4 stacks the integer 12r + 36; K4 3r + 9
        {"polarstar", 1, join({{{"K3", "<ATK>+48%"}}, counted("polarstarstacks", 1, 4), {{"K4", "<Elemental Skill Damage>&<Elemental Burst Damage> +12%"}}})},
        {"polarstar", 5, join({{{"K3", "<ATK>+96%"}}, counted("polarstarstacks", 1, 4), {{"K4", "<Elemental Skill Damage>&<Elemental Burst Damage> +24%"}}})},
        // K5 (2r + 6) x 4 stacks
        {"lostprayer", 1, join({{{"K5", "<DMG>+32%"}}, counted("lostprayerstacks", 1, 4)})},
        {"lostprayer", 5, join({{{"K5", "<DMG>+64%"}}, counted("lostprayerstacks", 1, 4)})},
        // K6 r + 5
        {"serpent", 1, join({{{"K6", "<Wavesplitter: (per stack)Deal DMG +>6%"}}, counted("serpentstacks", 1, 5)})},
        {"serpent", 5, join({{{"K6", "<Wavesplitter: (per stack)Deal DMG +>10%"}}, counted("serpentstacks", 1, 5)})},
        // K7 3r + 9
        {"sealord", 1, {{"K7", "<Oceanic Victory:Elemental Burst DMG + >12%"}}},
        {"sealord", 5, {{"K7", "<Oceanic Victory:Elemental Burst DMG + >24%"}}},
        // No block
        {"snowtomb", 1, {}},
        {"bow", 1, {}},
    };
    // clang-format on
    for (const WeaponRow& row : rows) {
        // A fresh state per row keeps one weapon's switches and counts from leaking into the next
        // row.
        auto state = stateOf("ganyu");
        // The weapon is applied first so that the refinement and totals set next overwrite
        // whatever applying it left. This gives every row the same starting totals.
        orr::weaponstatcontrol(state, row.weapon);
        // Each bonus label is derived from this value. For example, A1 is 3r + 9, which gives 12
        // at r = 1 and 24 at r = 5.
        state.weaponref = row.r;
        // Only labels that read energy recharge depend on this. E1 at r = 1 is (200 - 100) x (7 x
        // 1 + 21) / 100 = 28.0. That is below its maximum of 80, so the computed value shows
        // rather than the cap.
        state.allER = 200;
        // Read by the Redhorn U2 label. At r = 1, 1000 x (10 x 1 + 30) / 100 = 400.0, shown with
        // one decimal inside the parentheses.
        state.alldef = 1000;
        // Panel keys are namespaced by tile, so each short id in the table becomes "weapon.<id>"
        // before comparison.
        Labels expected;
        // Structured bindings over the pairs keep the id and label together. A row with an empty
        // chip list yields an empty expected list, meaning the tile shows no chips for that
        // weapon.
        for (const auto& [id, label] : row.chips) {
            expected.emplace_back("weapon." + id, label);
        }
        // The chips are compared as a whole ordered sequence of key and label pairs, so a missing,
        // extra or reordered chip fails. The weapon and refinement are streamed so a failure names
        // its row.
        EXPECT_EQ(chipLabels(panelOf(state), "weapon"), expected) << row.weapon << " r" << row.r;
    }
}

// Labels that depend on more than the refinement, worked by hand.
TEST(WeaponTile, LabelsFollowCountsAndTotals) {
    // One targeted label check. `shows` describes the case for the failure message, `set` adjusts
    // the state after the weapon is applied, and `key` names the single chip whose label is
    // checked.
    struct Row {
        const char* shows;
        std::string weapon;
        // Every row in this table supplies a callable, so it is invoked below without an emptiness
        // check.
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        std::string label;
    };
    // clang-format off
    const std::vector<Row> rows{
        // 0.9 + 0.3 x 3 is the double just below 1.8 and shows all its digits.
        {"J1 at r = 3 keeps the rounding noise", "jadecutter", [](auto& s) { s.weaponref = 3; },
         "weapon.J1", "<Protector's Virtue: HP +>30<% & ATK + >1.7999999999999998<% of Max HP>"},
        {"J1 at r = 2", "jadecutter", [](auto& s) { s.weaponref = 2; },
         "weapon.J1", "<Protector's Virtue: HP +>25<% & ATK + >1.5<% of Max HP>"},
        // (7.5 + 2.5) x 3 = 30.0, a double; at 4 stacks the integer 48; at 0 the double 0.0
        {"K3 at 3 stacks", "polarstar", [](auto& s) { s.polarstarstacks = 3; }, "weapon.K3", "<ATK>+30.0%"},
        {"K3 at 4 stacks", "polarstar", [](auto& s) { s.polarstarstacks = 4; }, "weapon.K3", "<ATK>+48%"},
        {"K3 at no stack", "polarstar", [](auto& s) { s.polarstarstacks = 0; }, "weapon.K3", "<ATK>+0.0%"},
        // (7.5 + 2.5 x 2) x 2 = 25.0
        {"K3 at r = 2, 2 stacks", "polarstar", [](auto& s) { s.weaponref = 2; s.polarstarstacks = 2; }, "weapon.K3", "<ATK>+25.0%"},
        // E1 at r = 1: (300 - 100) x 28 / 100 = 56 below 80; 400 gives 84, so the maximum 80;
        // 100 gives 0; a value that is not a number shows the maximum.
        {"E1 below its cap", "engulfinglightning", [](auto& s) { s.allER = 300; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>56.0<% (MAX >80%)"},
        {"E1 at its cap", "engulfinglightning", [](auto& s) { s.allER = 400; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>80.0<% (MAX >80%)"},
        {"E1 without extra recharge", "engulfinglightning", [](auto& s) { s.allER = 100; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>0.0<% (MAX >80%)"},
        {"E1 of no number", "engulfinglightning", [](auto& s) { s.allER = std::numeric_limits<double>::quiet_NaN(); }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>80.0<% (MAX >80%)"},
        // (123.45 - 100) x 28 / 100 = 6.566 -> 6.6
        {"E1 rounded to one decimal", "engulfinglightning", [](auto& s) { s.allER = 123.45; }, "weapon.E1", "<Timeless Dream-Eternal Stove1: ATK+>6.6<% (MAX >80%)"},
        // H2 at r = 3: 80 and 4.5 - 1.5 = 3.0
        {"H2 at r = 3", "skywardharp", [](auto& s) { s.weaponref = 3; }, "weapon.H2", "<Echoing Ballad2: >80<% chance get a 125% Physical ATK AoE DMG every >3.0<s>"},
        // Q1 at r = 2: 2.5 + 1.4 = 3.9; r = 3: 4.6
        {"Q1 at r = 2", "primordialjadewingedspear", [](auto& s) { s.weaponref = 2; }, "weapon.Q1", "<Eagle Spear of Justice1: on hit increases ATK by>3.9<% for 6s>"},
        {"Q1 at r = 3", "primordialjadewingedspear", [](auto& s) { s.weaponref = 3; }, "weapon.Q1", "<Eagle Spear of Justice1: on hit increases ATK by>4.6<% for 6s>"},
        // O1 at r = 3: 0.6 + 0.6 = 1.2000000000000002 -> 1.2; O2 0.8 + 0.6 -> 1.4
        {"O1 at r = 3, 1 dec", "homa", [](auto& s) { s.weaponref = 3; }, "weapon.O1", "<Reckless Cinnabar1: HP + >30<% ATK + >1.2<% of Max HP>"},
        {"O2 at r = 3, 1 dec", "homa", [](auto& s) { s.weaponref = 3; }, "weapon.O2", "<Reckless Cinnabar2: When HP is less than 50%, ATK + >1.4<% of Max HP>"},
        // U2 at r = 1: 1234.56 x 40 / 100 = 493.824 -> 493.8
        {"U2 with alldef", "redhorn", [](auto& s) { s.alldef = 1234.56; }, "weapon.U2", "<Gokadaiou Otogibanashi:Normal and Charged Attack DMG +>40<% of DEF>(493.8)"},
        // T2 at 1 stack 3r + 9 = 12, at 3 stacks 10r + 30 = 40
        {"T2 at 1 stack", "thunderingpulse", [](auto& s) { s.thunderingpulsestacks = 1; }, "weapon.T2", "<Rule-by-thunder2: Normal ATK DMG +>12<% Thunder Seal stack lv>1"},
        {"T2 at 3 stacks", "thunderingpulse", [](auto& s) { s.thunderingpulsestacks = 3; }, "weapon.T2", "<Rule-by-thunder2: Normal ATK DMG +>40<% Thunder Seal stack lv>3"},
        // M2 at 1 stack 2r + 6 = 8, at 2 stacks 4r + 12 = 16
        {"M2 at 1 stack", "mistsplitterreforged", [](auto& s) { s.mistsplitterstacks = 1; }, "weapon.M2", "<Mistsplitter's Edge2: Character Element DMG +>8<% Mistsplitter's Emblem lv>1"},
        {"M2 at 2 stacks", "mistsplitterreforged", [](auto& s) { s.mistsplitterstacks = 2; }, "weapon.M2", "<Mistsplitter's Edge2: Character Element DMG +>16<% Mistsplitter's Emblem lv>2"},
        // Y1 without full energy: 4r + 12 = 16 and 3r + 9 = 12
        {"Y1 without full energy", "hamayumi", [](auto& s) { s.hamayumifullOn = false; }, "weapon.Y1", "<Normal Attack DMG> +16% &<Charged Attack DMG> +12%"},
        // C1 (3 + 9) x 3 = 36; K1 12 x 2 = 24; K5 8 x 0 = 0
        {"C1 at 3 stacks", "blackclifflongsword", [](auto& s) { s.blackcliffstacks = 3; }, "weapon.C1", "<Press the Advantage: ATK + >36%"},
        {"K1 at 2 stacks", "kagura", [](auto& s) { s.kagurastacks = 2; }, "weapon.K1", "<Elemental Skill DMG> + 24%"},
        {"K5 at no stack", "lostprayer", [](auto& s) { s.lostprayerstacks = 0; }, "weapon.K5", "<DMG>+0%"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A fresh state per row, so one row's counts or totals do not carry into the next.
        auto state = stateOf("ganyu");
        // Applying the weapon comes first; any field that `set` does not touch keeps the value
        // applying left.
        orr::weaponstatcontrol(state, row.weapon);
        // This runs after applying, so the counts, totals and refinement it writes are the ones
        // the panel reads. For example, with `allER` at 400, E1 computes 84 and shows its maximum
        // of 80.0.
        row.set(state);
        // The panel is built once per row from the adjusted state and then searched by key.
        const PanelView panel = panelOf(state);
        // `findRow` returns a pointer, which is checked before the chip's texts are read.
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // Both the first and second text entries of the chip must carry the same label. For
            // example, at r = 3, J1 shows 0.9 + 0.3 x 3 with all its floating digits as
            // 1.7999999999999998.
            EXPECT_EQ(chip->texts.at(0), row.label) << row.shows;
            // `at(1)` throws if the chip has fewer than two texts; inside EXPECT_EQ that is
            // reported as a failure, not a crash.
            EXPECT_EQ(chip->texts.at(1), row.label) << row.shows;
        }
    }
}

// A block is a column of its rows, each followed by a gap; H1 and H2 share one wrapping row
// with a gap between them.
TEST(WeaponTile, BlocksAreRowsEachFollowedByAGap) {
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows{
        {"amos", {"heading", "gap.1", "A1", "A2", "gap.2", "amosstacks:1", "amosstacks:2", "amosstacks:3", "amosstacks:4", "amosstacks:5", "gap.3"}},
        {"skywardharp", {"heading", "gap.1", "H1", "gap.2", "H2", "gap.3"}},
        {"primordialjadewingedspear", {"heading", "gap.1", "Q1", "gap.2", "pjwsstacks:1", "pjwsstacks:2", "pjwsstacks:3", "pjwsstacks:4", "pjwsstacks:5", "pjwsstacks:6", "pjwsstacks:7", "gap.3", "Q2", "gap.4"}},
        {"catch", {"heading", "gap.1", "F1", "gap.2", "F2", "gap.3"}},
        {"snowtomb", {"heading", "gap.1"}},
    };
    // clang-format on
    for (const auto& [weapon, ids] : rows) {
        // Each weapon starts from a fresh state, so its tile layout depends only on that weapon.
        auto state = stateOf("ganyu");
        // Only the weapon is applied; the item keys checked below must not depend on counts or
        // refinement.
        orr::weaponstatcontrol(state, weapon);
        // Expected item keys, in tile order, built from the short ids with the tile prefix.
        std::vector<std::string> keys;
        for (const std::string& id : ids) {
            keys.push_back("weapon." + id);
        }
        // The panel is built once and used for both the key check and the heading lookup.
        const PanelView panel = panelOf(state);
        // `tileItems` returns every item of the tile, not only chips, so headings and gaps are
        // part of the compared sequence. Gaps are numbered from 1 within each block. A block with
        // no chips, such as "snowtomb", is just the heading and gap.1.
        EXPECT_EQ(keysOf(tileItems(panel, "weapon")), keys) << weapon;
        // The heading text is the same for every weapon. `findRow` is dereferenced here without a
        // check, so a missing heading stops the test.
        EXPECT_EQ(findRow(panel, "weapon.heading")->texts,
                  std::vector<std::string>{"<Weapon bonus>"});
    }
    // Skyward Harp is the case where two chips share a wrapping row; it is rebuilt here to inspect
    // each item's group.
    auto harp = stateOf("ganyu");
    orr::weaponstatcontrol(harp, "skywardharp");
    const PanelView panel = panelOf(harp);
    // The group is named after the first chip of the shared row. H1, the gap between the two
    // chips, and H2 all carry "weapon.H1".
    EXPECT_EQ(findRow(panel, "weapon.H1")->group, "weapon.H1");
    EXPECT_EQ(findRow(panel, "weapon.gap.2")->group, "weapon.H1");
    EXPECT_EQ(findRow(panel, "weapon.H2")->group, "weapon.H1");
    // The gap after H2 has an empty group, which places it outside the shared row. This matches
    // the layout where each row of a block is followed by its own gap.
    EXPECT_EQ(findRow(panel, "weapon.gap.3")->group, "");
}

// What each chip shows selected, from the state that applying the weapon left.
TEST(WeaponTile, SelectedFromTheSwitchesAndCounts) {
    // One selection check: after applying `weapon` and optionally running `set`, the chip at `key`
    // must report `selected`.
    struct Row {
        const char* shows;
        std::string weapon;
        // Unlike the label table, this may be empty. Rows that rely purely on the state left by
        // applying the weapon pass {}.
        std::function<void(orr::MyHomePageState&)> set;
        std::string key;
        // Expected selection state. A display-only chip such as A1 always reports true.
        bool selected;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"display-only, always", "amos", {}, "weapon.A1", true},
        {"the count held", "amos", {}, "weapon.amosstacks:1", true},
        {"another count", "amos", {}, "weapon.amosstacks:2", false},
        {"switch on at selection", "deathmatch", {}, "weapon.D1", true},
        {"switch off at selection", "deathmatch", {}, "weapon.D2", false},
        {"kagura K2 at 3 stacks", "kagura", {}, "weapon.K2", true},
        {"kagura K2 at 2 stacks", "kagura", [](auto& s) { s.kagurastacks = 2; }, "weapon.K2", false},
        // Applying the spear switches pjwsfullOn off, whatever the count.
        {"spear chip 7 from earlier", "primordialjadewingedspear", [](auto& s) { s.pjwsstacks = 7; }, "weapon.pjwsstacks:7", true},
        {"Q2 after applying the spear", "primordialjadewingedspear", [](auto& s) { s.pjwsstacks = 7; }, "weapon.Q2", false},
        {"widsith's ATK song at start", "widsith", {}, "weapon.widsithsong:1", true},
        {"no song", "widsith", [](auto& s) { s.widsithsong = 0; }, "weapon.widsithsong:1", false},
        {"jade cutter while its switch is on", "jadecutter", {}, "weapon.J1", true},
        {"jade cutter with its switch off", "jadecutter", [](auto& s) { s.jadecutterOn = false; }, "weapon.J1", false},
        {"wolf starts off", "wolf", {}, "weapon.X2", false},
        {"golden shield on at start", "unforged", {}, "weapon.I2", true},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A fresh state per row, so a switch or count set by one row cannot affect another.
        auto state = stateOf("ganyu");
        // Selection is read from the switches and counts that applying the weapon leaves. For
        // example, applying Kagura leaves three stacks, so K2 reports selected.
        orr::weaponstatcontrol(state, row.weapon);
        // Calling an empty std::function throws std::bad_function_call. Rows that pass {}
        // therefore skip this step.
        if (row.set) {
            // This runs after applying, so it overrides the start value. For example, setting
            // `kagurastacks` to 2 turns K2 unselected.
            row.set(state);
        }
        // Built after any adjustment, so the chip reflects the final state.
        const PanelView panel = panelOf(state);
        // As with labels, the chip's fields are read only through a non-null pointer.
        if (const PanelRow* chip = findRow(panel, row.key)) {
            // `selected` is an optional. Comparing against an engaged optional means a chip
            // reporting no selection state fails, rather than matching false.
            EXPECT_EQ(chip->selected, std::optional<bool>(row.selected)) << row.shows;
        }
    }
}

// Rows join their block by the weapon's key: block keys are catalogued weapons, each once; every
// row names one of them; and the rows make one run per block, in the blocks' order, so no block
// lacks rows and none is split.
TEST(WeaponTile, RowsJoinTheirBlockByTheWeaponsKey) {
    // A set of block keys. `insert().second` is false for a key seen before, which flags a
    // duplicate block.
    std::set<std::string_view> keys;
    std::vector<std::string_view> blockOrder;
    // The blocks' own order is recorded so the row runs can be compared against it.
    for (const orr::WeaponBlock& block : orr::weaponBlocks()) {
        EXPECT_TRUE(keys.insert(block.key).second) << block.key;
        // Every block key must resolve to a catalogued weapon, so `findWeapon` must not return
        // null.
        EXPECT_NE(orr::findWeapon(block.key), nullptr) << block.key;
        blockOrder.push_back(block.key);
    }
    // The table currently has 33 blocks; adding or removing one requires updating this count.
    EXPECT_EQ(blockOrder.size(), 33u);
    // Option rows are a flat list, each naming its block by weapon key.
    const auto rows = orr::weaponOptionRows();
    std::vector<std::string_view> runs;
    // Walks the rows once, recording a block key each time a new run of equal keys starts.
    for (size_t i = 0; i < rows.size(); ++i) {
        // Every row must name a known block key; `count` is 1 only for keys collected above.
        EXPECT_EQ(keys.count(rows[i].block), 1u) << rows[i].block;
        // A run starts at the first row or wherever the block key changes. For example, rows keyed
        // A, A, B, A give runs A, B, A. Against a block order of A, B, that list fails, which is
        // how a split block is caught.
        if (i == 0 || rows[i - 1].block != rows[i].block) {
            runs.push_back(rows[i].block);
        }
    }
    // Equal lists mean each block appears as exactly one run, in block order. A block with no rows
    // would be missing from the runs, and a split block would appear twice.
    EXPECT_EQ(runs, blockOrder);
}

// Weapon chips set only their selected colour: every unselected background is the theme's.
TEST(WeaponTile, OnlyTheSelectedColourIsTheWeapons) {
    // The expected unselected background is theme 0's chip background, taken from the theme rather
    // than from any weapon.
    const orr::Colour background = orr::themeFor(0).chipBackground;
    // Counts the chips inspected, so the check at the end can confirm the loop actually looked at
    // chips.
    int chips = 0;
    // Iterates the whole catalogue, including weapons whose tile has only a heading and a gap.
    for (const auto& weapon : orr::weaponCatalogue()) {
        auto state = stateOf("ganyu");
        // Each weapon is applied to a fresh state, so its chips reflect only that weapon's start
        // values.
        orr::weaponstatcontrol(state, weapon.key);
        for (const PanelRow& row : tileItems(panelOf(state), "weapon")) {
            // Only chip items carry the colour pair checked here; headings and gaps are skipped.
            if (row.kind == PanelRowKind::chip) {
                ++chips;
                // Index 1 of the chip's colours must equal the theme's chip background. `at`
                // throws if a chip has fewer than two colours. The failure names the chip's key.
                EXPECT_EQ(row.colours.at(1), background) << row.key;
            }
        }
    }
    // Requiring more than 100 chips keeps the colour check from passing trivially if the tile were
    // built with few or no chips.
    EXPECT_GT(chips, 100);
}

} // namespace
