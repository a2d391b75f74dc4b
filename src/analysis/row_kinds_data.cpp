#include "analysis/panel_analysis.h"

#include <array>
#include <cstddef>

namespace orr {

namespace {

using K = GainRowKind;

// The gain row kinds: label key, main step (text, size), roll step. Sizes are what each rule
// adds: a share of base ATK, HP or DEF, points of CRIT Rate, CRIT DMG, Energy Recharge or
// Elemental Mastery, 0.1 on the bonus factor, 10 off the enemy RES.
// clang-format off
constexpr auto kRowKinds = std::to_array<GainRowKindInfo>({
    {K::atk,            "ATK",             {"+10%", 0.1}, GainStep{"+5.8%", 0.058}},
    {K::critRate,       "Crit Rate",       {"+10%", 10},  GainStep{"+3.9%", 3.9}},
    {K::critDamage,     "Crit Damage",     {"+10%", 10},  GainStep{"+7.8%", 7.8}},
    {K::damageBonus,    "Damage Bonus",    {"+10%", 0.1}, std::nullopt},
    {K::resDebuff,      "RES debuff",      {"+10%", 10},  std::nullopt},
    {K::em,             "EM",              {"+100", 100}, GainStep{"+23", 23}},
    {K::energyRecharge, "Energy Recharge", {"+10%", 10},  GainStep{"+6.5%", 6.5}},
    {K::hp,             "HP",              {"+10%", 0.1}, GainStep{"+5.8%", 0.058}},
    {K::def,            "DEF",             {"+10%", 0.1}, GainStep{"+7.3%", 0.073}},
});
// gainRowKind() indexes the table by kind: one row for each.
static_assert(kRowKinds.size() == static_cast<std::size_t>(K::def) + 1);
// clang-format on

} // namespace

std::span<const GainRowKindInfo> gainRowKinds() {
    return kRowKinds;
}

const GainRowKindInfo& gainRowKind(GainRowKind kind) {
    return kRowKinds[static_cast<std::size_t>(kind)];
}

} // namespace orr
