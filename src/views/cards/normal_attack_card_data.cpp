#include "views/cards/damage_labels.h"
#include "views/cards/damage_tables.h"

namespace orr {

namespace {

using S = MyHomePageState;
using enum Suffix;
namespace wp = weapon_passive;

constexpr ShadeRule physical{ShadeSet::physical};
constexpr ShadeRule cryo{ShadeSet::cryo};
constexpr ShadeRule pyro{ShadeSet::pyro};
constexpr ShadeRule electro{ShadeSet::electro};
// The tiles whose rows take the element of the character's element switch while it is on.
constexpr ShadeRule pyroOnHutaoE = switchedShades(hutaoSkillElement);
constexpr ShadeRule geoOnIttoQ = switchedShades(ittoBurstElement);
constexpr ShadeRule anemoOnXiaoQ = switchedShades(xiaoBurstElement);

// clang-format off
// The attacks of hits 1 to 6 and of the three plunge rows, by the character's own stems.
constexpr Stem hitStems[] = {ORR_STEM(hit1), ORR_STEM(hit2), ORR_STEM(hit3), ORR_STEM(hit4), ORR_STEM(hit5), ORR_STEM(hit6)};
constexpr Stem cyroHitStems[] = {ORR_STEM(cyrohit1), ORR_STEM(cyrohit2), ORR_STEM(cyrohit3), ORR_STEM(cyrohit4), ORR_STEM(cyrohit5)};
constexpr Stem hutaoHitStems[] = {ORR_STEM(hutaohit1), ORR_STEM(hutaohit2), ORR_STEM(hutaohit3), ORR_STEM(hutaohit4), ORR_STEM(hutaohit5)};
constexpr Stem ittoHitStems[] = {ORR_STEM(ittohit1), ORR_STEM(ittohit2), ORR_STEM(ittohit3), ORR_STEM(ittohit4)};
constexpr Stem xiaoHitStems[] = {ORR_STEM(xiaohit1), ORR_STEM(xiaohit2), ORR_STEM(xiaohit3), ORR_STEM(xiaohit4), ORR_STEM(xiaohit5), ORR_STEM(xiaohit6)};
constexpr Stem yaeHitStems[] = {ORR_STEM(yaehit1), ORR_STEM(yaehit2), ORR_STEM(yaehit3)};
constexpr Stem plungeStems[] = {ORR_STEM(plunge), ORR_STEM(lplunge), ORR_STEM(hplunge)};
constexpr Stem cyroPlungeStems[] = {ORR_STEM(cyroplunge), ORR_STEM(cyrolplunge), ORR_STEM(cyrohplunge)};
constexpr Stem hutaoPlungeStems[] = {ORR_STEM(hutaoplunge), ORR_STEM(hutaolplunge), ORR_STEM(hutaohplunge)};
constexpr Stem ittoPlungeStems[] = {ORR_STEM(ittoplunge), ORR_STEM(ittolplunge), ORR_STEM(ittohplunge)};
constexpr Stem yaePlungeStems[] = {ORR_STEM(yaeplunge), ORR_STEM(yaelplunge), ORR_STEM(yaehplunge)};

// Tile A, "ganyu": heading Cryo, other rows Physical, the heading's Melt last.
constexpr CardEntry tileA[] = {
    row("Charged Aim Shoot Damage", &S::ganyucaimdmgpercent, once, ORR_STEM(ganyucaim), cryo),
    hits(6, hitStems, {once, once, once, once, once, once}, physical),
    row("Aim Shoot Damage", &S::aimdmgpercent, once, ORR_STEM(aim), physical),
    plunges(plungeStems, physical),
    reactions(ReactionsOf::cryo),
};

// Tile B, "yoimiya": heading Pyro, other rows Physical, no reaction rows.
constexpr CardEntry tileB[] = {
    row("Charged Aim Shoot Damage", &S::yoimiyacaimdmgpercent, once, ORR_STEM(yoimiyacaim), pyro),
    hits(5, hitStems, {twice, once, once, twice, once}, physical),
    row("Aim Shoot Damage", &S::aimdmgpercent, once, ORR_STEM(aim), physical),
    plunges(plungeStems, physical),
};

// Tile C, "ayaka" (normal attacks): all Physical.
constexpr CardEntry tileC[] = {
    spelt(perLoopLabel, {}, nullptr, ORR_STEM(natkall), physical),
    hits(5, hitStems, {once, once, once, thrice, once}, physical),
    row("Charged Attack Damage", &S::chargedattackdmgpercent, thrice, ORR_STEM(chargedatk), physical),
    plunges(plungeStems, physical),
};

// Tile D, "raiden": all Physical.
constexpr CardEntry tileD[] = {
    spelt(perLoopLabel, {}, nullptr, ORR_STEM(natkall), physical),
    hits(5, hitStems, {once, once, once, twice, once}, physical),
    row("Charged Attack Damage", &S::chargedattackdmgpercent, once, ORR_STEM(chargedatk), physical),
    plunges(plungeStems, physical),
};

// Table N, "yoimiya": the bare row.
constexpr CardEntry tableN[] = {
    row("Kindling Arrow", &S::kindlingdmgpercent, thrice, ORR_STEM(kindlingarrow), pyro),
};

// Tile E, "ayaka" (Cryo-infused attacks): all Cryo, no reaction rows.
constexpr CardEntry tileE[] = {
    glued("Senho", "Charged Attack Damage", &S::chargedattackdmgpercent, thrice, ORR_STEM(cyrochargedatk), cryo),
    hits(5, cyroHitStems, {once, once, once, thrice, once}, cryo),
    plunges(cyroPlungeStems, cryo),
};

// Tile F, "hutao": Pyro while `hutaoeOn`, else Physical; the reactions only while it is on.
constexpr CardEntry tileF[] = {
    row("Charged Attack Damage", &S::chargedattackdmgpercent, spaced, ORR_STEM(hutaochargedatk), pyroOnHutaoE),
    reactions(ReactionsOf::pyro, {.switchOn = hutaoSkillElement.switchOn}),
    hits(5, hutaoHitStems, {once, once, once, thrice, once}, pyroOnHutaoE),
    plunges(hutaoPlungeStems, pyroOnHutaoE),
};

// Tile G, "itto": Geo while `ittoqOn`, else Physical. The heading is two rows with a gap.
constexpr CardEntry tileG[] = {
    row("Arataki Kesagiri Combo Slash", &S::aratakikesagiricomboslashdmgpercent, once, ORR_STEM(aratakikesagiricomboslash), geoOnIttoQ),
    gap(10),
    row("Arataki Kesagiri Final Slash", &S::aratakikesagirifinalslashdmgpercent, spaced, ORR_STEM(aratakikesagirifinalslash), geoOnIttoQ),
    row("Saichimonji Slash", &S::saichimonjislashdmgpercent, spaced, ORR_STEM(saichimonjislash), geoOnIttoQ),
    hits(4, ittoHitStems, {once, once, once, once}, geoOnIttoQ),
    plunges(ittoPlungeStems, geoOnIttoQ),
};

// Tile H, "eula": all Physical.
constexpr CardEntry tileH[] = {
    spelt(perLoopLabel, {}, nullptr, ORR_STEM(natkall), physical),
    hits(5, hitStems, {once, once, twice, spaced, twice}, physical),
    row("Charged Attack Spinning Damage", &S::chargedattackspinningdmgpercent, once, ORR_STEM(chargedattackspinning), physical),
    row("Charged Attack Final Damage", &S::chargedattackfinaldmgpercent, once, ORR_STEM(chargedattackfinal), physical),
    plunges(plungeStems, physical),
};

// Tile I, "xiao": Anemo while `xiaoqOn`, else Physical; the high plunge heads it and does not
// repeat inside.
constexpr CardEntry tileI[] = {
    row("High Plunge Damage", &S::hplungedmgpercent, once, ORR_STEM(xiaohplunge), anemoOnXiaoQ),
    hits(6, xiaoHitStems, {twice, once, once, twice, once, once}, anemoOnXiaoQ),
    row("Charged Attack Damage", &S::chargedattackdmgpercent, spaced, ORR_STEM(xiaochargedatk), anemoOnXiaoQ),
    row("Plunge Damage", &S::plungedmgpercent, once, ORR_STEM(xiaoplunge), anemoOnXiaoQ),
    row("Low Plunge Damage", &S::lplungedmgpercent, once, ORR_STEM(xiaolplunge), anemoOnXiaoQ),
};

// Tile J, "zhongli": all Physical.
constexpr CardEntry tileJ[] = {
    spelt(perLoopLabel, {}, nullptr, ORR_STEM(natkall), physical),
    hits(6, hitStems, {twice, once, once, once, fourTimes, once}, physical),
    row("Charged Attack Damage", &S::chargedattackdmgpercent, spaced, ORR_STEM(chargedatk), physical),
    plunges(plungeStems, physical),
};

// Tiles K1 to K3, "ganyu": each its Cryo heading and the heading's Melt.
constexpr CardEntry tileK1[] = {
    row("Frostflake Arrow", &S::frostflakedmgpercent, once, ORR_STEM(frostflake), cryo),
    reactions(ReactionsOf::cryo),
};
constexpr CardEntry tileK2[] = {
    row("Frostflake Bloom", &S::frostflakebloomdmgpercent, once, ORR_STEM(frostflakebloom), cryo),
    reactions(ReactionsOf::cryo),
};
constexpr CardEntry tileK3[] = {
    spelt(keyAloneLabel, "Frostflake Arrow All", nullptr, ORR_STEM(frostflakeall), cryo),
    reactions(ReactionsOf::cryo),
};

// Tile L, "yae": all Electro.
constexpr CardEntry tileL[] = {
    row("Charged Attack Damage", &S::chargedattackdmgpercent, spaced, ORR_STEM(yaechargedatk), electro),
    hits(3, yaeHitStems, {twice, once, once}, electro),
    plunges(yaePlungeStems, electro),
};

// Table M, the weapons' extra hits: bare Physical rows, each shown by the state, whatever the
// character; the percent is the engine's multiplier of the hit at the refinement.
constexpr CardEntry tableM[] = {
    weaponRow("Echoing Ballad Physical AoE", {}, wp::echoingBalladHit, ORR_STEM(echoingballad), {.switchOn = &S::skywardharpOn}),
    weaponRow("Sky-Piercing Fang additional ATK", {}, wp::skyPiercingFangHit, ORR_STEM(skypiercingfang), {.switchOn = &S::skywardbladefangOn}),
    weaponRow("Black Wing Vacuum Blade AoE", {}, wp::blackWingHit, ORR_STEM(blackwing), {.switchOn = &S::skywardspinebladeOn}),
    weaponRow("Vacuum Blade", {}, wp::vacuumBladeHit, ORR_STEM(vacuumblade), {.weapon = "skywardpride"}),
    weaponRow("Skyward Atlas", "Physical DMG", wp::skywardAtlasHit, ORR_STEM(atlas), {.weapon = "skywardatlas"}),
    weaponRow("Everfrost Icicle", {}, wp::everfrostHit, ORR_STEM(everfrost), {.weapon = "snowtomb"}),
    gap(5, {.weapon = "snowtomb"}),
    weaponRow("Everfrost Icicle(Affected by Cryo)", {}, wp::everfrostIceHit, ORR_STEM(everfrostice), {.weapon = "snowtomb"}),
    weaponRow("a huge onrush of tuna", {}, wp::tunaHit, ORR_STEM(tuna), {.weapon = "sealord"}),
    weaponRow("Dragon Spine", {}, wp::dragonspineHit, ORR_STEM_NO_DMG(dragonspine), {.weapon = "dragonspine"}),
    gap(10, {.weapon = "dragonspine"}),
    weaponRow("Dragon Spine", "Cryo", wp::dragonspineIceHit, ORR_STEM_NO_DMG(dragonspineice), {.weapon = "dragonspine"}),
    weaponRow("Crescent Pike", {}, wp::crescentPikeHit, ORR_STEM_NO_DMG(crescentpike), {.weapon = "crescentpike"}),
};

constexpr CardEntry gap10[] = {gap(10)};

// The normal attack card's blocks, in order.
constexpr CardPiece normalAttackCard[] = {
    tile("ganyu", "A", tileA),       // block 1
    tile("yoimiya", "B", tileB),     // block 2
    tile("ayaka", "C", tileC),       // block 3
    tile("raiden", "D", tileD),      // block 4
    bare("yoimiya", "", gap10),      // block 5: a gap, then the bare row of table N
    bare("yoimiya", "N", tableN),
    bare("", "", gap10),             // block 6
    tile("ayaka", "E", tileE),       // block 7
    tile("hutao", "F", tileF),       // block 8
    tile("itto", "G", tileG, 3),     // block 9
    tile("eula", "H", tileH),        // block 10
    tile("xiao", "I", tileI),        // block 11
    tile("zhongli", "J", tileJ),     // block 12
    tile("ganyu", "K1", tileK1),     // block 13
    tile("ganyu", "K2", tileK2),
    tile("ganyu", "K3", tileK3),
    tile("yae", "L", tileL),         // block 14
    bare("", "M", tableM),           // block 15
};

// The keys and percent fields of hits 1 to 6 and of the plunge rows.
constexpr KeyedPercent hitKeys[] = {
    {"1-Hit Damage", &S::hit1dmgpercent},
    {"2-Hit Damage", &S::hit2dmgpercent},
    {"3-Hit Damage", &S::hit3dmgpercent},
    {"4-Hit Damage", &S::hit4dmgpercent},
    {"5-Hit Damage", &S::hit5dmgpercent},
    {"6-Hit Damage", &S::hit6dmgpercent},
};
constexpr KeyedPercent plungeKeys[] = {
    {"Plunge Damage", &S::plungedmgpercent},
    {"Low Plunge Damage", &S::lplungedmgpercent},
    {"High Plunge Damage", &S::hplungedmgpercent},
};

// The reaction rows of a Cryo and of a Pyro attack, in their order.
constexpr ReactionRule cryoReactions[] = {
    {"Melt", "melt", 1.5, &S::meltDMGpercent},
};
constexpr ReactionRule pyroReactions[] = {
    {"Vaporize", "vaporize", 1.5, &S::vaporizeDMGpercent},
    {"Melt", "melt", 2, &S::meltDMGpercent},
};
// clang-format on

} // namespace

std::span<const CardPiece> normalAttackCardPieces() {
    return normalAttackCard;
}

std::span<const KeyedPercent, 6> hitRowKeys() {
    return hitKeys;
}

std::span<const KeyedPercent, 3> plungeRowKeys() {
    return plungeKeys;
}

std::span<const ReactionRule> reactionRules(ReactionsOf of) {
    if (of == ReactionsOf::pyro) {
        return pyroReactions;
    }
    return cryoReactions;
}

} // namespace orr
