/*
 * Holds the rows of the "Artifact" options tile as one static table and hands them out through
 * artifactOptionRows. Each row gives a set name, a piece count, the weapon reach it applies to and
 * one item. The item is a chip, a gap or a row of stack chips bound to a stack count. switchChip
 * rows bind a bool member of the state by pointer. shownChip rows read the state only through a
 * predicate. Chip texts are lambdas over a LabelInput: l.t translates a key and l.state supplies
 * the numbers. This is why the tsuba, witch, pale and husk texts change with the state.
 */
#include "views/cards/options_tables.h"

#include "engine/stat_terms.h"
#include "state/number_text.h"

namespace orr {

namespace {

using L = LabelInput;
using S = MyHomePageState;
using enum Swatch;
using enum Shade;
using enum SetPieces;
using enum WeaponReach;

// The kind of the first seven shownChip rows, blood 2-piece through bolide 4-piece.
constexpr ChipKind display = ChipKind::displayOnly;
// The kind of every other shownChip row, from the ranged gladiator rows through husk.
constexpr ChipKind none = ChipKind::empty;

// The burst bonus of the tsuba 4-piece (the engine's term): a quarter of Energy Recharge
// without decimals, its maximum 75 as a whole number; 0 while the bonus is off.
std::string tsubaBurstBonus(const S& s) {
    // While the 4-piece is off the text is "0", whatever the engine's term would give.
    if (!s.tsuba4On) {
        return plainText(int64_t{0});
    }
    const double bonus = tsubaBurst.amount(s);
    // At 75 or above the text is the whole number 75, so both 75.0 and 120 read "75". Below 75 the
    // amount is printed with no decimals by fixedText.
    return bonus >= 75 ? plainText(int64_t{75}) : fixedText(bonus, 0);
}

// The witch 2-piece Pyro bonus (the engine's term): the whole number 15, or while the 4-piece
// counts the double that grows by half its starting value per stack.
std::string witchPyroBonus(const S& s) {
    const double bonus = witchPyro.amount(s);
    // Without the 4-piece the cast truncates toward zero: 15.0 gives "15", and a fractional amount
    // loses its fraction. With the 4-piece the double is printed as it stands.
    return s.witch4On ? plainText(bonus) : plainText(static_cast<int64_t>(bonus));
}

// Tile "Artifact": one wrapping row ("bonus"); items 30, 32 and 34 are blocks in it, each a
// wrapping row of chips, a gap and a wrapping row of stack chips.
constexpr OptionGroup bonus = "bonus";
// Each block is nested in the "bonus" row, and its id starts with the parent's id. The table lists
// each block's chips, then its gap, then its stack row.
constexpr OptionGroup block30 = blockIn(bonus, "bonus/30");
constexpr OptionGroup block32 = blockIn(bonus, "bonus/32");
constexpr OptionGroup block34 = blockIn(bonus, "bonus/34");
// The chip rows of the blocks. The witch block holds the three chips 30a to 30c, the pale block
// 32a and the husk block 34a.
constexpr OptionGroup chips30 = rowIn(block30, "bonus/30/chips");
constexpr OptionGroup chips32 = rowIn(block32, "bonus/32/chips");
constexpr OptionGroup chips34 = rowIn(block34, "bonus/34/chips");
// Each stacks row holds one stackRow, bound to witchstacks, palestacks and huskstacks in turn.
constexpr OptionGroup stacks30 = rowIn(block30, "bonus/30/stacks");
constexpr OptionGroup stacks32 = rowIn(block32, "bonus/32/stacks");
constexpr OptionGroup stacks34 = rowIn(block34, "bonus/34/stacks");

// clang-format off
// Tile "Artifact": set, pieces, weapon reach, item.
constexpr ArtifactOptionRow rows[] = {
    {"blood", two, any, shownChip(display, "1", [](const L& l) { return l.t("2 set") + ": " + l.t("Physical DMG") + " +25%"; }, [](const S& s) { return s.blood2On; }, sw(grey, s300), sw(grey, s200), "bonus")},
    {"viridescent", two, any, shownChip(display, "2", [](const L& l) { return l.t("2 set") + ": " + l.t("Anemo DMG") + " +15%"; }, [](const S& s) { return s.viridescent2On; }, sw(green, s300), sw(green, s200), "bonus")},
    {"archaic", two, any, shownChip(display, "3", [](const L& l) { return l.t("2 set") + ": " + l.t("Geo DMG") + " +15%"; }, [](const S& s) { return s.archaic2On; }, sw(brown, s300), sw(brown, s200), "bonus")},
    {"tenacity", two, any, shownChip(display, "4", [](const L& l) { return l.t("2 set") + ": " + l.t("HP") + " +20%"; }, [](const S& s) { return s.tenacity2On; }, sw(yellow, s300), sw(yellow, s200), "bonus")},
    {"tenacity", four, any, shownChip(display, "5", [](const L& l) { return l.t("4 set") + ": " + l.t("ATK") + " +20% " + l.t("Shield Strength") + " +30%"; }, [](const S& s) { return s.tenacity4On; }, sw(yellow, s300), sw(yellow, s200), "bonus")},
    {"bolide", two, any, shownChip(display, "6", [](const L& l) { return l.t("2 set") + ": " + l.t("Shield Strength") + " +35%"; }, [](const S& s) { return s.bolide2On; }, sw(orange, s300), sw(orange, s200), "bonus")},
    {"bolide", four, any, shownChip(display, "7", [](const L& l) { return l.t("4 set") + ": " + l.t("Normal and Charged Attack DMG") + " +40% "; }, [](const S& s) { return s.bolide4On; }, sw(orange, s300), sw(orange, s200), "bonus")},
    {"blizzard", two, any, switchChip(&S::blizzard2On, [](const L& l) { return l.t("2 set") + ": " + l.t("Cryo DMG") + " +15%"; }, sw(blue, s300), sw(blue, s200), "bonus", "8")},
    {"blizzard", four, any, switchChip(&S::blizzard4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Crit Rate") + " +20%(cryo)"; }, sw(blue, s300), sw(blue, s200), "bonus", "9")},
    {"blizzard", four, any, switchChip(&S::blizzard4frozenOn, [](const L& l) { return l.t("4 set") + ": " + l.t("Crit Rate") + " +20%(" + l.t("frozen") + ")"; }, sw(blue, s400), sw(blue, s300), "bonus", "10")},
    {"troupe", two, any, switchChip(&S::troupe2On, [](const L& l) { return l.t("2 set") + ": " + l.t("EM") + " +80 "; }, sw(green, s400), sw(green, s300), "bonus", "11")},
    {"troupe", four, any, switchChip(&S::troupe4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Charged ATK") + " +35% "; }, sw(green, s400), sw(green, s300), "bonus", "12")},
    {"royal", two, any, switchChip(&S::royal2On, [](const L& l) { return l.t("2 set") + ": " + l.t("Elemental Burst DMG") + " +20% "; }, sw(blue), sw(blue, s200), "bonus", "13")},
    {"royal", four, any, switchChip(&S::royal4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Using an Elemental Burst increases all party members' ATK by 20% for 12s"); }, sw(blue), sw(blue, s200), "bonus", "14")},
    {"gladiator", two, melee, switchChip(&S::gladiator2On, [](const L& l) { return l.t("2 set") + ": " + l.t("ATK") + " +18% "; }, sw(red, s400), sw(red, s300), "bonus", "15")},
    {"gladiator", four, melee, switchChip(&S::gladiator4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"); }, sw(red, s400), sw(red, s300), "bonus", "16")},
    {"gladiator", two, ranged, shownChip(none, "17", [](const L& l) { return l.t("2 set") + ": " + l.t("ATK") + " +18% "; }, [](const S& s) { return s.gladiator2On; }, sw(red, s400), sw(red, s300), "bonus")},
    {"gladiator", four, ranged, shownChip(none, "18", [](const L& l) { return l.t("4 set") + ": " + l.t("Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"); }, [](const S& s) { return s.gladiator4On; }, sw(red, s400), sw(red, s300), "bonus")},
    {"maiden", two, any, shownChip(none, "19", [](const L& l) { return l.t("2 set") + ": " + l.t("Character Healing Effectiveness +15%"); }, never, sw(grey), sw(grey), "bonus")},
    {"maiden", four, any, shownChip(none, "20", [](const L& l) { return l.t("4 set") + ": " + l.t("Healing Received +20%"); }, never, sw(grey), sw(grey), "bonus")},
    {"thunderbird", two, any, switchChip(&S::thunderbird2On, [](const L& l) { return l.t("2 set") + ": " + l.t("Electro DMG Bonus +15%"); }, sw(purple, s400), sw(purple, s300), "bonus", "21")},
    {"thunderbird", four, any, switchChip(&S::thunderbird4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Superconduct DMG") + " + 40% "; }, sw(purple, s400), sw(purple, s300), "bonus", "22")},
    {"thundersoother", two, any, shownChip(none, "23", [](const L& l) { return l.t("2 set") + ": " + l.t("Electro RES") + " +40% "; }, never, sw(grey), sw(grey), "bonus")},
    {"thundersoother", four, any, switchChip(&S::thundersoother4On, [](const L& l) { return l.t("4 set") + ": " + l.t("DMG Against Opponents Affected By Electro +35%"); }, opaque(100, 70, 230), opaque(100, 128, 255), "bonus", "24")},
    {"reminiscenceofshime", two, any, shownChip(none, "25", [](const L& l) { return l.t("2 set") + ": " + l.t("ATK") + " +18% "; }, [](const S& s) { return s.reminiscenceofshime2On; }, sw(red, s400), sw(red, s300), "bonus")},
    {"reminiscenceofshime", four, any, switchChip(&S::reminiscenceofshime4On, [](const L& l) { return l.t("4 set") + ": " + l.t("Normal/Charged/ Plunging Attack DMG +50%"); }, sw(red, s400), sw(red, s300), "bonus", "26")},
    {"tsuba", two, any, shownChip(none, "27", [](const L& l) { return l.t("2 set") + ": " + l.t("Energy Recharge") + " +20% "; }, [](const S& s) { return s.tsuba2On; }, sw(deepPurple, s300), sw(deepPurple, s200), "bonus")},
    {"tsuba", four, any, shownChip(none, "28", [](const L& l) { return l.t("4 set") + ": " + l.t("Elemental Burst Damage") + " + " + tsubaBurstBonus(l.state) + "% "; }, [](const S& s) { return s.tsuba4On; }, sw(deepPurple, s300), sw(deepPurple, s200), "bonus")},
    {"witch", two, any, shownChip(none, "29", [](const L& l) { return l.t("2 set") + ": " + l.t("Pyro Damage") + " +" + witchPyroBonus(l.state) + "% "; }, [](const S& s) { return s.witch2On; }, sw(red, s600), sw(red, s300), "bonus")},
    {"witch", four, any, shownChip(none, "30a", [](const L& l) { return l.t("4 set") + ": " + l.t("Overloaded and Burning Damage") + " + " + "40% "; }, [](const S& s) { return s.witch4On; }, sw(red, s600), sw(red, s300), chips30)},
    {"witch", four, any, shownChip(none, "30b", [](const L& l) { return l.t("4 set") + ": " + l.t("Vaporize and Melt Damage") + " + " + "15% "; }, [](const S& s) { return s.witch4On; }, sw(red, s600), sw(red, s300), chips30)},
    {"witch", four, any, shownChip(none, "30c", "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)", [](const S& s) { return s.witch4On; }, sw(red, s600), sw(red, s300), chips30)},
    {"witch", four, any, gap(block30)},
    {"witch", four, any, stackRow(&S::witchstacks, themeChip, themeChip, stacks30)},
    {"pale", two, any, shownChip(none, "31", [](const L& l) { return l.t("2 set") + ": " + l.t("Physical Damage") + " +" + plainText(palePhysical.amount(l.state)) + "% "; }, [](const S& s) { return s.pale2On; }, sw(blueGrey, s300), sw(blueGrey, s200), "bonus")},
    {"pale", four, any, shownChip(none, "32a", [](const L& l) { return l.t("4 set") + ": " + l.t("ATK") + " + " + plainText(paleAtkBonus(l.state)) + "% "; }, [](const S& s) { return s.pale4On; }, sw(blueGrey, s300), sw(blueGrey, s200), chips32)},
    {"pale", four, any, gap(block32)},
    {"pale", four, any, stackRow(&S::palestacks, themeChip, themeChip, stacks32)},
    {"husk", two, any, shownChip(none, "33", [](const L& l) { return l.t("2 set") + ": " + l.t("DEF") + " +30% "; }, [](const S& s) { return s.husk2On; }, sw(yellow, s800), sw(yellow, s600), "bonus")},
    {"husk", four, any, shownChip(none, "34a", [](const L& l) { return l.t("4 set") + ": " + l.t("DEF") + " + " + plainText(huskStacksBonus(l.state)) + "% & " + l.t("Geo Damage") + " +" + plainText(huskStacksBonus(l.state)) + "%"; }, [](const S& s) { return s.husk4On; }, sw(yellow, s900), sw(yellow, s700), chips34)},
    {"husk", four, any, gap(block34)},
    {"husk", four, any, stackRow(&S::huskstacks, themeChip, themeChip, stacks34)},
};
// clang-format on

} // namespace

// Returns the whole table. The array has static storage, so the span stays valid for the program's
// life. A set and piece count is not unique across rows. Blizzard 4-piece has two rows with
// separate flags, and witch, pale and husk 4-piece span their chips, gap and stack row. Gladiator
// appears for melee as switchChip rows 15 and 16. For ranged it appears as shownChip rows 17 and
// 18 of kind none, which read the same two flags.
std::span<const ArtifactOptionRow> artifactOptionRows() {
    return rows;
}

} // namespace orr
