/*
 * Builds the two fixed lists of talent-table bindings that step 8 walks: each entry gives the
 * characters it applies to as space-separated keys, the state field to write, the exact row text
 * in that character's talent table, and the talent-level field that picks the column. The shared
 * list reads every row at `normalatklv`, for each character whose key is in the entry's list; the
 * own list names one character per entry and reads rows at the normal-attack, skill or burst
 * level. `talentMultipliers` reads the shared list before the own list, so if an own row ever
 * wrote a field that a shared row also writes, the own value would win. A row text the table
 * lacks, or a level outside the row, leaves the field at its previous value without any error, so
 * each row string must match the table's key character for character.
 */
#include "engine/talent_bindings.h"

#include <array>

#include "state/my_home_page_state.h"

namespace orr {

namespace {
using S = MyHomePageState;
// Every key of the character table, each followed by a space.
constexpr std::string_view allTen =
#define ORR_CHARACTER(key, ...) key " "
#include "state/characters.def"
#undef ORR_CHARACTER
    ;

// Talent rows shared by several characters: field, row, characters that have the row.
// clang-format off
constexpr auto sharedRows = std::to_array<TalentBinding>({
    {allTen, &S::hit1dmgpercent, "1hitDMG", &S::normalatklv},
    {allTen, &S::hit2dmgpercent, "2hitDMG", &S::normalatklv},
    {allTen, &S::hit3dmgpercent, "3hitDMG", &S::normalatklv},
    {"ganyu yoimiya ayaka raiden hutao eula itto xiao zhongli", &S::hit4dmgpercent, "4hitDMG", &S::normalatklv},
    {"ganyu yoimiya ayaka raiden hutao eula xiao zhongli", &S::hit5dmgpercent, "5hitDMG", &S::normalatklv},
    {"ganyu hutao xiao zhongli", &S::hit6dmgpercent, "6hitDMG", &S::normalatklv},
    {"ayaka raiden hutao xiao zhongli yae", &S::chargedattackdmgpercent, "ChargedAttackDMG", &S::normalatklv},
    {"eula", &S::chargedattackspinningdmgpercent, "ChargedAttackSpinningDMG", &S::normalatklv},
    {"eula", &S::chargedattackfinaldmgpercent, "ChargedAttackFinalDMG", &S::normalatklv},
    {"yoimiya ganyu", &S::aimdmgpercent, "AimShootDMG", &S::normalatklv},
    {allTen, &S::plungedmgpercent, "PlungeDMG", &S::normalatklv},
    {allTen, &S::lplungedmgpercent, "LPlungeDMG", &S::normalatklv},
    {allTen, &S::hplungedmgpercent, "HPlungeDMG", &S::normalatklv},
});
// clang-format on

// Talent rows of one character: character, field, row, talent level. Yae's Sesshou Sakura
// row is named by `yaesakuralv` and read on its own.
// clang-format off
constexpr auto ownRows = std::to_array<TalentBinding>({
    {"yoimiya", &S::yoimiyacaimdmgpercent, "ChargedAimShootDMG", &S::normalatklv},
    {"yoimiya", &S::kindlingdmgpercent, "KindlingArrowDMG", &S::normalatklv},
    {"yoimiya", &S::teikafiredancebonuspercent, "Teika Fire Dance Bonus", &S::eskilllv},
    {"yoimiya", &S::ryukinsaxifragedmgpercent, "Ryukin Saxifrage DMG", &S::eburstlv},
    {"yoimiya", &S::aurousblazedmgpercent, "Aurous Blaze DMG", &S::eburstlv},
    {"ganyu", &S::ganyucaimdmgpercent, "ChargedAimShootDMG", &S::normalatklv},
    {"ganyu", &S::frostflakedmgpercent, "Frostflake Arrow DMG", &S::normalatklv},
    {"ganyu", &S::frostflakebloomdmgpercent, "Frostflake Arrow Bloom DMG", &S::normalatklv},
    {"ganyu", &S::trailoftheqilindmgpercent, "Trail of the Qilin DMG", &S::eskilllv},
    {"ganyu", &S::trailoftheqilinhppercent, "Trail of the Qilin HP", &S::eskilllv},
    {"ganyu", &S::celestialshowerdmgpercent, "Celestial Shower DMG", &S::eburstlv},
    {"ayaka", &S::hyoukadmgpercent, "Kamisato Art: Hyouka DMG", &S::eskilllv},
    {"ayaka", &S::soumetsucuttingdmgpercent, "Kamisato Art: Soumetsu(Cutting) DMG", &S::eburstlv},
    {"ayaka", &S::soumetsubloomdmgpercent, "Kamisato Art: Soumetsu(Bloom) DMG", &S::eburstlv},
    {"raiden", &S::transcendencedmgpercent, "transcendence", &S::eskilllv},
    {"raiden", &S::transcendencecodmgpercent, "transcendenceco", &S::eskilllv},
    {"raiden", &S::musounohitotachidmgpercent, "Secret Art: Musoushinsetsu Musounohitotachi DMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhit1dmgpercent, "Secret Art: Musoushinsetsu 1hitDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhit2dmgpercent, "Secret Art: Musoushinsetsu 2hitDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhit3dmgpercent, "Secret Art: Musoushinsetsu 3hitDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhit4dmgpercent, "Secret Art: Musoushinsetsu 4hitDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhit5dmgpercent, "Secret Art: Musoushinsetsu 5hitDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuchargedatkdmgpercent, "Secret Art: Musoushinsetsu ChargedAttackDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuplungedmgpercent, "Secret Art: Musoushinsetsu PlungeDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsulplungedmgpercent, "Secret Art: Musoushinsetsu LPlungeDMG", &S::eburstlv},
    {"raiden", &S::musoushinsetsuhplungedmgpercent, "Secret Art: Musoushinsetsu HPlungeDMG", &S::eburstlv},
    {"raiden", &S::resolveinitpercent, "Resolve Bonus Init", &S::eburstlv},
    {"raiden", &S::resolvepercent, "Resolve Bonus", &S::eburstlv},
    {"raiden", &S::musouisshinenergyrestoration, "Musou Isshin Energy Restoration", &S::eburstlv},
    {"hutao", &S::bloodblossomdmgpercent, "Blood Blossom DMG", &S::eskilllv},
    {"hutao", &S::spiritsootherdmgpercent, "Spirit Soother DMG", &S::eburstlv},
    {"hutao", &S::spiritsootherlowhpdmgpercent, "Spirit Soother Low HP DMG", &S::eburstlv},
    {"eula", &S::icetidevortexpressdmgpercent, "Icetide Vortex Press DMG", &S::eskilllv},
    {"eula", &S::icetidevortexholddmgpercent, "Icetide Vortex Hold DMG", &S::eskilllv},
    {"eula", &S::icewhirlbranddmgpercent, "Icewhirl Brand DMG", &S::eskilllv},
    {"eula", &S::glacialilluminationdmgpercent, "Glacial Illumination DMG", &S::eburstlv},
    {"eula", &S::lightfallswordbasedmgpercent, "Lightfall Sword Base DMG", &S::eburstlv},
    {"eula", &S::lighyfallswordperstackdmgpercent, "Lightfall Sword Per Stack DMG", &S::eburstlv},
    {"itto", &S::aratakikesagiricomboslashdmgpercent, "Arataki Kesagiri Combo Slash DMG", &S::normalatklv},
    {"itto", &S::aratakikesagirifinalslashdmgpercent, "Arataki Kesagiri Final Slash DMG", &S::normalatklv},
    {"itto", &S::saichimonjislashdmgpercent, "Saichimonji Slash DMG", &S::normalatklv},
    {"itto", &S::masatsuzetsugiakaushiburstdmgpercent, "Masatsu Zetsugi:Akaushi Burst DMG", &S::eskilllv},
    {"xiao", &S::lemniscaticwindcyclingdmgpercent, "Lemniscatic Wind Cycling DMG", &S::eskilllv},
    {"zhongli", &S::stonestelepressdmgpercent, "Stone Stele Press DMG", &S::eskilllv},
    {"zhongli", &S::stonesteleholddmgpercent, "Stone Stele Hold DMG", &S::eskilllv},
    {"zhongli", &S::resonancedmgpercent, "Resonance DMG", &S::eskilllv},
    {"zhongli", &S::zhonglishieldbaseabsorption, "Shield Base Absorption", &S::eskilllv},
    {"zhongli", &S::zhongliadditionalshieldabsorptionpercent, "Additional Shield Absorption", &S::eskilllv},
    {"zhongli", &S::planetbefalldmgpercent, "Planet Befall DMG", &S::eburstlv},
    {"yae", &S::tenkokenshindmgpercent, "Tenko Kenshin DMG", &S::eburstlv},
    {"yae", &S::tenkothunderboltdmgpercent, "Tenko Thunderbolt DMG", &S::eburstlv},
});
// clang-format on

} // namespace

// Views `sharedRows` without copying; the array has static storage and is constexpr, so the span
// refers to it for the whole run. `allTen` is generated from characters.def, so a key added there
// gets the first three hits and the three plunge rows at once. The 4hit, 5hit, 6hit, charged,
// spinning, final and aim entries list their keys by hand, and a new key must be added to them
// before those rows are read for it.
const std::span<const TalentBinding> sharedTalentBindings{sharedRows};
// Views `ownRows`; each entry's list holds a single key, so `listed` matches it only while that
// character is current. Yoimiya and ganyu both bind the row text `ChargedAimShootDMG`, each to a
// different field; this works because each read goes through the current character's own table.
// `readRows` writes through the entry's member pointer, so adding an entry here is enough for that
// row to be read on every rebuild for that character.
const std::span<const TalentBinding> ownTalentBindings{ownRows};

} // namespace orr
