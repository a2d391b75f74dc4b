#include "engine/rebuild.h"

#include <string>

#include "engine/steps.h"
#include "rules/weapon_control.h"
#include "state/characters.h"
#include "state/my_home_page_state.h"

namespace orr {

void rebuild(MyHomePageState& s, int64_t themeId) {
    characterSwitch(s, themeId);
    prelude(s);

    energyRechargeTotal(s);
    hpTotal(s);
    defTotal(s);
    atkTotal(s);
    elementalMasteryTotal(s);

    critRateTotal(s);
    critDamageTotal(s);
    shieldStrength(s);

    bonusGroups(s);
    elementBonuses(s);
    enemyResistances(s);
    talentMultipliers(s);
    reactions(s);
    genericAttacks(s);

    characterAttacks(s, AttackStep::ayakaGanyuYoimiya);
    normalAttackTotals(s);
    characterAttacks(s, AttackStep::raidenHutao);
    characterAttacks(s, AttackStep::eulaIttoXiao);
    characterAttacks(s, AttackStep::zhongliYae);
    weaponExtraHits(s);
}

// Step 1. A theme id without a character keeps the current character; a key that is none
// of the ten applies no weapon.
void characterSwitch(MyHomePageState& s, int64_t themeId) {
    if (const auto* character = lookup(s.themecharacters, themeId)) {
        s.currentcharacter = *character;
    }
    if (s.currentcharacter == s.lastcharacter) {
        return;
    }
    if (const CharacterEntry* character = findCharacter(s.currentcharacter)) {
        weaponstatcontrol(s, character->defaultWeapon);
        s.lastcharacter = s.currentcharacter;
    }
}

// Step 2. Itto's and Xiao's burst values are read for every character; Raiden's burst
// bonus per energy and Eula's resistance decrease only while she is current, and keep
// their values otherwise.
void prelude(MyHomePageState& s) {
    if (const auto v =
            talentValue(s.ittotalents, "Royal Descent:Behold, Itto the Evil DEF2ATK", s.eburstlv)) {
        s.royaldescentbeholdittotheevildef2atkpercent = *v;
    }
    if (const auto v = talentValue(s.xiaotalents, "Bane of All Evil DMG Bonus", s.eburstlv)) {
        s.baneofallevilbonusdmgpercent = *v;
    }
    if (s.currentcharacter == "raiden") {
        if (const auto v = talentValue(s.raidentalents, "transcendencebuff", s.eskilllv)) {
            s.transcendenceburstbuff = *v;
        }
    }
    if (s.currentcharacter == "eula") {
        if (const auto* row = lookup(s.eulatalents, "Icetide RES Decrease")) {
            if (const auto v = row->integerAt(s.eskilllv)) {
                s.icetideresdecreasepercent = *v;
            }
        }
    }
    s.enemydefdebuff = s.enemydefinput + when<int64_t>(s.ayakac4On, 30);
}

} // namespace orr
