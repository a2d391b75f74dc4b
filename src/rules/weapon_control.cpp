#include "rules/weapon_control.h"

#include <string>

#include "rules/weapon_catalogue.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

// The weapon's stat values, which the page computation fills from the tables. Some of them
// keep their value when the weapon lacks an entry, so they must start from 0 here.
void zeroWeaponStats(MyHomePageState& s) {
    s.weaponHPpercent = 0.0;
    s.weaponHPpercentstat = 0.0;
    s.weaponatkpercent = 0.0;
    s.weaponatkpercentstat = 0.0;
    s.weapondefpercent = 0.0;
    s.weapondefpercentstat = 0.0;
    s.weaponERpercent = 0.0;
    s.weaponCR = 0.0;
    s.weaponCD = 0.0;
    s.weaponEM = 0;
    s.weaponPhysicalDMGpercent = 0.0;
    s.weaponPyroDMGpercent = 0.0;
    s.weaponHydroDMGpercent = 0.0;
    s.weaponCryoDMGpercent = 0.0;
    s.weaponElectroDMGpercent = 0.0;
    s.weaponAnemoDMGpercent = 0.0;
    s.weaponGeoDMGpercent = 0.0;
}

void setWeaponSwitches(MyHomePageState& s, std::string_view key) {
    for (const WeaponSwitchRule& rule : weaponSwitchRules()) {
        if (rule.weapon != key) {
            s.*rule.field = false;
        } else if (rule.value != OnSelection::keep) {
            s.*rule.field = rule.value == OnSelection::on;
        }
    }
}

} // namespace

void weaponstatcontrol(MyHomePageState& state, std::string_view key) {
    // The key may view `state.weapon` itself (the import passes the stored field), so it is
    // copied before that field is overwritten.
    const std::string chosen(key);
    state.weapon = chosen;
    applyWeaponTables(state, chosen);
    zeroWeaponStats(state);
    setWeaponSwitches(state, chosen);
}

} // namespace orr
