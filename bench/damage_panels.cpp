// The four cards of the damage column built once for each of the ten characters, from a state
// rebuilt for that character, with every weapon row and switched row shown that the state
// allows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rebuild.h"
#include "state/my_home_page_state.h"
#include "views/cards/damage_cards.h"

namespace {

void BM_BuildDamagePanels(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::rebuild(s, themeId);
    s.hutaoeOn = s.ittoqOn = s.xiaoqOn = true;
    s.skywardharpOn = s.skywardbladefangOn = s.skywardspinebladeOn = true;
    orr::rebuild(s, themeId);
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    for (auto _ : state) {
        auto panels = orr::buildDamagePanels(s, context);
        benchmark::DoNotOptimize(panels);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_BuildDamagePanels)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
