// End of step 15: the Physical extra hits of the weapon passives, for whichever character
// is current.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/attack_rows.h"
#include "engine/damage.h"
#include "engine/steps.h"
#include "engine/weapon_passives.h"
#include "rules/weapon_keys.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

namespace wp = weapon_passive;

// The atlas hit leaves the atlas's own all-damage bonus (step 5) out of its bonus sum.
double withoutAtlasShare(const S& s) {
    return -static_cast<double>(wp::skywardAtlasDamage.at(s.weaponref));
}

struct WeaponHit {
    AttackRow attack;
    // The weapon whose passive deals the hit; empty for the hits computed on every rebuild.
    std::string_view weapon;
    // m, in percent of ATK.
    Refined multiplier;
};

// Every extra hit is an attack row with no flat addition, Physical and with no attack-kind
// group, so P = Physical + all (+ the hit's own term).
constexpr WeaponHit extraHit(TripleFields triple, std::string_view weapon, Refined multiplier,
                             OwnRules own = {}) {
    return {.attack = {.triple = triple,
                       .multiplier = nullptr,
                       .additions = NoAdditions,
                       .element = physicalElement,
                       .bonusGroup = nullptr,
                       .own = own},
            .weapon = weapon,
            .multiplier = multiplier};
}

// The extra hits in the order they are computed. The two ice hits are the same passives'
// damage on an enemy affected by Cryo.
// clang-format off
const auto weaponHits = std::to_array<WeaponHit>({
    extraHit(ORR_TRIPLE(echoingballad), "", wp::echoingBalladHit),
    extraHit(ORR_TRIPLE(vacuumblade), weapon_key::skywardpride, wp::vacuumBladeHit),
    extraHit(ORR_TRIPLE(atlas), weapon_key::skywardatlas, wp::skywardAtlasHit, {.extraBonus = withoutAtlasShare}),
    extraHit(ORR_TRIPLE(tuna), weapon_key::sealord, wp::tunaHit),
    extraHit(ORR_TRIPLE_NO_DMG(crescentpike), weapon_key::crescentpike, wp::crescentPikeHit),
    extraHit(ORR_TRIPLE_NO_DMG(dragonspine), weapon_key::dragonspine, wp::dragonspineHit),
    extraHit(ORR_TRIPLE_NO_DMG(dragonspineice), weapon_key::dragonspine, wp::dragonspineIceHit),
    extraHit(ORR_TRIPLE(everfrost), weapon_key::snowtomb, wp::everfrostHit),
    extraHit(ORR_TRIPLE(everfrostice), weapon_key::snowtomb, wp::everfrostIceHit),
    extraHit(ORR_TRIPLE(skypiercingfang), "", wp::skyPiercingFangHit),
    extraHit(ORR_TRIPLE(blackwing), "", wp::blackWingHit),
});
// clang-format on

double multiplier(const S& s, const WeaponHit& hit) {
    return static_cast<double>(hit.multiplier.at(s.weaponref));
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
