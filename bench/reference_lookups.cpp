// The reference-table reads of one page rebuild: base and ascension stats, reaction base,
// every artifact main-stat table, the enemy's eight resistances, party buffs and every talent
// row of the character with the most rows.

#include "state/lookup.h"
#include "state/reference_tables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Reads from one fixed key set (raiden, level 80, five stars, piece level 20, talent level 8) and
// adds every result to one sum, so each iteration does the same fixed set of lookups.
void rebuildLookups(benchmark::State& state) {
    // The tables are built once, before timing starts, so only the reads are measured; their
    // building is timed by tableConstruction.
    const orr::ReferenceTables t;
    const std::string character = "raiden";
    const int64_t level = 80;
    const int64_t star = 5;
    const int64_t pieceLevel = 20;
    const int64_t talentLevel = 8;
    const char* const elements[] = {"physical", "pyro",  "hydro", "dendro",
                                    "electro",  "anemo", "cryo",  "geo"};
    for (auto _ : state) {
        double sum = 0;
        sum += orr::entry(t.levelatkmap, character, level).value_or(0);
        sum += orr::entry(t.leveldefmap, character, level).value_or(0);
        sum += orr::entry(t.levelhpmap, character, level).value_or(0);
        // A missing entry adds the fallback given to value_or here, not zero, so the sum stays the
        // same whether or not the key is present.
        sum += orr::entry(t.levelCDmap, character, level).value_or(50.0);
        sum += orr::entry(t.levelCRmap, character, level).value_or(5.0);
        sum += orr::entry(t.levelERmap, character, level).value_or(100.0);
        sum += orr::entry(t.levelGeoDMGpercentmap, character, level).value_or(0.0);
        sum += orr::entry(t.reactionbasemap, level).value_or(0.0);
        sum += orr::entry(t.flowerhpmap, star, pieceLevel).value_or(0);
        sum += orr::entry(t.plumeatkmap, star, pieceLevel).value_or(0);
        for (const auto* table :
             {&t.sandsHPpercentmap, &t.sandsatkpercentmap, &t.sandsdefpercentmap,
              &t.sandsERpercentmap, &t.gobletHPpercentmap, &t.gobletatkpercentmap,
              &t.gobletdefpercentmap, &t.gobletPhysicalDMGpercentmap, &t.gobletelementDMGpercentmap,
              &t.circletHPpercentmap, &t.circletatkpercentmap, &t.circletdefpercentmap,
              &t.circletCRmap, &t.circletCDmap}) {
            sum += orr::entry(*table, star, pieceLevel).value_or(0.0);
        }
        for (const auto* table : {&t.sandsEMmap, &t.gobletEMmap, &t.circletEMmap}) {
            sum += orr::entry(*table, star, pieceLevel).value_or(0);
        }
        // All eight element keys are read against enemy key 1.
        for (const char* element : elements) {
            sum += orr::entry(t.enemyresmap, int64_t{1}, element).value_or(0);
        }
        sum += orr::entry(t.raideneburstbonusmap, talentLevel).value_or(0.0);
        sum += orr::entry(t.bennetqatkmap, talentLevel).value_or(0.0);
        sum += orr::entry(t.ittotalents, "Royal Descent:Behold, Itto the Evil DEF2ATK", talentLevel)
                   .value_or(0.0);
        sum += orr::entry(t.xiaotalents, "Bane of All Evil DMG Bonus", talentLevel).value_or(0.0);
        // The loop visits each talent row but reads it again through entry by name, so every row
        // costs one full lookup, as in a rebuild.
        for (const auto& [name, row] : t.raidentalents) {
            sum += orr::entry(t.raidentalents, name, talentLevel).value_or(0.0);
        }
        // Using the sum keeps the compiler from removing the reads whose results would otherwise
        // go unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(rebuildLookups);

// Builds a complete set of tables in each iteration, so this measures what each ReferenceTables
// construction costs.
void tableConstruction(benchmark::State& state) {
    for (auto _ : state) {
        orr::ReferenceTables t;
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(tableConstruction);

} // namespace

// Supplies main, which parses the benchmark flags and runs both registered benchmarks.
BENCHMARK_MAIN();
