/*
 * Fills the table of member pointers that lets the stat totals walk the five pieces, flower to
 * circlet, through one ArtifactPiece shape. Through it they reach each piece's star, level,
 * main-stat code, sub-stats with their switches, percent shares and main stats. The sub-stat
 * entries come from one macro that joins the piece number and stat into statN<stat> and
 * statN<stat>On, so a state field that does not exist fails the build rather than a lookup. Each
 * main stat names its reference table, the field for the table's value, the field for its share
 * and the code that selects it. A member the piece lacks stays null, as the flower's and plume's
 * main-stat code and the plume's flat ATK do.
 */
#include "engine/artifact_pieces.h"

#include <array>

namespace orr {

namespace {

using S = MyHomePageState;
using R = ReferenceTables;

// Main-stat codes of the sands, goblet and circlet that the totals read.
constexpr int64_t kHpPercentCode = 1;
// The codes run HP 1, ATK 2, DEF 3, not in the order of the struct's fields, so each main-stat
// entry names its code rather than taking it from a position.
constexpr int64_t kAtkPercentCode = 2;
constexpr int64_t kDefPercentCode = 3;
constexpr int64_t kElementalMasteryCode = 4;
// A code is paired with one piece's main-stat code, so the sands' energy recharge and the
// circlet's crit rate both use 5 without clashing; no goblet entry uses 5.
constexpr int64_t kSandsEnergyRechargeCode = 5;
constexpr int64_t kCircletCritRateCode = 5;
// Only the circlet carries the crit main stats.
constexpr int64_t kCircletCritDamageCode = 6;

// clang-format off
// The sub-stats of piece n follow one naming pattern: statN<stat> with its switch statN<stat>On.
#define ORR_PIECE_SUB(n, name) {&S::stat##n##name, &S::stat##n##name##On}

// The five pieces' members, flower to circlet.
constexpr auto pieces = std::to_array<ArtifactPiece>({
    {.star = &S::fstar, .level = &S::flv, .mainStatCode = nullptr,
     .hpPercent = ORR_PIECE_SUB(1, hppercent), .hpPercentShare = &S::a1percenthp,
     .defPercent = ORR_PIECE_SUB(1, defpercent), .defPercentShare = &S::a1percentdef,
     .atkPercent = ORR_PIECE_SUB(1, atkpercent), .atkPercentShare = &S::a1percentatk,
     .energyRecharge = ORR_PIECE_SUB(1, ERpercent), .critRate = ORR_PIECE_SUB(1, CRpercent), .critDamage = ORR_PIECE_SUB(1, CDpercent),
     .hp = ORR_PIECE_SUB(1, hp), .def = ORR_PIECE_SUB(1, def), .atk = ORR_PIECE_SUB(1, atk), .elementalMastery = ORR_PIECE_SUB(1, EM),
     .flatHp = {&R::flowerhpmap, &S::a1hp}},
    {.star = &S::pstar, .level = &S::plv, .mainStatCode = nullptr,
     .hpPercent = ORR_PIECE_SUB(2, hppercent), .hpPercentShare = &S::a2percenthp,
     .defPercent = ORR_PIECE_SUB(2, defpercent), .defPercentShare = &S::a2percentdef,
     .atkPercent = ORR_PIECE_SUB(2, atkpercent), .atkPercentShare = &S::a2percentatk,
     .energyRecharge = ORR_PIECE_SUB(2, ERpercent), .critRate = ORR_PIECE_SUB(2, CRpercent), .critDamage = ORR_PIECE_SUB(2, CDpercent),
     .hp = ORR_PIECE_SUB(2, hp), .def = ORR_PIECE_SUB(2, def), .atk = {}, .elementalMastery = ORR_PIECE_SUB(2, EM),
     .flatAtk = {&R::plumeatkmap, &S::a2atk}},
    {.star = &S::sstar, .level = &S::slv, .mainStatCode = &S::artifact3mainstatcat,
     .hpPercent = ORR_PIECE_SUB(3, hppercent), .hpPercentShare = &S::a3percentHP,
     .defPercent = ORR_PIECE_SUB(3, defpercent), .defPercentShare = &S::a3percentdef,
     .atkPercent = ORR_PIECE_SUB(3, atkpercent), .atkPercentShare = &S::a3percentatk,
     .energyRecharge = ORR_PIECE_SUB(3, ERpercent), .critRate = ORR_PIECE_SUB(3, CRpercent), .critDamage = ORR_PIECE_SUB(3, CDpercent),
     .hp = ORR_PIECE_SUB(3, hp), .def = ORR_PIECE_SUB(3, def), .atk = ORR_PIECE_SUB(3, atk), .elementalMastery = ORR_PIECE_SUB(3, EM),
     .hpPercentMain = {&R::sandsHPpercentmap, &S::a3HPpercentMain, &S::a3percentHPMain, kHpPercentCode},
     .defPercentMain = {&R::sandsdefpercentmap, &S::a3defpercentMain, &S::a3percentdefMain, kDefPercentCode},
     .atkPercentMain = {&R::sandsatkpercentmap, &S::a3atkpercentMain, &S::a3percentatkMain, kAtkPercentCode},
     .energyRechargeMain = {&R::sandsERpercentmap, &S::a3ERpercentMain, &S::a3percentERMain, kSandsEnergyRechargeCode},
     .elementalMasteryMain = {&R::sandsEMmap, &S::a3EMmain, &S::a3EM, kElementalMasteryCode}},
    {.star = &S::gstar, .level = &S::glv, .mainStatCode = &S::artifact4mainstatcat,
     .hpPercent = ORR_PIECE_SUB(4, hppercent), .hpPercentShare = &S::a4percentHP,
     .defPercent = ORR_PIECE_SUB(4, defpercent), .defPercentShare = &S::a4percentdef,
     .atkPercent = ORR_PIECE_SUB(4, atkpercent), .atkPercentShare = &S::a4percentatk,
     .energyRecharge = ORR_PIECE_SUB(4, ERpercent), .critRate = ORR_PIECE_SUB(4, CRpercent), .critDamage = ORR_PIECE_SUB(4, CDpercent),
     .hp = ORR_PIECE_SUB(4, hp), .def = ORR_PIECE_SUB(4, def), .atk = ORR_PIECE_SUB(4, atk), .elementalMastery = ORR_PIECE_SUB(4, EM),
     .hpPercentMain = {&R::gobletHPpercentmap, &S::a4HPpercentMain, &S::a4percentHPMain, kHpPercentCode},
     .defPercentMain = {&R::gobletdefpercentmap, &S::a4defpercentMain, &S::a4percentdefMain, kDefPercentCode},
     .atkPercentMain = {&R::gobletatkpercentmap, &S::a4atkpercentMain, &S::a4percentatkMain, kAtkPercentCode},
     .elementalMasteryMain = {&R::gobletEMmap, &S::a4EMmain, &S::a4EM, kElementalMasteryCode}},
    {.star = &S::cstar, .level = &S::clv, .mainStatCode = &S::artifact5mainstatcat,
     .hpPercent = ORR_PIECE_SUB(5, hppercent), .hpPercentShare = &S::a5percentHP,
     .defPercent = ORR_PIECE_SUB(5, defpercent), .defPercentShare = &S::a5percentdef,
     .atkPercent = ORR_PIECE_SUB(5, atkpercent), .atkPercentShare = &S::a5percentatk,
     .energyRecharge = ORR_PIECE_SUB(5, ERpercent), .critRate = ORR_PIECE_SUB(5, CRpercent), .critDamage = ORR_PIECE_SUB(5, CDpercent),
     .hp = ORR_PIECE_SUB(5, hp), .def = ORR_PIECE_SUB(5, def), .atk = ORR_PIECE_SUB(5, atk), .elementalMastery = ORR_PIECE_SUB(5, EM),
     .hpPercentMain = {&R::circletHPpercentmap, &S::a5HPpercentMain, &S::a5percentHPMain, kHpPercentCode},
     .defPercentMain = {&R::circletdefpercentmap, &S::a5defpercentMain, &S::a5percentdefMain, kDefPercentCode},
     .atkPercentMain = {&R::circletatkpercentmap, &S::a5atkpercentMain, &S::a5percentatkMain, kAtkPercentCode},
     .elementalMasteryMain = {&R::circletEMmap, &S::a5EMmain, &S::a5EM, kElementalMasteryCode},
     .critRateMain = {&R::circletCRmap, &S::a5CRmain, &S::a5CR, kCircletCritRateCode},
     .critDamageMain = {&R::circletCDmap, &S::a5CDmain, &S::a5CD, kCircletCritDamageCode}},
});
// clang-format on

#undef ORR_PIECE_SUB

// An artifact has five pieces.
static_assert(pieces.size() == 5);

} // namespace

// A span over this file's static array, so it stays valid for the program's life; its order
// matches the editor's pieces, 1 flower to 5 circlet.
const std::span<const ArtifactPiece> artifactPieces{pieces};

} // namespace orr
