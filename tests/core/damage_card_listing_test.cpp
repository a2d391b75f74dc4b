// Every damage row of every card in order, with its label and shades.

#include "views/cards/damage_cards.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

// One expected damage row of a card, compared field by field against the row the panels show for
// the same key; rows written as three-element braces leave the reaction flag false.
struct ListedRow {
    // Used twice: once in the ordered key list compared against the card, and once to look the row
    // up through rowOf.
    const char* key;
    // Compared whole against the row's first text, so every space, sign and decimal must match
    // exactly, as in "(180.0% )" versus "(180.0%)".
    const char* title;
    // Supplies one swatch and three shades (nc, expected, c), which become the last three of the
    // four colours the row must carry.
    ShadeTriple set;
    // Only rx sets this; it changes the title colour alone, and the shade set still comes from the
    // row's triple.
    bool reaction = false; // red 500 title instead of black
};

// Builds a reaction row: the same three fields with the flag set, so for example
// "A.ganyucaim.melt" is checked with a red 500 title but the Cryo shades.
ListedRow rx(const char* key, const char* title, ShadeTriple set) {
    return {key, title, set, true};
}

// One scenario: a character, an optional extra setup, and the damage rows expected on each of its
// three cards, in order.
struct CardListing {
    // Only a trace label; several listings share a character (hutao, itto and xiao each appear
    // twice), so this name tells their failures apart.
    const char* name;
    // Passed to stateFor to pick whose cards are built.
    const char* character;
    // An empty `{}` here is skipped by the emptiness check in the loop below, so setPercents alone
    // decides the state.
    StateSetup setup; // applied after setPercents
    // Order matters: the card's damage keys must equal these keys in this exact sequence.
    std::vector<ListedRow> normal;
    std::vector<ListedRow> skill;
    // An empty list passes both when the card is absent and when it exists with no damage rows,
    // since both give equal empty key lists.
    std::vector<ListedRow> burst; // empty: no burst card
};

// The damage rows of each card in card order (tiles, bare rows and weapon rows alike), with the
// label and the shade set each takes, written out from the cards' tables with the percents of
// setPercents. The reaction labels read 1.5 × 100 = 150.0 (Melt of a Cryo attack, Vaporize)
// and 2 × 100 = 200.0 (Melt of a Pyro attack).
TEST(DamagePanels, EveryDamageRowInOrderWithItsLabelAndShades) {
    // The switches are copied: an initializer list's elements end with the call that made it.
    const auto on = [](std::initializer_list<bool MyHomePageState::*> list) {
        // The returned setup turns each listed switch on and leaves every other field as
        // setPercents left it; for example, on({&MyHomePageState::ittoqOn}) only flips ittoqOn.
        return [switches = std::vector<bool MyHomePageState::*>(list)](MyHomePageState& s) {
            // Each entry is a pointer to a bool member, applied to the given state through `.*`.
            for (bool MyHomePageState::*sw : switches) {
                s.*sw = true;
            }
        };
    };
    // A short local copy of physicalSet, so the many physical rows stay on one line each.
    const auto ph = physicalSet;
    // clang-format off
    const CardListing listings[] = {
        {"ganyu", "ganyu", {},
         {{"A.ganyucaim", "<Charged Aim Shoot Damage>:(230.4%)", cryoSet},
          {"A.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"A.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"A.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"A.hit4", "<4-Hit Damage>:(44.4%)", ph},
          {"A.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"A.hit6", "<6-Hit Damage>:(66.6%)", ph},
          {"A.aim", "<Aim Shoot Damage>:(87.5%)", ph},
          {"A.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"A.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"A.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          rx("A.ganyucaim.melt", "<Melt>:(150.0%)", cryoSet),
          {"K1.frostflake", "<Frostflake Arrow>:(128.0%)", cryoSet},
          rx("K1.frostflake.melt", "<Melt>:(150.0%)", cryoSet),
          {"K2.frostflakebloom", "<Frostflake Bloom>:(217.6%)", cryoSet},
          rx("K2.frostflakebloom.melt", "<Melt>:(150.0%)", cryoSet),
          {"K3.frostflakeall", "<Frostflake Arrow All>", cryoSet},
          rx("K3.frostflakeall.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"S1.trailoftheqilin", "<Trail of the Qilin DMG>:(132.0%)", cryoSet},
          rx("S1.trailoftheqilin.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"B1.celestialshower", "<Celestial Shower/per Ice Shard>:(70.27%)", cryoSet},
          rx("B1.celestialshower.melt", "<Melt>:(150.0%)", cryoSet)}},
        {"yoimiya", "yoimiya", {},
         {{"B.yoimiyacaim", "<Charged Aim Shoot Damage>:(124.4%)", pyroSet},
          {"B.hit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"B.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"B.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"B.hit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"B.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"B.aim", "<Aim Shoot Damage>:(87.5%)", ph},
          {"B.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"B.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"B.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"N.kindlingarrow", "<Kindling Arrow>:(17.75% × 3)", pyroSet}},
         {{"S3.teikafiredanceallhit", "<Teika Fire Dance>/<per loop>:(161.72%)<Normal Attack Damage>", pyroDanceSet},
          {"S3.teikafiredancehit1", "<1-Hit Damage>:(11.1% × 161.72% × 2)", pyroDanceSet},
          {"S3.teikafiredancehit2", "<2-Hit Damage>:(22.2%)×161.72%", pyroDanceSet},
          {"S3.teikafiredancehit3", "<3-Hit Damage>:(33.3%)×161.72%", pyroDanceSet},
          {"S3.teikafiredancehit4", "<4-Hit Damage>:(44.4% × 161.72% × 2)", pyroDanceSet},
          {"S3.teikafiredancehit5", "<5-Hit Damage>:(55.5%)×161.72%", pyroDanceSet}},
         {{"B4.ryukinsaxifrage", "<Ryukin Saxifrage>:(127.2%)", pyroSet},
          rx("B4.ryukinsaxifrage.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B4.ryukinsaxifrage.melt", "<Melt>:(200.0%)", pyroSet),
          {"B5.aurousblaze", "<Aurous Blaze>:(122.0%)", pyroSet},
          rx("B5.aurousblaze.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B5.aurousblaze.melt", "<Melt>:(200.0%)", pyroSet)}},
        {"ayaka", "ayaka", {},
         {{"C.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"C.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"C.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"C.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"C.hit4", "<4-Hit Damage>:(44.4% × 3)", ph},
          {"C.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"C.chargedatk", "<Charged Attack Damage>:(180.0% × 3)", ph},
          {"C.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"C.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"C.hplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"E.cyrochargedatk", "<Senho><Charged Attack Damage>:(180.0% × 3)", cryoSet},
          {"E.cyrohit1", "<1-Hit Damage>:(11.1%)", cryoSet},
          {"E.cyrohit2", "<2-Hit Damage>:(22.2%)", cryoSet},
          {"E.cyrohit3", "<3-Hit Damage>:(33.3%)", cryoSet},
          {"E.cyrohit4", "<4-Hit Damage>:(44.4% × 3)", cryoSet},
          {"E.cyrohit5", "<5-Hit Damage>:(55.5%)", cryoSet},
          {"E.cyroplunge", "<Plunge Damage>:(101.1%)", cryoSet},
          {"E.cyrolplunge", "<Low Plunge Damage>:(202.2%)", cryoSet},
          {"E.cyrohplunge", "<High Plunge Damage>:(252.5%)", cryoSet}},
         {{"S2.hyouka", "<Hyouka>:(239.0%)", cryoSet},
          rx("S2.hyouka.melt", "<Melt>:(150.0%)", cryoSet)},
         {{"B2.soumetsucutting", "<Soumetsu(Cutting)>:(112.3%)", cryoSet},
          rx("B2.soumetsucutting.melt", "<Melt>:(150.0%)", cryoSet),
          {"B3.soumetsubloom", "<Soumetsu(Bloom)>:(168.45%)", cryoSet},
          rx("B3.soumetsubloom.melt", "<Melt>:(150.0%)", cryoSet)}},
        // Resolve at 10 stacks: the heading 3.89 × 10 = 38.9, the others 0.73 × 10 = 7.3.
        {"raiden at 10 stacks", "raiden", [](MyHomePageState& s) { s.raidenresolvestacks = 10; },
         {{"D.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"D.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"D.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"D.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"D.hit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"D.hit5", "<5-Hit Damage>:(55.5%)", ph},
          {"D.chargedatk", "<Charged Attack Damage>:(180.0%)", ph},
          {"D.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"D.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"D.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S4.transcendence", "<Transcendence: Baleful Omen>:(210.24%) 0.3<% Per energy E-Burst DMG Bonus>", electroSet},
          {"S5.transcendenceco", "<Transcendence: Baleful Omen Coordinated Atk>:(75.6%)", electroSet}},
         {{"B6.musounohitotachi", "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(38.90%)", electroSet},
          {"B6.musoushinsetsuhit1", "<1-Hit Damage>:(44.74%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit2", "<2-Hit Damage>:(43.95%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit3", "<3-Hit Damage>:(53.83%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit4", "<4-Hit Damage>:(30.94%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhit5", "<5-Hit Damage>:(73.94%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuchargedatk", "<Charged Attack Damage>:(61.6%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuplunge", "<Plunge Damage>:(163.67%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsulplunge", "<Low Plunge Damage>:(327.32%) + <Resolve Bonus>:(7.30%)", electroSet},
          {"B6.musoushinsetsuhplunge", "<High Plunge Damage>:(408.83%) + <Resolve Bonus>:(7.30%)", electroSet}}},
        {"hutao, hutaoeOn and lowhpOn off", "hutao", {},
         {{"F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"F.hutaohit1", "<1-Hit Damage>:(11.1%)", ph},
          {"F.hutaohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"F.hutaohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)", ph},
          {"F.hutaohit5", "<5-Hit Damage>:(55.5%)", ph},
          {"F.hutaoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"F.hutaolplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"F.hutaohplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)", pyroSet}},
         {{"B7.spiritsoother", "<Spirit Soother DMG>:(303.0%)", pyroSet},
          rx("B7.spiritsoother.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B7.spiritsoother.melt", "<Melt>:(200.0%)", pyroSet)}},
        {"hutao, hutaoeOn and lowhpOn on", "hutao", on({&MyHomePageState::hutaoeOn, &MyHomePageState::lowhpOn}),
         {{"F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )", pyroSet},
          rx("F.hutaochargedatk.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("F.hutaochargedatk.melt", "<Melt>:(200.0%)", pyroSet),
          {"F.hutaohit1", "<1-Hit Damage>:(11.1%)", pyroSet},
          {"F.hutaohit2", "<2-Hit Damage>:(22.2%)", pyroSet},
          {"F.hutaohit3", "<3-Hit Damage>:(33.3%)", pyroSet},
          {"F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)", pyroSet},
          {"F.hutaohit5", "<5-Hit Damage>:(55.5%)", pyroSet},
          {"F.hutaoplunge", "<Plunge Damage>:(101.1%)", pyroSet},
          {"F.hutaolplunge", "<Low Plunge Damage>:(202.2%)", pyroSet},
          {"F.hutaohplunge", "<High Plunge Damage>:(252.5%)", pyroSet}},
         {{"S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)", pyroSet}},
         {{"B7.spiritsoother", "<Spirit Soother DMG>:(379.0%)", pyroSet},
          rx("B7.spiritsoother.vaporize", "<Vaporize>:(150.0%)", pyroSet),
          rx("B7.spiritsoother.melt", "<Melt>:(200.0%)", pyroSet)}},
        // Lightfall Sword at 2 stacks: 367.16 + 74.96 × 2 = 367.16 + 149.92 = 517.08; Roiling
        // Rime 367.16 / 2 = 183.58.
        {"eula at 2 stacks", "eula", [](MyHomePageState& s) { s.eulalightfallstacks = 2; },
         {{"H.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"H.hit1", "<1-Hit Damage>:(11.1%)", ph},
          {"H.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"H.hit3", "<3-Hit Damage>:(33.3% × 2)", ph},
          {"H.hit4", "<4-Hit Damage>:(44.4% )", ph},
          {"H.hit5", "<5-Hit Damage>:(55.5% × 2)", ph},
          {"H.chargedattackspinning", "<Charged Attack Spinning Damage>:(68.8%)", ph},
          {"H.chargedattackfinal", "<Charged Attack Final Damage>:(124.4%)", ph},
          {"H.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"H.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"H.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S7.icetidevortexpress", "<IceTide Vortex(press)>:(146.0%)", cryoSet},
          {"S7.icetidevortexhold", "<IceTide Vortex(hold)>:(245.0%)", cryoSet},
          {"S7.icewhirlbrand", "<Icewhirl Brand>:(96.0%)", cryoSet},
          {"S7.roilingrime", "<Roiling Rime>:(183.58%)", ph}},
         {{"B8.glacialillumination", "<Glacial Illumination>:(245.6%)", cryoSet},
          {"B8.lightfallsword", "<Lightfall Sword>:(517.08%)", ph}}},
        {"itto, ittoqOn off", "itto", {},
         {{"G.aratakikesagiricomboslash", "<Arataki Kesagiri Combo Slash>:(91.16%)", ph},
          {"G.aratakikesagirifinalslash", "<Arataki Kesagiri Final Slash>:(190.92% )", ph},
          {"G.saichimonjislash", "<Saichimonji Slash>:(90.47% )", ph},
          {"G.ittohit1", "<1-Hit Damage>:(11.1%)", ph},
          {"G.ittohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"G.ittohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"G.ittohit4", "<4-Hit Damage>:(44.4%)", ph},
          {"G.ittoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"G.ittolplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"G.ittohplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S8.masatsuzetsugiakaushiburst", "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)", geoSet}},
         {}},
        {"itto, ittoqOn on", "itto", on({&MyHomePageState::ittoqOn}),
         {{"G.aratakikesagiricomboslash", "<Arataki Kesagiri Combo Slash>:(91.16%)", geoSet},
          {"G.aratakikesagirifinalslash", "<Arataki Kesagiri Final Slash>:(190.92% )", geoSet},
          {"G.saichimonjislash", "<Saichimonji Slash>:(90.47% )", geoSet},
          {"G.ittohit1", "<1-Hit Damage>:(11.1%)", geoSet},
          {"G.ittohit2", "<2-Hit Damage>:(22.2%)", geoSet},
          {"G.ittohit3", "<3-Hit Damage>:(33.3%)", geoSet},
          {"G.ittohit4", "<4-Hit Damage>:(44.4%)", geoSet},
          {"G.ittoplunge", "<Plunge Damage>:(101.1%)", geoSet},
          {"G.ittolplunge", "<Low Plunge Damage>:(202.2%)", geoSet},
          {"G.ittohplunge", "<High Plunge Damage>:(252.5%)", geoSet}},
         {{"S8.masatsuzetsugiakaushiburst", "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)", geoSet}},
         {}},
        {"xiao, xiaoqOn off", "xiao", {},
         {{"I.xiaohplunge", "<High Plunge Damage>:(252.5%)", ph},
          {"I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"I.xiaohit2", "<2-Hit Damage>:(22.2%)", ph},
          {"I.xiaohit3", "<3-Hit Damage>:(33.3%)", ph},
          {"I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)", ph},
          {"I.xiaohit5", "<5-Hit Damage>:(55.5%)", ph},
          {"I.xiaohit6", "<6-Hit Damage>:(66.6%)", ph},
          {"I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"I.xiaoplunge", "<Plunge Damage>:(101.1%)", ph},
          {"I.xiaolplunge", "<Low Plunge Damage>:(202.2%)", ph}},
         {{"S9.lemniscaticwindcycling", "<Lemniscatic Wind Cycling DMG>:(253.0%)", anemoSet}},
         {}},
        {"xiao, xiaoqOn on", "xiao", on({&MyHomePageState::xiaoqOn}),
         {{"I.xiaohplunge", "<High Plunge Damage>:(252.5%)", anemoSet},
          {"I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)", anemoSet},
          {"I.xiaohit2", "<2-Hit Damage>:(22.2%)", anemoSet},
          {"I.xiaohit3", "<3-Hit Damage>:(33.3%)", anemoSet},
          {"I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)", anemoSet},
          {"I.xiaohit5", "<5-Hit Damage>:(55.5%)", anemoSet},
          {"I.xiaohit6", "<6-Hit Damage>:(66.6%)", anemoSet},
          {"I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )", anemoSet},
          {"I.xiaoplunge", "<Plunge Damage>:(101.1%)", anemoSet},
          {"I.xiaolplunge", "<Low Plunge Damage>:(202.2%)", anemoSet}},
         {{"S9.lemniscaticwindcycling", "<Lemniscatic Wind Cycling DMG>:(253.0%)", anemoSet}},
         {}},
        {"zhongli", "zhongli", {},
         {{"J.natkall", "<Normal Attack Damage>/<per loop>:(100%)", ph},
          {"J.hit1", "<1-Hit Damage>:(11.1% × 2)", ph},
          {"J.hit2", "<2-Hit Damage>:(22.2%)", ph},
          {"J.hit3", "<3-Hit Damage>:(33.3%)", ph},
          {"J.hit4", "<4-Hit Damage>:(44.4%)", ph},
          {"J.hit5", "<5-Hit Damage>:(55.5% × 4)", ph},
          {"J.hit6", "<6-Hit Damage>:(66.6%)", ph},
          {"J.chargedatk", "<Charged Attack Damage>:(180.0% )", ph},
          {"J.plunge", "<Plunge Damage>:(101.1%)", ph},
          {"J.lplunge", "<Low Plunge Damage>:(202.2%)", ph},
          {"J.hplunge", "<High Plunge Damage>:(252.5%)", ph}},
         {{"S10.stonestelepress", "<Stone Stele Press DMG>:(16.0%)", geoSet},
          {"S10.stonestelehold", "<Stone Stele Hold DMG>:(80.0%)", geoSet},
          {"S10.resonance", "<Resonance DMG>:(16.5%)", geoSet}},
         {{"B9.planetbefall", "<Planet Befall DMG>:(401.0%)", geoSet}}},
        // With snowtomb at refinement 3 and the three weapon switches on, the weapon rows follow
        // the tiles: 125; 5 × 3 + 15 = 30; 15 × 3 + 25 = 70; 15 × 3 + 65 = 110; 40 × 3 + 160 = 280.
        {"yae with snowtomb r3 and the weapon switches", "yae",
         [](MyHomePageState& s) {
             // The weapon name and refinement set here drive the five M rows whose percents the
             // comment above works out.
             s.weapon = "snowtomb";
             s.weaponref = 3;
             // A chained assignment: all three switches end up true, so every weapon row counted
             // in the listing is shown.
             s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = true;
         },
         {{"L.yaechargedatk", "<Charged Attack Damage>:(180.0% )", electroSet},
          {"L.yaehit1", "<1-Hit Damage>:(11.1% × 2)", electroSet},
          {"L.yaehit2", "<2-Hit Damage>:(22.2%)", electroSet},
          {"L.yaehit3", "<3-Hit Damage>:(33.3%)", electroSet},
          {"L.yaeplunge", "<Plunge Damage>:(101.1%)", electroSet},
          {"L.yaelplunge", "<Low Plunge Damage>:(202.2%)", electroSet},
          {"L.yaehplunge", "<High Plunge Damage>:(252.5%)", electroSet},
          {"M.echoingballad", "<Echoing Ballad Physical AoE>:(125%)", ph},
          {"M.skypiercingfang", "<Sky-Piercing Fang additional ATK>:(30%)", ph},
          {"M.blackwing", "<Black Wing Vacuum Blade AoE>:(70%)", ph},
          {"M.everfrost", "<Everfrost Icicle>:(110%)", ph},
          {"M.everfrostice", "<Everfrost Icicle(Affected by Cryo)>:(280%)", ph}},
         {{"S11.sesshousakura", "<Yakan Evocation: Sesshou Sakura DMG>:(60.68%)", electroSet}},
         {{"B10.tenkokenshin", "<Great Secret Art:Tenko Kenshin DMG>:(260.0%)", electroSet},
          {"B10.tenkothunderbolt", "<Tenko Thunderbolt DMG>:(333.82%)", electroSet}}},
    };
    // clang-format on
    const auto expectCard = [](const std::vector<PagePanel>& panels, const char* objectName,
                               const std::vector<ListedRow>& listed) {
        // Nests under the listing's own trace, so a failure names both the scenario and the card.
        SCOPED_TRACE(objectName);
        // A null result means the card is not among the built panels at all.
        const PagePanel* panel = findPanel(panels, objectName);
        // A missing card passes only when nothing was listed for it; listed rows for a missing
        // card fail with "no card" and the rest of that card is skipped.
        if (panel == nullptr) {
            EXPECT_TRUE(listed.empty()) << "no card";
            return;
        }
        // Only rows of kind "damage" are gathered; rows of any other kind on the card are ignored
        // by this test.
        std::vector<std::string> shownKeys;
        std::vector<std::string> listedKeys;
        for (const PageRow& r : panel->rows) {
            if (r.kind == "damage") {
                shownKeys.push_back(r.key);
            }
        }
        for (const ListedRow& row : listed) {
            listedKeys.emplace_back(row.key);
        }
        // Comparing the whole vectors checks count, order and duplicates at once, so an extra,
        // missing or moved row fails here even if each listed row below matches.
        EXPECT_EQ(shownKeys, listedKeys);
        // Each listed row is then fetched by key and checked for its title and its colours.
        for (const ListedRow& row : listed) {
            const PageRow r = rowOf(panels, objectName, row.key);
            // An ASSERT inside this lambda returns from the lambda only, so a wrong text count
            // stops this card but the other cards and listings still run.
            ASSERT_EQ(r.texts.size(), 7u) << row.key;
            // Only the first of the seven texts is checked here; the rest are left alone.
            EXPECT_EQ(r.texts[0], row.title) << row.key;
            // Reaction rows take red 500 for their title; every other row takes black.
            const Colour title = row.reaction ? palette(Swatch::red, Shade::s500) : black;
            // Exactly four colours, in this order: the title, then the set's nc, expected and c
            // shades, so a row showing a fifth colour or swapped shades fails.
            const std::vector<Colour> colours{title, palette(row.set.swatch, row.set.nc),
                                              palette(row.set.swatch, row.set.expected),
                                              palette(row.set.swatch, row.set.c)};
            EXPECT_EQ(r.colours, colours) << row.key;
        }
    };
    // Each listing builds its own state from scratch, so switches turned on in one scenario never
    // carry into the next.
    for (const CardListing& listing : listings) {
        SCOPED_TRACE(listing.name);
        // setPercents runs first and the listing's setup after it, so a setup such as Raiden's ten
        // Resolve stacks overrides what setPercents leaves.
        const auto panels = panelsFor(stateFor(listing.character, [&](MyHomePageState& s) {
            setPercents(s);
            // StateSetup is tested for emptiness before the call, so listings given `{}` are
            // simply skipped here.
            if (listing.setup) {
                listing.setup(s);
            }
        }));
        // All three cards are checked for every listing, so an empty burst list positively asserts
        // that itto and xiao show no burst damage rows.
        expectCard(panels, "normalAttackPanel", listing.normal);
        expectCard(panels, "skillPanel", listing.skill);
        expectCard(panels, "burstPanel", listing.burst);
    }
}

} // namespace
} // namespace orr
