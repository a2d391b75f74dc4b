// The stats column's cards built from a rebuilt state, in English, for each of the ten
// characters: what every rebuild of the page adds to the computation.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/rebuild.h"
#include "services/translations.h"
#include "state/my_home_page_state.h"
#include "views/page/page_cards.h"

namespace {

std::shared_ptr<orr::TranslationTable> englishTable() {
    std::ifstream file(std::string(ORR_SOURCE_DIR) + "/assets/langs/en.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return std::make_shared<orr::TranslationTable>(orr::TranslationTable::fromJson(text.str()));
}

void BM_PagePanels(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::rebuild(s, themeId);
    orr::PageContext context;
    const auto table = englishTable();
    context.tr = [table](std::string_view key) { return table->lookup(key); };
    context.themeId = themeId;
    for (auto _ : state) {
        auto cards = orr::buildPageCards(s, context);
        benchmark::DoNotOptimize(cards.stats.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_PagePanels)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
