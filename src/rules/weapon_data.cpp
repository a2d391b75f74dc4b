/*
 * Holds the weapon stat data as constant tables. There are base ATK curves and secondary-stat
 * curves, each sampled at 19 weapon levels, and a catalogue whose rows each point at one curve of
 * each kind and name the stat table that the secondary curve feeds. Rows share curves by address
 * rather than copying them, so one edit to a curve reaches every weapon that points to it.
 * weaponCatalogue hands the rows out as a read-only span, and nothing here searches or changes
 * them.
 */
#include "rules/weapon_catalogue.h"

namespace orr {

namespace {

// clang-format off
// Base ATK curves by weapon level 1, 5, 10, ..., 90, named by their values at 1 and 90.
// "prototypecrescent" has its own copy of 42-510 that differs at level 55 only.
constexpr BaseAtkCurve atk38_354{38, 48, 61, 73, 86, 105, 129, 140, 151, 182, 193, 223, 234, 264, 274, 304, 314, 344, 354};
// Entry 0 is level 1 and entry k is level 5k for k = 1 to 18, so atk39_401[11] = 249 is the
// level-55 value and atk39_401[18] = 401 the level-90 one; only whitetassel points here.
constexpr BaseAtkCurve atk39_401{39, 50, 65, 79, 94, 127, 141, 155, 169, 202, 216, 249, 263, 296, 309, 342, 355, 388, 401};
constexpr BaseAtkCurve atk41_454{41, 54, 69, 84, 99, 140, 155, 169, 184, 224, 238, 278, 293, 333, 347, 387, 401, 440, 454};
// Shared by rust, catch, theblacksword, serpent and widsith; its level-55 entry (index 11) is 309.
constexpr BaseAtkCurve atk42_510{42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 309, 327, 370, 388, 431, 449, 492, 510};
// Equal to atk42_510 except at index 11, the level-55 entry, which holds 306 instead of 309;
// prototypecrescent alone points here, so folding it into atk42_510 would change that weapon's
// level-55 ATK.
constexpr BaseAtkCurve atk42_510_306at55{42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 306, 327, 370, 388, 431, 449, 492, 510};
// Starts at 44 like atk44_565 but rises more slowly (58 against 59 at level 5), so both ends are
// needed in the names to keep the two apart; used by jadecutter and redhorn.
constexpr BaseAtkCurve atk44_542{44, 58, 76, 93, 110, 158, 176, 193, 210, 258, 275, 324, 341, 390, 408, 457, 475, 524, 542};
// Used by blackclifflongsword, favoniuslance, crescentpike and snowtomb.
constexpr BaseAtkCurve atk44_565{44, 59, 79, 99, 119, 165, 185, 205, 226, 273, 293, 340, 361, 408, 429, 476, 497, 544, 565};
// Pointed to by twelve rows, more than any other ATK curve, so a change here moves every one of
// those weapons at once.
constexpr BaseAtkCurve atk46_608{46, 62, 82, 102, 122, 173, 194, 214, 235, 287, 308, 361, 382, 435, 457, 510, 532, 586, 608};
constexpr BaseAtkCurve atk48_674{48, 65, 87, 110, 133, 188, 212, 236, 261, 316, 341, 398, 423, 480, 506, 563, 590, 648, 674};
// Only brokenpines uses this curve, whose level-90 value of 741 is the highest of all the ATK
// curves.
constexpr BaseAtkCurve atk49_741{49, 68, 93, 119, 145, 203, 230, 258, 286, 346, 374, 435, 464, 525, 555, 617, 648, 709, 741};

// Secondary curves by weapon level, named the same way; one curve serves several stats.
// "deathmatch" and "prototypecrescent" carry their own copies that differ in one value.
// 48-221 is Elemental Mastery in whole numbers, the others are percent.
constexpr SecondaryCurve sec4p5_20p7{4.5, 5.2, 6.1, 7.0, 8.0, 8.9, 9.8, 10.7, 11.6, 12.5, 13.4, 14.3, 15.2, 16.1, 17.0, 17.9, 18.9, 19.8, 20.7};
// Serves skywardharp and primordialjadewingedspear, both through weaponCRmap.
constexpr SecondaryCurve sec4p8_22p1{4.8, 5.6, 6.5, 7.5, 8.5, 9.5, 10.4, 11.4, 12.4, 13.3, 14.3, 15.3, 16.2, 17.2, 18.2, 19.1, 20.1, 21.1, 22.1};
constexpr SecondaryCurve sec5p1_23p4{5.1, 5.9, 7.0, 8.0, 9.0, 10.0, 11.1, 12.1, 13.1, 14.2, 15.2, 16.2, 17.3, 18.3, 19.3, 20.3, 21.4, 22.4, 23.4};
constexpr SecondaryCurve sec6p0_27p6{6.0, 7.0, 8.2, 9.4, 10.6, 11.8, 13.0, 14.2, 15.5, 16.7, 17.9, 19.1, 20.3, 21.5, 22.7, 23.9, 25.1, 26.4, 27.6};
constexpr SecondaryCurve sec6p7_30p6{6.7, 7.7, 9.1, 10.4, 11.8, 13.1, 14.5, 15.8, 17.2, 18.5, 19.9, 21.2, 22.6, 23.9, 25.2, 26.6, 27.9, 29.3, 30.6};
constexpr SecondaryCurve sec7p2_33p1{7.2, 8.4, 9.8, 11.3, 12.7, 14.2, 15.6, 17.1, 18.5, 20.0, 21.4, 22.9, 24.4, 25.8, 27.3, 28.7, 30.2, 31.6, 33.1};
constexpr SecondaryCurve sec7p5_34p5{7.5, 8.7, 10.2, 11.7, 13.3, 14.8, 16.3, 17.8, 19.3, 20.8, 22.4, 23.9, 25.4, 26.9, 28.4, 29.9, 31.5, 33.0, 34.5};
// Feeds two different tables: weaponCDmap for blackclifflongsword and weaponERpercentmap for
// skywardspine and skywardpride. The curve holds only numbers; the row's table decides which stat
// they become.
constexpr SecondaryCurve sec8p0_36p8{8.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8};
// Identical to sec8p0_36p8 except at entry 0, the level-1 value, which is 9.0 rather than 8.0;
// deathmatch alone uses it.
constexpr SecondaryCurve sec8p0_36p8_9p0at1{9.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8};
constexpr SecondaryCurve sec9p0_41p3{9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.9, 37.7, 39.5, 41.3};
// Identical to sec9p0_41p3 except at entry 15, the level-75 value, which is 35.7 rather than 35.9;
// only prototypecrescent uses it, while rust keeps the plain curve.
constexpr SecondaryCurve sec9p0_41p3_35p7at75{9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.7, 37.7, 39.5, 41.3};
constexpr SecondaryCurve sec9p6_44p1{9.6, 11.2, 13.1, 15.0, 17.0, 18.9, 20.8, 22.8, 24.7, 26.7, 28.6, 30.5, 32.5, 34.4, 36.3, 38.3, 40.2, 42.2, 44.1};
constexpr SecondaryCurve sec10p0_45p9{10.0, 11.6, 13.6, 15.7, 17.7, 19.7, 21.7, 23.7, 25.8, 27.8, 29.8, 31.8, 33.8, 35.9, 37.9, 39.9, 41.9, 43.9, 45.9};
constexpr SecondaryCurve sec10p2_46p9{10.2, 11.9, 13.9, 16.0, 18.0, 20.1, 22.2, 24.2, 26.3, 28.4, 30.4, 32.5, 34.6, 36.6, 38.7, 40.7, 42.8, 44.9, 46.9};
constexpr SecondaryCurve sec10p8_49p6{10.8, 12.5, 14.7, 16.9, 19.1, 21.3, 23.4, 25.6, 27.8, 30.0, 32.2, 34.4, 36.5, 38.7, 40.9, 43.1, 45.3, 47.4, 49.6};
// The most shared secondary curve, with six rows: ER for skywardblade and engulfinglightning, ATK%
// for amenomakageuchi, sealord and hamayumi, and CD for widsith.
constexpr SecondaryCurve sec12p0_55p1{12.0, 13.9, 16.4, 18.8, 21.2, 23.6, 26.1, 28.5, 30.9, 33.3, 35.7, 38.2, 40.6, 43.0, 45.4, 47.9, 50.3, 52.7, 55.1};
constexpr SecondaryCurve sec14p4_66p2{14.4, 16.7, 19.6, 22.5, 25.4, 28.4, 31.3, 34.2, 37.1, 40.0, 42.9, 45.8, 48.7, 51.6, 54.5, 57.4, 60.3, 63.2, 66.2};
constexpr SecondaryCurve sec15p0_69p0{15.0, 17.4, 20.5, 23.5, 26.5, 29.6, 32.6, 35.6, 38.7, 41.7, 44.7, 47.8, 50.8, 53.8, 56.8, 59.9, 62.9, 65.9, 69.0};
constexpr SecondaryCurve sec19p2_88p2{19.2, 22.3, 26.2, 30.0, 33.9, 37.8, 41.7, 45.6, 49.4, 53.3, 57.2, 61.1, 65.0, 68.8, 72.7, 76.6, 80.4, 84.3, 88.2};
// Only dragonsbane points here, through weaponEMmap; the values are whole points of mastery, so
// level 90 gives 221 rather than a percentage.
constexpr SecondaryCurve sec48_221{48, 56, 65, 75, 85, 95, 104, 114, 124, 133, 143, 153, 162, 172, 182, 191, 201, 211, 221};

using enum WeaponStatTable;

// The weapon catalogue: key, type, base ATK curve, secondary table, secondary curve.
constexpr WeaponEntry catalogue[] = {
    {"amos", "bow", &atk46_608, weaponatkpercentmap, &sec10p8_49p6},
    {"skywardharp", "bow", &atk48_674, weaponCRmap, &sec4p8_22p1},
    {"prototypecrescent", "bow", &atk42_510_306at55, weaponatkpercentmap, &sec9p0_41p3_35p7at75},
    {"thunderingpulse", "bow", &atk46_608, weaponCDmap, &sec14p4_66p2},
    {"kagura", "catalyst", &atk46_608, weaponCDmap, &sec14p4_66p2},
    {"rust", "bow", &atk42_510, weaponatkpercentmap, &sec9p0_41p3},
    {"mistsplitterreforged", "sword", &atk48_674, weaponCDmap, &sec9p6_44p1},
    {"jadecutter", "sword", &atk44_542, weaponCRmap, &sec9p6_44p1},
    {"skywardblade", "sword", &atk46_608, weaponERpercentmap, &sec12p0_55p1},
    {"amenomakageuchi", "sword", &atk41_454, weaponatkpercentmap, &sec12p0_55p1},
    {"blackclifflongsword", "sword", &atk44_565, weaponCDmap, &sec8p0_36p8},
    {"theblacksword", "sword", &atk42_510, weaponCRmap, &sec6p0_27p6},
    {"engulfinglightning", "polearm", &atk46_608, weaponERpercentmap, &sec12p0_55p1},
    {"catch", "polearm", &atk42_510, weaponERpercentmap, &sec10p0_45p9},
    {"skywardspine", "polearm", &atk48_674, weaponERpercentmap, &sec8p0_36p8},
    {"favoniuslance", "polearm", &atk44_565, weaponERpercentmap, &sec6p7_30p6},
    {"homa", "polearm", &atk46_608, weaponCDmap, &sec14p4_66p2},
    {"primordialjadewingedspear", "polearm", &atk48_674, weaponCRmap, &sec4p8_22p1},
    {"deathmatch", "polearm", &atk41_454, weaponCRmap, &sec8p0_36p8_9p0at1},
    {"dragonsbane", "polearm", &atk41_454, weaponEMmap, &sec48_221},
    {"dragonspine", "polearm", &atk41_454, weaponPhysicalDMGpercentmap, &sec15p0_69p0},
    {"crescentpike", "polearm", &atk44_565, weaponPhysicalDMGpercentmap, &sec7p5_34p5},
    {"brokenpines", "claymore", &atk49_741, weaponPhysicalDMGpercentmap, &sec4p5_20p7},
    {"redhorn", "claymore", &atk44_542, weaponCDmap, &sec19p2_88p2},
    {"wolf", "claymore", &atk46_608, weaponatkpercentmap, &sec10p8_49p6},
    {"sealord", "claymore", &atk41_454, weaponatkpercentmap, &sec12p0_55p1},
    {"hamayumi", "bow", &atk41_454, weaponatkpercentmap, &sec12p0_55p1},
    {"serpent", "claymore", &atk42_510, weaponCRmap, &sec6p0_27p6},
    {"widsith", "catalyst", &atk42_510, weaponCDmap, &sec12p0_55p1},
    {"polarstar", "bow", &atk46_608, weaponCRmap, &sec7p2_33p1},
    {"lostprayer", "catalyst", &atk46_608, weaponCRmap, &sec7p2_33p1},
    {"blacktassel", "polearm", &atk38_354, weaponHPpercentmap, &sec10p2_46p9},
    {"whitetassel", "polearm", &atk39_401, weaponCRmap, &sec5p1_23p4},
    {"snowtomb", "claymore", &atk44_565, weaponPhysicalDMGpercentmap, &sec7p5_34p5},
    {"vortex", "polearm", &atk46_608, weaponatkpercentmap, &sec10p8_49p6},
    {"unforged", "claymore", &atk46_608, weaponatkpercentmap, &sec10p8_49p6},
    {"memoryofdust", "catalyst", &atk46_608, weaponatkpercentmap, &sec10p8_49p6},
    {"skywardpride", "claymore", &atk48_674, weaponERpercentmap, &sec8p0_36p8},
    {"skywardatlas", "catalyst", &atk48_674, weaponatkpercentmap, &sec7p2_33p1},
};
// clang-format on

} // namespace

// The span's length comes from the initializer list, so adding a row needs no count kept
// elsewhere. The rows and the curves they point to are namespace-scope constants, so the span and
// its pointers stay valid for the whole run. Nothing here looks up a key; a lookup has to scan the
// span.
std::span<const WeaponEntry> weaponCatalogue() {
    return catalogue;
}

} // namespace orr
