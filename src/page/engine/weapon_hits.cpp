// End of step 15: the Physical extra hits of the weapon passives, for whichever character
// is current.

#include <array>
#include <cstdint>
#include <string_view>

#include "page/engine/attack_rows.h"
#include "page/engine/damage.h"
#include "page/engine/steps.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

struct WeaponHit {
    TripleFields triple;
    // The weapon whose passive deals the hit; empty for the hits computed on every rebuild.
    std::string_view weapon;
    // m = perRefinement × r + fixed, in percent of ATK.
    int64_t perRefinement;
    int64_t fixed;
    OwnRules own = {};
};

// The atlas hit leaves the atlas's own all-damage bonus out of its bonus sum.
double withoutAtlasShare(const S& s) {
    return -static_cast<double>(atlasAllDamageShare(s.weaponref));
}

// The extra hits in the order they are computed. The two ice hits are the same passives'
// damage on an enemy affected by Cryo.
// clang-format off
const std::array<WeaponHit, 11> weaponHits{{
    {ORR_TRIPLE(echoingballad), "", 0, 125},
    {ORR_TRIPLE(vacuumblade), "skywardpride", 20, 60},
    {ORR_TRIPLE(atlas), "skywardatlas", 40, 120, {.extraBonus = withoutAtlasShare}},
    {ORR_TRIPLE(tuna), "sealord", 25, 75},
    {ORR_TRIPLE_NO_DMG(crescentpike), "crescentpike", 5, 15},
    {ORR_TRIPLE_NO_DMG(dragonspine), "dragonspine", 15, 65},
    {ORR_TRIPLE_NO_DMG(dragonspineice), "dragonspine", 40, 160},
    {ORR_TRIPLE(everfrost), "snowtomb", 15, 65},
    {ORR_TRIPLE(everfrostice), "snowtomb", 40, 160},
    {ORR_TRIPLE(skypiercingfang), "", 5, 15},
    {ORR_TRIPLE(blackwing), "", 15, 25},
}};
// clang-format on

// Every extra hit as an attack row: no flat addition, Physical, and no attack-kind group, so
// P = Physical + all (+ the hit's own term).
AttackRow attackRow(const WeaponHit& hit) {
    return {.triple = hit.triple,
            .multiplier = nullptr,
            .additions = NoAdditions,
            .element = physicalElement,
            .bonusGroup = nullptr,
            .own = hit.own};
}

double multiplier(const S& s, const WeaponHit& hit) {
    return static_cast<double>(hit.perRefinement * s.weaponref + hit.fixed);
}

} // namespace

// A gated hit keeps its last values while another weapon is held.
void weaponExtraHits(MyHomePageState& s) {
    for (const auto& hit : weaponHits) {
        if (hit.weapon.empty() || s.weapon == hit.weapon) {
            computeAttack(s, attackRow(hit), scaled(s.allatk, multiplier(s, hit)));
        }
    }
}

} // namespace orr
