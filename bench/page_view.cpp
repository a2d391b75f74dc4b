// Building the page's view from a rebuilt state and updating the live records and lists with
// it, for each of the ten characters, at the page's full size: the page's own parts (kit and
// frame) and the full-size panels of tests/ui/stress_view.h (220 damage entries, 110 legend
// items and their segments, 150 controls). No QML is attached: this is what the view-models and
// the live models cost before the page's components react.
//
//   BM_BuildView      the view built from scratch (every part)
//   BM_ChangeAll      the level moves between 80 and 90 (every figure changes): recompute,
//                     build the parts that changed, update the live models
//   BM_ChangeNothing  a rebuild that changes nothing: recompute, find that no part changed

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "page/engine/rebuild.h"
#include "page/layout/page_view.h"
#include "page/layout/view_models_qt.h"
#include "ui/stress_view.h"

namespace {

std::vector<orr::ViewPart> fullSizeParts() {
    std::vector<orr::ViewPart> parts = orr::pageViewParts();
    for (orr::ViewPart& part : orr::stress::stressParts()) {
        parts.push_back(std::move(part));
    }
    return parts;
}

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

void BM_BuildView(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::rebuild(s, themeId);
    const orr::ViewParts parts(fullSizeParts());
    const orr::PageContext context = contextFor(themeId);
    for (auto _ : state) {
        orr::ViewRecord view = parts.all(s, context);
        benchmark::DoNotOptimize(view.fields.data());
    }
}

void BM_ChangeAll(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::ViewParts parts(fullSizeParts());
    const orr::PageContext context = contextFor(themeId);
    orr::ViewRecordMap live;
    orr::rebuild(s, themeId);
    live.update(parts.changed(s, context));
    for (auto _ : state) {
        s.level = s.level == 80 ? 90 : 80;
        orr::rebuild(s, themeId);
        live.update(parts.changed(s, context));
    }
}

void BM_ChangeNothing(benchmark::State& state) {
    const int64_t themeId = state.range(0);
    orr::MyHomePageState s;
    orr::ViewParts parts(fullSizeParts());
    const orr::PageContext context = contextFor(themeId);
    orr::ViewRecordMap live;
    orr::rebuild(s, themeId);
    live.update(parts.changed(s, context));
    for (auto _ : state) {
        orr::rebuild(s, themeId);
        live.update(parts.changed(s, context));
    }
}

} // namespace

BENCHMARK(BM_BuildView)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeAll)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeNothing)->ArgName("theme")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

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
