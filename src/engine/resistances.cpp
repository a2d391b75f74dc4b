// Enemy resistance values after every reduction, and their damage multipliers.

#include <array>

#include "engine/steps.h"
#include "rules/resistance.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

int64_t zhongli(const S& s) {
    return when<int64_t>(s.zhonglieOn, 20);
}
int64_t viridescent(const S& s) {
    return when<int64_t>(s.vsetOn, 40);
}
int64_t manual(const S& s) {
    return when(s.manualresdebuffOn, s.manualresdebuff);
}
int64_t icetide(const S& s) {
    return when(s.eulagrimheart1On, s.icetideresdecreasepercent);
}
int64_t shenheBurst(const S& s) {
    if (!s.shenheqOn) {
        return 0;
    }
    return static_cast<int64_t>(entry(s.shenheqresmap, s.shenheqlv).value_or(0));
}

// The reductions of each element, in the order of its row; none depends on the current
// character.
int64_t physicalReductions(const S& s) {
    return icetide(s) + zhongli(s) + manual(s) + when<int64_t>(s.superconductOn, 40) +
           shenheBurst(s);
}
int64_t pyroReductions(const S& s) {
    return zhongli(s) + viridescent(s) + manual(s);
}
int64_t hydroReductions(const S& s) {
    return zhongli(s) + viridescent(s) + manual(s);
}
int64_t dendroReductions(const S& s) {
    return zhongli(s) + manual(s);
}
int64_t electroReductions(const S& s) {
    return zhongli(s) + viridescent(s) + manual(s);
}
// Anemo has no Viridescent reduction.
int64_t anemoReductions(const S& s) {
    return zhongli(s) + manual(s);
}
int64_t cryoReductions(const S& s) {
    return when<int64_t>(s.ganyuc1On, 15) + icetide(s) + viridescent(s) + zhongli(s) + manual(s) +
           shenheBurst(s);
}
// Geo has a second 20 from the Geo resonance.
int64_t geoReductions(const S& s) {
    return zhongli(s) + manual(s) + when<int64_t>(s.geo2On, 20);
}

struct ResistanceRow {
    const char* element;
    int64_t S::*value;
    double S::*multiplier; // none for Dendro
    int64_t (*reductions)(const S&);
};

const auto resistanceRows = std::to_array<ResistanceRow>({
    {"physical", &S::enemyPhysicalresv, &S::enemyPhysicalres, physicalReductions},
    {"pyro", &S::enemyPyroresv, &S::enemyPyrores, pyroReductions},
    {"hydro", &S::enemyHydroresv, &S::enemyHydrores, hydroReductions},
    {"dendro", &S::enemyDendroresv, nullptr, dendroReductions},
    {"electro", &S::enemyElectroresv, &S::enemyElectrores, electroReductions},
    {"anemo", &S::enemyAnemoresv, &S::enemyAnemores, anemoReductions},
    {"cryo", &S::enemyCryoresv, &S::enemyCryores, cryoReductions},
    {"geo", &S::enemyGeoresv, &S::enemyGeores, geoReductions},
});
// One row for each of the eight elements.
static_assert(resistanceRows.size() == 8);

} // namespace

// An enemy type without a row (only a build file can bring one) keeps the stored values.
void enemyResistances(MyHomePageState& s) {
    for (const auto& row : resistanceRows) {
        const auto* tableValue = lookup(s.enemyresmap, s.enemytype, row.element);
        if (tableValue == nullptr) {
            continue;
        }
        const int64_t base = static_cast<int64_t>(*tableValue);
        s.*row.value = base - row.reductions(s);
        // An immune element stays immune whatever the reductions: with every reduction
        // switched on, 999 falls below 800 and would otherwise let through a few percent.
        if (row.multiplier != nullptr) {
            s.*row.multiplier = isImmuneResistance(base) ? 0.0 : enemyresvtores(s.*row.value);
        }
    }
}

} // namespace orr
