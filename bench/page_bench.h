#pragma once

// What the benchmarks that drive the calculator's page share: the page in a window offscreen,
// English, Ganyu's, made once for every benchmark of the program.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "ui/ui_harness.h"

namespace orr::bench {

// Starts the page in a window `width` x `height`, lets `ready` (if any) prepare it, then runs the
// benchmarks the command line names with `page` pointing at it. The program's exit code.
inline int runOnPage(int argc, char** argv, int width, int height, uitest::PageUnderTest*& page,
                     const std::function<bool(uitest::PageUnderTest&)>& ready = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    uitest::Session session(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    auto underTest = std::make_unique<uitest::PageUnderTest>();
    if (!underTest->start(width, height)) {
        return 1;
    }
    underTest->bridge->selectCharacter("ganyu");
    underTest->settle();
    if (ready && !ready(*underTest)) {
        return 1;
    }
    page = underTest.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    page = nullptr;
    return 0;
}

} // namespace orr::bench
