// The "Damageplus Panel"'s tables: the thirteen bonus groups with their headlines and sources,
// one row per source in the order of the legend. Each group lists exactly the terms of its sum
// (the element groups with their level, weapon and goblet parts first): each row names the
// engine term it shows, and a test checks that the rows name the terms of the engine's sum,
// in the sum's order where the legend's order is the same.

#include "views/cards/stats_tables.h"

namespace orr {

namespace {

using namespace source;
using enum Swatch;
using AS = AccentSwatch;
// Short aliases for the three number formats used by the rows: plain covers most rows, while dec1
// and dec0 are chosen per source in the tables below.
constexpr Format plain = Format::plain;
constexpr Format dec1 = Format::dec1;
constexpr Format dec0 = Format::dec0;

// Witch's Pyro bonus shows as the whole number 15 without the 4-piece, as a real with it.
Figure witchFigure(const S& s) {
    // This is the engine's value of the witch term for this state; witch4On decides only how it
    // prints, not what it is.
    const double amount = valueOf(witchPyro, s);
    // The static_cast truncates toward zero, so without the 4-piece any fractional part is
    // dropped: 15.5 would print as 15.
    return s.witch4On ? Figure(amount) : Figure(static_cast<int64_t>(amount));
}

// Mistsplitter's Emblem in the group of one element.
template <const WholeTerm* Emblem> SourceRow emblemRow() {
    // The emblem term is a template parameter, so each element group gets a row with the same "M2"
    // legend id, key, format and amber shade, but reading its own term (emblemPyro, emblemHydro,
    // ...).
    return termRow<Emblem>("M2", key("mistsplitteredge2"), plain, shade(amber));
}

} // namespace

// Every array below is a function-local static, built on the first call; the returned span points
// into storage that lives for the rest of the program, and later calls return that same storage.
// Legend ids such as "1" or "C1" are positions within one group, so the same source can carry
// different ids in different groups, as amosDamage, reminiscenceDamage and shenheHoldDamage do.
std::span<const BonusGroup> bonusGroups() {
    // clang-format off
    static const SourceRow normal[] = {
        termRow<&amosDamage>("1", key("Strong Willed1"), plain, shade(purple, 300)),
        termRow<&amosStacksDamage>("2", key("Strong Willed2"), plain, shade(blue, 300)),
        termRow<&thunderingPulseNormal>("3", key("Rule by Thunder2"), plain, shade(amber)),
        termRow<&rustNormal>("4", key("Rapid Firing"), plain, shade(teal, 300)),
        termRow<&reminiscenceDamage>("5", key("Reminiscence4"), plain, shade(red)),
        termRow<&amatsumiDamage>("6", key("amatsumi"), plain, shade(blue)),
        termRow<&gladiatorNormal>("7", key("Gladiator"), plain, shade(red)),
        termRow<&blackSwordDamage>("8", key("Justice"), plain, black),
        termRow<&shenheHoldDamage>("9", key("Shenhe(skill:hold)"), plain, shade(blue)),
        termRow<&yunjinNormal>("10", key("Yun Jin(Constellation2)"), plain, shade(orange)),
        termRow<&baneOfAllEvilDamage>("11", key("Bane of All Evil"), plain, shade(green, 700)),
        termRow<&bolideDamage>("12", key("Bolide4"), plain, shade(orange, 300)),
        termRow<&hamayumiNormal>("13", key("Hamayumi"), plain, shade(purple, 200)),
        termRow<&whiteTasselNormal>("14", key("White Tassel"), plain, shade(grey)),
    };
    // "Rapid Firing" is the one negative source: a legend item without a segment.
    static const SourceRow charged[] = {
        termRow<&amosDamage>("1", key("Strong Willed1"), plain, shade(purple, 300)),
        termRow<&amosStacksDamage>("2", key("Strong Willed2"), plain, shade(blue, 300)),
        termRow<&troupeCharged>("3", key("Troupe's Dawnlight 4 set"), plain, shade(green, 400)),
        termRow<&reminiscenceDamage>("4", key("Reminiscence4"), plain, shade(red)),
        {"5", key("Rapid Firing"), amount<&rustCharged>, plain, shade(teal, 300), counts<&rustCharged>, {}, nullptr, true, rustCharged},
        termRow<&amatsumiDamage>("6", key("amatsumi"), plain, shade(blue)),
        termRow<&blackSwordDamage>("7", key("Justice"), plain, black),
        termRow<&ayakaC6Charged>("8", key("ayakaconstellation6"), plain, shade(grey)),
        termRow<&shenheHoldDamage>("9", key("Shenhe(skill:hold)"), plain, shade(blue)),
        termRow<&baneOfAllEvilDamage>("10", key("Bane of All Evil"), plain, shade(green, 700)),
        termRow<&bolideDamage>("11", key("Bolide4"), plain, shade(orange, 300)),
        termRow<&hamayumiCharged>("12", key("Hamayumi"), plain, shade(purple, 200)),
    };
    // Each source in the plunge group also appears in the normal group, under a different legend
    // id there.
    static const SourceRow plunge[] = {
        termRow<&reminiscenceDamage>("1", key("Reminiscence4"), plain, shade(red)),
        termRow<&shenheHoldDamage>("2", key("Shenhe(skill:hold)"), plain, shade(blue)),
        termRow<&baneOfAllEvilDamage>("3", key("Bane of All Evil"), plain, shade(green, 700)),
    };
    // The first three physical rows read state fields directly rather than engine terms. The
    // character and weapon rows pair each field with nonZero on that same field, and the a4 row
    // uses goblet<5>. The element groups repeat this pattern, with goblet indexes 6 to 11 in group
    // order: pyro, hydro, cryo, electro, anemo, geo.
    static const SourceRow physical[] = {
        {"1", key("character"), field<&S::levelPhysicalDMGpercent>, plain, shade(red), nonZero<&S::levelPhysicalDMGpercent>},
        {"2", key("weapon"), field<&S::weaponPhysicalDMGpercent>, plain, shade(blue), nonZero<&S::weaponPhysicalDMGpercent>},
        {"3", key("a4"), field<&S::a4PhysicalDMGpercent>, plain, shade(purple), goblet<5>},
        termRow<&palePhysical>("4", key("pale2"), plain, shade(blueGrey, 300)),
        termRow<&eulaC1Physical>("5", key("Constellation1"), plain, shade(grey)),
        termRow<&bloodPhysical>("6", key("blood2"), plain, shade(grey, 400)),
    };

    // Items of the element groups; the Mistsplitter passive in all six, Kazuha's in the first four.
    static const SourceRow m1 = termRow<&mistsplitterElement>("M1", key("mistsplitteredge1"), plain, shade(purple));
    // m1 and k are copied by value into each array that lists them, so editing either one here
    // changes every group at once. k prints with one decimal (dec1), while m1 uses plain.
    static const SourceRow k = termRow<&kazuhaElement>("K", key("Kazuha(talent)"), dec1, shade(green));
    // The element groups open with C1 to C3 (character, weapon, a4), and only their C2 rows pass a
    // second, trailing shade argument. Elsewhere in this group, P1 passes an extra check on
    // yoimiyatricksstacks to termRow. P3 is spelt out in braces because its amount is witchFigure
    // rather than field<> or amount<>.
    static const SourceRow pyro[] = {
        {"C1", key("character"), field<&S::levelPyroDMGpercent>, plain, shade(red), nonZero<&S::levelPyroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponPyroDMGpercent>, plain, shade(green), nonZero<&S::weaponPyroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4PyroDMGpercent>, plain, shade(purple), goblet<6>},
        termRow<&tricksPyro>("P1", key("Tricks of the Trouble-Maker"), plain, shade(red), nonZero<&S::yoimiyatricksstacks>),
        termRow<&bonfiresPyro>("P2", key("A Procession of Bonfires"), plain, shade(amber)),
        m1,
        emblemRow<&emblemPyro>(),
        {"P3", key("witch2"), witchFigure, plain, shade(red, 600), counts<&witchPyro>, {}, nullptr, false, witchPyro},
        termRow<&sanguineRougePyro>("P4", key("Sanguine Rouge"), plain, shade(amber)),
        k,
    };
    // Besides C1 to C3, hydro holds only the rows it shares with other element groups: m1, the
    // emblem row and k.
    static const SourceRow hydro[] = {
        {"C1", key("character"), field<&S::levelHydroDMGpercent>, plain, shade(red), nonZero<&S::levelHydroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponHydroDMGpercent>, plain, shade(green), nonZero<&S::weaponHydroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4HydroDMGpercent>, plain, shade(purple), goblet<7>},
        m1,
        emblemRow<&emblemHydro>(),
        k,
    };
    // Y4 comes after k here, so the shared rows are not always the last in a group; the rows
    // follow the legend.
    static const SourceRow cryo[] = {
        {"C1", key("character"), field<&S::levelCryoDMGpercent>, plain, shade(red), nonZero<&S::levelCryoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponCryoDMGpercent>, plain, shade(green), nonZero<&S::weaponCryoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4CryoDMGpercent>, plain, shade(purple), goblet<8>},
        termRow<&blizzardCryo>("Y1", key("Blizzard2"), plain, shade(blue, 300)),
        termRow<&harmonyCryo>("Y2", key("Harmony between Heaven and Earth"), plain, shade(amber)),
        termRow<&kantenCryo>("Y3", key("katen"), plain, shade(blue)),
        m1,
        emblemRow<&emblemCryo>(),
        k,
        termRow<&shenheBurstCryo>("Y4", key("Shenhe(burst)"), plain, shade(blue)),
    };
    // E2 is the one element-specific row in the six element groups that prints with dec1; the rest
    // use plain.
    static const SourceRow electro[] = {
        {"C1", key("character"), field<&S::levelElectroDMGpercent>, plain, shade(red), nonZero<&S::levelElectroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponElectroDMGpercent>, plain, shade(green), nonZero<&S::weaponElectroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4ElectroDMGpercent>, plain, shade(purple), goblet<9>},
        termRow<&thunderbirdElectro>("E1", key("Thundering Fury 2 Set"), plain, shade(purple, 400)),
        m1,
        emblemRow<&emblemElectro>(),
        termRow<&enlightenedElectro>("E2", key("Enlightened One"), dec1, shade(purple, 400)),
        k,
        termRow<&yaeC4Electro>("E3", key("Yae(Constellation4)"), plain, shade(purple, 400)),
    };
    // Anemo lists no k row; A1 is its only term of its own besides the Mistsplitter rows.
    static const SourceRow anemo[] = {
        {"C1", key("character"), field<&S::levelAnemoDMGpercent>, plain, shade(red), nonZero<&S::levelAnemoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponAnemoDMGpercent>, plain, shade(green), nonZero<&S::weaponAnemoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4AnemoDMGpercent>, plain, shade(purple), goblet<10>},
        m1,
        emblemRow<&emblemAnemo>(),
        termRow<&viridescentAnemo>("A1", key("VV2"), plain, shade(green, 300)),
    };
    // G1 combines two checks with both<>: counts on its own term and aboveZero on huskstacks.
    static const SourceRow geo[] = {
        {"C1", key("character"), field<&S::levelGeoDMGpercent>, plain, shade(red), nonZero<&S::levelGeoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponGeoDMGpercent>, plain, shade(green), nonZero<&S::weaponGeoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4GeoDMGpercent>, plain, shade(purple), goblet<11>},
        m1,
        emblemRow<&emblemGeo>(),
        termRow<&huskGeo>("G1", key("husk4"), plain, shade(yellow, 900), both<counts<&huskGeo>, aboveZero<&S::huskstacks>>),
        termRow<&gorouGeo>("G2", key("Gorou(skill:3 geo)"), plain, shade(yellow, 800)),
        termRow<&archaicGeo>("G3", key("Archaic2"), plain, shade(brown, 300)),
    };

    // Rows 3 and 4 guard on a state field (xiaodissolutionpercent, allEM) as well as on their
    // term; row 4 also prints with dec1. The sources of rows 1 and 2 reappear in the burst group
    // under other ids.
    static const SourceRow skill[] = {
        termRow<&shenhePressDamage>("1", key("Shenhe(skill:press)"), plain, shade(blue)),
        termRow<&polarStarDamage>("2", key("Polar Star"), plain, shade(blue, 300)),
        termRow<&dissolutionSkill>("3", key("Dissolution Eon"), plain, shade(green), both<counts<&dissolutionSkill>, aboveZero<&S::xiaodissolutionpercent>>),
        termRow<&yaeSkill>("4", key("Enlightened Blessing"), dec1, shade(purple, 300), both<counts<&yaeSkill>, aboveZero<&S::allEM>>),
        termRow<&kaguraSkill>("5", key("Kagura's Verity"), plain, shade(purple, 200)),
    };
    // The burst group mixes formats: rows 2, 3, 5, 6 and 7 print with dec0, and the other three
    // rows with plain.
    static const SourceRow burst[] = {
        termRow<&royalBurst>("1", key("Noblesse Oblige 2 Set"), plain, shade(blue)),
        termRow<&tsubaBurst>("2", key("Emblem of Severed Fate"), dec0, shade(deepPurple)),
        termRow<&catchBurst>("3", key("The Catch"), dec0, shade(lightBlue)),
        termRow<&polarStarDamage>("4", key("Polar Star"), plain, shade(blue, 300)),
        termRow<&transcendenceBurst>("5", key("Transcendence"), dec0, shade(purple)),
        termRow<&raidenPartyBurst>("6", key("Raiden(skill)"), dec0, shade(purple)),
        termRow<&sealordBurst>("7", key("Oceanic Victory"), dec0, shade(blueGrey)),
        termRow<&shenhePressDamage>("8", key("Shenhe(skill:press)"), plain, shade(blue)),
    };
    // This is the one group that gives a row a literal Colour value (row 2) and accent() colours
    // (rows 3, 6 and 8); every other group colours its rows with shade() or black. Row 9 adds a
    // nonZero check on serpentstacks to its term's own counts check.
    static const SourceRow all[] = {
        termRow<&monaAllDamage>("1", key("Mona(burst)"), dec1, shade(purple, 300)),
        termRow<&thundersootherAllDamage>("2", key("Thundersoother 4 Set"), plain, Colour{100, 128, 255, 255}),
        termRow<&pjwsAllDamage>("3", key("Eagle Spear of Justice"), dec0, accent(AS::green)),
        termRow<&dragonsBaneAllDamage>("4", key("Bane of Flame and Water"), dec0, shade(red, 700)),
        termRow<&manualAllDamage>("5", key("Manual"), dec1, shade(red, 300)),
        termRow<&skywardPrideAllDamage>("6", key("Sky-ripping Dragon Spine1"), dec0, accent(AS::teal)),
        termRow<&lostPrayerAllDamage>("7", key("Lost Prayer to the Sacred Winds"), dec0, shade(blue)),
        termRow<&atlasAllDamage>("8", key("Skyward Atlas"), dec0, accent(AS::teal)),
        termRow<&serpentAllDamage>("9", key("Wavesplitter"), dec0, shade(grey), both<counts<&serpentAllDamage>, nonZero<&S::serpentstacks>>),
        termRow<&geoResonanceAllDamage>("10", key("2 Geo"), plain, shade(yellow, 300)),
        termRow<&conquerorAllDamage>("11", key("Conqueror of Evil"), plain, shade(green)),
        termRow<&kaguraAllDamage>("12", key("Kagura's Verity"), plain, shade(purple, 200)),
        termRow<&widsithAllDamage>("13", key("The Widsith"), plain, shade(grey)),
    };

    // Group, headline key, total, rows only while the total is not 0, spacer while below 0.
    static const BonusGroup groups[] = {
        {{"normal", normal, SegmentKind::percent}, "Normal Attack Damage", &S::bonusNormalATKDMGpercent, true, false},
        {{"charged", charged, SegmentKind::percent}, "Charged Attack Damage", &S::bonusChargedATKDMGpercent, true, true},
        {{"plunge", plunge, SegmentKind::percent}, "Plunge Damage", &S::bonusPlungeATKDMGpercent, false, false},
        {{"physical", physical, SegmentKind::percent}, "Physical Damage", &S::bonusPhysicalDMGpercent, false, false},
        {{"pyro", pyro, SegmentKind::percent}, "Pyro Damage", &S::bonusPyroDMGpercent, true, false},
        {{"hydro", hydro, SegmentKind::percent}, "Hydro Damage", &S::bonusHydroDMGpercent, false, false},
        {{"cryo", cryo, SegmentKind::percent}, "Cryo Damage", &S::bonusCryoDMGpercent, false, false},
        {{"electro", electro, SegmentKind::percent}, "Electro Damage", &S::bonusElectroDMGpercent, false, false},
        {{"anemo", anemo, SegmentKind::percent}, "Anemo Damage", &S::bonusAnemoDMGpercent, false, false},
        {{"geo", geo, SegmentKind::percent}, "Geo Damage", &S::bonusGeoDMGpercent, false, false},
        {{"skill", skill, SegmentKind::percent}, "Elemental Skill Damage", &S::bonusSkillDMGpercent, false, false},
        {{"burst", burst, SegmentKind::percent}, "Elemental Burst Damage", &S::bonusBurstDMGpercent, false, false},
        {{"all", all, SegmentKind::percent}, "Damage Bonus", &S::bonusDMGpercent, true, false},
    };
    // clang-format on
    return groups;
}

} // namespace orr
