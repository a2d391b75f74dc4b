// Step 8: the sixth-hit reset and the current character's talent multipliers. A field that
// the current character's rows do not set keeps its value from earlier rebuilds.

#include <span>
#include <string>

#include "engine/steps.h"
#include "engine/talent_bindings.h"
#include "engine/talent_tables.h"

namespace orr {

namespace {

using S = MyHomePageState;

// True when `key` is one of the space-separated words of `list`.
bool listed(std::string_view list, std::string_view key) {
    while (!list.empty()) {
        const auto space = list.find(' ');
        if (list.substr(0, space) == key) {
            return true;
        }
        if (space == std::string_view::npos) {
            break;
        }
        list.remove_prefix(space + 1);
    }
    return false;
}

void readRows(S& s, const TalentTable& table, std::span<const TalentBinding> bindings) {
    for (const auto& binding : bindings) {
        if (!listed(binding.characters, s.currentcharacter)) {
            continue;
        }
        if (const auto v = talentValue(table, binding.row, s.*binding.level)) {
            s.*binding.field = *v;
        }
    }
}

} // namespace

void talentMultipliers(MyHomePageState& s) {
    s.hit6dmgnc = 0.0;
    s.hit6dmgexp = 0.0;
    s.hit6dmgc = 0.0;

    const TalentTable* table = talentsOf(s, s.currentcharacter);
    if (table == nullptr) {
        return;
    }
    readRows(s, *table, sharedTalentBindings);
    readRows(s, *table, ownTalentBindings);

    if (s.currentcharacter == "yae") {
        const std::string row = "Sesshou Sakura LV" + std::to_string(s.yaesakuralv) + " DMG";
        if (const auto v = talentValue(*table, row.c_str(), s.eskilllv)) {
            s.sesshousakuradmgpercent = *v;
        }
    }
}

} // namespace orr
