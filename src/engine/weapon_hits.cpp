// End of step 15: the Physical extra hits of the weapon passives, for whichever character
// is current.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/attack_rows.h"
#include "engine/damage.h"
#include "engine/steps.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The atlas hit leaves the atlas's own all-damage bonus out of its bonus sum.
double withoutAtlasShare(const S& s) {
    return -static_cast<double>(atlasAllDamageShare(s.weaponref));
}

struct WeaponHit {
    AttackRow attack;
    // The weapon whose passive deals the hit; empty for the hits computed on every rebuild.
    std::string_view weapon;
    // m = perRefinement × r + fixed, in percent of ATK.
    int64_t perRefinement;
    int64_t fixed;
};

// Every extra hit is an attack row with no flat addition, Physical and with no attack-kind
// group, so P = Physical + all (+ the hit's own term).
constexpr WeaponHit extraHit(TripleFields triple, std::string_view weapon, int64_t perRefinement,
                             int64_t fixed, OwnRules own = {}) {
    return {.attack = {.triple = triple,
                       .multiplier = nullptr,
                       .additions = NoAdditions,
                       .element = physicalElement,
                       .bonusGroup = nullptr,
                       .own = own},
            .weapon = weapon,
            .perRefinement = perRefinement,
            .fixed = fixed};
}

// The extra hits in the order they are computed. The two ice hits are the same passives'
// damage on an enemy affected by Cryo.
// clang-format off
const std::array<WeaponHit, 11> weaponHits{{
    extraHit(ORR_TRIPLE(echoingballad), "", 0, 125),
    extraHit(ORR_TRIPLE(vacuumblade), weapon_key::skywardpride, 20, 60),
    extraHit(ORR_TRIPLE(atlas), weapon_key::skywardatlas, 40, 120, {.extraBonus = withoutAtlasShare}),
    extraHit(ORR_TRIPLE(tuna), weapon_key::sealord, 25, 75),
    extraHit(ORR_TRIPLE_NO_DMG(crescentpike), weapon_key::crescentpike, 5, 15),
    extraHit(ORR_TRIPLE_NO_DMG(dragonspine), weapon_key::dragonspine, 15, 65),
    extraHit(ORR_TRIPLE_NO_DMG(dragonspineice), weapon_key::dragonspine, 40, 160),
    extraHit(ORR_TRIPLE(everfrost), weapon_key::snowtomb, 15, 65),
    extraHit(ORR_TRIPLE(everfrostice), weapon_key::snowtomb, 40, 160),
    extraHit(ORR_TRIPLE(skypiercingfang), "", 5, 15),
    extraHit(ORR_TRIPLE(blackwing), "", 15, 25),
}};
// clang-format on

double multiplier(const S& s, const WeaponHit& hit) {
    return static_cast<double>(hit.perRefinement * s.weaponref + hit.fixed);
}

} // namespace

// A gated hit keeps its last values while another weapon is held.
void weaponExtraHits(MyHomePageState& s) {
    for (const auto& hit : weaponHits) {
        if (hit.weapon.empty() || s.weapon == hit.weapon) {
            computeAttack(s, hit.attack, scaled(s.allatk, multiplier(s, hit)));
        }
    }
}

} // namespace orr
