// The characters' element switches, declared once: the element the switched attacks deal, the
// shades the damage cards give their rows, and the fields each element reads.

#include <gtest/gtest.h>

#include "engine/damage.h"
#include "engine/elements.h"
#include "state/my_home_page_state.h"
#include "views/cards/damage_tables.h"

namespace orr {
namespace {

using S = MyHomePageState;

// Each row pairs a switch with a pointer to the state flag that turns it on. The same flag has to
// flip in(s).key between the character's element and "physical", and also has to be the one
// switchedShades reports, so the damage and the card's colours change together.
TEST(ElementSwitch, TurnsTheSwitchedAttacksFromPhysicalToTheCharactersElement) {
    const struct {
        const char* name;
        const ElementSwitch& elementSwitch;
        bool S::*flag;
        const char* elementWhileOn;
        ShadeSet shadesWhileOn;
    } rows[] = {
        {"hutao, Paramita Papilio", hutaoSkillElement, &S::hutaoeOn, "pyro", ShadeSet::pyro},
        {"itto, Royal Descent", ittoBurstElement, &S::ittoqOn, "geo", ShadeSet::geo},
        {"xiao, Bane of All Evil", xiaoBurstElement, &S::xiaoqOn, "anemo", ShadeSet::anemo},
    };
    for (const auto& row : rows) {
        S s;
        // The flag is written through the member pointer, so one loop can drive each character's
        // own bool.
        s.*row.flag = true;
        EXPECT_EQ(row.elementSwitch.in(s).key, row.elementWhileOn) << row.name;
        s.*row.flag = false;
        EXPECT_EQ(row.elementSwitch.in(s).key, "physical") << row.name;

        const ShadeRule shades = switchedShades(row.elementSwitch);
        EXPECT_EQ(shades.set, row.shadesWhileOn) << row.name;
        // This compares the member pointers themselves, so a shade rule keyed to a different bool
        // field fails even if that field's value happens to match.
        EXPECT_EQ(shades.switchedBy, row.flag) << row.name;
    }
}

// Every element reads its own bonus, RES and multiplier: each field below holds a value no
// other element's field holds.
TEST(ElementSwitch, EachElementReadsItsOwnFields) {
    S s;
    const struct {
        const Element& element;
        double S::*bonus;
        int64_t S::*resistance;
        double S::*multiplier;
        ElementPair (*pair)(const S&);
    } rows[] = {
        {element::physical, &S::bonusPhysicalDMGpercent, &S::enemyPhysicalresv,
         &S::enemyPhysicalres, physicalElement},
        {element::pyro, &S::bonusPyroDMGpercent, &S::enemyPyroresv, &S::enemyPyrores, pyroElement},
        {element::hydro, &S::bonusHydroDMGpercent, &S::enemyHydroresv, &S::enemyHydrores,
         hydroElement},
        {element::cryo, &S::bonusCryoDMGpercent, &S::enemyCryoresv, &S::enemyCryores, cryoElement},
        {element::electro, &S::bonusElectroDMGpercent, &S::enemyElectroresv, &S::enemyElectrores,
         electroElement},
        {element::anemo, &S::bonusAnemoDMGpercent, &S::enemyAnemoresv, &S::enemyAnemores,
         anemoElement},
        {element::geo, &S::bonusGeoDMGpercent, &S::enemyGeoresv, &S::enemyGeores, geoElement},
    };
    // Each row n = 1…7 gets its own values: bonus 10n, RES 100 + n and multiplier 0.125n, all
    // exact in doubles. A field read from the wrong element therefore shows as a mismatch.
    int n = 0;
    for (const auto& row : rows) {
        ++n;
        s.*row.bonus = 10.0 * n;
        s.*row.resistance = 100 + n;
        s.*row.multiplier = 0.125 * n;
    }
    n = 0;
    for (const auto& row : rows) {
        ++n;
        EXPECT_EQ(s.*row.element.bonus, 10.0 * n) << row.element.key;
        EXPECT_EQ(s.*row.element.resistance, 100 + n) << row.element.key;
        EXPECT_EQ(s.*row.element.multiplier, 0.125 * n) << row.element.key;
        // ElementPair's resistance carries the multiplier (0.125n), not the integer RES field (100
        // + n).
        const ElementPair pair = row.pair(s);
        EXPECT_EQ(pair.bonus, 10.0 * n) << row.element.key;
        EXPECT_EQ(pair.resistance, 0.125 * n) << row.element.key;
    }
}

} // namespace
} // namespace orr
