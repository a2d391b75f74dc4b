#include "shell/shell.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <string>

#include "pipe_watchdog.h"
#include "shell/preferences.h"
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

    std::string console;
    std::unique_ptr<orr::Shell> shell;
    QQuickWindow* window = nullptr;
};

QString savedValue(const QString& key) {
    return QSettings().value(key).toString();
}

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

    void beforeEach() override { QSettings().clear(); }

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

    // A named pipe in place of a preferences file (nothing ever writes to it) reads as no
    // preferences: start-up goes on with the device language and theme 0, and a switch saves
    // nothing there. The watchdog writes to the pipe should anything wait on it after all.
    void aPreferencesFileThatIsANamedPipeStartsWithDefaults_data() {
        QTest::addColumn<int>("file");
        QTest::newRow("the application's file") << 0;
        QTest::newRow("the organisation's file") << 1;
    }

    void aPreferencesFileThatIsANamedPipeStartsWithDefaults() {
        QFETCH(int, file);
        QSettings().setValue(QStringLiteral("selectedThemeId"), 7);
        QSettings().setValue(QStringLiteral("locale"), QStringLiteral("zh-Hans"));
        const QString path = orr::preferenceFiles().value(file);
        QVERIFY(!path.isEmpty());
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile::remove(path);
        const QByteArray pipe = QFile::encodeName(path);
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        // The pipe goes whatever the outcome, so that the next test reads real preferences.
        const auto removePipe = qScopeGuard([&] { QFile::remove(path); });
        {
            const orr::uitest::PipeWatchdog watchdog(pipe, std::chrono::seconds(20));
            Run run(QStringLiteral("ja_JP"));
            QSignalSpy changed(&run.shell->themes(), &orr::ThemeSwitcher::themeChanged);
            run.start();
            QCOMPARE(run.shell->translations().language(), QStringLiteral("ja-JP"));
            QTRY_COMPARE(changed.count(), 1);
            QCOMPARE(run.shell->themes().themeId(), 0);
            run.shell->themes().setThemeId(4);
            QVERIFY(run.shell->translations().setLanguage(QStringLiteral("en")));
            QTRY_COMPARE(run.appBarTitle(), QStringLiteral("Orrindel Damage Calculator"));
            QVERIFY2(!watchdog.fired(), "start-up waited for a writer of the pipe");
        }
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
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
