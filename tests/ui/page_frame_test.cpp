/*
 * Runs the page's frame in a real window through PageUnderTest and checks what a player sees
 * against what the bridge stores: the grid at each width breakpoint, slider drags and how many
 * recomputes they cause, the drawer, dialogs, the bottom bar, and export and import through the
 * bridge's files object. Each test starts its own page and acts on it by mouse events or by
 * invoking bridge slots by name. It calls settle() before reading geometry, pixels or recompute
 * counts, because most changes appear only after the pending frame runs. The helpers read a file
 * back, lower the file-size limit for one block, and give a column's content height.
 */
#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/build_files.h"
#include "handlers/build_file.h"
#include "pipe_watchdog.h"
#include "ui_harness.h"
#include "views/page/frame_view.h"

using orr::uitest::PageUnderTest;

namespace {

// An unopenable path gives the marker text instead of an empty string, so a missing file shows as
// a visible mismatch in the failure output rather than resembling an empty export.
std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

// The process's file-size limit lowered to `bytes` while it stands, with SIGXFSZ ignored, so
// that a write beyond it fails with EFBIG instead of ending the test.
class FileSizeLimit {
public:
    // The current limit is saved first so the destructor can restore it. Only rlim_cur is lowered
    // and the hard limit is kept, which needs no privilege. SIGXFSZ is ignored before the limit
    // drops because its default action ends the process on the first oversized write.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores in the reverse order of the constructor: the limit is raised again before the
    // signal's earlier handler returns, so no write in between can be cut short with the default
    // action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    // Copies are deleted because a copy's destructor would restore the saved limit and handler a
    // second time, possibly undoing a later FileSizeLimit.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // saved_ holds both soft and hard limits as read at construction; previous_ is whatever
    // handler signal() returned, put back on destruction.
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

// The content height of a column box: what its column holds.
double contentHeight(const QQuickItem* column) {
    // findChild searches all descendants by object name. A missing child gives -1, so the height
    // comparison in the grid test fails visibly instead of matching a real height.
    const auto* content = column->findChild<QQuickItem*>("columnContent");
    return content == nullptr ? -1 : content->implicitHeight();
}

} // namespace

// QTest runs each private slot as one test; a slot ending in _data supplies the rows that the slot
// of the same name reads through QFETCH.
class PageFrameTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // Started at the default size, the page must show its fixed texts in the app bar, version
    // line, both file buttons and the credit line.
    void startsAndShowsTheFrame() {
        PageUnderTest page;
        QVERIFY(page.start());
        QCOMPARE(page.find("appBarTitle")->property("text").toString(),
                 QString("Orrindel Damage Calculator"));
        QCOMPARE(page.find("versionText")->property("text").toString(), QString("ver Ganyu 1.0"));
        QCOMPARE(page.find("importButton")->property("text").toString(), QString("Import Data"));
        QCOMPARE(page.find("exportButton")->property("text").toString(), QString("Export Data"));
        QCOMPARE(page.find("creditLine")->property("text").toString(),
                 QString("https://example.org/orrcalc"));
    }

    // Rows sit on each side of an edge: 991 and 992 straddle the side-by-side breakpoint, and 1200
    // and 1201 share height 1250 so that only the width decides whether the middle columns fill
    // the page height.
    void gridCellsFollowTheBreakpoints_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<bool>("tallColumnsFill");
        QTest::newRow("575 extra small") << 575 << 1000 << false << false;
        QTest::newRow("991 medium") << 991 << 1000 << false << false;
        QTest::newRow("992 large") << 992 << 1000 << true << false;
        QTest::newRow("1200 extra large, content heights") << 1200 << 1250 << true << false;
        QTest::newRow("1201 page height") << 1201 << 1250 << true << true;
        QTest::newRow("1280") << 1280 << 1000 << true << true;
    }

    // Expected geometry is derived from the row's two flags and compared exactly, so any rounding
    // in the layout would fail here.
    void gridCellsFollowTheBreakpoints() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, sideBySide);
        QFETCH(bool, tallColumnsFill);
        PageUnderTest page;
        QVERIFY(page.start(width, height));

        // window height 1000 gives 800, 1250 gives 1050
        const double pageheight = height > 1000 ? height - 200.0 : 800.0;
        // Checked before any cell, because every cell height below is compared against pageheight;
        // the formula keeps 800 as the floor for any window of 1000 or less.
        QCOMPARE(orr::pageHeightFor(height), pageheight);

        // Order matters: index 0 is the character column, indices 1 to 3 are the columns governed
        // by tallColumnsFill, and index 4 is the tools column.
        const QStringList names{"characterColumn", "equipmentColumn", "statsColumn", "damageColumn",
                                "toolsColumn"};
        std::vector<QQuickItem*> cells;
        for (const QString& name : names) {
            auto* cell = page.find(name);
            // QVERIFY2 names the missing cell and returns from the test, so no later index meets a
            // null item.
            QVERIFY2(cell, qPrintable(name));
            cells.push_back(cell);
        }
        auto* grid = page.find("pageGrid");
        QVERIFY(grid);
        QCOMPARE(grid->width(), double(width));

        // Heights: the character column always pageheight; equipment, stats and damage
        // pageheight only above 1200, else their content's; the tools column its content's.
        QCOMPARE(cells[0]->height(), pageheight);
        for (size_t i = 1; i < 4; ++i) {
            const double expected = tallColumnsFill ? pageheight : contentHeight(cells[i]);
            QCOMPARE(cells[i]->height(), expected);
        }

        if (sideBySide) {
            // For example, width 1280 gives quarter 320 and cells at x 0, 320, 640 and 960; width
            // 992 gives 248.
            const double quarter = width / 4.0;
            for (size_t i = 0; i < 4; ++i) {
                QCOMPARE(cells[i]->x(), quarter * double(i));
                QCOMPARE(cells[i]->y(), 0.0);
                QCOMPARE(cells[i]->width(), quarter);
            }
            // The tools column takes the left half of the next row.
            const double rowHeight = std::max(
                {cells[0]->height(), cells[1]->height(), cells[2]->height(), cells[3]->height()});
            QCOMPARE(cells[4]->x(), 0.0);
            // The second row starts below the tallest of the four cells; at 1280×1000 all four are
            // 800 tall, so the tools column sits at y 800.
            QCOMPARE(cells[4]->y(), rowHeight);
            QCOMPARE(cells[4]->width(), width / 2.0);
        } else {
            // When stacked, each cell starts where the previous one ended and spans the full
            // width, so y accumulates heights in the order of names.
            double y = 0;
            for (auto* cell : cells) {
                QCOMPARE(cell->x(), 0.0);
                QCOMPARE(cell->y(), y);
                QCOMPARE(cell->width(), double(width));
                y += cell->height();
            }
        }
        // A zero-height tools column would let the grid-height check pass with the tools cell
        // contributing nothing, so a positive height is required first.
        QVERIFY(cells[4]->height() > 0);
        QCOMPARE(grid->height(), cells[4]->y() + cells[4]->height());
        page.shoot(QString("frame-%1x%2").arg(width).arg(height));
    }

    // At 1280 wide the stats column is a quarter, 320. At 991 it is below the side-by-side
    // breakpoint and spans all 991. At 1201×1250 it fills the page height, 1250 - 200 = 1050.
    // QTRY_COMPARE polls because the relayout follows the resize asynchronously.
    void resizingTheWindowRelaysThePage() {
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        auto* stats = page.find("statsColumn");
        QCOMPARE(stats->width(), 320.0);
        page.window->resize(991, 1000);
        QTRY_COMPARE(stats->width(), 991.0);
        page.window->resize(1201, 1250);
        QTRY_COMPARE(stats->height(), 1050.0);
    }

    // The first phase delivers synthetic events with sendEvent, with no frame between them. The
    // second uses QTest input with short waits so that frames run during the drag.
    void aDragCoalescesIntoOneRecomputePerFrame() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* slider = page.find("slider:dmgscale");
        QVERIFY(slider);
        const QRectF track = page.sceneRect(slider);
        const double y = track.center().y();
        const int before = page.bridge->recomputeCount();

        // A burst of events between two frames: every move stores, one recompute follows.
        auto send = [&](QEvent::Type type, double x, Qt::MouseButtons buttons) {
            // Press and release name LeftButton as the button that changed; a move names none and
            // carries the held buttons only in `buttons`.
            QMouseEvent event(type, QPointF(x, y), QPointF(x, y),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(page.window.get(), &event);
        };
        // The press lands 12 px inside the right end. The moves then run from right - 10 at i = 0
        // to left + 10 at i = 40, crossing the whole range in 40 equal steps.
        send(QEvent::MouseButtonPress, track.right() - 12, Qt::LeftButton);
        std::vector<int64_t> stored;
        for (int i = 0; i <= 40; ++i) {
            const double x = track.right() - 10 - (track.width() - 20) * i / 40.0;
            send(QEvent::MouseMove, x, Qt::LeftButton);
            // The stored value is read after each move, proving that each move writes the state at
            // once even though no frame has run yet.
            stored.push_back(page.bridge->state().dmgscale);
        }
        // No recompute has happened yet, although 41 moves stored values; settle() then runs the
        // frame that performs the single one.
        QCOMPARE(page.bridge->recomputeCount(), before);
        QCOMPARE(stored.back(), int64_t(1));
        // The middle value 5 must appear among the stored values, showing the drag passed through
        // the range and did not jump straight to the end.
        QVERIFY(std::count(stored.begin(), stored.end(), int64_t(5)) > 0);
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        // Releasing ends the first drag, so the press below starts a new one instead of continuing
        // a held button.
        send(QEvent::MouseButtonRelease, track.left() + 10, Qt::NoButton);
        page.settle();

        // A drag over the whole range in real time: never more recomputes than frames.
        QSignalSpy frames(page.window.get(), &QQuickWindow::afterAnimating);
        const int start = page.bridge->recomputeCount();
        QTest::mousePress(page.window.get(), Qt::LeftButton, {}, QPoint(track.left() + 10, y));
        int moves = 0;
        for (int i = 0; i <= 60; ++i) {
            const double x = track.left() + 10 + (track.width() - 20) * i / 60.0;
            QTest::mouseMove(page.window.get(), QPoint(int(x), int(y)));
            ++moves;
            // There are 61 moves and waits at i = 0, 10, …, 60, seven in all; these give the
            // window time to run frames mid-drag, so frames.count() is not zero.
            if (i % 10 == 0) {
                QTest::qWait(20);
            }
        }
        QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, QPoint(track.right() - 10, y));
        page.settle();
        const int recomputes = page.bridge->recomputeCount() - start;
        QVERIFY2(
            recomputes <= frames.count(),
            qPrintable(QString("%1 recomputes, %2 frames").arg(recomputes).arg(frames.count())));
        QVERIFY(recomputes < moves);
        // The drag ends at the right end of the track, where dmgscale is 10; statscale is checked
        // too, at 10, after the drag.
        QCOMPARE(page.bridge->state().dmgscale, int64_t(10));
        QCOMPARE(page.bridge->state().statscale, int64_t(10));
    }

    void dmgScaleDraggedToThreeShowsThree() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* slider = page.find("slider:dmgscale");
        // moveSlider is invoked by name on the bridge with slider position 2.0. The state then
        // holds 3, one more than the position, while the slider keeps 2.0 and the label shows the
        // stored 3.
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "moveSlider",
                                          Q_ARG(QString, "slider:dmgscale"), Q_ARG(double, 2.0)));
        QCOMPARE(page.bridge->state().dmgscale, int64_t(3));
        page.settle();
        QCOMPARE(slider->property("value").toDouble(), 2.0);
        auto* label = slider->findChild<QQuickItem*>("valueLabel");
        QVERIFY(label);
        // The label's text is read from its first child item, not from the label itself.
        const auto texts = label->findChildren<QQuickItem*>();
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.first()->property("text").toString(), QString("3"));
    }

    // The drawer must stay fully open, position 1.0, through a character choice, a language choice
    // and the website entry.
    void drawerSwitchesCharacterAndLanguageAndStaysOpen() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* drawer = page.window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("drawerButton")));
        QTRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        page.shoot("drawer-open");

        const int before = page.bridge->recomputeCount();
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("character:yae")));
        page.settle();
        QCOMPARE(page.services.themeId, int64_t(9));
        QCOMPARE(page.bridge->state().currentcharacter, std::string("yae"));
        // A character choice sets the theme id, stores the character and recomputes exactly once.
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QCOMPARE(drawer->property("position").toDouble(), 1.0);
        QCOMPARE(page.find("drawerName")->property("text").toString(), QString("Yae Miko"));
        QCOMPARE(page.find("versionText")->property("text").toString(),
                 QString("ver Yae Miko 1.0"));
        // Yae's theme is purple.
        QCOMPARE(page.find("versionText")->property("color").value<QColor>(), QColor("#9C27B0"));

        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("language:ja-JP")));
        page.settle();
        QCOMPARE(page.services.language, QString("ja-JP"));
        // Expected Japanese texts come from the same ja-JP table the page reads, not from
        // literals, so the test follows changes to that table.
        const auto japanese = orr::uitest::readTable("ja-JP");
        QCOMPARE(page.find("appBarTitle")->property("text").toString(),
                 QString::fromStdString(japanese.lookup("title")));
        QCOMPARE(page.find("drawerName")->property("text").toString(),
                 QString::fromStdString(japanese.lookup("yae")));
        QCOMPARE(drawer->property("position").toDouble(), 1.0);
        page.shoot("drawer-yae-ja");

        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("websiteEntry")));
        // The website entry goes to the services object, which records the link in openedUrls
        // instead of opening anything.
        QCOMPARE(page.services.openedUrls, QStringList{"https://example.org/orrcalc"});
        QCOMPARE(drawer->property("position").toDouble(), 1.0);
        QVERIFY(page.bridge->state().currentcharacter == "yae");
    }

    // A tap at (5, 200), outside the dialog, closes it; no recompute follows and dialoglabel stays
    // empty, so dismissing is not treated as a choice.
    void analysisButtonOpensADialogThatATapOutsideClosesQuietly() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* dialog = page.window->findChild<QObject*>("analysisDialog");
        QVERIFY(dialog);
        const int before = page.bridge->recomputeCount();
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("analysisButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("Panel Analysis"));
        page.shoot("analysis-dialog");
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, QPoint(5, 200));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before);
        QCOMPARE(page.bridge->state().dialoglabel, std::string());
    }

    void aPressedButtonShowsTheKitsPressedShade() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* button = page.find("analysisButton");
        // Inside the circle, below the 24-pixel icon.
        const QPoint below = page.centre(button) + QPoint(0, 18);
        // Sampled 18 px below the centre, inside the button but clear of its icon, before any
        // press.
        QCOMPARE(page.window->grabWindow().pixelColor(below), QColor("#2196F3"));
        QTest::mousePress(page.window.get(), Qt::LeftButton, {}, page.centre(button));
        page.settle();
        // Blue 500 with every channel divided by 1.2: 33, 150, 243 -> 28, 125, 203.
        QCOMPARE(page.window->grabWindow().pixelColor(below), QColor("#1C7DCB"));
        // The release lands at (5, 5), away from the button, so the press is not completed as a
        // click and opens no dialog.
        QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, QPoint(5, 5));
        page.settle();
        QCOMPARE(page.window->grabWindow().pixelColor(below), QColor("#2196F3"));
    }

    // Each call with a text stores it and recomputes, even when the text repeats. A null QVariant
    // neither stores nor recomputes, so "user1" remains.
    void setLabelRebuildsEveryTimeItGetsAText() {
        PageUnderTest page;
        QVERIFY(page.start());
        const int before = page.bridge->recomputeCount();
        QMetaObject::invokeMethod(page.bridge.get(), "setLabel",
                                  Q_ARG(QVariant, QVariant("user1")));
        page.settle();
        QCOMPARE(page.bridge->state().dialoglabel, std::string("user1"));
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QMetaObject::invokeMethod(page.bridge.get(), "setLabel",
                                  Q_ARG(QVariant, QVariant("user1")));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 2);
        QMetaObject::invokeMethod(page.bridge.get(), "setLabel", Q_ARG(QVariant, QVariant()));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 2);
        QCOMPARE(page.bridge->state().dialoglabel, std::string("user1"));
    }

    void bottomBarShowsTheBannerBoxOnlyWhenReady() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* bar = page.find("bottomBar");
        auto* box = page.find("bannerBox");
        QCOMPARE(bar->height(), 0.0);
        QVERIFY(!box->isVisible());
        // The field is written straight into the state, so the test requests the rebuild itself
        // before settling.
        page.bridge->state().banneradready = true;
        page.bridge->requestRebuild();
        page.settle();
        QCOMPARE(bar->height(), 50.0);
        QVERIFY(box->isVisible());
        QCOMPARE(box->width(), 320.0);
        QCOMPARE(box->height(), 50.0);
        // The box is 320 wide and centred in the window, compared in scene coordinates.
        QCOMPARE(page.sceneRect(box).center().x(), page.window->width() / 2.0);
    }

    void exportWritesTheFileAndAFailedWriteShowsTheNotice() {
        PageUnderTest page;
        QVERIFY(page.start());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Level 70 is set before the press so that the export captured at the press differs from
        // the state written later.
        page.bridge->state().level = 70;
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("exportButton")));
        // The page makes its file dialogs when the player first asks for one.
        auto* dialog = page.window->findChild<QObject*>("exportDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(dialog->property("selectedFile").toUrl().toString().endsWith("/ganyu.txt"));
        const std::string expected = orr::exportBuildFile(page.bridge->state());
        // What is saved is the state as it was when the button was pressed.
        page.bridge->state().level = 10;
        // The dialog is rejected so that nothing is written to its proposed path; the saves below
        // are driven directly into the temporary folder.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());

        auto* notice = page.find("notice");
        const QString path = dir.filePath("ganyu.txt");
        QMetaObject::invokeMethod(page.bridge->files(), "saveExport",
                                  Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        QCOMPARE(fileBytes(path), expected);
        QVERIFY(!notice->isVisible());

        // Missing folders are made.
        const QString deep = dir.filePath("no/such/dir/x.txt");
        QMetaObject::invokeMethod(page.bridge->files(), "saveExport",
                                  Q_ARG(QUrl, QUrl::fromLocalFile(deep)));
        QCOMPARE(fileBytes(deep), expected);
        QVERIFY(!notice->isVisible());

        // A write cut short by the file-size limit keeps the earlier file and shows the notice.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        earlier.write(R"({"character":"xiao"})");
        earlier.close();
        {
            // With a 2048-byte limit, the save of the exported build fails with EFBIG inside this
            // block; the limit is restored before the checks run.
            const FileSizeLimit limit(2048);
            QMetaObject::invokeMethod(page.bridge->files(), "saveExport",
                                      Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        }
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(),
                 "Error: cannot write " + path + ": File too large");
        QCOMPARE(fileBytes(path), std::string(R"({"character":"xiao"})"));
        // Hidden entries are listed too, so a temporary file left by the failed save would appear
        // beside ganyu.txt and the folder no.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"ganyu.txt", "no"}));
        page.settle();
        page.shoot("export-failed-notice");
    }

    void importAppliesTheFileOrShowsTheFailure() {
        PageUnderTest page;
        QVERIFY(page.start());
        QTemporaryDir dir;
        auto* notice = page.find("notice");
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return QUrl::fromLocalFile(file.fileName());
        };
        orr::MyHomePageState other;
        other.currentcharacter = "yae";
        other.level = 30;
        // The fixture is another state exported to a file, so that a successful import changes the
        // character, the level and the theme.
        const QUrl good = write("yae.txt", QByteArray::fromStdString(orr::exportBuildFile(other)));

        // A cancelled choice shows and changes nothing.
        int before = page.bridge->recomputeCount();
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("importButton")));
        auto* dialog = page.window->findChild<QObject*>("importDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Cancelling the dialog must not recompute; the imports below call importFile directly.
        QMetaObject::invokeMethod(dialog, "reject");
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before);

        QMetaObject::invokeMethod(page.bridge->files(), "importFile", Q_ARG(QUrl, good));
        page.settle();
        QCOMPARE(page.bridge->state().level, int64_t(30));
        // The console shows the decoded text, then level, artifactAselect and bennetbasicatk.
        const std::string decoded = orr::exportBuildFile(other);
        QCOMPARE(page.services.console, decoded + "\n30\nblizzard\n500\n");
        QCOMPARE(page.services.themeId, int64_t(9));
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        QCOMPARE(page.find("versionText")->property("text").toString(),
                 QString("ver Yae Miko 1.0"));
        QVERIFY(!notice->isVisible());

        // Unreadable or not UTF-8: nothing at all.
        before = page.bridge->recomputeCount();
        QMetaObject::invokeMethod(page.bridge->files(), "importFile",
                                  Q_ARG(QUrl, QUrl::fromLocalFile(dir.filePath("missing.txt"))));
        QMetaObject::invokeMethod(
            page.bridge->files(), "importFile",
            Q_ARG(QUrl, write("latin1.txt", QByteArray("{\"character\":\"\xe9\"}"))));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before);
        QVERIFY(!notice->isVisible());

        // Not a build file: the red notice, as plain text.
        QMetaObject::invokeMethod(page.bridge->files(), "importFile",
                                  Q_ARG(QUrl, write("bad.txt", "[1, 2, 3]")));
        page.settle();
        QVERIFY(notice->isVisible());
        QVERIFY(notice->property("text").toString().startsWith("Error"));
        auto* text = page.find("noticeText");
        // Plain-text format means a path or message containing markup is shown literally.
        QCOMPARE(text->property("textFormat").toInt(), 0 /* Text.PlainText */);
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        page.shoot("import-failed-notice");
        // The notice's action button dismisses it.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("noticeAction")));
        QVERIFY(!notice->isVisible());
    }

    // What is no build file is refused before anything is read from it, without waiting on a
    // pipe or reading a device without end: the notice, and the state, console and page as they
    // were. A valid build file larger than the bound is refused unread too.
    void importOfWhatIsNoBuildFileShowsTheNoticeAndAppliesNothing_data() {
        // failure is the notice text after the path. The /dev/zero row is absolute and used as
        // given; the other names are made inside the temporary folder.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("failure");
        QTest::newRow("named pipe without a writer") << "pipe.txt"
                                                     << "is a named pipe, not a file";
        QTest::newRow("character device") << "/dev/zero"
                                          << "is a device, not a file";
        QTest::newRow("folder") << "folder.txt"
                                << "is a folder, not a file";
        QTest::newRow("link to /dev/zero") << "zero.txt"
                                           << "is a device, not a file";
        QTest::newRow("valid build file beyond the bound") << "huge.txt"
                                                           << "holds more than 262144 bytes";
    }

    // Every row builds all the fixtures before the page starts, so each row differs only in the
    // path it imports.
    void importOfWhatIsNoBuildFileShowsTheNoticeAndAppliesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // mkfifo takes a local 8-bit path, hence encodeName; the fifo is created with no writer,
        // so opening it to read would block.
        const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.txt"));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
        // The symbolic link must be followed to the device it names, so the expected failure is
        // the device one, not the link itself.
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.txt")));
        orr::MyHomePageState other;
        other.currentcharacter = "yae";
        // Exactly kBuildFileSizeLimit spaces precede a valid export, so the file exceeds the bound
        // while its text remains a build file; with the row's 262144, the file is 262144 bytes
        // plus the export's length.
        const std::string padding(orr::kBuildFileSizeLimit, ' ');
        QFile huge(dir.filePath("huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(QByteArray::fromStdString(padding + orr::exportBuildFile(other)));
        huge.close();

        PageUnderTest page;
        QVERIFY(page.start());
        // The export text and recompute count are taken after start, so the checks below compare
        // against the page exactly as it started.
        const std::string before = orr::exportBuildFile(page.bridge->state());
        const int recomputes = page.bridge->recomputeCount();
        const QString path = name.startsWith('/') ? name : dir.filePath(name);
        {
            // Should the import wait on the pipe after all, a writer comes after 20 s and the
            // test fails instead of hanging.
            const orr::uitest::PipeWatchdog watchdog(pipe, std::chrono::seconds(20));
            QMetaObject::invokeMethod(page.bridge->files(), "importFile",
                                      Q_ARG(QUrl, QUrl::fromLocalFile(path)));
            QVERIFY2(!watchdog.fired(), "the import waited for a writer of the pipe");
        }
        auto* notice = page.find("notice");
        QVERIFY(notice->isVisible());
        // The notice names the path as imported, followed by the row's failure text.
        QCOMPARE(notice->property("text").toString(), "Error: " + path + " " + failure);
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), recomputes);
        QCOMPARE(orr::exportBuildFile(page.bridge->state()), before);
        QCOMPARE(page.services.console, std::string());
        // The console stays empty and the theme id stays 0, so nothing from the file reached the
        // state, console or theme.
        QCOMPARE(page.services.themeId, int64_t(0));
    }

    void aPieceCardTapWritesItsConsoleLine() {
        PageUnderTest page;
        QVERIFY(page.start());
        const int before = page.bridge->recomputeCount();
        // Two taps write two console lines and recompute nothing.
        QMetaObject::invokeMethod(page.bridge.get(), "tapPieceCard");
        QMetaObject::invokeMethod(page.bridge.get(), "tapPieceCard");
        page.settle();
        QCOMPARE(page.services.console, std::string("Card tapped.\nCard tapped.\n"));
        QCOMPARE(page.bridge->recomputeCount(), before);
    }

    void twoPagesEachSeeTheirOwnBridge() {
        PageUnderTest first;
        PageUnderTest second;
        QVERIFY(first.start());
        QVERIFY(second.start());
        // The character is chosen on the second bridge only; after both settle, the first page
        // must still show its own character.
        QMetaObject::invokeMethod(second.bridge.get(), "selectCharacter", Q_ARG(QString, "yae"));
        second.settle();
        first.settle();
        QCOMPARE(first.find("versionText")->property("text").toString(), QString("ver Ganyu 1.0"));
        QCOMPARE(second.find("versionText")->property("text").toString(),
                 QString("ver Yae Miko 1.0"));
        // A tap on the first page's button reaches the first bridge only.
        auto* dialog = first.window->findChild<QObject*>("analysisDialog");
        // Spies on both bridges show the tap below signals only the bridge of the window it lands
        // in.
        QSignalSpy firstAsked(first.bridge.get(), &orr::PageBridge::analysisRequested);
        QSignalSpy secondAsked(second.bridge.get(), &orr::PageBridge::analysisRequested);
        first.click(first.find("analysisButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(firstAsked.count(), 1);
        QCOMPARE(secondAsked.count(), 0);
    }

    void theStateOutlivesThemeAndLanguageChanges() {
        PageUnderTest page;
        QVERIFY(page.start());
        // The state's address is kept so that the check below can prove theme and language changes
        // keep the same object instead of replacing it.
        orr::MyHomePageState* state = &page.bridge->state();
        state->level = 30;
        QMetaObject::invokeMethod(page.bridge.get(), "selectCharacter", Q_ARG(QString, "eula"));
        QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage", Q_ARG(QString, "zh-Hans"));
        page.settle();
        QCOMPARE(&page.bridge->state(), state);
        // Level 30 was written straight into the state, so it survives only if that same object is
        // kept.
        QCOMPARE(state->level, int64_t(30));
        QCOMPARE(state->currentcharacter, std::string("eula"));
    }
};

ORR_UI_TEST_MAIN(PageFrameTest)
#include "page_frame_test.moc"
