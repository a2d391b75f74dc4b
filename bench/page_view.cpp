// Building the page's view from a rebuilt state and updating the live records and lists with
// it, for each of the ten characters. No QML is attached: this is what the view-models and the
// live models cost before the page's components react. The view is the page's own, at its full
// size, as the page reads it (pageViewParts: kit, frame, the stats and damage cards as trees of
// keyed rows, the Options Panel, the input columns, the pickers and the piece editors).
//
//   BM_PageBuild          the view built from scratch (every part)
//   BM_PageChangeAll      the level moves between 80 and 90 (every figure changes): recompute,
//                         build the parts that changed, update the live models
//   BM_PageChangeNothing  a rebuild that changes nothing: recompute, find that no part changed

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/live_models.h"
#include "engine/rebuild.h"
#include "views/page/page_view.h"

namespace {

orr::PageContext contextFor(int64_t themeId) {
    orr::PageContext context;
    context.tr = [](std::string_view key) { return std::string(key); };
    context.windowWidth = 1280;
    context.windowHeight = 1000;
    context.themeId = themeId;
    context.makerWebPage = "https://example.org/orrcalc";
    context.language = "en";
    return context;
}

// The rows of every list in a view, nested lists included.
size_t rowsIn(const orr::ViewValue& value);

size_t rowsIn(const orr::ViewRecord& record) {
    size_t rows = 0;
    for (const orr::ViewField& field : record.fields) {
        rows += rowsIn(field.value);
    }
    return rows;
}

size_t rowsIn(const orr::ViewValue& value) {
    if (const auto* record = std::get_if<orr::ViewRecord>(&value)) {
        return rowsIn(*record);
    }
    const auto* list = std::get_if<orr::ViewList>(&value);
    if (list == nullptr) {
        return 0;
    }
    size_t rows = list->rows.size();
    for (const orr::ViewRow& row : list->rows) {
        for (const orr::ViewValue& v : row.values) {
            rows += rowsIn(v);
        }
    }
    return rows;
}

void BM_PageBuild(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::rebuild(s, themeId);
    const orr::ViewParts parts(orr::pageViewParts());
    const orr::PageContext context = contextFor(themeId);
    for (auto _ : state) {
        orr::ViewRecord view = parts.all(s, context);
        benchmark::DoNotOptimize(view.fields.data());
    }
    state.counters["rows"] = static_cast<double>(rowsIn(parts.all(s, context)));
}

template <bool change> void update(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::ViewParts parts(orr::pageViewParts());
    const orr::PageContext context = contextFor(themeId);
    orr::ViewRecordMap live;
    orr::rebuild(s, themeId);
    live.update(parts.changed(s, context));
    for (auto _ : state) {
        if (change) {
            s.level = s.level == 80 ? 90 : 80;
        }
        orr::rebuild(s, themeId);
        live.update(parts.changed(s, context));
    }
}

void BM_PageChangeAll(benchmark::State& state) {
    update<true>(state);
}
void BM_PageChangeNothing(benchmark::State& state) {
    update<false>(state);
}

} // namespace

BENCHMARK(BM_PageBuild)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageChangeAll)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageChangeNothing)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
