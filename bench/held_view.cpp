// What holding the view still costs the page: the calculator's page in a window of 1280 x 1000
// (offscreen), English, the first character, every tile opened (every row the page can show),
// the stats column standing halfway down its content. Each case runs with the page's scroll
// anchors (held 1) and with them taken off (held 0), so that their difference is what holding
// costs.
//
//   BM_FrameAfterAChange/held:H   the pass that runs after a frame's layout (the anchors, then
//                                 the culling pass), for a frame in which a card above the
//                                 column's view grew or shrank by 16 px (it grows and shrinks in
//                                 turn; its layout is not timed): with the anchors, the column
//                                 is held where it was, and the culling pass decides again
//   BM_FrameOfAGlide/held:H       the same pass for a frame in which nothing moved, as in a
//                                 frame that only glides bars
//   BM_Press/held:H               a press and release of the main button on a text of the stats
//                                 column, delivered by the window: with the anchors, each area
//                                 takes the control pressed as its anchor first

#include <QMouseEvent>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "app/scroll_anchor.h"
#include "page_bench.h"
#include "ui/ui_harness.h"

namespace {

using orr::uitest::PageUnderTest;

PageUnderTest* page = nullptr;

// The page's anchors and the areas they serve.
QList<std::pair<orr::ScrollAnchor*, QQuickItem*>>& anchors() {
    static QList<std::pair<orr::ScrollAnchor*, QQuickItem*>> all;
    return all;
}

// Puts the page's anchors on their areas, or takes them off.
void hold(bool held) {
    for (const auto& [anchor, area] : anchors()) {
        anchor->setArea(held ? area : nullptr);
    }
    page->settle();
}

QQuickItem* statsArea() {
    return orr::uitest::findItem(page->find("statsColumn"), [](const QQuickItem* item) {
        return item->inherits("QQuickFlickable");
    });
}

// The stats column halfway down its content, at rest.
void halfway() {
    QQuickItem* area = statsArea();
    const double room = area->property("contentHeight").toDouble() - area->height();
    area->setProperty("contentY", std::max(0.0, room / 2));
    page->settle();
}

void BM_FrameAfterAChange(benchmark::State& state) {
    hold(state.range(0) != 0);
    halfway();
    // The first card of the stats column, above the view halfway down.
    QQuickItem* card = page->find("basicPanel");
    if (card == nullptr) {
        state.SkipWithError("the page has no basic panel");
        return;
    }
    QQuickWindow* window = page->window.get();
    const double height = card->height();
    bool grown = false;
    for (auto _ : state) {
        state.PauseTiming();
        grown = !grown;
        card->setHeight(height + (grown ? 16 : 0));
        for (QQuickItem* up = card->parentItem(); up != nullptr; up = up->parentItem()) {
            up->ensurePolished();
        }
        state.ResumeTiming();
        emit window->afterAnimating();
    }
    card->setHeight(height);
    page->settle();
    state.counters["column"] = statsArea()->property("contentY").toDouble();
}

void BM_FrameOfAGlide(benchmark::State& state) {
    hold(state.range(0) != 0);
    halfway();
    QQuickWindow* window = page->window.get();
    for (auto _ : state) {
        emit window->afterAnimating();
    }
}

void BM_Press(benchmark::State& state) {
    hold(state.range(0) != 0);
    halfway();
    QQuickItem* area = statsArea();
    const QRectF shown = page->sceneRect(area);
    // A spot of the column's view beside its cards' controls: their padding.
    const QPointF at(shown.left() + 4, shown.center().y());
    const QPointF global = page->window->mapToGlobal(at);
    ulong timestamp = 1000;
    for (auto _ : state) {
        timestamp += 1000;
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        press.setTimestamp(timestamp);
        QCoreApplication::sendEvent(page->window.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(timestamp + 1);
        QCoreApplication::sendEvent(page->window.get(), &release);
    }
}

} // namespace

BENCHMARK(BM_FrameAfterAChange)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfAGlide)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Press)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Every tile opened, and the page's anchors found, before the benchmarks run.
    return orr::bench::runOnPage(argc, argv, 1280, 1000, page, [](PageUnderTest& underTest) {
        orr::uitest::openEveryTile(underTest);
        const auto isArea = [](const QQuickItem* item) {
            return item->inherits("QQuickFlickable");
        };
        for (QQuickItem* area : orr::uitest::findItems(underTest.window->contentItem(), isArea)) {
            for (auto* anchor :
                 area->findChildren<orr::ScrollAnchor*>(Qt::FindDirectChildrenOnly)) {
                anchors().append({anchor, area});
            }
        }
        if (anchors().size() < 5) {
            std::fprintf(stderr, "the page holds %d scroll anchors\n", int(anchors().size()));
            return false;
        }
        return true;
    });
}
