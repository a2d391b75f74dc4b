/*
 * Describes the skill card and the burst card as constant tables. Each card is an ordered array of
 * pieces, and each piece pairs a character key and a tag such as "S1" or "B6" with an array of
 * entries. Entries are built with helpers (row, spelt, valueLine, hpBar, shieldRow, reactions,
 * gap) from a caption, an optional percent field of the state, a stem or value, and a shade rule.
 * Adjacent pieces with the same character key form one block, so a block can mix a tile piece with
 * bare pieces. The two accessors return spans over these static arrays, so the spans stay valid
 * for the program's whole run.
 */
#include "views/cards/damage_labels.h"
#include "views/cards/damage_tables.h"

namespace orr {

namespace {

using S = MyHomePageState;
using enum Suffix;

// One shade rule per shade set, shared by every entry drawn in that element's colours. pyroDance
// is a set of its own, used only by the S3 dance entries; physical serves only Roiling Rime and
// Lightfall Sword.
constexpr ShadeRule physical{ShadeSet::physical};
constexpr ShadeRule cryo{ShadeSet::cryo};
constexpr ShadeRule pyro{ShadeSet::pyro};
constexpr ShadeRule pyroDance{ShadeSet::pyroDance};
constexpr ShadeRule electro{ShadeSet::electro};
constexpr ShadeRule geo{ShadeSet::geo};
constexpr ShadeRule anemo{ShadeSet::anemo};

// clang-format off
// Skill card, block 1, "ganyu": the HP of Trail of the Qilin as a line and a bar.
constexpr CardEntry qilinHP[] = {
    valueLine("Trail of the Qilin HP", ORR_VALUE(trailoftheqilinhp)),
    hpBar(ORR_VALUE(trailoftheqilinhp)),
};

// S1, S2 and the burst tiles B1 to B3 share one pattern: a single Cryo row with `once`, then the
// Cryo reactions entry. The Pyro tiles B4, B5 and B7 end with the Pyro reactions entry instead.
constexpr CardEntry tileS1[] = {
    row("Trail of the Qilin DMG", &S::trailoftheqilindmgpercent, once, ORR_STEM(trailoftheqilin), cryo),
    reactions(ReactionsOf::cryo),
};

// Same layout as S1, for the "ayaka" block; the two tiles share the Cryo rule.
constexpr CardEntry tileS2[] = {
    row("Hyouka", &S::hyoukadmgpercent, once, ORR_STEM(hyouka), cryo),
    reactions(ReactionsOf::cryo),
};

// S3, the dance tile of "yoimiya": hits 1 and 4 close with "% × 2)", hits 2, 3 and 5 put the
// parenthesis before the "×".
constexpr CardEntry tileS3[] = {
    spelt(danceHeadingLabel, {}, nullptr, ORR_STEM(teikafiredanceallhit), pyroDance),
    spelt(danceTwiceLabel, "1-Hit Damage", &S::hit1dmgpercent, ORR_STEM(teikafiredancehit1), pyroDance),
    spelt(danceTimesLabel, "2-Hit Damage", &S::hit2dmgpercent, ORR_STEM(teikafiredancehit2), pyroDance),
    spelt(danceTimesLabel, "3-Hit Damage", &S::hit3dmgpercent, ORR_STEM(teikafiredancehit3), pyroDance),
    spelt(danceTwiceLabel, "4-Hit Damage", &S::hit4dmgpercent, ORR_STEM(teikafiredancehit4), pyroDance),
    spelt(danceTimesLabel, "5-Hit Damage", &S::hit5dmgpercent, ORR_STEM(teikafiredancehit5), pyroDance),
};

// S4 is spelt through transcendenceLabel rather than a plain row. S4 and S5 are separate bare
// pieces of the "raiden" block, with gap10 placed between them in skillCard.
constexpr CardEntry rowS4[] = {
    spelt(transcendenceLabel, "Transcendence: Baleful Omen", &S::transcendencedmgpercent, ORR_STEM(transcendence), electro),
};

// S5 keeps the plain row form with `once`, unlike S4 above it.
constexpr CardEntry rowS5[] = {
    row("Transcendence: Baleful Omen Coordinated Atk", &S::transcendencecodmgpercent, once, ORR_STEM(transcendenceco), electro),
};

// S6, the lone row of the "hutao" block, uses the plain Pyro rule, not pyroDance.
constexpr CardEntry rowS6[] = {
    row("Blood Blossom DMG", &S::bloodblossomdmgpercent, once, ORR_STEM(bloodblossom), pyro),
};

// S7, group of "eula": a Cryo tile, then Roiling Rime and a gap.
constexpr CardEntry tileS7[] = {
    row("IceTide Vortex(press)", &S::icetidevortexpressdmgpercent, once, ORR_STEM(icetidevortexpress), cryo),
    row("IceTide Vortex(hold)", &S::icetidevortexholddmgpercent, once, ORR_STEM(icetidevortexhold), cryo),
    row("Icewhirl Brand", &S::icewhirlbranddmgpercent, once, ORR_STEM(icewhirlbrand), cryo),
};
// Roiling Rime passes no percent field, and its text is spelt by roilingRimeLabel. It is drawn
// with the physical rule while the tile before it is Cryo. Its trailing gap(10) belongs to this
// bare piece, outside the tile.
constexpr CardEntry restS7[] = {
    spelt(roilingRimeLabel, "Roiling Rime", nullptr, ORR_STEM(roilingrime), physical),
    gap(10),
};

// S8, group of "itto".
constexpr CardEntry groupS8[] = {
    row("Masatsu Zetsugi: Akaushi Burst DMG", &S::masatsuzetsugiakaushiburstdmgpercent, once, ORR_STEM(masatsuzetsugiakaushiburst), geo),
    gap(10),
    valueLine("Masatsu Zetsugi: Akaushi Burst HP", ORR_VALUE(allHP)),
    hpBar(ORR_VALUE(allHP)),
};

// S9 is a single row; the anemo rule is used by no other entry in these tables.
constexpr CardEntry rowS9[] = {
    row("Lemniscatic Wind Cycling DMG", &S::lemniscaticwindcyclingdmgpercent, once, ORR_STEM(lemniscaticwindcycling), anemo),
};

// S10, group of "zhongli": three Geo rows and the Jade Shield.
constexpr CardEntry groupS10[] = {
    row("Stone Stele Press DMG", &S::stonestelepressdmgpercent, once, ORR_STEM(stonestelepress), geo),
    gap(10),
    row("Stone Stele Hold DMG", &S::stonesteleholddmgpercent, once, ORR_STEM(stonestelehold), geo),
    gap(10),
    row("Resonance DMG", &S::resonancedmgpercent, once, ORR_STEM(resonance), geo),
    gap(10),
    shieldRow("Jade Shield Absorption", ORR_VALUE(jadeshieldabsorption)),
};

// S11, the last skill block, is a single Electro row for "yae".
constexpr CardEntry rowS11[] = {
    row("Yakan Evocation: Sesshou Sakura DMG", &S::sesshousakuradmgpercent, once, ORR_STEM(sesshousakura), electro),
};

// A one-entry array holding gap(10). It is shared by block 2 and by the piece between S4 and S5,
// so each use draws the same gap.
constexpr CardEntry gap10[] = {gap(10)};

// The skill card's blocks, in order.
constexpr CardPiece skillCard[] = {
    bare("ganyu", "", qilinHP),      // block 1
    bare("", "", gap10),             // block 2
    tile("ganyu", "S1", tileS1),     // block 3
    tile("ayaka", "S2", tileS2),     // block 4
    tile("yoimiya", "S3", tileS3),   // block 5
    bare("raiden", "S4", rowS4),     // block 6: S4, a gap, S5
    bare("raiden", "", gap10),
    bare("raiden", "S5", rowS5),
    bare("hutao", "S6", rowS6),      // block 7
    tile("eula", "S7", tileS7),      // block 8: group S7
    bare("eula", "S7", restS7),
    bare("itto", "S8", groupS8),     // block 9
    bare("xiao", "S9", rowS9),       // block 10
    bare("zhongli", "S10", groupS10), // block 11
    bare("yae", "S11", rowS11),      // block 12
};

// B1 to B5 are single-row tiles, each followed by its element's reactions entry. B2 and B3 both
// belong to "ayaka" and B4 and B5 both belong to "yoimiya", so each pair makes one two-tile block
// in burstCard.
constexpr CardEntry tileB1[] = {
    row("Celestial Shower/per Ice Shard", &S::celestialshowerdmgpercent, once, ORR_STEM(celestialshower), cryo),
    reactions(ReactionsOf::cryo),
};
constexpr CardEntry tileB2[] = {
    row("Soumetsu(Cutting)", &S::soumetsucuttingdmgpercent, once, ORR_STEM(soumetsucutting), cryo),
    reactions(ReactionsOf::cryo),
};
constexpr CardEntry tileB3[] = {
    row("Soumetsu(Bloom)", &S::soumetsubloomdmgpercent, once, ORR_STEM(soumetsubloom), cryo),
    reactions(ReactionsOf::cryo),
};
// The first Pyro tile, so its reactions entry switches to ReactionsOf::pyro.
constexpr CardEntry tileB4[] = {
    row("Ryukin Saxifrage", &S::ryukinsaxifragedmgpercent, once, ORR_STEM(ryukinsaxifrage), pyro),
    reactions(ReactionsOf::pyro),
};
constexpr CardEntry tileB5[] = {
    row("Aurous Blaze", &S::aurousblazedmgpercent, once, ORR_STEM(aurousblaze), pyro),
    reactions(ReactionsOf::pyro),
};

// B6, the tile of "raiden": every label adds the Resolve bonus of the stacks.
constexpr CardEntry tileB6[] = {
    spelt(resolveHeadingLabel, "Musounohitotachi", &S::musounohitotachidmgpercent, ORR_STEM(musounohitotachi), electro),
    spelt(resolveLabel, "1-Hit Damage", &S::musoushinsetsuhit1dmgpercent, ORR_STEM(musoushinsetsuhit1), electro),
    spelt(resolveLabel, "2-Hit Damage", &S::musoushinsetsuhit2dmgpercent, ORR_STEM(musoushinsetsuhit2), electro),
    spelt(resolveLabel, "3-Hit Damage", &S::musoushinsetsuhit3dmgpercent, ORR_STEM(musoushinsetsuhit3), electro),
    spelt(resolveLabel, "4-Hit Damage", &S::musoushinsetsuhit4dmgpercent, ORR_STEM(musoushinsetsuhit4), electro),
    spelt(resolveLabel, "5-Hit Damage", &S::musoushinsetsuhit5dmgpercent, ORR_STEM(musoushinsetsuhit5), electro),
    spelt(resolveLabel, "Charged Attack Damage", &S::musoushinsetsuchargedatkdmgpercent, ORR_STEM(musoushinsetsuchargedatk), electro),
    spelt(resolveLabel, "Plunge Damage", &S::musoushinsetsuplungedmgpercent, ORR_STEM(musoushinsetsuplunge), electro),
    spelt(resolveLabel, "Low Plunge Damage", &S::musoushinsetsulplungedmgpercent, ORR_STEM(musoushinsetsulplunge), electro),
    spelt(resolveLabel, "High Plunge Damage", &S::musoushinsetsuhplungedmgpercent, ORR_STEM(musoushinsetsuhplunge), electro),
};

// B7: the percent of the label follows `lowhpOn`.
constexpr CardEntry tileB7[] = {
    spelt(spiritSootherLabel, "Spirit Soother DMG", nullptr, ORR_STEM(spiritsoother), pyro),
    reactions(ReactionsOf::pyro),
};

// B8, group of "eula".
constexpr CardEntry groupB8[] = {
    row("Glacial Illumination", &S::glacialilluminationdmgpercent, once, ORR_STEM(glacialillumination), cryo),
    gap(10),
    spelt(lightfallSwordLabel, "Lightfall Sword", nullptr, ORR_STEM(lightfallsword), physical),
    gap(10),
};

// The Geo and Electro burst groups end with their own trailing gap(10), so the space after these
// blocks comes from the entry arrays themselves.
constexpr CardEntry groupB9[] = {
    row("Planet Befall DMG", &S::planetbefalldmgpercent, once, ORR_STEM(planetbefall), geo),
    gap(10),
};

// Two Electro rows for "yae", each followed by gap(10).
constexpr CardEntry groupB10[] = {
    row("Great Secret Art:Tenko Kenshin DMG", &S::tenkokenshindmgpercent, once, ORR_STEM(tenkokenshin), electro),
    gap(10),
    row("Tenko Thunderbolt DMG", &S::tenkothunderboltdmgpercent, once, ORR_STEM(tenkothunderbolt), electro),
    gap(10),
};

// The burst card's blocks, in order.
constexpr CardPiece burstCard[] = {
    tile("ganyu", "B1", tileB1),     // block 1
    tile("ayaka", "B2", tileB2),     // block 2
    tile("ayaka", "B3", tileB3),
    tile("yoimiya", "B4", tileB4),   // block 3
    tile("yoimiya", "B5", tileB5),
    tile("raiden", "B6", tileB6),    // block 4
    tile("hutao", "B7", tileB7),     // block 5
    bare("eula", "B8", groupB8),     // block 6
    bare("zhongli", "B9", groupB9),  // block 7
    bare("yae", "B10", groupB10),    // block 8
};
// clang-format on

} // namespace

// Returns a span over the static constexpr skillCard array; no copy is made, and callers may keep
// the span.
std::span<const CardPiece> skillCardPieces() {
    return skillCard;
}

// Same for burstCard, in its block order.
std::span<const CardPiece> burstCardPieces() {
    return burstCard;
}

} // namespace orr
