// End of step 15: the Physical extra hits of the weapon passives, for whichever character
// is current.

#include <array>
#include <cstdint>
#include <string_view>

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
    // The atlas hit leaves the atlas's own all-damage bonus out of its bonus sum.
    bool withoutOwnAllDamage;
};

// clang-format off

// The extra hits in the order they are computed. The two ice hits are the same passives'
// damage on an enemy affected by Cryo.
const std::array<WeaponHit, 11> weaponHits{{
    {ORR_TRIPLE(echoingballad), "", 0, 125, false},
    {ORR_TRIPLE(vacuumblade), "skywardpride", 20, 60, false},
    {ORR_TRIPLE(atlas), "skywardatlas", 40, 120, true},
    {ORR_TRIPLE(tuna), "sealord", 25, 75, false},
    {ORR_TRIPLE_NO_DMG(crescentpike), "crescentpike", 5, 15, false},
    {ORR_TRIPLE_NO_DMG(dragonspine), "dragonspine", 15, 65, false},
    {ORR_TRIPLE_NO_DMG(dragonspineice), "dragonspine", 40, 160, false},
    {ORR_TRIPLE(everfrost), "snowtomb", 15, 65, false},
    {ORR_TRIPLE(everfrostice), "snowtomb", 40, 160, false},
    {ORR_TRIPLE(skypiercingfang), "", 5, 15, false},
    {ORR_TRIPLE(blackwing), "", 15, 25, false},
}};

// clang-format on

DamageTriple weaponHit(const S& s, const WeaponHit& hit) {
    const auto r = s.weaponref;
    const double multiplier = static_cast<double>(hit.perRefinement * r + hit.fixed);
    const ElementPair physical = physicalElement(s);
    const BonusTerms bonus = hit.withoutOwnAllDamage
                                 ? BonusTerms{physical.bonus, s.bonusDMGpercent,
                                              -static_cast<double>(atlasAllDamageShare(r))}
                                 : BonusTerms{physical.bonus, s.bonusDMGpercent};
    return damageTriple(s, {.base = scaled(s.allatk, multiplier),
                            .bonus = bonus,
                            .resistance = physical.resistance,
                            .critRate = s.allCR,
                            .critDamage = s.allCD});
}

} // namespace

// A gated hit keeps its last values while another weapon is held.
void weaponExtraHits(MyHomePageState& s) {
    for (const auto& hit : weaponHits) {
        if (hit.weapon.empty() || s.weapon == hit.weapon) {
            store(s, hit.triple, weaponHit(s, hit));
        }
    }
}

} // namespace orr
