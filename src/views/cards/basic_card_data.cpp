// The "Basic Panel"'s tables: the total lines and the sources of ATK, HP, DEF, Energy Recharge
// and shield strength, one row per source in the order of the legend.

#include "views/cards/stats_tables.h"

namespace orr {

namespace {

using namespace source;
using enum Swatch;
using AS = AccentSwatch;
// Short names for the two formats most rows use. Rows that need Format::dec0 spell it out.
constexpr Format plain = Format::plain;
constexpr Format dec1 = Format::dec1;

} // namespace

// Four lines, each made of a label key, a base field with a format, the bonus field, the total
// field and a suffix. Only Energy Recharge has a suffix, "%". The array is a function-local
// static, built once on the first call, so the returned span never dangles.
std::span<const TotalLine> basicTotalLines() {
    // clang-format off
    static const TotalLine lines[] = {
        {"ATK", field<&S::basicatk>, plain, field<&S::bonusatk>, field<&S::allatk>, ""},
        {"HP", field<&S::lvlhp>, plain, field<&S::bonusHP>, field<&S::allHP>, ""},
        {"DEF", field<&S::lvldef>, plain, field<&S::bonusdef>, field<&S::alldef>, ""},
        {"Energy Recharge", field<&S::baseER>, plain, field<&S::bonusER>, field<&S::allER>, "%"},
    };
    // clang-format on
    return lines;
}

// Each row reads as: id, label, value, format, colour and shown condition. Some rows add a segment
// colour and a segment condition after these. Ids run "1" to "47" in table order. A row for an
// engine term takes its value from amount, its label percent from percent and its condition from
// counts, all on that same term, so the three always agree. Rows 32, 40 and 43 to 45 also need a
// stack count through both<>: aboveZero for 32 and 40, nonZero for 43 to 45. Row 4 is listed only
// while weaponatkpercent is nonzero, yet its segment condition is always. Rows 23 and 24 share the
// label "Gladiator", as rows 43 and 44 share "Golden Majesty", but each reads its own term. Row 46
// puts the term's amount in parentheses inside its label.
const Breakdown& atkBreakdown() {
    // ATK: id, label, value text, colour, shown when (segment colour and condition when they
    // differ). Rows 1 to 3 split `basicatk`; the plume's flat ATK sub-stat has no row, as it
    // has no term in `bonusatk`.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("level"), field<&S::levelatk>, plain, shade(red), always},
        {"2", key("weapon"), field<&S::weaponatk>, plain, shade(blue), always},
        {"3", key("Basic ATK"), field<&S::manualbasicatk>, plain, shade(pink, 900), on<&S::manualbasicatkOn>},
        {"4", keyPercent("weapon", field<&S::weaponatkpercent>), field<&S::weaponatkpercentstat>, dec1, shade(green), nonZero<&S::weaponatkpercent>, {}, always},
        {"5", key("a1"), field<&S::stat1atk>, dec1, shade(yellow), on<&S::stat1atkOn>},
        {"6", keyPercent("a1", field<&S::stat1atkpercent>), field<&S::a1percentatk>, dec1, shade(yellow, 700), on<&S::stat1atkpercentOn>},
        {"7", key("a2"), field<&S::a2atk>, plain, shade(pink), always},
        {"8", keyPercent("a2", field<&S::stat2atkpercent>), field<&S::a2percentatk>, dec1, shade(pink, 700), on<&S::stat2atkpercentOn>},
        {"9", keyPercent("a3", field<&S::a3atkpercentMain>), field<&S::a3percentatkMain>, dec1, shade(blueGrey), sands<2>},
        {"10", keyPercent("a3", field<&S::stat3atkpercent>), field<&S::a3percentatk>, dec1, shade(blueGrey), on<&S::stat3atkpercentOn>},
        {"11", key("a3"), field<&S::stat3atk>, dec1, shade(blueGrey, 700), on<&S::stat3atkOn>},
        {"12", keyPercent("a4", field<&S::a4atkpercentMain>), field<&S::a4percentatkMain>, dec1, shade(purple), goblet<2>},
        {"13", keyPercent("a4", field<&S::stat4atkpercent>), field<&S::a4percentatk>, dec1, shade(purple), on<&S::stat4atkpercentOn>},
        {"14", key("a4"), field<&S::stat4atk>, dec1, shade(purple, 700), on<&S::stat4atkOn>},
        {"15", keyPercent("a5", field<&S::a5atkpercentMain>), field<&S::a5percentatkMain>, dec1, shade(teal), circlet<2>},
        {"16", keyPercent("a5", field<&S::stat5atkpercent>), field<&S::a5percentatk>, dec1, shade(teal), on<&S::stat5atkpercentOn>},
        {"17", key("a5"), field<&S::stat5atk>, dec1, shade(teal, 700), on<&S::stat5atkOn>},
        {"18", keyPercent("2 Pyro", percent<&pyroResonanceAtk>, Format::dec0), amount<&pyroResonanceAtk>, dec1, shade(red), counts<&pyroResonanceAtk>},
        {"19", keyPercent("Gladiator2", percent<&gladiatorAtk>, Format::dec0), amount<&gladiatorAtk>, dec1, shade(red), counts<&gladiatorAtk>},
        {"20", keyPercent("Reminiscence2", percent<&reminiscenceAtk>, Format::dec0), amount<&reminiscenceAtk>, dec1, shade(red), counts<&reminiscenceAtk>},
        {"21", keyPercent("Noblesse4", percent<&royalAtk>, Format::dec0), amount<&royalAtk>, dec1, shade(blue), counts<&royalAtk>},
        {"22", keyPercent("Unreturning", percent<&prototypeCrescentAtk>, dec1), amount<&prototypeCrescentAtk>, dec1, accent(AS::teal), counts<&prototypeCrescentAtk>},
        {"23", keyPercent("Gladiator", percent<&deathmatchMultiAtk>, dec1), amount<&deathmatchMultiAtk>, dec1, accent(AS::teal), counts<&deathmatchMultiAtk>},
        {"24", keyPercent("Gladiator", percent<&deathmatchSingleAtk>, dec1), amount<&deathmatchSingleAtk>, dec1, accent(AS::teal), counts<&deathmatchSingleAtk>},
        {"25", keyPercent("Eagle Spear of Justice", percent<&pjwsAtk>, dec1), amount<&pjwsAtk>, dec1, accent(AS::teal), counts<&pjwsAtk>},
        {"26", keyPercent("Dragon Slayers", percent<&dragonSlayersAtk>, Format::dec0), amount<&dragonSlayersAtk>, dec1, shade(grey), counts<&dragonSlayersAtk>},
        {"27", key("Bennet(burst)"), amount<&bennettAtk>, dec1, shade(red), counts<&bennettAtk>},
        {"28", key("Kujo(skill)"), amount<&kujoAtk>, dec1, shade(purple), counts<&kujoAtk>},
        {"29", {"Manual", "ATK"}, amount<&manualFlatAtk>, dec1, shade(red, 300), counts<&manualFlatAtk>},
        {"30", {"Manual", "ATK", "%(", field<&S::manualatkpercent>, plain, ")"}, amount<&manualPercentAtk>, dec1, shade(red, 300), counts<&manualPercentAtk>},
        {"31", keyPercent("Rule by Thunder1", percent<&thunderingPulseAtk>, dec1), amount<&thunderingPulseAtk>, dec1, shade(purple), counts<&thunderingPulseAtk>},
        {"32", keyPercent("Press the Advantage", percent<&blackcliffAtk>, dec1), amount<&blackcliffAtk>, dec1, black, both<counts<&blackcliffAtk>, aboveZero<&S::blackcliffstacks>>},
        {"33", key("Protector's Virtue"), amount<&jadeCutterAtk>, dec1, shade(green), counts<&jadeCutterAtk>},
        {"34", {"Timeless Dream%(", {}, {}, percent<&engulfingAtk>, dec1, ")"}, amount<&engulfingAtk>, dec1, shade(purple, 300), counts<&engulfingAtk>},
        {"35", key("Reckless Cinnabar1"), amount<&homaAtk>, dec1, shade(red), counts<&homaAtk>},
        {"36", key("Reckless Cinnabar2"), amount<&homaLowHpAtk>, dec1, shade(amber), counts<&homaLowHpAtk>},
        {"37", key("Paramita Papilio"), amount<&paramitaAtk>, dec1, shade(red), counts<&paramitaAtk>},
        {"38", keyPercent("Rebel's Banner-Hymn1", percent<&brokenPinesAtk>, dec1), amount<&brokenPinesAtk>, dec1, accent(AS::lightBlue), counts<&brokenPinesAtk>},
        {"39", keyPercent("Rebel's Banner-Hymn2", percent<&brokenPinesSecondAtk>, dec1), amount<&brokenPinesSecondAtk>, dec1, accent(AS::teal), counts<&brokenPinesSecondAtk>},
        {"40", key("pale4"), amount<&paleAtk>, dec1, shade(blueGrey, 300), both<counts<&paleAtk>, aboveZero<&S::palestacks>>},
        {"41", keyPercent("Wolfish Tracker1", percent<&wolfAtk>, dec1), amount<&wolfAtk>, dec1, shade(red, 300), counts<&wolfAtk>},
        {"42", keyPercent("Wolfish Tracker2", percent<&wolfSecondAtk>, dec1), amount<&wolfSecondAtk>, dec1, shade(red, 400), counts<&wolfSecondAtk>},
        {"43", keyPercent("Golden Majesty", percent<&unforgedAtk>, dec1), amount<&unforgedAtk>, dec1, shade(yellow), both<counts<&unforgedAtk>, nonZero<&S::unforgedstacks>>},
        {"44", keyPercent("Golden Majesty", percent<&vortexAtk>, dec1), amount<&vortexAtk>, dec1, shade(yellow), both<counts<&vortexAtk>, nonZero<&S::vortexstacks>>},
        {"45", keyPercent("Polar Star", percent<&polarStarAtk>, dec1), amount<&polarStarAtk>, dec1, shade(blue, 300), both<counts<&polarStarAtk>, nonZero<&S::polarstarstacks>>},
        {"46", {"Royal Descent:Behold, Itto the Evil", {}, "(", amount<&ittoBurstAtk>, dec1, ")"}, amount<&ittoBurstAtk>, dec1, shade(yellow), counts<&ittoBurstAtk>},
        {"47", key("The Widsith"), amount<&widsithAtk>, dec1, shade(grey), counts<&widsithAtk>},
    };
    // clang-format on
    static const Breakdown breakdown{"atk", rows, SegmentKind::stat};
    // A reference to the function-local static, initialised once on the first call. ATK and DEF
    // use SegmentKind::stat, HP uses hp, and Energy Recharge and shield use percent.
    return breakdown;
}

// Three rows are keyed "a1": 3 is the flat sub-stat, 4 the percent sub-stat and 5 the main stat.
// Row 5 alone is always listed, with the plain format. Row 2 is listed while weaponHPpercentstat
// is above zero, but its segment counts while weaponHPpercent is nonzero. The two conditions can
// differ. The sands, goblet and circlet rows take the same template argument, 1, as in the other
// breakdowns, where each breakdown uses one value for all three slots.
const Breakdown& hpBreakdown() {
    // HP: the terms of `bonusHP` with `lvlhp` first; the flower's main stat always listed.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("level"), field<&S::lvlhp>, plain, shade(red), always},
        {"2", keyPercent("weapon", field<&S::weaponHPpercent>), field<&S::weaponHPpercentstat>, dec1, shade(blue), aboveZero<&S::weaponHPpercentstat>, {}, nonZero<&S::weaponHPpercent>},
        {"3", key("a1"), field<&S::stat1hp>, dec1, shade(yellow), on<&S::stat1hpOn>},
        {"4", keyPercent("a1", field<&S::stat1hppercent>), field<&S::a1percenthp>, dec1, shade(yellow, 700), on<&S::stat1hppercentOn>},
        {"5", key("a1"), field<&S::a1hp>, plain, shade(yellow), always},
        {"6", key("a2"), field<&S::stat2hp>, dec1, shade(pink), on<&S::stat2hpOn>},
        {"7", keyPercent("a2", field<&S::stat2hppercent>), field<&S::a2percenthp>, dec1, shade(pink, 700), on<&S::stat2hppercentOn>},
        {"8", keyPercent("a3", field<&S::a3HPpercentMain>), field<&S::a3percentHPMain>, dec1, shade(blueGrey), sands<1>},
        {"9", keyPercent("a3", field<&S::stat3hppercent>), field<&S::a3percentHP>, dec1, shade(blueGrey), on<&S::stat3hppercentOn>},
        {"10", key("a3"), field<&S::stat3hp>, dec1, shade(blueGrey, 700), on<&S::stat3hpOn>},
        {"11", keyPercent("a4", field<&S::a4HPpercentMain>), field<&S::a4percentHPMain>, dec1, shade(purple), goblet<1>},
        {"12", keyPercent("a4", field<&S::stat4hppercent>), field<&S::a4percentHP>, dec1, shade(purple), on<&S::stat4hppercentOn>},
        {"13", key("a4"), field<&S::stat4hp>, dec1, shade(purple, 700), on<&S::stat4hpOn>},
        {"14", keyPercent("a5", field<&S::a5HPpercentMain>), field<&S::a5percentHPMain>, dec1, shade(teal), circlet<1>},
        {"15", keyPercent("a5", field<&S::stat5hppercent>), field<&S::a5percentHP>, dec1, shade(teal), on<&S::stat5hppercentOn>},
        {"16", key("a5"), field<&S::stat5hp>, dec1, shade(teal, 700), on<&S::stat5hpOn>},
        {"17", keyPercent("Protector's Virtue", percent<&jadeCutterHp>, dec1), amount<&jadeCutterHp>, dec1, shade(green), counts<&jadeCutterHp>},
        {"18", keyPercent("Reckless Cinnabar1", percent<&homaHp>, dec1), amount<&homaHp>, dec1, shade(red), counts<&homaHp>},
        {"19", keyPercent("Tenacity2", percent<&tenacityHp>, Format::dec0), amount<&tenacityHp>, dec1, shade(yellow, 300), counts<&tenacityHp>},
    };
    // clang-format on
    static const Breakdown breakdown{"hp", rows, SegmentKind::hp};
    // The only breakdown of SegmentKind::hp.
    return breakdown;
}

// Row 2 is listed green but its segment is drawn blue. It is listed while weapondefpercentstat is
// nonzero, and it sets no separate segment condition. Rows 19 and 20 need their stack counts above
// zero as well as their terms. Row 21's label is a plain key, and row 22 shows the talent's
// percent with no decimals.
const Breakdown& defBreakdown() {
    // DEF: the terms of `bonusdef` with `lvldef` first.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("level"), field<&S::lvldef>, plain, shade(red), always},
        {"2", keyPercent("weapon", field<&S::weapondefpercent>), field<&S::weapondefpercentstat>, dec1, shade(green), nonZero<&S::weapondefpercentstat>, shade(blue)},
        {"3", key("a1"), field<&S::stat1def>, dec1, shade(yellow), on<&S::stat1defOn>},
        {"4", keyPercent("a1", field<&S::stat1defpercent>), field<&S::a1percentdef>, dec1, shade(yellow, 700), on<&S::stat1defpercentOn>},
        {"5", key("a2"), field<&S::stat2def>, dec1, shade(pink), on<&S::stat2defOn>},
        {"6", keyPercent("a2", field<&S::stat2defpercent>), field<&S::a2percentdef>, dec1, shade(pink, 700), on<&S::stat2defpercentOn>},
        {"7", keyPercent("a3", field<&S::a3defpercentMain>), field<&S::a3percentdefMain>, dec1, shade(blueGrey), sands<3>},
        {"8", keyPercent("a3", field<&S::stat3defpercent>), field<&S::a3percentdef>, dec1, shade(blueGrey), on<&S::stat3defpercentOn>},
        {"9", key("a3"), field<&S::stat3def>, dec1, shade(blueGrey, 700), on<&S::stat3defOn>},
        {"10", keyPercent("a4", field<&S::a4defpercentMain>), field<&S::a4percentdefMain>, dec1, shade(purple), goblet<3>},
        {"11", keyPercent("a4", field<&S::stat4defpercent>), field<&S::a4percentdef>, dec1, shade(purple), on<&S::stat4defpercentOn>},
        {"12", key("a4"), field<&S::stat4def>, dec1, shade(purple, 700), on<&S::stat4defOn>},
        {"13", keyPercent("a5", field<&S::a5defpercentMain>), field<&S::a5percentdefMain>, dec1, shade(teal), circlet<3>},
        {"14", keyPercent("a5", field<&S::stat5defpercent>), field<&S::a5percentdef>, dec1, shade(teal), on<&S::stat5defpercentOn>},
        {"15", key("a5"), field<&S::stat5def>, dec1, shade(teal, 700), on<&S::stat5defOn>},
        {"16", keyPercent("Gladiator", percent<&deathmatchDef>, dec1), amount<&deathmatchDef>, dec1, accent(AS::teal), counts<&deathmatchDef>},
        {"17", keyPercent("Gokadaiou Otogibanashi", percent<&redhornDef>, dec1), amount<&redhornDef>, dec1, shade(brown, 200), counts<&redhornDef>},
        {"18", keyPercent("husk2", percent<&huskDef>, Format::dec0), amount<&huskDef>, dec1, shade(yellow, 800), counts<&huskDef>},
        {"19", keyPercent("husk4", percent<&huskStacksDef>, dec1), amount<&huskStacksDef>, dec1, shade(yellow, 900), both<counts<&huskStacksDef>, aboveZero<&S::huskstacks>>},
        {"20", keyPercent("Grimheart", percent<&grimheartDef>, dec1), amount<&grimheartDef>, dec1, shade(yellow, 900), both<counts<&grimheartDef>, aboveZero<&S::eulagrimheartstacks>>},
        {"21", key("Gorou(skill:1 geo)"), amount<&gorouSkillDef>, dec1, shade(yellow, 800), counts<&gorouSkillDef>},
        {"22", keyPercent("Gorou(talent)", percent<&gorouTalentDef>, Format::dec0), amount<&gorouTalentDef>, dec1, shade(yellow, 700), counts<&gorouTalentDef>},
    };
    // clang-format on
    static const Breakdown breakdown{"def", rows, SegmentKind::stat};
    // Shares SegmentKind::stat with ATK.
    return breakdown;
}

// Labels are built with keyText and "%", except row 10, which uses key alone. Only the sands has a
// main-stat row (row 5). The goblet and circlet appear only through their sub-stat rows, 7 and 8.
// Rows 1 to 8 read state fields, and rows 9 and 10 read engine terms.
const Breakdown& erBreakdown() {
    // Energy Recharge: every value plain.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", keyText("baseER", "%"), field<&S::baseER>, plain, shade(red), always},
        {"2", keyText("weapon", "%"), field<&S::weaponERpercent>, plain, shade(blue), nonZero<&S::weaponERpercent>},
        {"3", keyText("a1", "%"), field<&S::stat1ERpercent>, plain, shade(yellow, 700), on<&S::stat1ERpercentOn>},
        {"4", keyText("a2", "%"), field<&S::stat2ERpercent>, plain, shade(pink, 700), on<&S::stat2ERpercentOn>},
        {"5", keyText("a3", "%"), field<&S::a3ERpercentMain>, plain, shade(blueGrey), sands<5>},
        {"6", keyText("a3", "%"), field<&S::stat3ERpercent>, plain, shade(blueGrey), on<&S::stat3ERpercentOn>},
        {"7", keyText("a4", "%"), field<&S::stat4ERpercent>, plain, shade(purple), on<&S::stat4ERpercentOn>},
        {"8", keyText("a5", "%"), field<&S::stat5ERpercent>, plain, shade(teal), on<&S::stat5ERpercentOn>},
        {"9", keyText("Emblem of Severed Fate", "%"), amount<&tsubaEnergyRecharge>, plain, shade(deepPurple), counts<&tsubaEnergyRecharge>},
        {"10", key("Timeless Dream"), amount<&engulfingEnergyRecharge>, plain, shade(amber), counts<&engulfingEnergyRecharge>},
    };
    // clang-format on
    static const Breakdown breakdown{"er", rows, SegmentKind::percent};
    // Shares SegmentKind::percent with the shield breakdown.
    return breakdown;
}

// Every row here is an engine term. Each row's value, label and condition come from that term, and
// no row reads a state field directly.
const Breakdown& shieldBreakdown() {
    // Shield strength: values plain.
    // clang-format off
    static const SourceRow rows[] = {
        {"1", key("Tenacity4"), amount<&tenacityShield>, plain, shade(yellow, 300), counts<&tenacityShield>},
        {"2", key("Bolide2"), amount<&bolideShield>, plain, shade(orange, 300), counts<&bolideShield>},
        {"3", key("Golden Majesty"), amount<&vortexShield>, plain, shade(yellow), counts<&vortexShield>},
        {"4", key("Resonant Waves"), amount<&resonantWavesShield>, plain, shade(amber), counts<&resonantWavesShield>},
    };
    // clang-format on
    static const Breakdown breakdown{"shield", rows, SegmentKind::percent};
    // A reference to the function-local static, so repeated calls return the same object.
    return breakdown;
}

} // namespace orr
