// One full rebuild of the page computation for each of the ten characters, starting from a
// state already shown once for that character (as on a slider move).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/rebuild.h"
#include "state/my_home_page_state.h"

namespace {

void BM_Rebuild(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::rebuild(s, themeId);
    for (auto _ : state) {
        orr::rebuild(s, themeId);
        benchmark::DoNotOptimize(s.natkalldmgexp);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Rebuild)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
