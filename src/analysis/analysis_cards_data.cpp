#include "analysis/characters/characters.h"
#include "analysis/panel_analysis.h"

namespace orr {

// The analysis cards, in the order the dialog tests for them: character key, target parts,
// card width and height, gain rows top to bottom, the character's gains. Zhongli's card holds
// the notice instead of a target, a subtitle and rows.
const std::vector<AnalysisCard>& analysisCards() {
    using K = GainRowKind;
    // clang-format off
    static const std::vector<AnalysisCard> cards{
        {"ganyu",   {{"Frostflake Arrow All"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::em}, ganyuGain},
        {"yoimiya", {{"Teika Fire Dance"}, {"/", false}, {"per loop"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff}, yoimiyaGain},
        {"ayaka",   {{"Soumetsu(Cutting)"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::em}, ayakaGain},
        {"raiden",  {{"Musounohitotachi"}}, 560, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::energyRecharge}, raidenGain},
        {"hutao",   {{"Charged Attack Damage"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::em, K::hp}, hutaoGain},
        {"eula",    {{"Lightfall Sword"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff}, eulaGain},
        {"itto",    {{"Arataki Kesagiri Combo Slash"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::def}, ittoGain},
        {"xiao",    {{"High Plunge Damage"}}, 500, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff}, xiaoGain},
        {"zhongli", {}, 300, 300, {}, nullptr},
        {"yae",     {{"Yakan Evocation: Sesshou Sakura DMG"}}, 560, 500, {K::atk, K::critRate, K::critDamage, K::damageBonus, K::resDebuff, K::em}, yaeGain},
    };
    // clang-format on
    return cards;
}

} // namespace orr
