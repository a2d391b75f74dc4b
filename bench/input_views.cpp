// Building the views of the input columns, the three pickers and the five piece editors from a
// rebuilt state, for each of the ten characters, with every sub-stat switched on (the longest
// sub-stat cards), as every rebuild of the page does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "editors/piece_editor.h"
#include "engine/rebuild.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "views/controls/input_columns.h"
#include "views/controls/input_dialogs.h"

namespace {

void BM_InputViews(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    for (int64_t piece = 1; piece <= orr::pieceCount; ++piece) {
        for (int64_t row = 1; row <= orr::subStatRowCount; ++row) {
            orr::writeField(s, *orr::subStatSwitchField(piece, row), orr::FieldValue(true));
        }
    }
    orr::rebuild(s, themeId);
    orr::PageContext context;
    // The lookup copies its key, as the translation tables' lookup does.
    context.tr = [](std::string_view key) { return std::string(key); };
    context.windowWidth = 1280;
    context.windowHeight = 1000;
    context.themeId = themeId;
    for (auto _ : state) {
        auto columns = orr::buildInputColumns(s, context);
        auto pickers = orr::buildPickers(s, context);
        auto editors = orr::buildPieceEditors(s, context);
        benchmark::DoNotOptimize(columns.equipment.pieces.data());
        benchmark::DoNotOptimize(pickers.data());
        benchmark::DoNotOptimize(editors.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_InputViews)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
