// The "Damageplus Panel"'s tables: the thirteen bonus groups with their headlines and sources,
// one row per source in the order of the legend. Each group lists exactly the terms of its sum
// (the element groups with their level, weapon and goblet parts first).

#include "views/cards/stats_tables.h"

namespace orr {

namespace {

using namespace source;
using enum Swatch;
using AS = AccentSwatch;
constexpr Format plain = Format::plain;
constexpr Format dec1 = Format::dec1;
constexpr Format dec0 = Format::dec0;

// Witch's Pyro bonus shows as the whole number 15 without the 4-piece, as a real with it.
Figure witchFigure(const S& s) {
    const double amount = valueOf(witchPyro, s);
    return s.witch4On ? Figure(amount) : Figure(static_cast<int64_t>(amount));
}

// Mistsplitter's Emblem in the group of one element.
template <const WholeTerm* Emblem> SourceRow emblemRow() {
    return {"M2", key("mistsplitteredge2"), amount<Emblem>, plain, shade(amber), counts<Emblem>};
}

} // namespace

std::span<const BonusGroup> bonusGroups() {
    // clang-format off
    static const SourceRow normal[] = {
        {"1", key("Strong Willed1"), amount<&amosDamage>, plain, shade(purple, 300), counts<&amosDamage>},
        {"2", key("Strong Willed2"), amount<&amosStacksDamage>, plain, shade(blue, 300), counts<&amosStacksDamage>},
        {"3", key("Rule by Thunder2"), amount<&thunderingPulseNormal>, plain, shade(amber), counts<&thunderingPulseNormal>},
        {"4", key("Rapid Firing"), amount<&rustNormal>, plain, shade(teal, 300), counts<&rustNormal>},
        {"5", key("Reminiscence4"), amount<&reminiscenceDamage>, plain, shade(red), counts<&reminiscenceDamage>},
        {"6", key("amatsumi"), amount<&amatsumiDamage>, plain, shade(blue), counts<&amatsumiDamage>},
        {"7", key("Gladiator"), amount<&gladiatorNormal>, plain, shade(red), counts<&gladiatorNormal>},
        {"8", key("Justice"), amount<&blackSwordDamage>, plain, black, counts<&blackSwordDamage>},
        {"9", key("Shenhe(skill:hold)"), amount<&shenheHoldDamage>, plain, shade(blue), counts<&shenheHoldDamage>},
        {"10", key("Yun Jin(Constellation2)"), amount<&yunjinNormal>, plain, shade(orange), counts<&yunjinNormal>},
        {"11", key("Bane of All Evil"), amount<&baneOfAllEvilDamage>, plain, shade(green, 700), counts<&baneOfAllEvilDamage>},
        {"12", key("Bolide4"), amount<&bolideDamage>, plain, shade(orange, 300), counts<&bolideDamage>},
        {"13", key("Hamayumi"), amount<&hamayumiNormal>, plain, shade(purple, 200), counts<&hamayumiNormal>},
        {"14", key("White Tassel"), amount<&whiteTasselNormal>, plain, shade(grey), counts<&whiteTasselNormal>},
    };
    // "Rapid Firing" is the one negative source: a legend item without a segment.
    static const SourceRow charged[] = {
        {"1", key("Strong Willed1"), amount<&amosDamage>, plain, shade(purple, 300), counts<&amosDamage>},
        {"2", key("Strong Willed2"), amount<&amosStacksDamage>, plain, shade(blue, 300), counts<&amosStacksDamage>},
        {"3", key("Troupe's Dawnlight 4 set"), amount<&troupeCharged>, plain, shade(green, 400), counts<&troupeCharged>},
        {"4", key("Reminiscence4"), amount<&reminiscenceDamage>, plain, shade(red), counts<&reminiscenceDamage>},
        {"5", key("Rapid Firing"), amount<&rustCharged>, plain, shade(teal, 300), counts<&rustCharged>, {}, nullptr, true},
        {"6", key("amatsumi"), amount<&amatsumiDamage>, plain, shade(blue), counts<&amatsumiDamage>},
        {"7", key("Justice"), amount<&blackSwordDamage>, plain, black, counts<&blackSwordDamage>},
        {"8", key("ayakaconstellation6"), amount<&ayakaC6Charged>, plain, shade(grey), counts<&ayakaC6Charged>},
        {"9", key("Shenhe(skill:hold)"), amount<&shenheHoldDamage>, plain, shade(blue), counts<&shenheHoldDamage>},
        {"10", key("Bane of All Evil"), amount<&baneOfAllEvilDamage>, plain, shade(green, 700), counts<&baneOfAllEvilDamage>},
        {"11", key("Bolide4"), amount<&bolideDamage>, plain, shade(orange, 300), counts<&bolideDamage>},
        {"12", key("Hamayumi"), amount<&hamayumiCharged>, plain, shade(purple, 200), counts<&hamayumiCharged>},
    };
    static const SourceRow plunge[] = {
        {"1", key("Reminiscence4"), amount<&reminiscenceDamage>, plain, shade(red), counts<&reminiscenceDamage>},
        {"2", key("Shenhe(skill:hold)"), amount<&shenheHoldDamage>, plain, shade(blue), counts<&shenheHoldDamage>},
        {"3", key("Bane of All Evil"), amount<&baneOfAllEvilDamage>, plain, shade(green, 700), counts<&baneOfAllEvilDamage>},
    };
    static const SourceRow physical[] = {
        {"1", key("character"), field<&S::levelPhysicalDMGpercent>, plain, shade(red), nonZero<&S::levelPhysicalDMGpercent>},
        {"2", key("weapon"), field<&S::weaponPhysicalDMGpercent>, plain, shade(blue), nonZero<&S::weaponPhysicalDMGpercent>},
        {"3", key("a4"), field<&S::a4PhysicalDMGpercent>, plain, shade(purple), goblet<5>},
        {"4", key("pale2"), amount<&palePhysical>, plain, shade(blueGrey, 300), counts<&palePhysical>},
        {"5", key("Constellation1"), amount<&eulaC1Physical>, plain, shade(grey), counts<&eulaC1Physical>},
        {"6", key("blood2"), amount<&bloodPhysical>, plain, shade(grey, 400), counts<&bloodPhysical>},
    };

    // Items of the element groups; the Mistsplitter passive in all six, Kazuha's in the first four.
    static const SourceRow m1{"M1", key("mistsplitteredge1"), amount<&mistsplitterElement>, plain, shade(purple), counts<&mistsplitterElement>};
    static const SourceRow k{"K", key("Kazuha(talent)"), amount<&kazuhaElement>, dec1, shade(green), counts<&kazuhaElement>};
    static const SourceRow pyro[] = {
        {"C1", key("character"), field<&S::levelPyroDMGpercent>, plain, shade(red), nonZero<&S::levelPyroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponPyroDMGpercent>, plain, shade(green), nonZero<&S::weaponPyroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4PyroDMGpercent>, plain, shade(purple), goblet<6>},
        {"P1", key("Tricks of the Trouble-Maker"), amount<&tricksPyro>, plain, shade(red), nonZero<&S::yoimiyatricksstacks>},
        {"P2", key("A Procession of Bonfires"), amount<&bonfiresPyro>, plain, shade(amber), counts<&bonfiresPyro>},
        m1,
        emblemRow<&emblemPyro>(),
        {"P3", key("witch2"), witchFigure, plain, shade(red, 600), counts<&witchPyro>},
        {"P4", key("Sanguine Rouge"), amount<&sanguineRougePyro>, plain, shade(amber), counts<&sanguineRougePyro>},
        k,
    };
    static const SourceRow hydro[] = {
        {"C1", key("character"), field<&S::levelHydroDMGpercent>, plain, shade(red), nonZero<&S::levelHydroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponHydroDMGpercent>, plain, shade(green), nonZero<&S::weaponHydroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4HydroDMGpercent>, plain, shade(purple), goblet<7>},
        m1,
        emblemRow<&emblemHydro>(),
        k,
    };
    static const SourceRow cryo[] = {
        {"C1", key("character"), field<&S::levelCryoDMGpercent>, plain, shade(red), nonZero<&S::levelCryoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponCryoDMGpercent>, plain, shade(green), nonZero<&S::weaponCryoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4CryoDMGpercent>, plain, shade(purple), goblet<8>},
        {"Y1", key("Blizzard2"), amount<&blizzardCryo>, plain, shade(blue, 300), counts<&blizzardCryo>},
        {"Y2", key("Harmony between Heaven and Earth"), amount<&harmonyCryo>, plain, shade(amber), counts<&harmonyCryo>},
        {"Y3", key("katen"), amount<&kantenCryo>, plain, shade(blue), counts<&kantenCryo>},
        m1,
        emblemRow<&emblemCryo>(),
        k,
        {"Y4", key("Shenhe(burst)"), amount<&shenheBurstCryo>, plain, shade(blue), counts<&shenheBurstCryo>},
    };
    static const SourceRow electro[] = {
        {"C1", key("character"), field<&S::levelElectroDMGpercent>, plain, shade(red), nonZero<&S::levelElectroDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponElectroDMGpercent>, plain, shade(green), nonZero<&S::weaponElectroDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4ElectroDMGpercent>, plain, shade(purple), goblet<9>},
        {"E1", key("Thundering Fury 2 Set"), amount<&thunderbirdElectro>, plain, shade(purple, 400), counts<&thunderbirdElectro>},
        m1,
        emblemRow<&emblemElectro>(),
        {"E2", key("Enlightened One"), amount<&enlightenedElectro>, dec1, shade(purple, 400), counts<&enlightenedElectro>},
        k,
        {"E3", key("Yae(Constellation4)"), amount<&yaeC4Electro>, plain, shade(purple, 400), counts<&yaeC4Electro>},
    };
    static const SourceRow anemo[] = {
        {"C1", key("character"), field<&S::levelAnemoDMGpercent>, plain, shade(red), nonZero<&S::levelAnemoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponAnemoDMGpercent>, plain, shade(green), nonZero<&S::weaponAnemoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4AnemoDMGpercent>, plain, shade(purple), goblet<10>},
        m1,
        emblemRow<&emblemAnemo>(),
        {"A1", key("VV2"), amount<&viridescentAnemo>, plain, shade(green, 300), counts<&viridescentAnemo>},
    };
    static const SourceRow geo[] = {
        {"C1", key("character"), field<&S::levelGeoDMGpercent>, plain, shade(red), nonZero<&S::levelGeoDMGpercent>},
        {"C2", key("weapon"), field<&S::weaponGeoDMGpercent>, plain, shade(green), nonZero<&S::weaponGeoDMGpercent>, shade(blue)},
        {"C3", key("a4"), field<&S::a4GeoDMGpercent>, plain, shade(purple), goblet<11>},
        m1,
        emblemRow<&emblemGeo>(),
        {"G1", key("husk4"), amount<&huskGeo>, plain, shade(yellow, 900), both<counts<&huskGeo>, aboveZero<&S::huskstacks>>},
        {"G2", key("Gorou(skill:3 geo)"), amount<&gorouGeo>, plain, shade(yellow, 800), counts<&gorouGeo>},
        {"G3", key("Archaic2"), amount<&archaicGeo>, plain, shade(brown, 300), counts<&archaicGeo>},
    };

    static const SourceRow skill[] = {
        {"1", key("Shenhe(skill:press)"), amount<&shenhePressDamage>, plain, shade(blue), counts<&shenhePressDamage>},
        {"2", key("Polar Star"), amount<&polarStarDamage>, plain, shade(blue, 300), counts<&polarStarDamage>},
        {"3", key("Dissolution Eon"), amount<&dissolutionSkill>, plain, shade(green), both<counts<&dissolutionSkill>, aboveZero<&S::xiaodissolutionpercent>>},
        {"4", key("Enlightened Blessing"), amount<&yaeSkill>, dec1, shade(purple, 300), both<counts<&yaeSkill>, aboveZero<&S::allEM>>},
        {"5", key("Kagura's Verity"), amount<&kaguraSkill>, plain, shade(purple, 200), counts<&kaguraSkill>},
    };
    static const SourceRow burst[] = {
        {"1", key("Noblesse Oblige 2 Set"), amount<&royalBurst>, plain, shade(blue), counts<&royalBurst>},
        {"2", key("Emblem of Severed Fate"), amount<&tsubaBurst>, dec0, shade(deepPurple), counts<&tsubaBurst>},
        {"3", key("The Catch"), amount<&catchBurst>, dec0, shade(lightBlue), counts<&catchBurst>},
        {"4", key("Polar Star"), amount<&polarStarDamage>, plain, shade(blue, 300), counts<&polarStarDamage>},
        {"5", key("Transcendence"), amount<&transcendenceBurst>, dec0, shade(purple), counts<&transcendenceBurst>},
        {"6", key("Raiden(skill)"), amount<&raidenPartyBurst>, dec0, shade(purple), counts<&raidenPartyBurst>},
        {"7", key("Oceanic Victory"), amount<&sealordBurst>, dec0, shade(blueGrey), counts<&sealordBurst>},
        {"8", key("Shenhe(skill:press)"), amount<&shenhePressDamage>, plain, shade(blue), counts<&shenhePressDamage>},
    };
    static const SourceRow all[] = {
        {"1", key("Mona(burst)"), amount<&monaAllDamage>, dec1, shade(purple, 300), counts<&monaAllDamage>},
        {"2", key("Thundersoother 4 Set"), amount<&thundersootherAllDamage>, plain, Colour{100, 128, 255, 255}, counts<&thundersootherAllDamage>},
        {"3", key("Eagle Spear of Justice"), amount<&pjwsAllDamage>, dec0, accent(AS::green), counts<&pjwsAllDamage>},
        {"4", key("Bane of Flame and Water"), amount<&dragonsBaneAllDamage>, dec0, shade(red, 700), counts<&dragonsBaneAllDamage>},
        {"5", key("Manual"), amount<&manualAllDamage>, dec1, shade(red, 300), counts<&manualAllDamage>},
        {"6", key("Sky-ripping Dragon Spine1"), amount<&skywardPrideAllDamage>, dec0, accent(AS::teal), counts<&skywardPrideAllDamage>},
        {"7", key("Lost Prayer to the Sacred Winds"), amount<&lostPrayerAllDamage>, dec0, shade(blue), counts<&lostPrayerAllDamage>},
        {"8", key("Skyward Atlas"), amount<&atlasAllDamage>, dec0, accent(AS::teal), counts<&atlasAllDamage>},
        {"9", key("Wavesplitter"), amount<&serpentAllDamage>, dec0, shade(grey), both<counts<&serpentAllDamage>, nonZero<&S::serpentstacks>>},
        {"10", key("2 Geo"), amount<&geoResonanceAllDamage>, plain, shade(yellow, 300), counts<&geoResonanceAllDamage>},
        {"11", key("Conqueror of Evil"), amount<&conquerorAllDamage>, plain, shade(green), counts<&conquerorAllDamage>},
        {"12", key("Kagura's Verity"), amount<&kaguraAllDamage>, plain, shade(purple, 200), counts<&kaguraAllDamage>},
        {"13", key("The Widsith"), amount<&widsithAllDamage>, plain, shade(grey), counts<&widsithAllDamage>},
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
