// The shade sets of the damage rows: fixed by element, or switched by the character's state.

#include "views/cards/damage_cards.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// Each row names one damage row and the shades it must take: setup turns on the switch under test,
// set gives the swatch and the shade of each of its three values, and reactionTitle picks the
// title colour.
struct ShadeRow {
    const char* name;
    const char* character;
    StateSetup setup;
    const char* panel;
    const char* key;
    ShadeTriple set;
    bool reactionTitle; // red 500 instead of black
};

TEST(DamagePanels, ShadeSetsFixedAndSwitched) {
    // Turns a pointer to one bool member into a setup that sets it to true, so one factory serves
    // hutaoeOn, ittoqOn and xiaoqOn.
    const auto on = [](bool MyHomePageState::*sw) {
        return [sw](MyHomePageState& s) { s.*sw = true; };
    };
    // A default-constructed StateSetup, used by every row that turns no switch on.
    const StateSetup off;
    // The rows pair a switched tile's off and on states, for example F grey with hutaoeOn off and
    // red with it on. They also check that hutaoeOn leaves Itto's G Physical, and that skill and
    // burst rows such as Blood Blossom and Spirit Soother stay Pyro whatever the switch.
    const ShadeRow rows[] = {
        {"ganyu's aimed heading is Cryo", "ganyu", off, "normalAttackPanel", "A.ganyucaim", cryoSet,
         false},
        {"the other rows of A are Physical", "ganyu", off, "normalAttackPanel", "A.hit6",
         physicalSet, false},
        {"A's Melt takes the heading's Cryo shades", "ganyu", off, "normalAttackPanel",
         "A.ganyucaim.melt", cryoSet, true},
        {"yoimiya's aimed heading is Pyro", "yoimiya", off, "normalAttackPanel", "B.yoimiyacaim",
         pyroSet, false},
        {"Kindling Arrow is Pyro", "yoimiya", off, "normalAttackPanel", "N.kindlingarrow", pyroSet,
         false},
        {"the per-loop heading is Physical", "ayaka", off, "normalAttackPanel", "C.natkall",
         physicalSet, false},
        {"E is Cryo throughout", "ayaka", off, "normalAttackPanel", "E.cyrohplunge", cryoSet,
         false},
        {"F grey while hutaoeOn is off", "hutao", off, "normalAttackPanel", "F.hutaochargedatk",
         physicalSet, false},
        {"F's hits grey while off", "hutao", off, "normalAttackPanel", "F.hutaohit4", physicalSet,
         false},
        {"F red while hutaoeOn is on", "hutao", on(&MyHomePageState::hutaoeOn), "normalAttackPanel",
         "F.hutaochargedatk", pyroSet, false},
        {"F's plunge red while on", "hutao", on(&MyHomePageState::hutaoeOn), "normalAttackPanel",
         "F.hutaohplunge", pyroSet, false},
        {"F's Vaporize red with a red title", "hutao", on(&MyHomePageState::hutaoeOn),
         "normalAttackPanel", "F.hutaochargedatk.vaporize", pyroSet, true},
        {"G grey while ittoqOn is off", "itto", off, "normalAttackPanel",
         "G.aratakikesagirifinalslash", physicalSet, false},
        {"G yellow while ittoqOn is on", "itto", on(&MyHomePageState::ittoqOn), "normalAttackPanel",
         "G.ittohit2", geoSet, false},
        {"I grey while xiaoqOn is off", "xiao", off, "normalAttackPanel", "I.xiaohplunge",
         physicalSet, false},
        {"I green while xiaoqOn is on", "xiao", on(&MyHomePageState::xiaoqOn), "normalAttackPanel",
         "I.xiaolplunge", anemoSet, false},
        {"hutaoeOn recolours only tile F", "itto", on(&MyHomePageState::hutaoeOn),
         "normalAttackPanel", "G.ittohit1", physicalSet, false},
        {"L is Electro", "yae", off, "normalAttackPanel", "L.yaehit3", electroSet, false},
        {"the dance is Pyro dance", "yoimiya", off, "skillPanel", "S3.teikafiredancehit5",
         pyroDanceSet, false},
        {"S4 is Electro", "raiden", off, "skillPanel", "S4.transcendence", electroSet, false},
        {"Blood Blossom stays red with hutaoeOn off", "hutao", off, "skillPanel", "S6.bloodblossom",
         pyroSet, false},
        {"S7's tile is Cryo", "eula", off, "skillPanel", "S7.icewhirlbrand", cryoSet, false},
        {"Roiling Rime is Physical", "eula", off, "skillPanel", "S7.roilingrime", physicalSet,
         false},
        {"Akaushi is Geo with ittoqOn off", "itto", off, "skillPanel",
         "S8.masatsuzetsugiakaushiburst", geoSet, false},
        {"S9 is Anemo with xiaoqOn off", "xiao", off, "skillPanel", "S9.lemniscaticwindcycling",
         anemoSet, false},
        {"Zhongli's skill is Geo", "zhongli", off, "skillPanel", "S10.resonance", geoSet, false},
        {"Sesshou Sakura is Electro", "yae", off, "skillPanel", "S11.sesshousakura", electroSet,
         false},
        {"B4's Melt keeps the Pyro shades", "yoimiya", off, "burstPanel", "B4.ryukinsaxifrage.melt",
         pyroSet, true},
        {"B6 is Electro", "raiden", off, "burstPanel", "B6.musoushinsetsuhplunge", electroSet,
         false},
        {"Spirit Soother stays red with hutaoeOn off", "hutao", off, "burstPanel",
         "B7.spiritsoother", pyroSet, false},
        {"Glacial Illumination is Cryo", "eula", off, "burstPanel", "B8.glacialillumination",
         cryoSet, false},
        {"Lightfall Sword is Physical", "eula", off, "burstPanel", "B8.lightfallsword", physicalSet,
         false},
        {"Planet Befall is Geo", "zhongli", off, "burstPanel", "B9.planetbefall", geoSet, false},
        {"Tenko Thunderbolt is Electro", "yae", off, "burstPanel", "B10.tenkothunderbolt",
         electroSet, false},
        {"weapon rows are Physical", "ayaka", [](MyHomePageState& s) { s.weapon = "dragonspine"; },
         "normalAttackPanel", "M.dragonspineice", physicalSet, false},
    };
    // Each row builds its own character state, so a switch set for one row stays out of the
    // others.
    for (const ShadeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Builds the character's state with the row's setup applied, then the panels from it.
        const auto panels = panelsFor(stateFor(row.character, row.setup));
        const PageRow r = rowOf(panels, row.panel, row.key);
        // The kind is checked first, because only a damage row has the title-plus-three-values
        // colour layout compared below.
        EXPECT_EQ(r.kind, "damage");
        // Reaction rows have a red 500 title and keep their heading's swatch for the values, while
        // every other row has a black title.
        const Colour title = row.reactionTitle ? palette(Swatch::red, Shade::s500) : black;
        // Four colours are expected, in order: the title, then the non-crit, expectation and crit
        // shades of the row's swatch.
        const std::vector<Colour> expected{title, palette(row.set.swatch, row.set.nc),
                                           palette(row.set.swatch, row.set.expected),
                                           palette(row.set.swatch, row.set.c)};
        // Compares all four colours at once, so both their count and their order are checked.
        EXPECT_EQ(r.colours, expected);
    }
}

} // namespace
} // namespace orr
