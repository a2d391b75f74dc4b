// What one notch of the mouse wheel costs the page's wheel router: the calculator's page in a
// window of 1280 x 800 (offscreen), English, the first character, the pointer at the middle of
// the part of a column the window shows. Each notch is handed to the router as the window hands
// it one, and the router finds the scrolling areas under the pointer and hands the notch on to
// the column. The column and the page stand halfway down their content and the notches go down
// and up in turn, a tenth of a second apart, so every notch finds room in the column (or, where
// the column does not scroll, in the page); no frame is drawn between them, so the areas stay
// where they stand.
//
//   BM_Notch/column:C/tiles:T   a notch over column C (0 character, 1 equipment, 2 stats,
//                               3 damage), the page as the player first sees it (T 0) or with
//                               every tile opened (T 1: every row the page can show)

#include <QQuickItem>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "page_bench.h"
#include "ui/ui_harness.h"

namespace {

using orr::uitest::PageUnderTest;

const char* const columnNames[] = {"characterColumn", "equipmentColumn", "statsColumn",
                                   "damageColumn"};

PageUnderTest* page = nullptr;
bool tilesOpened = false;

QQuickItem* areaOf(QQuickItem* column) {
    return orr::uitest::findItem(column, [column](const QQuickItem* item) {
        return item != column && item->inherits("QQuickFlickable");
    });
}

void BM_Notch(benchmark::State& state) {
    if (state.range(1) != 0 && !tilesOpened) {
        orr::uitest::openEveryTile(*page);
        tilesOpened = true;
    }
    QQuickItem* router = page->find("wheelRouter");
    QQuickItem* pageArea = page->find("pageScroll");
    QQuickItem* column = page->find(columnNames[state.range(0)]);
    QQuickItem* area = column != nullptr ? areaOf(column) : nullptr;
    if (router == nullptr || pageArea == nullptr || area == nullptr) {
        state.SkipWithError("the page has no router or no such column");
        return;
    }
    // Halfway down, each area that scrolls: over a column that does not (the character column's
    // content fits it), the notch goes on to the page.
    for (QQuickItem* scrolling : {pageArea, area}) {
        QMetaObject::invokeMethod(scrolling, "cancelFlick");
        const double room = scrolling->property("contentHeight").toDouble() - scrolling->height();
        scrolling->setProperty("contentY", std::max(0.0, room / 2));
    }
    page->settle();

    const QRectF shown = page->sceneRect(column).intersected(page->sceneRect(pageArea));
    const QPointF at = shown.center();
    const QPointF global = page->window->mapToGlobal(at);
    ulong timestamp = 1000;
    int direction = -1;
    for (auto _ : state) {
        timestamp += 100;
        direction = -direction;
        QWheelEvent notch(at, global, QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        notch.setTimestamp(timestamp);
        QCoreApplication::sendEvent(router, &notch);
        benchmark::DoNotOptimize(notch.isAccepted());
    }
    QMetaObject::invokeMethod(area, "cancelFlick");
    QMetaObject::invokeMethod(pageArea, "cancelFlick");
    state.counters["items"] = static_cast<double>(
        orr::uitest::findItems(page->window->contentItem(), [](const QQuickItem*) {
            return true;
        }).size());
}

} // namespace

// The page with its tiles closed first: once opened, they stay open.
BENCHMARK(BM_Notch)
    ->ArgNames({"column", "tiles"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return orr::bench::runOnPage(argc, argv, 1280, 800, page);
}
