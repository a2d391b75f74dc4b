// The calculator's page in a window of 1280 x 1000, loaded offscreen, for measuring what it
// costs.
//
//   ui-stress            loads the page, opens every tile (the page with every row it can
//                        show), checks that nothing wrote a message, that a change reaches the
//                        damage entries on screen and that their bars come to rest at their new
//                        widths, lists how many rows of each kind it drew, and exits (the smoke
//                        test ctest runs; it never fails on timing)
//   ui-stress --measure [--open] [--changes N] [--rebuilds N]
//                        also reports what the page costs against its goals: creation (wall
//                        and CPU), resident memory, CPU per change that alters every figure
//                        split into the synchronous rebuild, the first frame after it and the
//                        bar glides' frames, the same time with one small bar gliding alone
//                        (what the renderer costs for any animation of the page), and CPU per
//                        rebuild that changes nothing; the page as the player first sees it, or
//                        with `--open` with every tile opened once it has loaded
//   ui-stress --measure --items
//                        also lists the window's items by type, most first, all and those drawn
//   ui-stress --soak N
//                        makes N changes through what the page's controls call (sliders,
//                        drop-downs, number fields, chips, a picker or piece editor opened and
//                        closed every 50 changes, a character every 25, a language every 500),
//                        each followed by its frames, and reports resident
//                        memory after 100, 1,000, 2,000, 5,000, 10,000 ... changes: what hours of
//                        use keep
//
// `--page` is accepted and changes nothing: the page is what ui-stress always loads.

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

#include "state/my_home_page_state.h"
#include "ui_harness.h"
#include "views/page/page_controls.h"

namespace {

double cpuMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One line of /proc/self/status in MB ("RssAnon", "RssFile", ...).
double statusMegabytes(const char* name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == QByteArray(name) + ':') {
            return parts[1].toDouble() / 1024;
        }
    }
    return 0;
}

// Resident memory of the process now and at its peak, in MB.
std::pair<double, double> residentMegabytes() {
    QFile status("/proc/self/status");
    double now = 0;
    double peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:") {
                now = parts[1].toDouble() / 1024;
            } else if (parts.size() >= 2 && parts[0] == "VmHWM:") {
                peak = parts[1].toDouble() / 1024;
            }
        }
    }
    return {now, peak};
}

int countItems(QQuickItem* item) {
    int n = 1;
    for (QQuickItem* child : item->childItems()) {
        n += countItems(child);
    }
    return n;
}

// An item's type: its QML type's name, or its C++ class's.
QString typeName(const QQuickItem* item) {
    const QString type = QString::fromLatin1(item->metaObject()->className());
    return type.left(type.indexOf(QLatin1String("_QML")));
}

// The window's items by type (QML type or C++ class), most first.
// With `drawn`, only the items the scene graph holds (an item hidden by itself is left out of
// it, with what it holds).
void countByType(QQuickItem* item, QHash<QString, int>& counts, bool drawn) {
    if (drawn && !item->isVisible()) {
        return;
    }
    ++counts[typeName(item)];
    for (QQuickItem* child : item->childItems()) {
        countByType(child, counts, drawn);
    }
}

// Whether an item is of the type or of one built on it (a slider row's RowSlider is an
// IndexSlider).
bool isOfType(const QQuickItem* item, const QString& type) {
    for (const QMetaObject* meta = item->metaObject(); meta != nullptr; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.left(name.indexOf(QLatin1String("_QML"))) == type) {
            return true;
        }
    }
    return false;
}

// The items of one type (or built on it), in the order of the item tree.
QList<QQuickItem*> itemsOf(orr::uitest::PageUnderTest& page, const QString& type) {
    return orr::uitest::findItems(page.window->contentItem(),
                                  [&type](const QQuickItem* item) { return isOfType(item, type); });
}

// The damage entries that draw their fields as they stand (an entry off screen holds what it
// drew last, by design).
QList<QQuickItem*> shownDamageEntries(orr::uitest::PageUnderTest& page) {
    QList<QQuickItem*> shown;
    for (QQuickItem* entry : itemsOf(page, "DamageEntry")) {
        if (!entry->property("holding").toBool()) {
            shown.append(entry);
        }
    }
    return shown;
}

QString drawnCritText(QQuickItem* entry) {
    QQuickItem* text = orr::uitest::findItem(entry, "critText");
    return text == nullptr ? QString() : text->property("text").toString();
}

// True when every bar of every shown damage entry is drawn at the width its entry gives it.
bool barsAtRest(orr::uitest::PageUnderTest& page) {
    static const std::pair<const char*, const char*> bars[] = {{"critBar", "critWidth"},
                                                               {"expectationBar", "expectedWidth"},
                                                               {"nonCritBar", "nonCritWidth"}};
    for (QQuickItem* entry : shownDamageEntries(page)) {
        for (const auto& [name, width] : bars) {
            QQuickItem* bar = orr::uitest::findItem(entry, name);
            if (bar == nullptr ||
                bar->width() != std::max(0.0, entry->property(width).toDouble())) {
                return false;
            }
        }
    }
    return true;
}

// The level moves between 80 and 90: every damage value, stat value and bar width changes.
void changeEveryFigure(orr::uitest::PageUnderTest& page) {
    orr::MyHomePageState& s = page.bridge->state();
    s.level = s.level == 80 ? 90 : 80;
    page.bridge->requestRebuild();
}

// Lets the window run for `ms`: it draws a frame whenever something changed or animates.
void run(orr::uitest::PageUnderTest&, int ms) {
    QTest::qWait(ms);
}

// Opens a picker or a piece editor as its card does, and closes it: a set picker with a press on
// a tile (a change), the others dismissed. Waits for the dialog's transitions to end.
void useDialog(orr::uitest::PageUnderTest& page, int n) {
    static const char* const sets[] = {"witch", "pale", "blizzard", "troupe", "tsuba"};
    const int which = n % 6;
    QObject* dialog = nullptr;
    if (which < 3) {
        static const char* const pickers[] = {"weaponPicker", "setPicker:A", "setPicker:B"};
        static const char* const cards[] = {"weaponCard", "setCard:A", "setCard:B"};
        dialog = page.window->findChild<QObject*>(pickers[which]);
        page.bridge->tapCard(cards[which]);
    } else {
        dialog = page.window->findChild<QObject*>("pieceEditor");
        if (dialog != nullptr) {
            QMetaObject::invokeMethod(dialog, "openPiece", Q_ARG(int, which - 2));
        }
    }
    if (dialog == nullptr ||
        !QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 10000)) {
        return;
    }
    if (which == 1 || which == 2) {
        QMetaObject::invokeMethod(dialog, "press", Q_ARG(QString, sets[n % 5]));
    } else {
        QMetaObject::invokeMethod(dialog, "close");
    }
    static_cast<void>(
        QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 10000));
}

// The change number `n` of a soak, made through the bridge's handlers as the page's controls make
// them: each kind of control in turn, with values that move.
void soakChange(orr::uitest::PageUnderTest& page, int n) {
    static const char* const characters[] = {"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                             "eula",  "itto",    "xiao",  "zhongli", "yae"};
    static const char* const languages[] = {"zh-Hans", "ja-JP", "en"};
    static const char* const sliders[] = {
        "slider:level",    "slider:normalatklv", "slider:eskilllv", "slider:eburstlv",
        "slider:weaponlv", "slider:flv",         "slider:slv",      "enemyDefencePanel/enemylv",
        "slider:dmgscale", "slider:statscale"};
    static const char* const dropDowns[] = {"dropDown:artifact3mainstatcat",
                                            "dropDown:artifact4mainstatcat",
                                            "enemyResistancePanel/enemytype", "buffs.bennetqlv"};
    static const char* const fields[] = {"manual.manualatk", "buffs.bennetbasicatk",
                                         "buffs.kazuhaem"};
    static const char* const chips[] = {"manual.manualatkOn",       "buffs.bennetqOn",
                                        "buffs.superconductOn",     "artifact.10",
                                        "character.ganyuharmonyOn", "character.hutaoeOn"};
    orr::PageBridge& bridge = *page.bridge;
    if (n % 50 == 12) {
        useDialog(page, n / 50);
        return;
    }
    if (n % 500 == 499) {
        bridge.selectLanguage(languages[(n / 500) % 3]);
        return;
    }
    if (n % 25 == 24) {
        bridge.selectCharacter(characters[(n / 25) % 10]);
        return;
    }
    switch (n % 4) {
    case 0:
        bridge.moveSlider(sliders[(n / 4) % 10], (n / 40) % 10);
        break;
    case 1:
        bridge.chooseItem(dropDowns[(n / 4) % 4], 1 + (n / 16) % 5);
        break;
    case 2:
        bridge.editNumberField(fields[(n / 4) % 3], QString::number((n * 37) % 1000));
        break;
    default: {
        const int which = (n / 4) % 6;
        const orr::ControlBinding* chip = orr::findPageControl(chips[which]);
        const bool on = chip != nullptr && bridge.state().*(chip->chip.flag);
        bridge.tapChip(chips[which], !on);
        break;
    }
    }
}

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        orr::uitest::messages().append(text);
    }
}

} // namespace

int main(int argc, char** argv) {
    orr::uitest::Session session(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"measure", "Report what the page costs against its goals."});
    parser.addOption({"changes", "Changes of every figure to average over.", "N", "10"});
    parser.addOption({"rebuilds", "Unchanged rebuilds to average over.", "N", "200"});
    parser.addOption({"page", "The calculator's page: what ui-stress always loads."});
    parser.addOption({"soak", "Changes through the page's controls, reporting memory.", "N"});
    parser.addOption({"items", "With --measure, list the window's items by type."});
    parser.addOption({"open", "Open every tile of the page before measuring."});
    parser.process(*QCoreApplication::instance());
    const bool measure = parser.isSet("measure");
    // The smoke test checks the page with every tile open: every row it can show is made.
    const bool openTiles = parser.isSet("open") || (!measure && !parser.isSet("soak"));

    qInstallMessageHandler(recordMessage);
    orr::uitest::PageUnderTest page;
    const double wallStart = QDateTime::currentMSecsSinceEpoch();
    const double cpuStart = cpuMilliseconds();
    const bool started = page.start(1280, 1000);
    const double creationWall = QDateTime::currentMSecsSinceEpoch() - wallStart;
    const double creationCpu = cpuMilliseconds() - cpuStart;
    if (!started) {
        std::fprintf(stderr, "the page did not load:\n%s\n",
                     qPrintable(orr::uitest::messages().join("\n")));
        return 1;
    }

    const int tilesOpened = openTiles ? orr::uitest::openEveryTile(page) : 0;
    {
        // A change rebuilds the page and reaches the damage entries on screen, and their bars
        // come to rest at their new widths.
        QStringList before;
        for (QQuickItem* entry : shownDamageEntries(page)) {
            before.append(drawnCritText(entry));
        }
        const int recomputes = page.bridge->recomputeCount();
        changeEveryFigure(page);
        page.settle();
        if (page.bridge->recomputeCount() == recomputes) {
            std::fprintf(stderr, "the page did not rebuild after a change\n");
            return 1;
        }
        QStringList after;
        for (QQuickItem* entry : shownDamageEntries(page)) {
            after.append(drawnCritText(entry));
        }
        if (before.isEmpty() || after.size() != before.size() || after == before) {
            std::fprintf(stderr, "the damage entries on screen did not follow a change\n");
            return 1;
        }
        if (!QTest::qWaitFor([&] { return barsAtRest(page); }, 10000)) {
            std::fprintf(stderr, "the damage bars did not come to rest at their new widths\n");
            return 1;
        }
        if (!orr::uitest::messages().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(orr::uitest::messages().join("\n")));
            return 1;
        }
        std::printf("the calculator's page, %d tiles opened: %lld damage entries (%lld on "
                    "screen), %lld legend items, %lld stat segments, %lld chips, %lld sliders, "
                    "%lld drop-downs, %lld number fields\n",
                    tilesOpened, static_cast<long long>(itemsOf(page, "DamageEntry").size()),
                    static_cast<long long>(after.size()),
                    static_cast<long long>(itemsOf(page, "LegendItem").size()),
                    static_cast<long long>(itemsOf(page, "StatSegment").size()),
                    static_cast<long long>(itemsOf(page, "OptionChip").size()),
                    static_cast<long long>(itemsOf(page, "IndexSlider").size()),
                    static_cast<long long>(itemsOf(page, "IntDropDown").size()),
                    static_cast<long long>(itemsOf(page, "NumberField").size()));
    }
    if (parser.isSet("soak")) {
        const int total = parser.value("soak").toInt();
        // Resident memory split into anonymous pages (the heaps) and file pages (libraries and
        // fonts mapped from disk, which the kernel can drop and read again).
        const auto report = [](int n) {
            const auto [now, peakNow] = residentMegabytes();
            std::printf("%7d  %11.1f  %9.1f  %9.1f  (%.1f)\n", n, now, statusMegabytes("RssAnon"),
                        statusMegabytes("RssFile"), peakNow);
            std::fflush(stdout);
        };
        const auto reported = [total](int n) {
            for (const int at : {100, 200, 500, 1000, 2000, 5000}) {
                if (n == at) {
                    return true;
                }
            }
            return n % 10000 == 0 || n == total;
        };
        std::printf("changes  resident MB  anonymous       file  (peak MB)\n");
        report(0);
        for (int n = 1; n <= total; ++n) {
            soakChange(page, n - 1);
            if (!page.settle()) {
                std::fprintf(stderr, "no frame after change %d\n", n);
                return 1;
            }
            if (reported(n)) {
                report(n);
            }
        }
        if (!orr::uitest::messages().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(orr::uitest::messages().join("\n")));
            return 1;
        }
        return 0;
    }
    if (!measure) {
        return 0;
    }

    const auto [rss, peak] = residentMegabytes();
    const int items = countItems(page.window->contentItem());
    if (parser.isSet("items")) {
        QHash<QString, int> all;
        QHash<QString, int> drawn;
        countByType(page.window->contentItem(), all, false);
        countByType(page.window->contentItem(), drawn, true);
        QList<std::pair<int, QString>> sorted;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            sorted.append({it.value(), it.key()});
        }
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        std::printf("   all  drawn  type\n");
        for (const auto& [n, type] : sorted) {
            std::printf("%6d %6d  %s\n", n, drawn.value(type), qPrintable(type));
        }
    }

    // Idle: what the window costs over the same time without a change.
    const int changes = parser.value("changes").toInt();
    const int window = 800;
    double idle = cpuMilliseconds();
    for (int i = 0; i < 3; ++i) {
        run(page, window);
    }
    idle = (cpuMilliseconds() - idle) / 3;

    // The frames' own share: the scene graph's synchronisation and drawing, by the GUI
    // thread's clock (offscreen, the scene graph draws with its software renderer on that
    // thread), and the first frame after each rebuild on its own (it lays out what the rebuild
    // changed).
    int frames = 0;
    double syncCpu = 0;
    double drawCpu = 0;
    double phaseStart = 0;
    double lastFrameEnd = 0;
    QQuickWindow* w = page.window.get();
    const auto now = [] { return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID); };
    QObject::connect(
        w, &QQuickWindow::beforeSynchronizing, w, [&] { phaseStart = now(); },
        Qt::DirectConnection);
    QObject::connect(
        w, &QQuickWindow::afterSynchronizing, w,
        [&] {
            const double t = now();
            syncCpu += t - phaseStart;
            phaseStart = t;
        },
        Qt::DirectConnection);
    QObject::connect(
        w, &QQuickWindow::afterRendering, w,
        [&] {
            lastFrameEnd = now();
            drawCpu += lastFrameEnd - phaseStart;
            ++frames;
        },
        Qt::DirectConnection);
    double changeCpu = 0;
    double rebuildCpu = 0;
    double firstFrameCpu = 0;
    for (int i = 0; i < changes; ++i) {
        const double c0 = cpuMilliseconds();
        QElapsedTimer clock;
        clock.start();
        changeEveryFigure(page);
        const double r0 = now();
        page.bridge->flush();
        const double r1 = now();
        rebuildCpu += r1 - r0;
        const int framesBefore = frames;
        if (!QTest::qWaitFor([&] { return frames > framesBefore; }, window)) {
            std::fprintf(stderr, "no frame was drawn after a change\n");
            return 1;
        }
        firstFrameCpu += lastFrameEnd - r1;
        run(page, std::max(0, window - static_cast<int>(clock.elapsed())));
        changeCpu += cpuMilliseconds() - c0;
    }
    changeCpu = changeCpu / changes - idle;
    rebuildCpu /= changes;
    firstFrameCpu /= changes;
    const double framesPerChange = static_cast<double>(frames) / changes;
    // The floor below draws frames of its own: the changes' frames are counted here.
    const double changeSyncCpu = syncCpu / changes;
    const double changeDrawCpu = drawCpu / changes;
    const double glidesCpu = changeCpu - rebuildCpu - firstFrameCpu;

    // The renderer's own share: the same window of time with one small bar gliding over the
    // page (no rebuild, nothing else changing): what any frame of this page costs to draw.
    double floorCpu = 0;
    double floorFrames = 0;
    {
        QQmlComponent component(page.engine.get());
        component.setData("import QtQuick\n"
                          "Rectangle { width: 10; height: 20; color: 'red'; z: 1000\n"
                          "  NumberAnimation on width { from: 10; to: 110; duration: 500;\n"
                          "    easing.type: Easing.InQuad; running: false; id: glide }\n"
                          "  function glideOnce() { glide.restart() } }\n",
                          QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* bar = qobject_cast<QQuickItem*>(made.get());
        if (bar == nullptr) {
            std::fprintf(stderr, "the floor bar did not load\n");
            return 1;
        }
        bar->setParentItem(page.window->contentItem());
        run(page, 100);
        const int framesBefore = frames;
        const double f0 = cpuMilliseconds();
        for (int i = 0; i < changes; ++i) {
            QMetaObject::invokeMethod(bar, "glideOnce");
            run(page, window);
        }
        floorCpu = (cpuMilliseconds() - f0) / changes - idle;
        floorFrames = static_cast<double>(frames - framesBefore) / changes;
        made.reset();
        run(page, 100);
    }

    const int rebuilds = parser.value("rebuilds").toInt();
    const double u0 = cpuMilliseconds();
    for (int i = 0; i < rebuilds; ++i) {
        page.bridge->requestRebuild();
        page.bridge->flush();
    }
    const double unchanged = (cpuMilliseconds() - u0) / rebuilds;
    // The same with the window's events and frames between the rebuilds.
    run(page, 100);
    const double e0 = cpuMilliseconds();
    for (int i = 0; i < 20; ++i) {
        page.bridge->requestRebuild();
        QTest::qWait(10);
    }
    const double withEvents = (cpuMilliseconds() - e0) / 20;
    const double e1 = cpuMilliseconds();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(10);
    }
    const double eventsOnly = (cpuMilliseconds() - e1) / 20;

    // The page's goals: what the player waits for when the page opens and after each change,
    // what a frame of the bars' glides takes, and what the page keeps in memory.
    constexpr double creationGoal = 300;   // ms, wall
    constexpr double rebuildGoal = 3;      // ms CPU, the synchronous part of a change
    constexpr double glideFrameGoal = 0.8; // ms CPU
    constexpr double residentGoal = 80;    // MB
    const auto verdict = [](double value, double goal) { return value < goal ? "met" : "NOT met"; };
    const double glideFrames = std::max(1.0, framesPerChange - 1);
    std::printf("%d items in the window; scene graph: %s, offscreen\n", items,
                page.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                    ? "software renderer"
                    : "hardware renderer");
    std::printf("                                            measured          goal\n");
    std::printf("creation (load, first layout and frame)  %9.1f ms wall    < %.0f ms    %s\n",
                creationWall, creationGoal, verdict(creationWall, creationGoal));
    std::printf("                                         %9.1f ms CPU\n", creationCpu);
    std::printf("resident memory after a change           %9.1f MB         < %.0f MB     %s\n", rss,
                residentGoal, verdict(rss, residentGoal));
    std::printf("a change of every figure, in all         %9.1f ms CPU\n", changeCpu);
    std::printf("  the rebuild, synchronous               %9.1f ms CPU     < %.0f ms      %-7s "
                "(view-models, live models, bindings, text layout, glides started)\n",
                rebuildCpu, rebuildGoal, verdict(rebuildCpu, rebuildGoal));
    std::printf("  the first frame after it               %9.1f ms CPU                         "
                "(layout, synchronisation, drawing)\n",
                firstFrameCpu);
    std::printf("  the bar glides, %4.1f frames            %9.1f ms CPU\n", framesPerChange - 1,
                glidesCpu);
    std::printf("    a frame of the glides                %9.2f ms CPU     < %.1f ms    %s\n",
                glidesCpu / glideFrames, glideFrameGoal,
                verdict(glidesCpu / glideFrames, glideFrameGoal));
    std::printf("  of all its frames: synchronisation %.1f ms, drawing %.1f ms; the glides' steps, "
                "layout and events the rest\n",
                changeSyncCpu, changeDrawCpu);
    std::printf("  one small bar gliding alone           %9.1f ms CPU     (%.1f frames: what "
                "the renderer takes to draw this page that often)\n",
                floorCpu, floorFrames);
    std::printf("a rebuild that changes nothing           %9.3f ms CPU\n", unchanged);
    std::printf("  with the event loop between rebuilds   %9.3f ms CPU     (the loop alone %.3f "
                "ms)\n",
                withEvents, eventsOnly);
    std::printf("Measured as CPU time of the process (the frames' phases by the GUI thread's "
                "clock),\naveraged over %d changes of the level between 80 and 90, each followed "
                "by %d ms of\nframes, less the %.1f ms that window costs with nothing changing; "
                "%d unchanged rebuilds,\neach requested and flushed at once; resident memory is "
                "VmRSS (peak %.1f MB).\n",
                changes, window, idle, rebuilds, peak);
    return 0;
}
