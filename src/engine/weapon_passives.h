#pragma once

#include <cstdint>

namespace orr {

// The numbers of the weapons' passives at refinement r (`weaponref`), each named once. The
// engine's stat terms (stat_terms.cpp), its extra hits (weapon_hits.cpp) and the redhorn
// addition read them; so do the weapon chips' labels, the damage card's weapon rows and the
// panel analysis, which show or use the same numbers.

// A whole number at refinement r: perRefinement × r + base.
struct Refined {
    int64_t perRefinement;
    int64_t base;

    constexpr int64_t at(int64_t r) const { return perRefinement * r + base; }
};

// A real number at refinement r: base + perRefinement × r.
struct RefinedReal {
    double base;
    double perRefinement;

    constexpr double at(int64_t r) const { return base + perRefinement * static_cast<double>(r); }
};

namespace weapon_passive {

// clang-format off
// Percents of a stat, of a damage bonus or of ATK (the extra hits), unless said otherwise.
inline constexpr Refined amosDamage{3, 9};                    // normal and charged attacks
inline constexpr Refined amosStackDamage{2, 6};               // per 0.1 s of flight
inline constexpr Refined echoingBalladCritDamage{5, 15};      // skywardharp
inline constexpr Refined echoingBalladHit{0, 125};            // skywardharp's AoE hit
inline constexpr Refined prototypeCrescentAtk{9, 27};         // of base ATK
inline constexpr Refined jadeCutterHp{5, 15};                 // of base HP
inline constexpr RefinedReal jadeCutterAtk{0.9, 0.3};         // of Max HP
inline constexpr Refined rustNormal{10, 30};                  // normal attacks
inline constexpr Refined thunderingPulseAtk{5, 15};           // of base ATK
inline constexpr Refined thunderSealOne{3, 9};                // normal attacks, one stack
inline constexpr Refined thunderSealTwo{6, 18};               // two stacks
inline constexpr Refined thunderSealThree{10, 30};            // three stacks
inline constexpr Refined mistsplitterElement{3, 9};           // every element
inline constexpr Refined mistsplitterEmblemOne{2, 6};         // own element, one stack
inline constexpr Refined mistsplitterEmblemTwo{4, 12};        // two stacks
inline constexpr Refined mistsplitterEmblemThree{7, 21};      // three stacks
inline constexpr Refined skywardBladeCritRate{1, 3};          // CRIT Rate points
inline constexpr Refined skyPiercingFangHit{5, 15};           // skywardblade's extra hit
inline constexpr Refined hamayumiNormal{4, 12};               // normal attacks
inline constexpr Refined hamayumiFullNormal{8, 24};           // at full energy
inline constexpr Refined hamayumiCharged{3, 9};               // charged attacks
inline constexpr Refined hamayumiFullCharged{6, 18};          // at full energy
inline constexpr Refined homaHp{5, 15};                       // of base HP
inline constexpr RefinedReal homaAtk{0.6, 0.2};               // of Max HP
inline constexpr RefinedReal homaLowHpAtk{0.8, 0.2};          // of Max HP, below half HP
inline constexpr Refined blackSwordDamage{5, 15};             // normal and charged attacks
inline constexpr Refined whiteTasselNormal{6, 18};            // normal attacks
inline constexpr Refined blackcliffAtk{3, 9};                 // of base ATK, per stack
inline constexpr Refined widsithAtk{15, 45};                  // of base ATK, song 1
inline constexpr Refined widsithDamage{12, 36};               // all damage, song 2
inline constexpr Refined widsithEm{60, 180};                  // Elemental Mastery, song 3
inline constexpr Refined kaguraSkill{3, 9};                   // skill, per stack
inline constexpr Refined kaguraDamage{3, 9};                  // all damage, at three stacks
inline constexpr Refined timelessDreamShare{7, 21};           // of Energy Recharge above 100
inline constexpr Refined timelessDreamMaximum{10, 70};        // the share's cap
inline constexpr Refined timelessDreamEnergyRecharge{5, 25};  // engulfinglightning
inline constexpr Refined blackWingCritRate{2, 6};             // skywardspine, CRIT Rate points
inline constexpr Refined blackWingHit{15, 25};                // skywardspine's AoE hit
inline constexpr Refined catchBurst{4, 12};                   // bursts
inline constexpr RefinedReal catchBurstCritRate{4.5, 1.5};    // bursts' CRIT Rate points
inline constexpr Refined deathmatchMulti{4, 12};              // of base ATK and DEF
inline constexpr Refined deathmatchSingle{6, 18};             // of base ATK
inline constexpr Refined dragonsBaneDamage{4, 16};            // all damage
inline constexpr RefinedReal eagleSpearAtk{2.5, 0.7};         // pjws, of base ATK per stack
inline constexpr Refined eagleSpearDamage{3, 9};              // pjws, all damage at full stacks
inline constexpr Refined rebelsBannerAtk{4, 12};              // brokenpines, of base ATK
inline constexpr Refined rebelsBannerSecondAtk{5, 15};        // brokenpines, of base ATK
inline constexpr Refined redhornDef{7, 21};                   // of base DEF
inline constexpr Refined redhornAddition{10, 30};             // of DEF, added to attacks
inline constexpr Refined wolfAtk{5, 15};                      // of base ATK
inline constexpr Refined wolfSecondAtk{10, 30};               // of base ATK
inline constexpr Refined skywardPrideDamage{2, 6};            // all damage
inline constexpr Refined vacuumBladeHit{20, 60};              // skywardpride's extra hit
inline constexpr Refined skywardAtlasDamage{3, 9};            // all damage
inline constexpr Refined skywardAtlasHit{40, 120};            // skywardatlas's extra hit
inline constexpr Refined goldenMajestyAtk{1, 3};              // unforged, vortex: per stack
inline constexpr Refined vortexShield{5, 15};                 // shield strength
inline constexpr Refined polarStarDamage{3, 9};               // skills and bursts
inline constexpr Refined polarStarFullAtk{12, 36};            // of base ATK, at four stacks
inline constexpr RefinedReal polarStarStackAtk{7.5, 2.5};     // per stack below four
inline constexpr Refined lostPrayerDamage{2, 6};              // all damage, per stack
inline constexpr Refined wavesplitterDamage{1, 5};            // serpent, all damage per stack
inline constexpr Refined sealordBurst{3, 9};                  // bursts
inline constexpr Refined tunaHit{25, 75};                     // sealord's extra hit
inline constexpr Refined crescentPikeHit{5, 15};              // extra hit
inline constexpr Refined dragonspineHit{15, 65};              // extra hit
inline constexpr Refined dragonspineIceHit{40, 160};          // on an enemy affected by Cryo
inline constexpr Refined everfrostHit{15, 65};                // snowtomb's extra hit
inline constexpr Refined everfrostIceHit{40, 160};            // on an enemy affected by Cryo
// clang-format on

} // namespace weapon_passive

// Thundering Pulse's normal-attack bonus at its Thunder Seal stack level: one stack, two, or
// any other count as three.
constexpr int64_t thunderSealBonus(int64_t r, int64_t stacks) {
    if (stacks == 1) {
        return weapon_passive::thunderSealOne.at(r);
    }
    if (stacks == 2) {
        return weapon_passive::thunderSealTwo.at(r);
    }
    return weapon_passive::thunderSealThree.at(r);
}

// Mistsplitter's Emblem at its stack level: one stack, two, or any other count as three.
constexpr int64_t mistsplitterEmblemBonus(int64_t r, int64_t stacks) {
    if (stacks == 1) {
        return weapon_passive::mistsplitterEmblemOne.at(r);
    }
    if (stacks == 2) {
        return weapon_passive::mistsplitterEmblemTwo.at(r);
    }
    return weapon_passive::mistsplitterEmblemThree.at(r);
}

// Hamayumi's normal- and charged-attack bonuses, the full-energy ones while `full`.
constexpr int64_t hamayumiNormalBonus(int64_t r, bool full) {
    return full ? weapon_passive::hamayumiFullNormal.at(r) : weapon_passive::hamayumiNormal.at(r);
}
constexpr int64_t hamayumiChargedBonus(int64_t r, bool full) {
    return full ? weapon_passive::hamayumiFullCharged.at(r) : weapon_passive::hamayumiCharged.at(r);
}

// Timeless Dream's ATK percent: min((allER − 100) × (7r + 21) / 100, 10r + 70); the cap also
// stands when the share is not a number.
double timelessDreamAtkPercent(double allER, int64_t r);

} // namespace orr
