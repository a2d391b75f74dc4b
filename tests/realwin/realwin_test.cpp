// The application in a real X window, driven with real X events: what Qt's own file dialogs, the
// keyboard and the wheel do there differs from the offscreen tests. Each test starts orrcalc
// with a fresh home on the program's own X server and checks, afterwards, the bytes of every
// file in the home or the page's items.

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "realwin/app_driver.h"
#include "realwin/x_server.h"

using namespace orr::realwin;

namespace {

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(ORR_SOURCE_DIR "/tests/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the fixture %s", qPrintable(name));
    }
    return file.readAll();
}

// The build file of the defaults with another character level.
QByteArray buildAtLevel(int level) {
    QByteArray bytes = fixture(QStringLiteral("default_build.txt"));
    bytes.replace(QByteArrayLiteral("\"level\":80,"),
                  "\"level\":" + QByteArray::number(level) + ",");
    return bytes;
}

bool inside(const QRectF& outer, const QRectF& inner) {
    return !inner.isEmpty() && outer.contains(inner);
}

bool isFlickableOf(const SeenItem& item, const QString& column) {
    return item.type == QLatin1String("QQuickFlickable") &&
           item.path.endsWith(QLatin1Char('/') + column);
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

    // Turns the wheel one notch at a time at `over` until the item `matches` names is shown whole
    // within `band`; false when it is not after many notches.
    static bool reveal(AppDriver& app, QPoint over,
                       const std::function<bool(const SeenItem&)>& matches, QRectF band) {
        for (int notch = 0; notch < 60; ++notch) {
            const Sight sight = app.waitForRest();
            const SeenItem* item = sight.findAny(matches);
            if (item == nullptr) {
                return false;
            }
            if (item->visible && inside(band, item->shown) && item->shown == item->rect) {
                return true;
            }
            const bool below = item->rect.bottom() > band.bottom();
            app.wheel(over, below ? 5 : 4);
        }
        return false;
    }

    static bool named(const SeenItem& item, const QString& name) { return item.name == name; }

    // Clicks the middle of the visible part of the item `matches` names; false when none shows.
    static bool clickOn(AppDriver& app, const std::function<bool(const SeenItem&)>& matches) {
        const Sight sight = app.look();
        const SeenItem* item = sight.find(matches);
        if (item == nullptr) {
            return false;
        }
        app.click(centreOf(*item));
        return true;
    }

    // Brings "Export Data" or "Import Data" into view, as a player scrolls the page down with the
    // wheel over the character column (its content fits: the wheel moves the page), and clicks
    // it; whether Qt's own file dialog then shows with the keyboard in it.
    static bool openFileDialog(AppDriver& app, const QString& button) {
        const QRectF page(0, 56, 1280, 744);
        const bool revealed = reveal(
            app, QPoint(20, 300), [&](const SeenItem& item) { return named(item, button); }, page);
        if (!revealed) {
            return false;
        }
        if (!clickOn(app, [&](const SeenItem& item) { return named(item, button); })) {
            return false;
        }
        return app.waitFor([](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return sight.fileDialog() && focused != nullptr &&
                   sight.fileDialog()->contains(focused->rect);
        });
    }

    // Presses Escape while a dialog shows, each time once the one on top has closed, until none
    // shows and none comes back while the page comes to rest.
    static bool closeDialogs(AppDriver& app) {
        for (int round = 0; round < 8; ++round) {
            const Sight sight = app.waitForRest();
            if (!sight.fileDialog() && !sight.shows(QStringLiteral("replaceQuestion"))) {
                return true;
            }
            app.key({QStringLiteral("Escape")});
        }
        return false;
    }

    static QString failureOf(const AppDriver& app, const QString& what) {
        return what + QStringLiteral("\norrcalc said: ") + QString::fromUtf8(app.errors());
    }

private slots:
    // Export, Ctrl+L, the whole path of an existing file, Enter: the question names that path
    // and No holds the keyboard; Enter answers No and the dialog is back. What the player then
    // presses (Tab and Enter, or Enter again) replaces no file without a Yes, and no file beside
    // it: the folder the path names holds one more, deeper, that Enter in the list behind the
    // question would open.
    void replaceAnsweredNoKeepsEveryFile_data() {
        QTest::addColumn<QStringList>("after");
        QTest::newRow("No, then Tab and Enter") << QStringList{"Tab", "Return"};
        QTest::newRow("Enter only") << QStringList{"Return", "Return", "Return"};
    }

    void replaceAnsweredNoKeepsEveryFile() {
        QFETCH(QStringList, after);
        AppDriver app;
        app.putFile(QStringLiteral("other/existing.txt"), QByteArrayLiteral("seventeen bytes.\n"));
        app.putFile(QStringLiteral("other/deep/er.txt"), QByteArrayLiteral("deeper\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Tree before = app.homeTree();
        QCOMPARE(before.value(QStringLiteral("other/existing.txt")).size(), 17);

        QVERIFY2(openFileDialog(app, QStringLiteral("exportButton")), "no save dialog");
        app.key({QStringLiteral("ctrl+l")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr && focused->name != QLatin1String("fileNameTextField") &&
                   focused->type.contains(QLatin1String("TextField"));
        }),
                 "Ctrl+L gave the keyboard to no path bar");
        const QString existing = app.home() + QStringLiteral("/other/existing.txt");
        app.type(existing);
        app.key({QStringLiteral("Return")});

        QVERIFY2(app.waitFor([&](const Sight& sight) {
            const SeenItem* text = sight.find(QStringLiteral("replaceQuestionText"));
            return sight.shows(QStringLiteral("replaceQuestion")) && text != nullptr &&
                   text->text.contains(existing);
        }),
                 "no question naming the whole path");
        app.shoot(QStringLiteral("replace_question"));
        // What went wrong on the way is noted and the player's keys still pressed: the files at
        // the end show what the player would have lost.
        QStringList wrong;
        const bool noHasTheKeyboard = app.waitFor(
            [](const Sight& sight) {
                const SeenItem* focused = sight.focused();
                return focused != nullptr && focused->name == QLatin1String("replaceNo");
            },
            10000);
        if (!noHasTheKeyboard) {
            const Sight sight = app.look();
            const SeenItem* focused = sight.focused();
            wrong.append(QStringLiteral("the question shows but No does not hold the keyboard: "
                                        "%1 %2 does")
                             .arg(focused ? focused->type : QStringLiteral("nothing"),
                                  focused ? focused->path + '/' + focused->name : QString()));
        }
        app.key({QStringLiteral("Return")});
        const bool backInTheDialog = app.waitFor(
            [](const Sight& sight) {
                return !sight.shows(QStringLiteral("replaceQuestion")) && sight.fileDialog();
            },
            10000);
        if (!backInTheDialog) {
            wrong.append(QStringLiteral("Enter did not take the player back to the dialog"));
        }
        app.key(after);
        QVERIFY2(closeDialogs(app), "a dialog would not close");
        app.shoot(QStringLiteral("replace_after_no"));
        const Tree now = app.homeTree();
        if (now != before) {
            wrong.append(QStringLiteral("files changed:\n") + treeDifferences(before, now));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(failureOf(app, wrong.join('\n'))));
    }

    // With "Export Data"'s dialog open, a click on an option chip or the wheel over a column
    // outside the dialog changes nothing of the page: the click may close the dialog, but the
    // chip stays as it was ("Trail of the Qilin DMG" keeps its expectation, 4764.7 with the
    // defaults; 5586 with "Undivided Heart" on) and no column moves.
    void outsideAFileDialogNothingChanges_data() {
        QTest::addColumn<QString>("action");
        // The dialog opened and closed with nothing done: the page compares equal.
        QTest::newRow("nothing but Escape") << QStringLiteral("none");
        QTest::newRow("a click on a chip") << QStringLiteral("click");
        QTest::newRow("the wheel over a column") << QStringLiteral("wheel");
    }

    void outsideAFileDialogNothingChanges() {
        QFETCH(QString, action);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QString chipName = QStringLiteral("character.ganyuundividedheartOn");
        const auto chip = [&](const SeenItem& item) { return named(item, chipName); };

        // The chip stands in the character's option tile, open from the start, in the stats
        // column.
        const QPoint statsMargin(645, 400);
        // "Export Data" in view (the page scrolled down), the chip above where the dialog stands.
        QVERIFY2(reveal(
                     app, QPoint(20, 300),
                     [](const SeenItem& item) { return named(item, "exportButton"); },
                     QRectF(0, 56, 1280, 744)),
                 "no Export Data in view");
        QVERIFY2(reveal(app, statsMargin, chip, QRectF(0, 60, 1280, 135)),
                 "the chip does not come above the dialog's place");
        // The pointer rests on the same empty place before and after: no hover differs.
        const QPoint aside(20, 300);
        app.moveTo(aside);
        const Sight start = app.waitForRest();
        const QStringList pageBefore = pageLines(start);
        const Tree filesBefore = app.homeTree();
        const auto qilinExpectation = [](const SeenItem& item) {
            return item.name == QLatin1String("expectedText") &&
                   item.path.contains(QLatin1String("skillPanel/S1"));
        };
        QVERIFY(start.findAny(qilinExpectation) != nullptr);
        QCOMPARE(start.findAny(qilinExpectation)->text, QStringLiteral("4764.7"));
        const QPoint chipAt = centreOf(*start.find(chip));
        app.shoot(QStringLiteral("outside_before"));

        QVERIFY2(openFileDialog(app, QStringLiteral("exportButton")), "no save dialog");
        const QRectF dialog = *app.look().fileDialog();
        const QPoint columnAt(1100, 400);
        QVERIFY(!dialog.contains(chipAt) && !dialog.contains(columnAt));
        if (action == QLatin1String("click")) {
            app.click(chipAt);
        } else if (action == QLatin1String("wheel")) {
            app.wheel(columnAt, 5, 3);
        }
        // Escape reaches the application after the click or the wheel: once no dialog shows,
        // both have been handled.
        QVERIFY2(closeDialogs(app), "the dialog would not close");
        app.moveTo(aside);
        const Sight end = app.waitForRest();
        app.shoot(QStringLiteral("outside_after_") + action);
        const SeenItem* chipAfter = end.findAny(chip);
        QVERIFY(chipAfter != nullptr && chipAfter->checked.has_value());
        QCOMPARE(*chipAfter->checked, *start.find(chip)->checked);
        QVERIFY(end.findAny(qilinExpectation) != nullptr);
        QCOMPARE(end.findAny(qilinExpectation)->text, QStringLiteral("4764.7"));
        const QStringList pageAfter = pageLines(end);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
        QCOMPARE(app.homeTree(), filesBefore);
    }

    // The open dialog of "Import Data" in Documents, which holds "  spaced  .txt" (listed first)
    // and "build1.txt": letters typed select the first file whose name begins with them and
    // Enter opens it (the import writes the file's text, then the level, to standard output);
    // nothing is imported when no name begins with them.
    void typedLettersOpenTheFileTheyBegin_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::newRow("build1: the second file") << QStringLiteral("build1") << 20;
        QTest::newRow("spaces: the first file") << QStringLiteral("  spa") << 10;
        QTest::newRow("no name begins so: nothing") << QStringLiteral("zq") << 0;
    }

    void typedLettersOpenTheFileTheyBegin() {
        QFETCH(QString, typed);
        QFETCH(int, level);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/  spaced  .txt"), buildAtLevel(10));
        app.putFile(QStringLiteral("Documents/build1.txt"), buildAtLevel(20));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray before = app.output();

        QVERIFY2(openFileDialog(app, QStringLiteral("importButton")), "no open dialog");
        app.shoot(QStringLiteral("import_dialog"));
        app.type(typed);
        app.key({QStringLiteral("Return")});
        if (level != 0) {
            const QByteArray expected =
                buildAtLevel(level) + "\n" + QByteArray::number(level) + "\n";
            const bool imported = app.waitFor([&](const Sight&) {
                return app.output().size() >= before.size() + expected.size();
            });
            QVERIFY2(imported, "nothing imported");
            QCOMPARE(app.output().mid(before.size(), expected.size()), expected);
        }
        QVERIFY2(closeDialogs(app), "the dialog would not close");
        if (level == 0) {
            QCOMPARE(app.output(), before);
        }
    }

    // A name typed in the save dialog's name field, then Enter: "~/x.txt" is the home's x.txt
    // and nothing else is written; "newdir/" names a folder that does not exist, refused
    // within the dialog: nothing written, no folder made.
    void typedNamesSaveWhereTheyPoint_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("~/x.txt: the home's x.txt")
            << QStringLiteral("~/x.txt") << QStringLiteral("x.txt");
        QTest::newRow("newdir/: a missing folder, nothing")
            << QStringLiteral("newdir/") << QString();
    }

    void typedNamesSaveWhereTheyPoint() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        Tree expected = app.homeTree();
        if (!written.isEmpty()) {
            expected.insert(written, fixture(QStringLiteral("default_build.txt")));
        }

        QVERIFY2(openFileDialog(app, QStringLiteral("exportButton")), "no save dialog");
        app.key({QStringLiteral("ctrl+a")});
        app.type(typed);
        app.key({QStringLiteral("Return")});
        if (written.isEmpty()) {
            // Refused within the dialog: a short message says so over the dialog, which stays.
            QVERIFY2(app.waitFor([](const Sight& sight) {
                return sight.shows(QStringLiteral("folderRefusal")) &&
                       sight.shows(QStringLiteral("fileDialog"));
            }),
                     qPrintable(failureOf(app, QStringLiteral("no refusal over the dialog"))));
        }
        // Escape reaches the application after Enter: once no dialog shows, Enter has been
        // handled, whether it saved (and closed the dialog) or was refused (and Escape closed it).
        QVERIFY2(closeDialogs(app), "the dialog would not close");
        const Tree now = app.homeTree();
        QVERIFY2(
            now == expected,
            qPrintable(failureOf(app, QStringLiteral("the home differs from what was asked:\n") +
                                          treeDifferences(expected, now))));
    }

    // Six notches at once over the stats column (a wheel that turns fast): the column moves, the
    // page around it stays where it is.
    void burstOfNotchesMovesTheColumnOnly() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QPoint over(800, 400);
        const Sight start = app.waitForRest();
        const SeenItem* column =
            start.find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
        const SeenItem* page = start.find(QStringLiteral("pageScroll"));
        QVERIFY(column != nullptr && page != nullptr);
        QVERIFY(column->shown.contains(over));
        QCOMPARE(*column->contentY, 0.0);
        QCOMPARE(*page->contentY, 0.0);

        app.wheel(over, 5, 6);
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* moved =
                sight.find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
            const SeenItem* scrolled = sight.find(QStringLiteral("pageScroll"));
            return (moved && *moved->contentY > 0) || (scrolled && *scrolled->contentY > 0);
        }),
                 "the notches moved nothing");
        const Sight end = app.waitForRest();
        app.shoot(QStringLiteral("burst_after"));
        column = end.find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
        page = end.find(QStringLiteral("pageScroll"));
        QVERIFY(column != nullptr && page != nullptr);
        const double columnMoved = *column->contentY;
        const double pageMoved = *page->contentY;
        QVERIFY2(pageMoved == 0.0,
                 qPrintable(QStringLiteral("the page moved %1 px (the column %2 px)")
                                .arg(pageMoved)
                                .arg(columnMoved)));
        QVERIFY(columnMoved > 0.0);
    }

    // The open dialog of "Import Data" in Documents, which holds "alpha_Beta.txt" (level 10),
    // "Beta.txt" (50) and "build1.txt" (20): only what the player chose is imported. Letters typed
    // with Shift go on with the search; a search no name begins with chooses nothing; a fresh
    // dialog has nothing chosen, so Enter opens nothing; a click after a search that matched
    // nothing chooses the file clicked, and Enter opens it.
    void importOpensOnlyWhatIsChosen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("level");
        QTest::newRow("alpha_Beta, with Shift") << QStringLiteral("alpha_Beta") << QString() << 10;
        QTest::newRow("zzB: nothing") << QStringLiteral("zzB") << QString() << 0;
        QTest::newRow("Enter at once: nothing") << QString() << QString() << 0;
        QTest::newRow("zz, then a click on build1.txt")
            << QStringLiteral("zz") << QStringLiteral("build1.txt") << 20;
    }

    void importOpensOnlyWhatIsChosen() {
        QFETCH(QString, typed);
        QFETCH(QString, clicked);
        QFETCH(int, level);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/alpha_Beta.txt"), buildAtLevel(10));
        app.putFile(QStringLiteral("Documents/Beta.txt"), buildAtLevel(50));
        app.putFile(QStringLiteral("Documents/build1.txt"), buildAtLevel(20));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray before = app.output();

        QVERIFY2(openFileDialog(app, QStringLiteral("importButton")), "no open dialog");
        const auto listed = [](const QString& name) {
            return [name](const SeenItem& item) {
                return item.text == name && item.path.contains(QLatin1String("fileDialogListView"));
            };
        };
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            return sight.find(listed(QStringLiteral("build1.txt"))) != nullptr;
        }),
                 "the list shows no build1.txt");
        app.waitForRest();
        app.shoot(QStringLiteral("import_opened"));
        if (!typed.isEmpty()) {
            app.type(typed);
        }
        if (!clicked.isEmpty()) {
            QVERIFY(clickOn(app, listed(clicked)));
        }
        app.key({QStringLiteral("Return")});
        if (level != 0) {
            const QByteArray expected =
                buildAtLevel(level) + "\n" + QByteArray::number(level) + "\n";
            const bool imported = app.waitFor([&](const Sight&) {
                return app.output().size() >= before.size() + expected.size();
            });
            QVERIFY2(imported, "nothing imported");
            QCOMPARE(app.output().mid(before.size(), expected.size()), expected);
        } else {
            // Escape reaches the application after Enter: the dialog closing by it shows that
            // Enter was handled, and left the dialog open.
            QVERIFY2(app.waitFor([](const Sight& sight) { return sight.fileDialog().has_value(); }),
                     "the dialog closed on Enter");
        }
        QVERIFY2(closeDialogs(app), "the dialog would not close");
        if (level == 0) {
            QCOMPARE(app.output(), before);
        }
    }

    // In the save dialog, a folder typed into the name field ("../", "~") or the path bar ("..")
    // opens and leaves the keyboard in the name field: the name typed next is saved there.
    void aTypedFolderLeavesTheKeyboardInTheNameField_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("../ in the name field")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("../");
        QTest::newRow("~ in the name field")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("~");
        QTest::newRow(".. in the path bar")
            << QStringList{QStringLiteral("ctrl+l")} << QStringLiteral("..");
    }

    void aTypedFolderLeavesTheKeyboardInTheNameField() {
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/sub/inside.txt"), QByteArrayLiteral("inside\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        Tree expected = app.homeTree();
        expected.insert(QStringLiteral("named.txt"), fixture(QStringLiteral("default_build.txt")));

        QVERIFY2(openFileDialog(app, QStringLiteral("exportButton")), "no save dialog");
        app.key(keys);
        app.type(typed);
        app.key({QStringLiteral("Return")});
        // The home listed: its Documents folder shows.
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return sight.find([](const SeenItem& item) {
                return item.text == QLatin1String("Documents") &&
                       item.path.contains(QLatin1String("fileDialogListView"));
            }) != nullptr;
        }),
                 "the home folder is not listed");
        app.waitForRest();
        const Sight sight = app.look();
        const SeenItem* focused = sight.focused();
        QVERIFY2(focused != nullptr && focused->name == QLatin1String("fileNameTextField"),
                 qPrintable(QStringLiteral("the keyboard is in %1 %2")
                                .arg(focused ? focused->type : QStringLiteral("nothing"),
                                     focused ? focused->name : QString())));
        app.key({QStringLiteral("ctrl+a")});
        app.type(QStringLiteral("named.txt"));
        app.key({QStringLiteral("Return")});
        QVERIFY2(closeDialogs(app), "the dialog would not close");
        const Tree now = app.homeTree();
        QVERIFY2(now == expected, qPrintable(failureOf(app, QStringLiteral("the home differs:\n") +
                                                                treeDifferences(expected, now))));
    }

    // Two Escapes pressed together while the replace question asks: the first answers No and
    // closes the question, the second closes the save dialog beneath; nothing is written.
    void twoEscapesCloseTheQuestionThenTheDialog() {
        AppDriver app;
        app.putFile(QStringLiteral("Documents/ganyu.txt"), QByteArrayLiteral("old bytes\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Tree before = app.homeTree();
        QVERIFY2(openFileDialog(app, QStringLiteral("exportButton")), "no save dialog");
        // The suggested name is the existing file's: Enter asks.
        app.key({QStringLiteral("Return")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return sight.shows(QStringLiteral("replaceQuestion")) && focused != nullptr &&
                   focused->name == QLatin1String("replaceNo");
        }),
                 "no question holding the keyboard");
        app.key({QStringLiteral("Escape"), QStringLiteral("Escape")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return !sight.fileDialog() && !sight.shows(QStringLiteral("replaceQuestion"));
        }),
                 "the second Escape did not close the dialog");
        app.waitForRest();
        QCOMPARE(app.homeTree(), before);
    }

    // The sands' main-stat list opened with a click on its box, then a click on the Constellation
    // slider beside it: the click only closes the list, as a desktop's drop-down does. The slider
    // keeps its value (its caption and its thumb as the screen shows them) and every other item of
    // the page is as it was; the next click on the slider moves it.
    void aClickOutsideAnOpenListOnlyClosesIt() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto sandsBox = [](const SeenItem& item) {
            return item.name == QLatin1String("dropDown") &&
                   item.path.endsWith(QLatin1String("/dropDown:artifact3mainstatcat"));
        };
        const auto slider = [](const SeenItem& item) {
            return named(item, QStringLiteral("slider:Constellation"));
        };
        const auto caption = [](const SeenItem& item) {
            return named(item, QStringLiteral("caption:slider:Constellation"));
        };
        const auto listItem = [](const SeenItem& item) {
            return item.name.startsWith(QLatin1String("dropDownItem:"));
        };
        // The sands' box comes into view with the wheel over the equipment column; the slider
        // stands in the character column, left of where the list opens.
        const QRectF page(0, 56, 1280, 744);
        QVERIFY2(reveal(app, QPoint(480, 400), sandsBox, page), "no sands main stat in view");
        // The pointer rests on the same empty place before each look: no hover differs.
        const QPoint aside(20, 300);
        app.moveTo(aside);
        const Sight start = app.waitForRest();
        QVERIFY2(start.find(slider) != nullptr && inside(page, start.find(slider)->shown),
                 "the Constellation slider is not in view");
        QVERIFY(start.find(caption) != nullptr);
        QCOMPARE(start.find(caption)->text, QStringLiteral("Constellation: 0"));
        const QStringList pageBefore = pageLines(start);
        const QPoint sliderAt = centreOf(*start.find(slider));
        // The slider's thumb as the screen draws it, in the window's pictures.
        const QRect thumbArea =
            start.find(slider)->shown.translated(-start.window.topLeft()).toAlignedRect();
        const QImage thumbBefore = app.shoot(QStringLiteral("list_outside_before")).copy(thumbArea);

        app.click(centreOf(*start.find(sandsBox)));
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(listItem) != nullptr; }),
                 "the list does not open");
        const Sight open = app.waitForRest();
        app.shoot(QStringLiteral("list_outside_open"));
        const SeenItem* atk = open.find(QStringLiteral("dropDownItem:ATK%"));
        QVERIFY2(atk != nullptr, "the list shows no ATK%");
        QVERIFY2(!open.find(slider)->shown.intersects(atk->shown), "the list covers the slider");

        app.click(sliderAt);
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(listItem) == nullptr; }),
                 "the list stays open");
        app.moveTo(aside);
        const Sight end = app.waitForRest();
        const QImage thumbAfter = app.shoot(QStringLiteral("list_outside_after")).copy(thumbArea);
        QVERIFY(end.find(caption) != nullptr);
        QCOMPARE(end.find(caption)->text, QStringLiteral("Constellation: 0"));
        QVERIFY2(thumbAfter == thumbBefore, "the slider's thumb moved");
        const QStringList pageAfter = pageLines(end);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));

        // The slider takes the next click as its own.
        app.click(sliderAt);
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            const SeenItem* shown = sight.find(caption);
            return shown != nullptr && shown->text != QLatin1String("Constellation: 0");
        }),
                 "a second click on the slider moves nothing either");
    }
};

int main(int argc, char* argv[]) {
    // The program's own X server: the application's window and this program's pictures of it.
    const XServer server(1280, 800);
    // This program keeps nothing in the real home's runtime folder either.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "realwin-tests: no X server: %s\n", qPrintable(server.failure()));
        return 1;
    }
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    RealWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "realwin_test.moc"
