#include "shell/shell.h"

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QMap>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "pipe_watchdog.h"
#include "shell/preferences.h"
#include "support/child_process_support.h"
#include "ui_harness.h"

namespace {

// One run of the application: an engine, the shell around it and the window it shows.
struct Run {
    explicit Run(const QString& deviceLocale,
                 const QString& tablesPath = QStringLiteral(":/langs")) {
        orr::ShellOptions options;
        options.deviceLocale = deviceLocale;
        options.tablesPath = tablesPath;
        options.console = [this](std::string_view text) { console += text; };
        shell = std::make_unique<orr::Shell>(options);
    }

    void start() {
        shell->start();
        window = qobject_cast<QQuickWindow*>(shell->engine().rootObjects().value(0));
    }

    QString appBarTitle() const {
        auto* label = window->findChild<QObject*>(QStringLiteral("appBarTitle"));
        return label ? label->property("text").toString() : QStringLiteral("<no app bar title>");
    }

    // A click at the centre of the window's item named `name`, as a player's; false when the
    // window has no such item.
    bool click(const QString& name) const {
        const QQuickItem* item = orr::uitest::findItem(window->contentItem(), name);
        if (item == nullptr) {
            return false;
        }
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // Opens the drawer through its button, as a player does; false when it does not open.
    bool openDrawer() const {
        auto* drawer = window->findChild<QObject*>(QStringLiteral("drawer"));
        if (drawer == nullptr || !QTest::qWaitForWindowExposed(window) ||
            !click(QStringLiteral("drawerButton"))) {
            return false;
        }
        return QTest::qWaitFor([&] { return drawer->property("position").toDouble() == 1.0; });
    }

    std::string console;
    std::unique_ptr<orr::Shell> shell;
    QQuickWindow* window = nullptr;
};

// Lets the saving thread finish what the run handed it: a save that has to wait on its lock
// happens after the switch has returned.
void finishSaves() {
    QVERIFY(orr::finishPreferenceSaves(std::chrono::seconds(10)));
}

// The saved value once the saving thread is done.
QString savedValue(const QString& key) {
    finishSaves();
    return QSettings().value(key).toString();
}

const QString english = QStringLiteral("Orrindel Damage Calculator");

// Saves what a player chose on an earlier run: Simplified Chinese and theme 7.
void saveEarlierChoices() {
    QSettings settings;
    settings.setValue(QStringLiteral("locale"), QStringLiteral("zh-Hans"));
    settings.setValue(QStringLiteral("selectedThemeId"), 7);
}

// Writes a preferences file of `size` bytes that holds Simplified Chinese and theme 7, padded
// with one comment line, or (sparse) with zeros that take no room on disk.
bool writeChoicesPaddedTo(const QString& path, qint64 size, bool sparse) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray choices = "[General]\nlocale=zh-Hans\nselectedThemeId=7\n";
    if (file.write(choices) != choices.size()) {
        return false;
    }
    if (sparse) {
        return file.resize(size);
    }
    const qint64 comment = size - choices.size() - 2;
    return comment >= 0 && file.write(";" + QByteArray(comment, 'x') + "\n") == comment + 2;
}

// The lock file QSettings takes beside a preferences file while it saves it.
QString lockFileOf(const QString& file) {
    return file + QStringLiteral(".lock");
}

// Puts `kind` at `path`: a named pipe, a folder last changed a minute ago (longer than the 30 s
// after which QLockFile counts a lock as stale), a link that leads nowhere, or a link to itself.
bool putNoRegularFile(const QString& path, const QString& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("named pipe")) {
        return mkfifo(name.constData(), 0600) == 0;
    }
    if (kind == QLatin1String("old folder")) {
        const time_t minuteAgo = std::time(nullptr) - 60;
        const utimbuf times{minuteAgo, minuteAgo};
        return mkdir(name.constData(), 0700) == 0 && utime(name.constData(), &times) == 0;
    }
    if (kind == QLatin1String("link to nowhere")) {
        return symlink("nowhere", name.constData()) == 0;
    }
    if (kind == QLatin1String("loop of links")) {
        return symlink(QFile::encodeName(QFileInfo(path).fileName()).constData(),
                       name.constData()) == 0;
    }
    return false;
}

// What a watchdog does for a test whose code waits on the thing at `path` after all: a reader of
// a pipe sees its end, and with the thing gone QLockFile takes the lock, so the wait ends.
std::function<void()> releaseAndRemove(const QString& path) {
    return [name = QFile::encodeName(path)] {
        orr::uitest::releasePipeReader(name);
        std::remove(name.constData());
    };
}

// Everything in the preferences folder (the folder of the organisation's file, which holds the
// application's folder), without following links: each entry's path with the bytes of a regular
// file, the target of a link, or what else it is.
QMap<QString, QByteArray> preferencesFolderContents() {
    QMap<QString, QByteArray> contents;
    QDirIterator entries(QFileInfo(orr::preferenceFiles().value(1)).path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        QByteArray& what = contents[entry.filePath()];
        if (entry.isSymLink()) {
            what = "a link to " + QFile::encodeName(entry.symLinkTarget());
        } else if (entry.isDir()) {
            what = "a folder";
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            what = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        } else {
            what = "no regular file";
        }
    }
    return contents;
}

// The most resident memory the test process has held so far, in bytes.
qint64 peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// Counts every open, read, change or removal of one file from the moment it is made.
class FileWatch {
public:
    explicit FileWatch(const QString& path)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch(fd < 0 ? -1
                       : inotify_add_watch(fd, QFile::encodeName(path).constData(),
                                           IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB |
                                               IN_DELETE_SELF | IN_MOVE_SELF)) {}
    ~FileWatch() {
        if (fd >= 0) {
            close(fd);
        }
    }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    bool watching() const { return watch >= 0; }

    // How many events came since the watch began (or since the last call).
    int events() const {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        ssize_t length = 0;
        while ((length = read(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                ++count;
            }
        }
        return count;
    }

private:
    int fd;
    int watch;
};

// The pictures of `item` and the items below it that are shown and have a source.
void shownPictures(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) {
        return;
    }
    if (item->inherits("QQuickImageBase") && !item->property("source").toUrl().isEmpty()) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        shownPictures(child, found);
    }
}

// Every picture the window shows is loaded, and drawn in a grab of the window: where it lies on
// screen the grab holds more than one colour (a picture still loading leaves its box one colour).
// The splash art, the element icon and the weapon's picture are among them.
void checkEveryPictureDrawn(QQuickWindow& window) {
    QList<QQuickItem*> pictures;
    shownPictures(window.contentItem(), pictures);
    QVERIFY(pictures.size() >= 3);
    const QImage grab = window.grabWindow();
    for (QQuickItem* picture : pictures) {
        const QString source = picture->property("source").toString();
        const QMetaObject* type = picture->metaObject();
        const QMetaEnum status = type->enumerator(type->indexOfEnumerator("Status"));
        QCOMPARE(status.valueToKey(picture->property("status").toInt()), "Ready");
        const QRect onScreen =
            picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()))
                .toAlignedRect() &
            grab.rect();
        if (onScreen.isEmpty()) {
            continue;
        }
        QSet<QRgb> colours;
        for (int y = onScreen.top(); y <= onScreen.bottom(); y += 2) {
            for (int x = onScreen.left(); x <= onScreen.right(); x += 2) {
                colours.insert(grab.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 1, qPrintable(source));
    }
}

} // namespace

class ShellTest : public orr::uitest::UiTest {
    Q_OBJECT

    void beforeEach() override {
        finishSaves();
        QSettings().clear();
    }

private slots:
    void startsWithoutWarningsShowingTheTitle() {
        Run run(QStringLiteral("en_US"));
        run.start();
        QVERIFY(run.window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(run.window));
        QTest::qWait(50);
        QVERIFY2(orr::uitest::messages().isEmpty(),
                 qPrintable(orr::uitest::messages().join(QLatin1Char('\n'))));

        QCOMPARE(run.window->title(), QStringLiteral("Orrindel Damage Calculator"));
        QCOMPARE(run.appBarTitle(), QStringLiteral("Orrindel Damage Calculator"));
        QVERIFY(run.window->findChild<QQuickItem*>(QStringLiteral("pageBody")) != nullptr);
        orr::uitest::shoot(*run.window, QStringLiteral("shell-en"));
    }

    void titleFollowsTheDeviceLanguageWhenNothingIsSaved_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("traditional chinese") << "zh_TW"
                                             << "zh-Hans"
                                             << "Orrindel 伤害计算器";
        QTest::newRow("simplified chinese") << "zh_CN"
                                            << "zh-Hans"
                                            << "Orrindel 伤害计算器";
        QTest::newRow("japanese") << "ja_JP"
                                  << "ja-JP"
                                  << "Orrindel ダメージ計算機";
        QTest::newRow("french") << "fr_FR"
                                << "en"
                                << "Orrindel Damage Calculator";
    }

    void titleFollowsTheDeviceLanguageWhenNothingIsSaved() {
        QFETCH(QString, device);
        QFETCH(QString, language);
        QFETCH(QString, title);
        Run run(device);
        run.start();
        QCOMPARE(run.shell->translations().language(), language);
        QCOMPARE(run.appBarTitle(), title);
        // Matching the device language saves nothing.
        QCOMPARE(savedValue(QStringLiteral("locale")), QString());
        orr::uitest::shoot(*run.window, QStringLiteral("shell-") + language);
        checkEveryPictureDrawn(*run.window);
    }

    void savedLanguageWinsOverTheDevice() {
        QSettings().setValue(QStringLiteral("locale"), QStringLiteral("ja-JP"));
        Run run(QStringLiteral("zh_CN"));
        run.start();
        QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
        QCOMPARE(run.appBarTitle(), QStringLiteral("Orrindel ダメージ計算機"));
    }

    void languageSwitchTakesEffectAtOnceAndIsSaved() {
        Run run(QStringLiteral("en_GB"));
        run.start();
        QSignalSpy changed(&run.shell->translations(), &orr::TranslationService::languageChanged);
        QObject* label = run.window->findChild<QObject*>(QStringLiteral("appBarTitle"));

        QVERIFY(run.shell->translations().setLanguage(QStringLiteral("zh-Hans")));
        QTRY_COMPARE(run.appBarTitle(), QStringLiteral("Orrindel 伤害计算器"));
        QCOMPARE(run.shell->translations().translate(QStringLiteral("xiao")), QStringLiteral("魈"));
        QCOMPARE(run.shell->translations().translate(QStringLiteral("A key no table has")),
                 QStringLiteral("A key no table has"));
        QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("zh-Hans"));
        orr::uitest::shoot(*run.window, QStringLiteral("shell-switched-zh-Hans"));

        QVERIFY(run.shell->translations().setLanguage(QStringLiteral("ja-JP")));
        QTRY_COMPARE(run.appBarTitle(), QStringLiteral("Orrindel ダメージ計算機"));
        QCOMPARE(changed.count(), 2);
        // The frame is re-translated, not recreated.
        QCOMPARE(run.window->findChild<QObject*>(QStringLiteral("appBarTitle")), label);

        QVERIFY(!run.shell->translations().setLanguage(QStringLiteral("fr")));
        QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
        QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("ja-JP"));
        QCOMPARE(changed.count(), 2);
    }

    void themeIdIsSavedAndRestoredAfterTheFirstBuild() {
        {
            Run first(QStringLiteral("en_US"));
            first.start();
            QTRY_COMPARE(first.shell->themes().themeId(), 0);
            first.shell->themes().setThemeId(7);
            QCOMPARE(first.shell->themes().primary(), QColor(QStringLiteral("#4CAF50")));
            QCOMPARE(savedValue(QStringLiteral("selectedThemeId")), QStringLiteral("7"));
            QVERIFY(QTest::qWaitForWindowExposed(first.window));
            // The app bar takes the theme's primary colour.
            QCOMPARE(first.window->grabWindow().pixelColor(4, 4),
                     QColor(QStringLiteral("#4CAF50")));
            orr::uitest::shoot(*first.window, QStringLiteral("shell-theme-7"));
            checkEveryPictureDrawn(*first.window);
        }
        Run second(QStringLiteral("en_US"));
        QSignalSpy changed(&second.shell->themes(), &orr::ThemeSwitcher::themeChanged);
        second.start();
        // The first build shows theme 0; the saved id arrives from the event loop.
        QCOMPARE(second.shell->themes().themeId(), 0);
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(second.shell->themes().themeId(), 7);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(second.shell->themes().primaryDark(), QColor(QStringLiteral("#388E3C")));
        QVERIFY(QTest::qWaitForWindowExposed(second.window));
        QCOMPARE(second.window->grabWindow().pixelColor(4, 4), QColor(QStringLiteral("#4CAF50")));
    }

    void aBadSavedThemeIdReadsAsZero_data() {
        QTest::addColumn<QVariant>("saved");
        QTest::newRow("ten") << QVariant(10);
        QTest::newRow("negative") << QVariant(-3);
        QTest::newRow("word") << QVariant(QStringLiteral("xiao"));
        QTest::newRow("real") << QVariant(7.5);
    }

    void aBadSavedThemeIdReadsAsZero() {
        QFETCH(QVariant, saved);
        QSettings().setValue(QStringLiteral("selectedThemeId"), saved);
        Run run(QStringLiteral("en_US"));
        QSignalSpy changed(&run.shell->themes(), &orr::ThemeSwitcher::themeChanged);
        run.start();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(run.shell->themes().themeId(), 0);
        QVERIFY(!run.shell->themes().isFallback());
        QCOMPARE(run.shell->themes().primary(), QColor(QStringLiteral("#2196F3")));
    }

    void anIdOutsideTheTableGetsTheDefaultLightTheme() {
        Run run(QStringLiteral("en_US"));
        run.start();
        run.shell->themes().setThemeId(3);
        QCOMPARE(run.shell->themes().swatch(), QStringLiteral("purple"));
        run.shell->themes().setThemeId(12);
        QCOMPARE(run.shell->themes().themeId(), 12);
        QVERIFY(run.shell->themes().isFallback());
        QCOMPARE(run.shell->themes().primary(), QColor(QStringLiteral("#2196F3")));
    }

    void thePagesConsoleLinesGoWhereTheShellIsTold() {
        Run run(QStringLiteral("en_US"));
        run.start();
        QMetaObject::invokeMethod(run.shell->page(), "tapPieceCard");
        QCOMPARE(run.console, std::string("Card tapped.\n"));
    }

    // A preferences file or the lock file QSettings takes beside it while it saves, when it is
    // no regular file, reads as no preferences: start-up goes on with the device language and
    // theme 0, and a character or language chosen in the drawer switches at once and saves
    // nothing. Otherwise reading a pipe would wait for a writer that never comes, and QLockFile
    // would wait for good on a lock that is a pipe, a folder or a link (none of which it ever
    // removes as stale). The files are looked at on every access, so one that turns odd after
    // start-up (the saved choices read) stops the saves all the same. The watchdog lets such a
    // wait go after a while, so that the test fails instead of hanging.
    void aPreferencesOrLockFileThatIsNoRegularFileLeavesThePreferencesUnused_data() {
        QTest::addColumn<int>("file");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("afterStartUp");
        QTest::newRow("the application's file as a named pipe")
            << 0 << false << "named pipe" << false;
        QTest::newRow("the organisation's file as a named pipe")
            << 1 << false << "named pipe" << false;
        QTest::newRow("the application's lock as a named pipe")
            << 0 << true << "named pipe" << false;
        QTest::newRow("the organisation's lock as a named pipe")
            << 1 << true << "named pipe" << false;
        QTest::newRow("the application's lock as an old folder")
            << 0 << true << "old folder" << false;
        QTest::newRow("the application's lock as a link to nowhere")
            << 0 << true << "link to nowhere" << false;
        QTest::newRow("the application's lock as a loop of links")
            << 0 << true << "loop of links" << false;
        QTest::newRow("the application's file as a named pipe after start-up")
            << 0 << false << "named pipe" << true;
        QTest::newRow("the application's lock as a named pipe after start-up")
            << 0 << true << "named pipe" << true;
        QTest::newRow("the application's lock as an old folder after start-up")
            << 0 << true << "old folder" << true;
    }

    void aPreferencesOrLockFileThatIsNoRegularFileLeavesThePreferencesUnused() {
        QFETCH(int, file);
        QFETCH(bool, lock);
        QFETCH(QString, kind);
        QFETCH(bool, afterStartUp);
        saveEarlierChoices();
        const QString preferencesFile = orr::preferenceFiles().value(file);
        QVERIFY(!preferencesFile.isEmpty());
        QVERIFY(QDir().mkpath(QFileInfo(preferencesFile).path()));
        const QString path = lock ? lockFileOf(preferencesFile) : preferencesFile;
        // It goes whatever the outcome, so that the next test reads real preferences.
        const auto removeIt =
            qScopeGuard([&] { std::remove(QFile::encodeName(path).constData()); });
        const auto putIt = [&] {
            QFile::remove(path);
            return putNoRegularFile(path, kind);
        };
        QMap<QString, QByteArray> before;
        if (!afterStartUp) {
            QVERIFY(putIt());
            before = preferencesFolderContents();
        }
        {
            const orr::uitest::Watchdog watchdog(releaseAndRemove(path), std::chrono::seconds(20));
            Run run(QStringLiteral("ja_JP"));
            QSignalSpy changed(&run.shell->themes(), &orr::ThemeSwitcher::themeChanged);
            run.start();
            QTRY_COMPARE(changed.count(), 1);
            if (afterStartUp) {
                QCOMPARE(run.shell->translations().language(), QStringLiteral("zh-Hans"));
                QCOMPARE(run.shell->themes().themeId(), 7);
                QVERIFY(putIt());
                before = preferencesFolderContents();
            } else {
                QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
                QCOMPARE(run.shell->themes().themeId(), 0);
            }

            QVERIFY(run.openDrawer());
            QVERIFY(run.click(QStringLiteral("character:yae")));
            QTRY_COMPARE(run.shell->themes().themeId(), 9);
            QVERIFY(run.click(QStringLiteral("language:en")));
            QTRY_COMPARE(run.appBarTitle(), english);
            QCOMPARE(run.shell->translations().language(), QStringLiteral("en"));
            QVERIFY2(!watchdog.fired(), "a switch waited on the preferences");
        }
        finishSaves();
        QCOMPARE(preferencesFolderContents(), before);
    }

    // A lock file left behind by a run that ended while it saved is QLockFile's to take over, as
    // ever: the saved choices are read and a switch is saved, and the lock goes with the save.
    void aRegularLockFileLeftBehindIsTakenOver_data() {
        QTest::addColumn<bool>("ofAnEndedProcess");
        QTest::newRow("held by a process that has ended") << true;
        QTest::newRow("naming no process, a minute old") << false;
    }

    void aRegularLockFileLeftBehindIsTakenOver() {
        QFETCH(bool, ofAnEndedProcess);
        saveEarlierChoices();
        const QString lock = lockFileOf(orr::preferenceFiles().value(0));
        if (ofAnEndedProcess) {
            const auto outcome = orr::childtest::runInChild([&] {
                // Never unlocked: the process ends holding it.
                auto* held = new QLockFile(lock);
                return orr::childtest::ChildResult{held->tryLock(0) ? 0 : 1, {}};
            });
            QCOMPARE(outcome.end, orr::childtest::ChildOutcome::End::Reported);
            QCOMPARE(outcome.code, 0);
        } else {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.close();
            const time_t minuteAgo = std::time(nullptr) - 60;
            const utimbuf times{minuteAgo, minuteAgo};
            QCOMPARE(utime(QFile::encodeName(lock).constData(), &times), 0);
        }
        QVERIFY(QFileInfo(lock).isFile());
        const auto removeIt = qScopeGuard([&] { QFile::remove(lock); });
        {
            const orr::uitest::Watchdog watchdog(releaseAndRemove(lock), std::chrono::seconds(20));
            Run run(QStringLiteral("ja_JP"));
            run.start();
            QCOMPARE(run.shell->translations().language(), QStringLiteral("zh-Hans"));
            QTRY_COMPARE(run.shell->themes().themeId(), 7);

            QVERIFY(run.openDrawer());
            QVERIFY(run.click(QStringLiteral("language:en")));
            QTRY_COMPARE(run.appBarTitle(), english);
            QVERIFY2(!watchdog.fired(), "the switch waited on the lock left behind");
        }
        QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("en"));
        QCOMPARE(savedValue(QStringLiteral("selectedThemeId")), QStringLiteral("7"));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A regular lock file that names no process and is younger than QLockFile's 30 s (what a
    // crash or another program leaves; one changed in the future stays young for longer) would
    // make a save wait until it grows stale, or for good while something keeps touching it. A
    // switch never waits on it: each returns at once and shows its choice; the saving thread
    // saves the latest choice once the lock clears, and when it does not clear, nothing is saved
    // and the next start shows what was saved before. The bound is no measure of speed: a
    // switch that waited on the lock would take half a minute.
    void aFreshLockFileNeverHoldsASwitch_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("secondsAhead");
        QByteArray noise(64, '\0');
        QRandomGenerator bytes(20261215);
        for (char& byte : noise) {
            byte = char(bytes.bounded(256));
        }
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("random bytes") << noise << 0;
        QTest::newRow("empty, changed 25 s ahead") << QByteArray() << 25;
    }

    void aFreshLockFileNeverHoldsASwitch() {
        QFETCH(QByteArray, content);
        QFETCH(int, secondsAhead);
        QSettings().setValue(QStringLiteral("locale"), QStringLiteral("ja-JP"));
        QSettings().setValue(QStringLiteral("selectedThemeId"), 7);
        const QString lock = lockFileOf(orr::preferenceFiles().value(0));
        const auto putLock = [&] {
            QFile file(lock);
            const time_t changed = std::time(nullptr) + secondsAhead;
            const utimbuf times{changed, changed};
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(content) == content.size() && (file.close(), true) &&
                   utime(QFile::encodeName(lock).constData(), &times) == 0;
        };
        QVERIFY(putLock());
        const auto removeIt = qScopeGuard([&] { QFile::remove(lock); });
        const auto switchTakesNoTime = [](const std::function<bool()>& choose) {
            QElapsedTimer timer;
            timer.start();
            const bool chosen = choose();
            return chosen && timer.elapsed() < 1000;
        };
        const orr::uitest::Watchdog watchdog(releaseAndRemove(lock), std::chrono::seconds(20));
        {
            Run run(QStringLiteral("en_US"));
            run.start();
            QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
            QTRY_COMPARE(run.shell->themes().themeId(), 7);
            QVERIFY(run.openDrawer());
            QVERIFY(switchTakesNoTime([&] { return run.click(QStringLiteral("character:yae")); }));
            QTRY_COMPARE(run.shell->themes().themeId(), 9);
            QVERIFY(switchTakesNoTime([&] { return run.click(QStringLiteral("language:en")); }));
            QTRY_COMPARE(run.appBarTitle(), english);
            QVERIFY(
                switchTakesNoTime([&] { return run.click(QStringLiteral("character:ganyu")); }));
            QTRY_COMPARE(run.shell->themes().themeId(), 0);
            QCOMPARE(run.shell->themes().primary(), QColor(QStringLiteral("#2196F3")));
            QVERIFY(
                switchTakesNoTime([&] { return run.click(QStringLiteral("language:zh-Hans")); }));
            QTRY_COMPARE(run.appBarTitle(), QStringLiteral("Orrindel 伤害计算器"));
            QVERIFY2(!watchdog.fired(), "a switch waited on the lock");

            // Nothing is saved while the lock stands; once it goes, the latest choices are.
            QCOMPARE(QSettings().value(QStringLiteral("locale")).toString(),
                     QStringLiteral("ja-JP"));
            QVERIFY(QFile::remove(lock));
            QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("zh-Hans"));
            QCOMPARE(savedValue(QStringLiteral("selectedThemeId")), QStringLiteral("0"));

            // A lock that never clears: the choice is dropped when the application ends.
            QVERIFY(putLock());
            QVERIFY(switchTakesNoTime([&] { return run.click(QStringLiteral("character:yae")); }));
            QVERIFY(switchTakesNoTime([&] { return run.click(QStringLiteral("language:en")); }));
            QTRY_COMPARE(run.appBarTitle(), english);
            QVERIFY(!orr::finishPreferenceSaves(std::chrono::milliseconds(500)));
        }
        QVERIFY(QFileInfo(lock).isFile());
        QVERIFY(QFile::remove(lock));
        Run next(QStringLiteral("en_US"));
        next.start();
        QCOMPARE(next.shell->translations().language(), QStringLiteral("zh-Hans"));
        QTRY_COMPARE(next.shell->themes().themeId(), 0);
        QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("zh-Hans"));
    }

    // A preferences file larger than a mebibyte (far above the two short keys the application
    // writes) is neither read nor saved: start-up reads defaults and holds no more memory than
    // it always does, instead of the whole file (a sparse gibibyte reads as a gibibyte of
    // zeros), and a switch leaves the file untouched. The file begins with saved choices, which
    // would show were it read.
    void aPreferencesFileOverAMebibyteIsNotRead_data() {
        QTest::addColumn<int>("file");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sparse");
        QTest::newRow("the application's file, a mebibyte and a byte")
            << 0 << qint64(1024 * 1024 + 1) << false;
        QTest::newRow("the application's file, a sparse gibibyte")
            << 0 << (qint64(1) << 30) << true;
        QTest::newRow("the organisation's file, a sparse gibibyte")
            << 1 << (qint64(1) << 30) << true;
    }

    void aPreferencesFileOverAMebibyteIsNotRead() {
        QFETCH(int, file);
        QFETCH(qint64, size);
        QFETCH(bool, sparse);
        const QString path = orr::preferenceFiles().value(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeChoicesPaddedTo(path, size, sparse));
        const auto removeIt = qScopeGuard([&] { QFile::remove(path); });
        const QDateTime written = QFileInfo(path).lastModified();
        const FileWatch watch(path);
        QVERIFY(watch.watching());
        const qint64 peakBefore = peakResidentBytes();
        {
            Run run(QStringLiteral("ja_JP"));
            QSignalSpy changed(&run.shell->themes(), &orr::ThemeSwitcher::themeChanged);
            run.start();
            QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
            QTRY_COMPARE(changed.count(), 1);
            QCOMPARE(run.shell->themes().themeId(), 0);
            QVERIFY(QTest::qWaitForWindowExposed(run.window));
            // Reading the gibibyte would add at least as much to the peak.
            QVERIFY2(peakResidentBytes() - peakBefore < 256 * 1024 * 1024,
                     qPrintable(QString::number(peakResidentBytes() - peakBefore)));

            QVERIFY(run.openDrawer());
            QVERIFY(run.click(QStringLiteral("language:en")));
            QTRY_COMPARE(run.appBarTitle(), english);
        }
        finishSaves();
        QCOMPARE(watch.events(), 0);
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    // A file of exactly a mebibyte is within the bound: its choices are read and a switch saves.
    void aPreferencesFileOfAMebibyteIsRead() {
        const QString path = orr::preferenceFiles().value(0);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeChoicesPaddedTo(path, 1024 * 1024, false));
        QCOMPARE(QFileInfo(path).size(), qint64(1024 * 1024));
        Run run(QStringLiteral("ja_JP"));
        run.start();
        QCOMPARE(run.shell->translations().language(), QStringLiteral("zh-Hans"));
        QTRY_COMPARE(run.shell->themes().themeId(), 7);
        QVERIFY(run.openDrawer());
        QVERIFY(run.click(QStringLiteral("language:en")));
        QTRY_COMPARE(run.appBarTitle(), english);
        QCOMPARE(savedValue(QStringLiteral("locale")), QStringLiteral("en"));
    }

    void aMissingTranslationTableEndsStartUpWithoutAWindow() {
        QTemporaryDir emptyTables;
        Run run(QStringLiteral("en_US"), emptyTables.path());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, run.shell->start());
        QVERIFY(run.shell->engine().rootObjects().isEmpty());
    }
};

ORR_UI_TEST_MAIN(ShellTest)

#include "shell_test.moc"
