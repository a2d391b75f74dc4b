// The labels of the damage rows: the plain pattern with every suffix, and the labels spelt
// out row by row.

#include "views/cards/damage_cards.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "support/damage_cards_test_support.h"

namespace orr {
namespace {

using namespace damagetest;

struct LabelRow {
    const char* character;
    const char* panel;
    const char* key;
    const char* title;
};

void expectTitles(const MyHomePageState& s, std::initializer_list<LabelRow> rows) {
    const auto panels = panelsFor(s);
    for (const LabelRow& row : rows) {
        EXPECT_EQ(rowOf(panels, row.panel, row.key).texts.at(0), row.title) << row.key;
    }
}

void expectTitlesPerCharacter(std::initializer_list<LabelRow> rows, const StateSetup& extra = {}) {
    for (const LabelRow& row : rows) {
        const MyHomePageState s = stateFor(row.character, [&](MyHomePageState& st) {
            setPercents(st);
            if (extra) {
                extra(st);
            }
        });
        const auto panels = panelsFor(s);
        EXPECT_EQ(rowOf(panels, row.panel, row.key).texts.at(0), row.title)
            << row.character << " " << row.key;
    }
}

// The plain label: translated key, ":(", the percent as plain number text, the suffix; the
// hits' suffixes in hit order as each tile marks them.
TEST(DamagePanels, PlainLabelsAndEverySuffixPattern) {
    expectTitlesPerCharacter({
        // Tile A: every row "%)"; a whole percent shows with ".0".
        {"ganyu", "normalAttackPanel", "A.ganyucaim", "<Charged Aim Shoot Damage>:(230.4%)"},
        {"ganyu", "normalAttackPanel", "A.hit1", "<1-Hit Damage>:(11.1%)"},
        {"ganyu", "normalAttackPanel", "A.hit6", "<6-Hit Damage>:(66.6%)"},
        {"ganyu", "normalAttackPanel", "A.aim", "<Aim Shoot Damage>:(87.5%)"},
        {"ganyu", "normalAttackPanel", "A.plunge", "<Plunge Damage>:(101.1%)"},
        {"ganyu", "normalAttackPanel", "A.lplunge", "<Low Plunge Damage>:(202.2%)"},
        {"ganyu", "normalAttackPanel", "A.hplunge", "<High Plunge Damage>:(252.5%)"},
        {"ganyu", "normalAttackPanel", "K1.frostflake", "<Frostflake Arrow>:(128.0%)"},
        {"ganyu", "normalAttackPanel", "K2.frostflakebloom", "<Frostflake Bloom>:(217.6%)"},
        // Tile B: "% × 2)", "%)", "%)", "% × 2)", "%)".
        {"yoimiya", "normalAttackPanel", "B.yoimiyacaim", "<Charged Aim Shoot Damage>:(124.4%)"},
        {"yoimiya", "normalAttackPanel", "B.hit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"yoimiya", "normalAttackPanel", "B.hit2", "<2-Hit Damage>:(22.2%)"},
        {"yoimiya", "normalAttackPanel", "B.hit3", "<3-Hit Damage>:(33.3%)"},
        {"yoimiya", "normalAttackPanel", "B.hit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"yoimiya", "normalAttackPanel", "B.hit5", "<5-Hit Damage>:(55.5%)"},
        {"yoimiya", "normalAttackPanel", "N.kindlingarrow", "<Kindling Arrow>:(17.75% × 3)"},
        // Tile C: hit 4 "% × 3)", the charged attack "% × 3)".
        {"ayaka", "normalAttackPanel", "C.hit3", "<3-Hit Damage>:(33.3%)"},
        {"ayaka", "normalAttackPanel", "C.hit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"ayaka", "normalAttackPanel", "C.chargedatk", "<Charged Attack Damage>:(180.0% × 3)"},
        // Tile E: the same hits over the Cryo stems.
        {"ayaka", "normalAttackPanel", "E.cyrohit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"ayaka", "normalAttackPanel", "E.cyrohit5", "<5-Hit Damage>:(55.5%)"},
        {"ayaka", "normalAttackPanel", "E.cyroplunge", "<Plunge Damage>:(101.1%)"},
        // Tile D: hit 4 "% × 2)", the charged attack "%)".
        {"raiden", "normalAttackPanel", "D.hit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"raiden", "normalAttackPanel", "D.chargedatk", "<Charged Attack Damage>:(180.0%)"},
        // Tile F: the charged attack "% )", hit 4 "% × 3)".
        {"hutao", "normalAttackPanel", "F.hutaochargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"hutao", "normalAttackPanel", "F.hutaohit4", "<4-Hit Damage>:(44.4% × 3)"},
        {"hutao", "normalAttackPanel", "F.hutaolplunge", "<Low Plunge Damage>:(202.2%)"},
        // Tile G: the upper heading "%)", the lower and the finisher "% )", hits "%)".
        {"itto", "normalAttackPanel", "G.aratakikesagiricomboslash",
         "<Arataki Kesagiri Combo Slash>:(91.16%)"},
        {"itto", "normalAttackPanel", "G.aratakikesagirifinalslash",
         "<Arataki Kesagiri Final Slash>:(190.92% )"},
        {"itto", "normalAttackPanel", "G.saichimonjislash", "<Saichimonji Slash>:(90.47% )"},
        {"itto", "normalAttackPanel", "G.ittohit4", "<4-Hit Damage>:(44.4%)"},
        {"itto", "normalAttackPanel", "G.ittohplunge", "<High Plunge Damage>:(252.5%)"},
        // Tile H: "%)", "%)", "% × 2)", "% )", "% × 2)".
        {"eula", "normalAttackPanel", "H.hit2", "<2-Hit Damage>:(22.2%)"},
        {"eula", "normalAttackPanel", "H.hit3", "<3-Hit Damage>:(33.3% × 2)"},
        {"eula", "normalAttackPanel", "H.hit4", "<4-Hit Damage>:(44.4% )"},
        {"eula", "normalAttackPanel", "H.hit5", "<5-Hit Damage>:(55.5% × 2)"},
        {"eula", "normalAttackPanel", "H.chargedattackspinning",
         "<Charged Attack Spinning Damage>:(68.8%)"},
        {"eula", "normalAttackPanel", "H.chargedattackfinal",
         "<Charged Attack Final Damage>:(124.4%)"},
        // Tile I: "% × 2)", "%)", "%)", "% × 2)", "%)", "%)"; the charged attack "% )".
        {"xiao", "normalAttackPanel", "I.xiaohplunge", "<High Plunge Damage>:(252.5%)"},
        {"xiao", "normalAttackPanel", "I.xiaohit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"xiao", "normalAttackPanel", "I.xiaohit4", "<4-Hit Damage>:(44.4% × 2)"},
        {"xiao", "normalAttackPanel", "I.xiaohit6", "<6-Hit Damage>:(66.6%)"},
        {"xiao", "normalAttackPanel", "I.xiaochargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"xiao", "normalAttackPanel", "I.xiaoplunge", "<Plunge Damage>:(101.1%)"},
        {"xiao", "normalAttackPanel", "I.xiaolplunge", "<Low Plunge Damage>:(202.2%)"},
        // Tile J: "% × 2)", "%)", "%)", "%)", "% × 4)", "%)"; the charged attack "% )".
        {"zhongli", "normalAttackPanel", "J.hit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"zhongli", "normalAttackPanel", "J.hit5", "<5-Hit Damage>:(55.5% × 4)"},
        {"zhongli", "normalAttackPanel", "J.hit6", "<6-Hit Damage>:(66.6%)"},
        {"zhongli", "normalAttackPanel", "J.chargedatk", "<Charged Attack Damage>:(180.0% )"},
        // Tile L: the charged attack "% )", hits "% × 2)", "%)", "%)".
        {"yae", "normalAttackPanel", "L.yaechargedatk", "<Charged Attack Damage>:(180.0% )"},
        {"yae", "normalAttackPanel", "L.yaehit1", "<1-Hit Damage>:(11.1% × 2)"},
        {"yae", "normalAttackPanel", "L.yaehit3", "<3-Hit Damage>:(33.3%)"},
        {"yae", "normalAttackPanel", "L.yaehplunge", "<High Plunge Damage>:(252.5%)"},
        // Skill and burst rows with a single percent field.
        {"ganyu", "skillPanel", "S1.trailoftheqilin", "<Trail of the Qilin DMG>:(132.0%)"},
        {"ayaka", "skillPanel", "S2.hyouka", "<Hyouka>:(239.0%)"},
        {"raiden", "skillPanel", "S5.transcendenceco",
         "<Transcendence: Baleful Omen Coordinated Atk>:(75.6%)"},
        {"hutao", "skillPanel", "S6.bloodblossom", "<Blood Blossom DMG>:(64.0%)"},
        {"eula", "skillPanel", "S7.icetidevortexpress", "<IceTide Vortex(press)>:(146.0%)"},
        {"eula", "skillPanel", "S7.icetidevortexhold", "<IceTide Vortex(hold)>:(245.0%)"},
        {"eula", "skillPanel", "S7.icewhirlbrand", "<Icewhirl Brand>:(96.0%)"},
        {"itto", "skillPanel", "S8.masatsuzetsugiakaushiburst",
         "<Masatsu Zetsugi: Akaushi Burst DMG>:(307.2%)"},
        {"xiao", "skillPanel", "S9.lemniscaticwindcycling",
         "<Lemniscatic Wind Cycling DMG>:(253.0%)"},
        {"zhongli", "skillPanel", "S10.stonestelepress", "<Stone Stele Press DMG>:(16.0%)"},
        {"zhongli", "skillPanel", "S10.stonestelehold", "<Stone Stele Hold DMG>:(80.0%)"},
        {"zhongli", "skillPanel", "S10.resonance", "<Resonance DMG>:(16.5%)"},
        {"yae", "skillPanel", "S11.sesshousakura",
         "<Yakan Evocation: Sesshou Sakura DMG>:(60.68%)"},
        {"ganyu", "burstPanel", "B1.celestialshower", "<Celestial Shower/per Ice Shard>:(70.27%)"},
        {"ayaka", "burstPanel", "B2.soumetsucutting", "<Soumetsu(Cutting)>:(112.3%)"},
        {"ayaka", "burstPanel", "B3.soumetsubloom", "<Soumetsu(Bloom)>:(168.45%)"},
        {"yoimiya", "burstPanel", "B4.ryukinsaxifrage", "<Ryukin Saxifrage>:(127.2%)"},
        {"yoimiya", "burstPanel", "B5.aurousblaze", "<Aurous Blaze>:(122.0%)"},
        {"eula", "burstPanel", "B8.glacialillumination", "<Glacial Illumination>:(245.6%)"},
        {"zhongli", "burstPanel", "B9.planetbefall", "<Planet Befall DMG>:(401.0%)"},
        {"yae", "burstPanel", "B10.tenkokenshin", "<Great Secret Art:Tenko Kenshin DMG>:(260.0%)"},
        {"yae", "burstPanel", "B10.tenkothunderbolt", "<Tenko Thunderbolt DMG>:(333.82%)"},
    });
}

TEST(DamagePanels, SpeltOutLabels) {
    expectTitlesPerCharacter({
        // The per-loop heading has no percent field.
        {"ayaka", "normalAttackPanel", "C.natkall", "<Normal Attack Damage>/<per loop>:(100%)"},
        {"eula", "normalAttackPanel", "H.natkall", "<Normal Attack Damage>/<per loop>:(100%)"},
        // Two keys glued together, no space.
        {"ayaka", "normalAttackPanel", "E.cyrochargedatk",
         "<Senho><Charged Attack Damage>:(180.0% × 3)"},
        // The key alone.
        {"ganyu", "normalAttackPanel", "K3.frostflakeall", "<Frostflake Arrow All>"},
        // The dance: b = 161.72; hits 1 and 4 "% × b% × 2)", hits 2, 3 and 5 "%)×b%".
        {"yoimiya", "skillPanel", "S3.teikafiredanceallhit",
         "<Teika Fire Dance>/<per loop>:(161.72%)<Normal Attack Damage>"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit1", "<1-Hit Damage>:(11.1% × 161.72% × 2)"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit2", "<2-Hit Damage>:(22.2%)×161.72%"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit3", "<3-Hit Damage>:(33.3%)×161.72%"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit4", "<4-Hit Damage>:(44.4% × 161.72% × 2)"},
        {"yoimiya", "skillPanel", "S3.teikafiredancehit5", "<5-Hit Damage>:(55.5%)×161.72%"},
        // S4 adds the burst buff per energy point.
        {"raiden", "skillPanel", "S4.transcendence",
         "<Transcendence: Baleful Omen>:(210.24%) 0.3<% Per energy E-Burst DMG Bonus>"},
        // Roiling Rime: 367.16 / 2 = 183.58.
        {"eula", "skillPanel", "S7.roilingrime", "<Roiling Rime>:(183.58%)"},
        // Lightfall Sword at 0 stacks: the base rounded to two decimals.
        {"eula", "burstPanel", "B8.lightfallsword", "<Lightfall Sword>:(367.16%)"},
        // Spirit Soother with `lowhpOn` off: the plain percent.
        {"hutao", "burstPanel", "B7.spiritsoother", "<Spirit Soother DMG>:(303.0%)"},
        // Raiden's Resolve at 0 stacks: 0.00 on every row.
        {"raiden", "burstPanel", "B6.musounohitotachi",
         "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(0.00%)"},
        {"raiden", "burstPanel", "B6.musoushinsetsuhit1",
         "<1-Hit Damage>:(44.74%) + <Resolve Bonus>:(0.00%)"},
        {"raiden", "burstPanel", "B6.musoushinsetsuhplunge",
         "<High Plunge Damage>:(408.83%) + <Resolve Bonus>:(0.00%)"},
    });
    // Resolve at 60 stacks: the heading 3.89 × 60 = 233.4, the others 0.73 × 60 = 43.8, both
    // with two decimals.
    expectTitlesPerCharacter(
        {
            {"raiden", "burstPanel", "B6.musounohitotachi",
             "<Musounohitotachi>:(721.44%) + <Resolve Bonus>:(233.40%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuhit5",
             "<5-Hit Damage>:(73.94%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuchargedatk",
             "<Charged Attack Damage>:(61.6%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsuplunge",
             "<Plunge Damage>:(163.67%) + <Resolve Bonus>:(43.80%)"},
            {"raiden", "burstPanel", "B6.musoushinsetsulplunge",
             "<Low Plunge Damage>:(327.32%) + <Resolve Bonus>:(43.80%)"},
        },
        [](MyHomePageState& s) { s.raidenresolvestacks = 60; });
    // Spirit Soother with `lowhpOn` on takes the low-HP percent.
    expectTitlesPerCharacter(
        {{"hutao", "burstPanel", "B7.spiritsoother", "<Spirit Soother DMG>:(379.0%)"}},
        [](MyHomePageState& s) { s.lowhpOn = true; });
    // Lightfall Sword at 3 stacks: 367.16 + 74.96 × 3 = 367.16 + 224.88 = 592.04.
    expectTitlesPerCharacter(
        {{"eula", "burstPanel", "B8.lightfallsword", "<Lightfall Sword>:(592.04%)"}},
        [](MyHomePageState& s) { s.eulalightfallstacks = 3; });
}

struct LightfallRow {
    const char* name;
    double base;
    double perStack;
    int64_t stacks;
    const char* lightfall;
    const char* roilingRime;
};

// Both labels round to two decimals, then drop trailing zeros but keep one digit after the
// point: a sum with rounding noise shows clean.
TEST(DamagePanels, LightfallSwordAndRoilingRimeRoundToTwoDecimals) {
    const LightfallRow rows[] = {
        // 34.7 + 0.1 × 1 = 34.800000000000004 in doubles: rounds to 34.8; half is 17.35.
        {"a noisy sum", 34.7, 0.1, 1, "<Lightfall Sword>:(34.8%)", "<Roiling Rime>:(17.35%)"},
        // 0.1 + 0.2 × 1 = 0.30000000000000004: 0.3; half of 0.1 is 0.05.
        {"noise below one", 0.1, 0.2, 1, "<Lightfall Sword>:(0.3%)", "<Roiling Rime>:(0.05%)"},
        // 725 + 14.8 × 30 = 725 + 444 = 1169: "1169.0"; half of 725 is 362.5.
        {"a whole sum keeps one digit", 725.0, 14.8, 30, "<Lightfall Sword>:(1169.0%)",
         "<Roiling Rime>:(362.5%)"},
        // 367.135 + 0 stacks: 367.135 is a little below the half in binary, so 367.13; half
        // 183.5675 rounds to 183.57.
        {"rounded to the nearest", 367.135, 74.96, 0, "<Lightfall Sword>:(367.13%)",
         "<Roiling Rime>:(183.57%)"},
    };
    for (const LightfallRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = stateFor("eula", [&](MyHomePageState& st) {
            st.lightfallswordbasedmgpercent = row.base;
            st.lighyfallswordperstackdmgpercent = row.perStack;
            st.eulalightfallstacks = row.stacks;
        });
        expectTitles(s, {{"eula", "burstPanel", "B8.lightfallsword", row.lightfall},
                         {"eula", "skillPanel", "S7.roilingrime", row.roilingRime}});
    }
}

} // namespace
} // namespace orr
