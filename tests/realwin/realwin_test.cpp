// The application in a real X window, driven with real X events: what Qt's own file dialogs, the
// keyboard and the wheel do there differs from the offscreen tests. Each test starts orrcalc
// with a fresh home on the program's own X server and checks, afterwards, the bytes of every
// file in the home or the page's items.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "realwin/app_driver.h"
#include "realwin/test_parts.h"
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

// The keys that type `text` (letters, digits, '.', '/', '~'), as xdotool names them: pressed in
// one go with other keys, a few milliseconds apart.
QStringList keysTyping(const QString& text) {
    QStringList keys;
    for (const QChar c : text) {
        keys.append(c == QLatin1Char('.')   ? QStringLiteral("period")
                    : c == QLatin1Char('/') ? QStringLiteral("slash")
                    : c == QLatin1Char('~') ? QStringLiteral("asciitilde")
                                            : QString(c));
    }
    return keys;
}

bool inside(const QRectF& outer, const QRectF& inner) {
    return !inner.isEmpty() && outer.contains(inner);
}

bool isFlickableOf(const SeenItem& item, const QString& column) {
    return item.type == QLatin1String("QQuickFlickable") &&
           item.path.endsWith(QLatin1Char('/') + column);
}

// Where the stats column and the page have scrolled to, and how far the column can scroll.
struct Scrolled {
    double column = 0;
    double page = 0;
    double columnRoom = 0;
};

// Where the stats column and the page stand in `sight`; none when either is not shown.
std::optional<Scrolled> scrolledIn(const Sight& sight) {
    const SeenItem* column =
        sight.find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
    const SeenItem* page = sight.find(QStringLiteral("pageScroll"));
    if (column == nullptr || page == nullptr || !column->contentY || !column->contentHeight ||
        !page->contentY) {
        return std::nullopt;
    }
    return Scrolled{*column->contentY, *page->contentY,
                    *column->contentHeight - column->rect.height()};
}

// What a step of a test came to: done, with what the window showed at its end where the step
// ended with a look, or not done and why (for the test's failure message).
struct Step {
    QString failure;
    Sight sight;

    static Step done(Sight sight = {}) { return {QString(), std::move(sight)}; }
    static Step failed(const QString& why) { return {why, {}}; }
    explicit operator bool() const { return failure.isEmpty(); }
};

// Presses Caps Lock when it goes if the server's lock is on, so that the tests after find it off
// whatever way the test ended.
class CapsLockOffAtTheEnd {
public:
    explicit CapsLockOffAtTheEnd(AppDriver& app) : app_(app) {}
    ~CapsLockOffAtTheEnd() {
        if (capsLocked().value_or(false)) {
            app_.key({QStringLiteral("Caps_Lock")});
        }
    }
    CapsLockOffAtTheEnd(const CapsLockOffAtTheEnd&) = delete;
    CapsLockOffAtTheEnd& operator=(const CapsLockOffAtTheEnd&) = delete;

private:
    AppDriver& app_;
};

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

    // Turns the wheel one notch at a time at `over` until the item `matches` names is shown whole
    // within `band`; failed when it is not after many notches.
    static Step reveal(AppDriver& app, QPoint over,
                       const std::function<bool(const SeenItem&)>& matches, QRectF band) {
        for (int notch = 0; notch < 60; ++notch) {
            const std::optional<Sight> sight = app.waitForRest();
            if (!sight) {
                return Step::failed(app.failure());
            }
            const SeenItem* item = sight->findAny(matches);
            if (item == nullptr) {
                return Step::failed(QStringLiteral("no such item on the page"));
            }
            if (item->visible && inside(band, item->shown) && item->shown == item->rect) {
                return Step::done(*sight);
            }
            const bool below = item->rect.bottom() > band.bottom();
            app.wheel(over, below ? 5 : 4);
        }
        return Step::failed(QStringLiteral("not shown whole after 60 notches"));
    }

    static bool named(const SeenItem& item, const QString& name) { return item.name == name; }

    // Every text the window shows, each with the name of the item that draws it.
    static QStringList shownTexts(const Sight& sight) {
        QStringList texts;
        for (const SeenItem& item : sight.items) {
            if (item.visible && !item.text.isEmpty()) {
                texts.append(item.path + QLatin1Char('/') + item.name + QStringLiteral(" \"") +
                             item.text + QLatin1Char('"'));
            }
        }
        return texts;
    }

    // A row of the open file dialog's list showing `name`.
    static std::function<bool(const SeenItem&)> listed(const QString& name) {
        return [name](const SeenItem& item) {
            return item.text == name && item.path.contains(QLatin1String("fileDialogListView"));
        };
    }

    // The row of the file dialog's list that shows `name` (the row marks its highlight; the name
    // is drawn by a label in it); none when no row shows it.
    static const SeenItem* listRow(const Sight& sight, const QString& name) {
        const SeenItem* label = sight.find(listed(name));
        if (label == nullptr) {
            return nullptr;
        }
        const QString rowName = label->path.section(QLatin1Char('/'), -1);
        const QString rowPath = label->path.section(QLatin1Char('/'), 0, -2);
        return sight.find([&](const SeenItem& item) {
            return item.name == rowName && item.path == rowPath && item.highlighted.has_value();
        });
    }

    // Qt's own file dialog shows and holds the keyboard.
    static bool dialogHoldsTheKeyboard(const Sight& sight) {
        const SeenItem* focused = sight.focused();
        return sight.fileDialog() && focused != nullptr &&
               sight.fileDialog()->contains(focused->rect);
    }

    // The file dialog's path bar (what Ctrl+L opens) holds the keyboard.
    static bool pathBarHoldsTheKeyboard(const Sight& sight) {
        const SeenItem* focused = sight.focused();
        return focused != nullptr && focused->name != QLatin1String("fileNameTextField") &&
               focused->type.contains(QLatin1String("TextField"));
    }

    // What holds the keyboard in `sight`, for a failure message.
    static QString keyboardIn(const Sight& sight) {
        const SeenItem* focused = sight.focused();
        return focused != nullptr
                   ? QStringLiteral("%1 %2/%3 \"%4\"")
                         .arg(focused->type, focused->path, focused->name, focused->text)
                   : QStringLiteral("nothing");
    }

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
    // it; done once Qt's own file dialog shows with the keyboard in it.
    static Step openFileDialog(AppDriver& app, const QString& button) {
        const QRectF page(0, 56, 1280, 744);
        const Step revealed = reveal(
            app, QPoint(20, 300), [&](const SeenItem& item) { return named(item, button); }, page);
        if (!revealed) {
            return Step::failed(button + QStringLiteral(" not in view: ") + revealed.failure);
        }
        if (!clickOn(app, [&](const SeenItem& item) { return named(item, button); })) {
            return Step::failed(button + QStringLiteral(" not shown"));
        }
        if (!app.waitFor(dialogHoldsTheKeyboard)) {
            return Step::failed(QStringLiteral("no file dialog holding the keyboard"));
        }
        return Step::done();
    }

    // Ctrl+L in the open file dialog, `path` typed into its path bar, and Enter.
    static Step confirmInPathBar(AppDriver& app, const QString& path) {
        app.key({QStringLiteral("ctrl+l")});
        if (!app.waitFor(pathBarHoldsTheKeyboard)) {
            return Step::failed(QStringLiteral("Ctrl+L gave the keyboard to no path bar"));
        }
        app.type(path);
        app.key({QStringLiteral("Return")});
        return Step::done();
    }

    // Presses Escape while a dialog shows, each time once the one on top has closed, until none
    // shows and none comes back while the page comes to rest; the sight at rest.
    static Step closeDialogs(AppDriver& app) {
        for (int round = 0; round < 8; ++round) {
            const std::optional<Sight> sight = app.waitForRest();
            if (!sight) {
                return Step::failed(app.failure());
            }
            if (!sight->fileDialog() && !sight->shows(QStringLiteral("replaceQuestion"))) {
                return Step::done(*sight);
            }
            app.key({QStringLiteral("Escape")});
        }
        return Step::failed(QStringLiteral("a dialog still shows after Escape pressed 8 times"));
    }

    // Moves the pointer to `aside`, where nothing shows a tooltip, and waits until no tooltip
    // shows (one that hovering showed fades out over its exit transition) and the page is at rest
    // without one: the sight of what the page holds, not of what hovering showed.
    static Step restAside(AppDriver& app, QPoint aside) {
        app.moveTo(aside);
        for (int round = 0; round < 8; ++round) {
            if (!app.waitFor([](const Sight& sight) { return !sight.showsToolTip(); })) {
                return Step::failed(QStringLiteral("a tooltip still shows with the pointer aside"));
            }
            const std::optional<Sight> sight = app.waitForRest();
            if (!sight) {
                return Step::failed(app.failure());
            }
            if (!sight->showsToolTip()) {
                return Step::done(*sight);
            }
        }
        return Step::failed(QStringLiteral("a tooltip keeps coming back with the pointer aside"));
    }

    // Scrolls the page's `button` wholly into view below the bar, then rests the pointer at
    // `aside`: done with the sight at rest.
    static Step buttonInViewAtRest(AppDriver& app, const QString& button, QPoint aside) {
        const Step revealed = reveal(
            app, aside, [&](const SeenItem& item) { return named(item, button); },
            QRectF(0, 56, 1280, 744));
        if (!revealed) {
            return Step::failed(button + QStringLiteral(" not in view: ") + revealed.failure);
        }
        return restAside(app, aside);
    }

    // Turns the wheel over the stats column at `over`, `count` clicks of `button` at once, and
    // waits until the column or the page has moved and the page has come to rest; done with the
    // sight at rest.
    static Step turnOverStats(AppDriver& app, QPoint over, int button, int count) {
        const std::optional<Scrolled> before = scrolledIn(app.look());
        if (!before) {
            return Step::failed(QStringLiteral("the stats column or the page is not shown"));
        }
        app.wheel(over, button, count);
        const bool moved = app.waitFor([&](const Sight& sight) {
            const std::optional<Scrolled> now = scrolledIn(sight);
            return now && (now->column != before->column || now->page != before->page);
        });
        if (!moved) {
            return Step::failed(QStringLiteral("the wheel moved neither the column nor the page"));
        }
        const std::optional<Sight> sight = app.waitForRest();
        if (!sight) {
            return Step::failed(app.failure());
        }
        if (!scrolledIn(*sight)) {
            return Step::failed(QStringLiteral("the stats column or the page is not shown"));
        }
        return Step::done(*sight);
    }

    // Opens the "Usual Buffs" tile with a click on its heading (brought into view by the wheel
    // over the stats column) and turns the wheel over the column until it stands at its end; done
    // with the sight at rest there, the pointer aside.
    static Step statsColumnAtItsEndWithTheBuffsOpen(AppDriver& app) {
        const QPoint column(800, 400);
        const std::optional<Sight> start = app.waitForRest();
        if (!start) {
            return Step::failed(app.failure());
        }
        const SeenItem* area =
            start->find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
        if (area == nullptr || !area->shown.contains(column)) {
            return Step::failed(QStringLiteral("the stats column is not under the pointer"));
        }
        const auto header = [](const SeenItem& item) {
            return item.name == QLatin1String("tileHeader") &&
                   item.path.endsWith(QLatin1String("/buffs"));
        };
        const Step revealed = reveal(app, column, header, area->shown);
        if (!revealed) {
            return Step::failed(QStringLiteral("no Usual Buffs heading in view: ") +
                                revealed.failure);
        }
        const QRectF at = revealed.sight.find(header)->shown;
        app.click(QPoint(int(at.right() - 40), int(at.center().y())));
        const bool opened = app.waitFor([](const Sight& sight) {
            return sight.findAny([](const SeenItem& item) {
                return item.name == QLatin1String("buffs.shenheqOn");
            }) != nullptr;
        });
        if (!opened) {
            return Step::failed(QStringLiteral("a click on its heading does not open the tile"));
        }
        for (int turn = 0; turn < 20; ++turn) {
            const Step rested = restAside(app, QPoint(20, 300));
            if (!rested) {
                return rested;
            }
            const std::optional<Scrolled> at = scrolledIn(rested.sight);
            if (!at) {
                return Step::failed(QStringLiteral("the stats column is not shown"));
            }
            if (at->column >= at->columnRoom - 1) {
                return rested;
            }
            const Step turned = turnOverStats(app, column, 5, 3);
            if (!turned) {
                return turned;
            }
        }
        return Step::failed(QStringLiteral("the column is not at its end after 20 turns"));
    }

    // Once Enter has been pressed in the open dialog: done when the build file at `level` was
    // imported (the import writes the file's text, then the level, to standard output after
    // `before`) and the dialog has closed, or, for level 0, when the dialog has closed with
    // nothing imported.
    static Step importResult(AppDriver& app, const QByteArray& before, int level) {
        if (level != 0) {
            const QByteArray expected =
                buildAtLevel(level) + "\n" + QByteArray::number(level) + "\n";
            const bool imported = app.waitFor([&](const Sight&) {
                return app.output().size() >= before.size() + expected.size();
            });
            if (!imported) {
                return Step::failed(QStringLiteral("nothing imported"));
            }
            if (app.output().mid(before.size(), expected.size()) != expected) {
                return Step::failed(QStringLiteral("another file imported: ") +
                                    QString::fromUtf8(app.output().mid(before.size(), 120)));
            }
        }
        const Step closed = closeDialogs(app);
        if (!closed) {
            return Step::failed(QStringLiteral("the dialog would not close: ") + closed.failure);
        }
        if (level == 0 && app.output() != before) {
            return Step::failed(QStringLiteral("imported: ") +
                                QString::fromUtf8(app.output().mid(before.size(), 120)));
        }
        return closed;
    }

    static QString failureOf(const AppDriver& app, const QString& what) {
        return what + QStringLiteral("\norrcalc said: ") + QString::fromUtf8(app.errors());
    }

    // The sands' box (ATK%) at the window's foot, where its list has no room below and opens
    // shortened. The box brought into view and the pointer resting on it; the sight at rest, or
    // why not.
    static Step sandsBoxAtTheFoot(AppDriver& app) {
        const QRectF page(0, 56, 1280, 744);
        const Step revealed = reveal(app, QPoint(480, 400), isSandsBox, page);
        if (!revealed) {
            return Step::failed(QStringLiteral("no sands main stat in view: ") + revealed.failure);
        }
        app.moveTo(centreOf(*revealed.sight.find(isSandsBox)));
        std::optional<Sight> rested = app.waitForRest();
        if (!rested) {
            return Step::failed(app.failure());
        }
        const SeenItem* shown = rested->find(isSandsText);
        if (shown == nullptr || shown->text != QLatin1String("ATK%")) {
            return Step::failed(QStringLiteral("the sands' box does not show ATK%"));
        }
        return Step::done(*std::move(rested));
    }

    static bool isConstellationSlider(const SeenItem& item) {
        return named(item, QStringLiteral("slider:Constellation"));
    }
    static bool isConstellationCaption(const SeenItem& item) {
        return named(item, QStringLiteral("caption:slider:Constellation"));
    }

    // The sands' box at the window's foot, its list opened by a click, and the Constellation
    // slider (at 0) wholly in view beside the list: the sight of the open list at rest, or why
    // not.
    static Step sandsListBesideTheSlider(AppDriver& app) {
        const Step atFoot = sandsBoxAtTheFoot(app);
        if (!atFoot) {
            return atFoot;
        }
        const SeenItem* slider = atFoot.sight.find(isConstellationSlider);
        if (slider == nullptr || slider->shown != slider->rect) {
            return Step::failed(QStringLiteral("the Constellation slider is not in view"));
        }
        const SeenItem* caption = atFoot.sight.find(isConstellationCaption);
        if (caption == nullptr || caption->text != QLatin1String("Constellation: 0")) {
            return Step::failed(QStringLiteral("the Constellation slider's caption is not at 0"));
        }
        app.click(centreOf(*atFoot.sight.find(isSandsBox)));
        if (!app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; })) {
            return Step::failed(QStringLiteral("the list does not open"));
        }
        std::optional<Sight> open = app.waitForRest();
        if (!open) {
            return Step::failed(app.failure());
        }
        if (open->find(isConstellationSlider)->shown.intersects(open->find(isListItem)->shown)) {
            return Step::failed(QStringLiteral("the list covers the slider"));
        }
        return Step::done(*std::move(open));
    }

    // Whether the Constellation slider's caption leaves 0 within five seconds.
    static bool constellationMoves(AppDriver& app) {
        return app.waitFor(
            [](const Sight& sight) {
                const SeenItem* shown = sight.find(isConstellationCaption);
                return shown != nullptr && shown->text != QLatin1String("Constellation: 0");
            },
            5000);
    }

    // The box of the drop-down row `row` (a piece's main stat: "dropDown:artifact3mainstatcat"),
    // and the text the box shows.
    static std::function<bool(const SeenItem&)> boxOf(const QString& row) {
        return [row](const SeenItem& item) {
            return item.name == QLatin1String("dropDown") &&
                   item.path.endsWith(QLatin1Char('/') + row);
        };
    }

    static std::function<bool(const SeenItem&)> boxTextOf(const QString& row) {
        return [row](const SeenItem& item) {
            return item.name == QLatin1String("shownText") &&
                   item.path.endsWith(QLatin1Char('/') + row + QLatin1String("/dropDown"));
        };
    }

    static bool isSandsBox(const SeenItem& item) {
        return boxOf(QStringLiteral("dropDown:artifact3mainstatcat"))(item);
    }

    static bool isSandsText(const SeenItem& item) {
        return boxTextOf(QStringLiteral("dropDown:artifact3mainstatcat"))(item);
    }

    static bool isListItem(const SeenItem& item) {
        return item.name.startsWith(QLatin1String("dropDownItem:"));
    }

    // What `sight` shows of the sands' list and box: the list's highlighted items, or that it
    // is closed, and the box's item.
    static QString listAndBox(const Sight& sight) {
        QStringList highlighted;
        bool open = false;
        for (const SeenItem& item : sight.items) {
            if (item.visible && isListItem(item)) {
                open = true;
                if (item.highlighted.value_or(false)) {
                    highlighted.append(item.text);
                }
            }
        }
        const SeenItem* shown = sight.find(isSandsText);
        return (open ? QStringLiteral("the list is open on [%1]").arg(highlighted.join(", "))
                     : QStringLiteral("the list is closed")) +
               QStringLiteral(", the box shows ") +
               (shown == nullptr ? QStringLiteral("nothing") : shown->text);
    }

    // Two clicks at `at` on the box whose shown text `boxText` finds, the second 700 ms after
    // the list came to rest (two clicks, not a double click): the second chooses the box's item
    // again, and the page's texts are as they were. Pictures `shot`_opened and
    // `shot`_second_click. Fails the test function (QTest::currentTestFailed) otherwise.
    static void clickTwiceApartKeepsTheItem(AppDriver& app, QPoint at,
                                            const std::function<bool(const SeenItem&)>& boxText,
                                            const QString& shot) {
        app.moveTo(at);
        const std::optional<Sight> start = app.waitForRest();
        QVERIFY2(start, qPrintable(app.failure()));
        QVERIFY(start->find(boxText) != nullptr);
        const QString item = start->find(boxText)->text;
        const QStringList textsBefore = shownTexts(*start);

        app.click(at);
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 "the first click does not open the list");
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(shot + QStringLiteral("_opened"));
        const SeenItem* over = open->find(
            [&](const SeenItem& shown) { return isListItem(shown) && shown.shown.contains(at); });
        const QString overText = over != nullptr ? over->text : QStringLiteral("no item");

        app.timedClicks({{at, 700}});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 qPrintable(QStringLiteral("the second click leaves the list open; under the "
                                           "pointer: ") +
                            overText));
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        app.shoot(shot + QStringLiteral("_second_click"));
        QVERIFY(end->find(boxText) != nullptr);
        QVERIFY2(end->find(boxText)->text == item,
                 qPrintable(QStringLiteral("the second click chose %1, which the list opened "
                                           "over the box, in place of %2")
                                .arg(end->find(boxText)->text, item)));
        // The texts only: the wheel leaves a column scrolled a fraction of a pixel past its end,
        // and the column takes that back when a list opens over it.
        const QStringList textsAfter = shownTexts(*end);
        QVERIFY2(textsAfter == textsBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                       firstDifferences(textsBefore, textsAfter)));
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

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        const QString existing = app.home() + QStringLiteral("/other/existing.txt");
        const Step confirmed = confirmInPathBar(app, existing);
        QVERIFY2(confirmed, qPrintable(confirmed.failure));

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
        const Step closed = closeDialogs(app);
        QVERIFY2(closed, qPrintable(failureOf(app, QStringLiteral("a dialog would not close: ") +
                                                       closed.failure)));
        app.shoot(QStringLiteral("replace_after_no"));
        const Tree now = app.homeTree();
        if (now != before) {
            wrong.append(QStringLiteral("files changed:\n") + treeDifferences(before, now));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(failureOf(app, wrong.join('\n'))));
    }

    // Export, Ctrl+L, the whole path of an existing file, Enter, and at once Enter again (as a
    // player presses it twice), or an arrow and Enter: the question asks as it comes in, and
    // Qt's dialog opens again beneath it, whose list takes the keyboard once it has read its
    // folder, with the file's row current. Where the second Enter reaches the question, it
    // answers No and nothing is written. Where it reaches the list beneath, it confirms the row
    // it lands on, and one question stands at a time: that confirmation neither asks anew nor
    // writes, the question still names the file confirmed first, and Yes replaces that file and
    // no other.
    void aSecondEnterLeavesTheQuestionAsItAsked_data() {
        QTest::addColumn<QStringList>("again");
        QTest::newRow("Enter on the same file") << QStringList{"Return"};
        QTest::newRow("Enter on the file below") << QStringList{"Down", "Return"};
    }

    void aSecondEnterLeavesTheQuestionAsItAsked() {
        QFETCH(QStringList, again);
        AppDriver app;
        app.putFile(QStringLiteral("other/existing.txt"), QByteArrayLiteral("seventeen bytes.\n"));
        app.putFile(QStringLiteral("other/second.txt"), QByteArrayLiteral("second\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Tree before = app.homeTree();

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        const QString existing = app.home() + QStringLiteral("/other/existing.txt");
        const Step confirmed = confirmInPathBar(app, existing);
        QVERIFY2(confirmed, qPrintable(confirmed.failure));

        // The second Enter goes in as soon as the keyboard is in the list beneath the question,
        // or once the question has come in whole and holds it.
        const auto asked = [&](const Sight& sight) {
            const SeenItem* text = sight.find(QStringLiteral("replaceQuestionText"));
            return sight.shows(QStringLiteral("replaceQuestion")) && text != nullptr &&
                   text->text.contains(existing);
        };
        const auto keyboardBeneath = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr && focused->path.startsWith(QLatin1String("/fileDialog"));
        };
        const auto questionHoldsIt = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            const SeenItem* question = sight.find([](const SeenItem& item) {
                return item.name == QLatin1String("replaceQuestion") &&
                       item.type == QLatin1String("QQuickPopupItem");
            });
            return focused != nullptr && focused->name == QLatin1String("replaceNo") &&
                   question != nullptr && question->opacity == 1;
        };
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            return asked(sight) && (keyboardBeneath(sight) || questionHoldsIt(sight));
        }),
                 "no question naming the whole path, holding the keyboard or beneath which the "
                 "list has it");
        app.key(again);
        const std::optional<Sight> after = app.waitForRest();
        QVERIFY2(after, qPrintable(app.failure()));
        app.shoot(QStringLiteral("second_enter"));
        Tree expected = before;
        if (after->shows(QStringLiteral("replaceQuestion"))) {
            // The second Enter confirmed a row beneath: the question stands as it asked.
            const SeenItem* text = after->find(QStringLiteral("replaceQuestionText"));
            QVERIFY2(asked(*after), qPrintable(QStringLiteral("the question asks anew: ") +
                                               (text != nullptr ? text->text : QString())));
            QVERIFY2(app.waitFor(questionHoldsIt), "No does not hold the keyboard");
            app.key({QStringLiteral("Tab"), QStringLiteral("Return")});
            expected.insert(QStringLiteral("other/existing.txt"),
                            fixture(QStringLiteral("default_build.txt")));
        }
        const Step closed = closeDialogs(app);
        QVERIFY2(closed, qPrintable(failureOf(app, QStringLiteral("a dialog would not close: ") +
                                                       closed.failure)));
        const Tree now = app.homeTree();
        QVERIFY2(now == expected,
                 qPrintable(failureOf(app, QStringLiteral("the home differs from what was "
                                                          "answered:\n") +
                                               treeDifferences(expected, now))));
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
        const Step exportInView = reveal(
            app, QPoint(20, 300), [](const SeenItem& item) { return named(item, "exportButton"); },
            QRectF(0, 56, 1280, 744));
        QVERIFY2(exportInView,
                 qPrintable(QStringLiteral("no Export Data in view: ") + exportInView.failure));
        const Step chipInPlace = reveal(app, statsMargin, chip, QRectF(0, 60, 1280, 135));
        QVERIFY2(chipInPlace, qPrintable(QStringLiteral("the chip does not come above the "
                                                        "dialog's place: ") +
                                         chipInPlace.failure));
        // The pointer rests on the same empty place before and after, and what it showed while
        // it rested elsewhere (a chip's tooltip) has gone: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = restAside(app, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const Sight& start = rested.sight;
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

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        const QRectF dialog = *app.look().fileDialog();
        const QPoint columnAt(1100, 400);
        QVERIFY(!dialog.contains(chipAt) && !dialog.contains(columnAt));
        if (action == QLatin1String("click")) {
            app.click(chipAt);
        } else if (action == QLatin1String("wheel")) {
            app.wheel(columnAt, 5, 3);
        }
        // Escape reaches the application after the click or the wheel: once no dialog shows,
        // both have been handled. The pointer left on the chip shows its tooltip after a while;
        // it goes aside again, and the page is looked at once the tooltip has gone.
        const Step closed = closeDialogs(app);
        QVERIFY2(closed,
                 qPrintable(QStringLiteral("the dialog would not close: ") + closed.failure));
        const Step restedAgain = restAside(app, aside);
        QVERIFY2(restedAgain, qPrintable(restedAgain.failure));
        const Sight& end = restedAgain.sight;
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

    // A double click on "Import Data" or "Export Data" (two clicks 100 ms apart) opens its dialog
    // once and leaves it open: the second click neither closes it nor reaches the page. Escape
    // then closes it, and the page and the files are as they were.
    void aDoubleClickOpensAFileDialogThatStays_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Import Data") << QStringLiteral("importButton");
        QTest::newRow("Export Data") << QStringLiteral("exportButton");
    }

    void aDoubleClickOpensAFileDialogThatStays() {
        QFETCH(QString, button);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/build1.txt"), buildAtLevel(20));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray outputBefore = app.output();
        // The pointer rests on the same empty place before and after: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = buttonInViewAtRest(app, button, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const QStringList pageBefore = pageLines(rested.sight);
        const Tree filesBefore = app.homeTree();
        const SeenItem* shown = rested.sight.find(button);
        QVERIFY2(shown != nullptr, "the button is not shown");

        app.doubleClick(centreOf(*shown));
        // The dialog shows, holds the keyboard and has listed its folder.
        const auto listing = [](const Sight& sight) {
            return dialogHoldsTheKeyboard(sight) && sight.find([](const SeenItem& item) {
                return listed(QStringLiteral("build1.txt"))(item) ||
                       listed(QStringLiteral("Documents"))(item);
            }) != nullptr;
        };
        bool showed = false;
        const bool shows = app.waitFor([&](const Sight& sight) {
            showed = showed || sight.fileDialog().has_value();
            return listing(sight);
        });
        // A dialog that the second click closes may show and go between two looks, which only
        // see what stands at the moment they are taken.
        QVERIFY2(shows, !showed ? "no file dialog seen after the double click: none showed, or "
                                  "one showed and the second click closed it between two looks"
                        : app.look().fileDialog() ? "the dialog lists nothing"
                                                  : "the dialog showed after the double click, "
                                                    "then closed");
        // Ctrl+L reaches the application after both clicks: the path bar taking the keyboard in
        // the dialog shows that the second click has been handled and left the dialog open.
        app.key({QStringLiteral("ctrl+l")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return sight.fileDialog() && pathBarHoldsTheKeyboard(sight);
        }),
                 qPrintable(QStringLiteral("the dialog did not stay open; the keyboard in ") +
                            keyboardIn(app.look())));
        app.shoot(QStringLiteral("double_click_open"));
        const Step closed = closeDialogs(app);
        QVERIFY2(closed,
                 qPrintable(QStringLiteral("the dialog would not close: ") + closed.failure));
        const Step restedAgain = restAside(app, aside);
        QVERIFY2(restedAgain, qPrintable(restedAgain.failure));
        const QStringList pageAfter = pageLines(restedAgain.sight);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
        QCOMPARE(app.homeTree(), filesBefore);
        QCOMPARE(app.output(), outputBefore);
    }

    // With "Export Data"'s or "Import Data"'s dialog open, a double click (150 ms apart) or a
    // triple click (120 ms apart) on the Constellation slider or the drawer's button outside the
    // dialog is one press outside it: the first press closes the dialog, and every later click of
    // the burst reaches nothing (the slider stays at 0, the drawer stays closed, no dialog shows
    // again, the page is as it was).
    void aBurstOutsideAFileDialogActsOnNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("Export, a double click on the Constellation slider")
            << QStringLiteral("exportButton") << QStringLiteral("slider:Constellation") << 2 << 150;
        QTest::newRow("Import, a double click on the drawer's button")
            << QStringLiteral("importButton") << QStringLiteral("drawerButton") << 2 << 150;
        QTest::newRow("Export, a triple click on the Constellation slider")
            << QStringLiteral("exportButton") << QStringLiteral("slider:Constellation") << 3 << 120;
    }

    void aBurstOutsideAFileDialogActsOnNothing() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, clicks);
        QFETCH(int, gapMs);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto caption = [](const SeenItem& item) {
            return named(item, QStringLiteral("caption:slider:Constellation"));
        };
        // The pointer rests on the same empty place before and after: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = buttonInViewAtRest(app, button, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const QStringList pageBefore = pageLines(rested.sight);
        const Tree filesBefore = app.homeTree();
        const SeenItem* captionBefore = rested.sight.findAny(caption);
        QVERIFY(captionBefore != nullptr);
        QCOMPARE(captionBefore->text, QStringLiteral("Constellation: 0"));

        const Step opened = openFileDialog(app, button);
        QVERIFY2(opened, qPrintable(QStringLiteral("no file dialog: ") + opened.failure));
        const Sight open = app.look();
        const SeenItem* shown =
            open.find([&](const SeenItem& item) { return named(item, target); });
        QVERIFY2(shown != nullptr && shown->shown == shown->rect,
                 qPrintable(target + QStringLiteral(" is not shown whole")));
        QVERIFY2(open.fileDialog() && !open.fileDialog()->intersects(shown->rect),
                 qPrintable(target + QStringLiteral(" lies under the dialog")));

        std::vector<AppDriver::TimedClick> burst;
        for (int click = 0; click < clicks; ++click) {
            burst.push_back({centreOf(*shown), click == 0 ? 0 : gapMs});
        }
        app.timedClicks(burst);
        bool gone = false;
        const bool drawerShowed = app.waitFor(
            [&](const Sight& sight) {
                gone = gone || !sight.fileDialog();
                return sight.shows(QStringLiteral("drawer"));
            },
            3000);
        QVERIFY2(gone, "the dialog stays open after the clicks");
        QVERIFY2(!drawerShowed, "a later click reached the drawer's button: the drawer opened");
        const Step restedAgain = restAside(app, aside);
        QVERIFY2(restedAgain, qPrintable(restedAgain.failure));
        const Sight& end = restedAgain.sight;
        app.shoot(QStringLiteral("burst_outside"));
        QVERIFY2(!end.fileDialog(), "a file dialog shows again");
        const SeenItem* captionAfter = end.findAny(caption);
        QVERIFY(captionAfter != nullptr);
        QVERIFY2(captionAfter->text == QLatin1String("Constellation: 0"),
                 qPrintable(QStringLiteral("a later click of the burst reached the slider: ") +
                            captionAfter->text));
        const QStringList pageAfter = pageLines(end);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
        QCOMPARE(app.homeTree(), filesBefore);
    }

    // "Export Data" with the suggested name of a file that exists, and a double click (100 ms
    // apart) on Save: the first click asks whether to replace it, and the question stays up to be
    // read; the second click does not answer it. Escape then answers No, and no file changes.
    void aDoubleClickOnSaveLeavesTheQuestionUp() {
        AppDriver app;
        app.putFile(QStringLiteral("Documents/ganyu.txt"), QByteArrayLiteral("old bytes\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Tree before = app.homeTree();
        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        const auto saveButton = [](const Sight& sight) {
            return sight.find([&](const SeenItem& item) {
                return item.text == QLatin1String("Save") &&
                       item.type.contains(QLatin1String("Button")) && sight.fileDialog() &&
                       sight.fileDialog()->contains(item.rect);
            });
        };
        // The name field holds the suggested name, and Save takes it.
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            const SeenItem* save = saveButton(sight);
            const SeenItem* name = sight.find(QStringLiteral("fileNameTextField"));
            return save != nullptr && save->enabled && name != nullptr &&
                   name->text == QLatin1String("ganyu.txt");
        }),
                 "no Save button taking ganyu.txt");
        const std::optional<Sight> ready = app.waitForRest();
        QVERIFY2(ready, qPrintable(app.failure()));
        const QPoint saveAt = centreOf(*saveButton(*ready));

        app.doubleClick(saveAt, 100);
        // The question may come and go between two looks: whether one was seen is noted.
        bool asked = false;
        app.waitFor(
            [&](const Sight& sight) {
                asked = asked || sight.shows(QStringLiteral("replaceQuestion"));
                return asked;
            },
            3000);
        const std::optional<Sight> after = app.waitForRest();
        QVERIFY2(after, qPrintable(app.failure()));
        app.shoot(QStringLiteral("double_click_save"));
        const QString where = after->fileDialog() ? QStringLiteral("the save dialog shows alone")
                                                  : QStringLiteral("no dialog shows");
        QVERIFY2(
            after->shows(QStringLiteral("replaceQuestion")),
            qPrintable((asked ? QStringLiteral("the question showed, then the second click "
                                               "closed it (No): ")
                              : QStringLiteral("no question stands after the double click "
                                               "(the second click answered it as it came): ")) +
                       where));
        const SeenItem* question = after->find([](const SeenItem& item) {
            return item.name == QLatin1String("replaceQuestion") &&
                   item.type == QLatin1String("QQuickPopupItem");
        });
        QVERIFY(question != nullptr && !question->rect.contains(saveAt));
        const Step closed = closeDialogs(app);
        QVERIFY2(closed, qPrintable(failureOf(app, QStringLiteral("a dialog would not close: ") +
                                                       closed.failure)));
        const Tree now = app.homeTree();
        QVERIFY2(now == before,
                 qPrintable(QStringLiteral("files changed:\n") + treeDifferences(before, now)));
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

        const Step opened = openFileDialog(app, QStringLiteral("importButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no open dialog: ") + opened.failure));
        app.shoot(QStringLiteral("import_dialog"));
        app.type(typed);
        app.key({QStringLiteral("Return")});
        const Step result = importResult(app, before, level);
        QVERIFY2(result, qPrintable(result.failure));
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

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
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
        const Step closed = closeDialogs(app);
        QVERIFY2(closed,
                 qPrintable(QStringLiteral("the dialog would not close: ") + closed.failure));
        const Tree now = app.homeTree();
        QVERIFY2(
            now == expected,
            qPrintable(failureOf(app, QStringLiteral("the home differs from what was asked:\n") +
                                          treeDifferences(expected, now))));
    }

    // Six notches at once over the stats column (a wheel spun fast, a remote desktop's burst):
    // every one moves the column, and the page around it stays where it is. Qt's scrolling area
    // takes its speed from the time between notches and drops a notch that comes in the same
    // millisecond as the one before; the page's wheel router hands such notches on a millisecond
    // apart. A notch alone moves the column by the desktop's three lines of 24 px (72 px); the
    // burst moves it by at least five notches' worth. Notches that follow each other at once make
    // a flick whose length is no sum of notches (Qt 6.4 flicks at the mean speed of the last
    // three): two carry the column 732 px, three 1106 px, four or more 2083 px, past the end of
    // its 1499 px of room. So the burst also takes the column to its end, which it misses when
    // only two or three of the six notches reach it.
    void burstOfNotchesMovesTheColumnOnly() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QPoint over(800, 400);
        const std::optional<Sight> rested = app.waitForRest();
        QVERIFY2(rested, qPrintable(app.failure()));
        const SeenItem* area =
            rested->find([](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
        QVERIFY(area != nullptr && area->shown.contains(over));
        const std::optional<Scrolled> start = scrolledIn(*rested);
        QVERIFY(start && start->column == 0.0 && start->page == 0.0);
        // Where a turn of the wheel left the column and the page, or why it did not come to rest.
        QString why;
        const auto turned = [&](int button, int count) {
            const Step step = turnOverStats(app, over, button, count);
            why = step.failure;
            return step ? scrolledIn(step.sight) : std::optional<Scrolled>();
        };
        const auto said = [&](const QString& what, const std::optional<Scrolled>& at) {
            return at ? what +
                            QStringLiteral(": the column stands at %1 px of %2, the page at %3 px")
                                .arg(at->column)
                                .arg(at->columnRoom)
                                .arg(at->page)
                      : what + QStringLiteral(": ") + why;
        };

        // One notch, and back to the top.
        const std::optional<Scrolled> one = turned(5, 1);
        QVERIFY2(one && one->column > 0 && one->page == 0.0, qPrintable(said("one notch", one)));
        const double notch = one->column;
        QVERIFY2(one->columnRoom >= 5 * notch,
                 qPrintable(said("the column has no room for five notches", one)));
        const std::optional<Scrolled> top = turned(4, 1);
        QVERIFY2(top && top->column == 0.0 && top->page == 0.0,
                 qPrintable(said("one notch back", top)));

        const std::optional<Scrolled> burst = turned(5, 6);
        app.shoot(QStringLiteral("burst_after"));
        QVERIFY2(burst, qPrintable(said("six notches at once", burst)));
        QVERIFY2(burst->page == 0.0, qPrintable(said("the page moved", burst)));
        // The wheel moves an area by whole pixels: within a pixel of its end it stands there.
        QVERIFY2(burst->column >= 5 * notch && burst->column >= burst->columnRoom - 1,
                 qPrintable(said(QStringLiteral("some of the six notches at once did not move "
                                                "the column (one notch moves it %1 px)")
                                     .arg(notch),
                                 burst)));
    }

    // A window 1280 x 1000 with the "Usual Buffs" tile open (a click on its heading) and the
    // stats column turned by the wheel to its end, or back up until the second chip shows: a
    // click on a chip, then, `apart` ms later, a click where the second chip was drawn. Both
    // chips are turned on, and nothing else, and the second chip stands where it was drawn:
    // what the first added to the panels above the column's view ("Shenhe(skill:press)" adds
    // 117 px of rows to four of them) moved nothing in view, so the second click lands on the
    // chip the player saw there, not on "Shenhe(skill:hold)" or between two chips.
    void aChipLeavesTheNextOneWhereItWas_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("apart");
        QTest::newRow("Shenhe's skill, then her burst 700 ms later")
            << QStringLiteral("buffs.shenheepressOn") << QStringLiteral("buffs.shenheqOn") << 700;
        QTest::newRow("2 Pyro, then 2 Cryo 100 ms later")
            << QStringLiteral("buffs.pyro2On") << QStringLiteral("buffs.cryo2On") << 100;
    }

    void aChipLeavesTheNextOneWhereItWas() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, apart);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        QVERIFY2(app.resize(QSize(1280, 1000)), qPrintable(app.failure()));
        const auto chip = [](const QString& name) {
            return [name](const SeenItem& item) { return named(item, name); };
        };
        const auto shownWhole = [](const SeenItem* item) {
            return item != nullptr && item->shown == item->rect;
        };
        Step start = statsColumnAtItsEndWithTheBuffsOpen(app);
        QVERIFY2(start, qPrintable(start.failure));
        if (!shownWhole(start.sight.find(chip(first))) ||
            !shownWhole(start.sight.find(chip(second)))) {
            // Both chips well inside the column's view: the first, the upper one, brought 100 px
            // inside its edges.
            const SeenItem* area = start.sight.find(
                [](const SeenItem& item) { return isFlickableOf(item, "statsColumn"); });
            QVERIFY(area != nullptr);
            const Step revealed =
                reveal(app, QPoint(800, 400), chip(first), area->shown.adjusted(0, 100, 0, -100));
            QVERIFY2(revealed,
                     qPrintable(first + QStringLiteral(" not in view: ") + revealed.failure));
            start = restAside(app, QPoint(20, 300));
            QVERIFY2(start, qPrintable(start.failure));
        }
        const SeenItem* firstChip = start.sight.find(chip(first));
        const SeenItem* secondChip = start.sight.find(chip(second));
        QVERIFY2(shownWhole(firstChip) && shownWhole(secondChip),
                 "the two chips are not shown whole");
        QVERIFY(firstChip->selected.has_value() && secondChip->selected.has_value());
        QVERIFY2(!*firstChip->selected && !*secondChip->selected, "a chip is on already");
        const QRectF secondWas = secondChip->rect;
        // Every chip's mark, to tell which changed.
        const auto marks = [](const Sight& sight) {
            QStringList on;
            for (const SeenItem& item : sight.items) {
                if (item.selected.value_or(false)) {
                    on.append(item.name);
                }
            }
            return on;
        };
        QStringList expected = marks(start.sight);
        expected.append(first);
        expected.append(second);
        expected.sort();

        app.timedClicks({{centreOf(*firstChip), 0}, {centreOf(*secondChip), apart}});
        app.waitFor([&](const Sight& sight) {
            QStringList on = marks(sight);
            on.sort();
            return on == expected;
        });
        const Step end = restAside(app, QPoint(20, 300));
        QVERIFY2(end, qPrintable(end.failure));
        app.shoot(QStringLiteral("chip_after_chip"));
        QStringList on = marks(end.sight);
        on.sort();
        QVERIFY2(on == expected, qPrintable(QStringLiteral("on after the two clicks: %1; expected "
                                                           "on: %2")
                                                .arg(on.join(", "), expected.join(", "))));
        const SeenItem* secondNow = end.sight.findAny(chip(second));
        QVERIFY(secondNow != nullptr);
        QVERIFY2(std::abs(secondNow->rect.top() - secondWas.top()) <= 1,
                 qPrintable(QStringLiteral("%1 moved from y %2 to %3")
                                .arg(second)
                                .arg(secondWas.top())
                                .arg(secondNow->rect.top())));
    }

    // The open dialog of "Import Data" in Documents, which holds "alpha_Beta.txt" (level 10),
    // "Beta.txt" (50) and "build1.txt" (20): only what the player chose is imported. Letters typed
    // with Shift go on with the search, and so do letters typed in capitals under the server's
    // Caps Lock ("b", Caps Lock, "u": "bU" begins build1.txt); a search no name begins with
    // chooses nothing; a fresh dialog has nothing chosen, so Enter opens nothing; a click after a
    // search that matched nothing chooses the file clicked, and Enter opens it.
    void importOpensOnlyWhatIsChosen_data() {
        QTest::addColumn<QString>("typed");
        // Keys pressed after the letters typed, in one go (xdotool's key names).
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("level");
        QTest::newRow("alpha_Beta, with Shift")
            << QStringLiteral("alpha_Beta") << QStringList() << QString() << 10;
        QTest::newRow("b, then U under Caps Lock")
            << QString() << QStringList{"b", "Caps_Lock", "u", "Caps_Lock"} << QString() << 20;
        QTest::newRow("zzB: nothing") << QStringLiteral("zzB") << QStringList() << QString() << 0;
        QTest::newRow("Enter at once: nothing") << QString() << QStringList() << QString() << 0;
        QTest::newRow("zz, then a click on build1.txt")
            << QStringLiteral("zz") << QStringList() << QStringLiteral("build1.txt") << 20;
    }

    void importOpensOnlyWhatIsChosen() {
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        QFETCH(QString, clicked);
        QFETCH(int, level);
        AppDriver app;
        // The server's Caps Lock serves every test after this one: it is left off, however this
        // one ends.
        const CapsLockOffAtTheEnd capsLockOff(app);
        const bool capsLock = keys.contains(QStringLiteral("Caps_Lock"));
        if (capsLock) {
            QVERIFY2(capsLocked() == false, "Caps Lock is on, or cannot be read, before the test");
        }
        app.putFile(QStringLiteral("Documents/alpha_Beta.txt"), buildAtLevel(10));
        app.putFile(QStringLiteral("Documents/Beta.txt"), buildAtLevel(50));
        app.putFile(QStringLiteral("Documents/build1.txt"), buildAtLevel(20));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray before = app.output();

        const Step opened = openFileDialog(app, QStringLiteral("importButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no open dialog: ") + opened.failure));
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            return sight.find(listed(QStringLiteral("build1.txt"))) != nullptr;
        }),
                 "the list shows no build1.txt");
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        app.shoot(QStringLiteral("import_opened"));
        if (!typed.isEmpty()) {
            app.type(typed);
        }
        if (!keys.isEmpty()) {
            app.key(keys);
        }
        if (!clicked.isEmpty()) {
            QVERIFY(clickOn(app, listed(clicked)));
        }
        if (level == 0) {
            // Ctrl+L reaches the application after Enter: the path bar taking the keyboard in the
            // dialog shows that Enter has been handled and left the dialog open.
            app.key({QStringLiteral("Return"), QStringLiteral("ctrl+l")});
            QVERIFY2(app.waitFor([](const Sight& sight) {
                return sight.fileDialog() && pathBarHoldsTheKeyboard(sight);
            }),
                     qPrintable(QStringLiteral("the dialog did not stay open after Enter: ") +
                                QString::fromUtf8(app.output().mid(before.size(), 120))));
        } else {
            app.key({QStringLiteral("Return")});
        }
        const Step result = importResult(app, before, level);
        QVERIFY2(result, qPrintable(result.failure));
        if (capsLock) {
            QVERIFY2(capsLocked() == false, "Caps Lock is left on");
            // The same keys in the save dialog's name field show the letters as they came: "u"
            // in a capital, and what follows the second Caps Lock in small letters again.
            const Step named = openFileDialog(app, QStringLiteral("exportButton"));
            QVERIFY2(named, qPrintable(QStringLiteral("no save dialog: ") + named.failure));
            const Tree files = app.homeTree();
            QVERIFY2(app.waitFor([](const Sight& sight) {
                const SeenItem* focused = sight.focused();
                return focused != nullptr && focused->name == QLatin1String("fileNameTextField");
            }),
                     "the save dialog's name field does not hold the keyboard");
            app.key({QStringLiteral("ctrl+a")});
            app.key(keys);
            app.type(QStringLiteral("i"));
            const auto nameField = [](const Sight& sight) {
                const SeenItem* field = sight.findAny([](const SeenItem& item) {
                    return item.name == QLatin1String("fileNameTextField");
                });
                return field != nullptr ? field->text : QString();
            };
            const bool capitals = app.waitFor(
                [&](const Sight& sight) { return nameField(sight) == QLatin1String("bUi"); },
                10000);
            QVERIFY2(capitals, qPrintable(QStringLiteral("the name field shows \"%1\", not bUi")
                                              .arg(nameField(app.look()))));
            const Step closed = closeDialogs(app);
            QVERIFY2(closed, qPrintable(closed.failure));
            QCOMPARE(app.homeTree(), files);
        }
    }

    // The open dialog of "Import Data" in Documents, which holds build1.txt (level 10),
    // build2.txt (20) and build3.txt (30): after a click on a row, which gives the list the
    // keyboard, End highlights and chooses the last file (Open no longer greyed) and Home the
    // first, as in a desktop's file list; Enter opens it.
    void homeAndEndChooseTheFirstAndLastFiles_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("level");
        QTest::newRow("End: the last file") << QStringLiteral("build1.txt") << QStringLiteral("End")
                                            << QStringLiteral("build3.txt") << 30;
        QTest::newRow("Home: the first file")
            << QStringLiteral("build3.txt") << QStringLiteral("Home")
            << QStringLiteral("build1.txt") << 10;
    }

    void homeAndEndChooseTheFirstAndLastFiles() {
        QFETCH(QString, clicked);
        QFETCH(QString, key);
        QFETCH(QString, chosen);
        QFETCH(int, level);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/build1.txt"), buildAtLevel(10));
        app.putFile(QStringLiteral("Documents/build2.txt"), buildAtLevel(20));
        app.putFile(QStringLiteral("Documents/build3.txt"), buildAtLevel(30));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray before = app.output();

        const Step opened = openFileDialog(app, QStringLiteral("importButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no open dialog: ") + opened.failure));
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            return sight.find(listed(QStringLiteral("build1.txt"))) != nullptr &&
                   sight.find(listed(QStringLiteral("build3.txt"))) != nullptr;
        }),
                 "the list does not show the three files");
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        // Only `name`'s row highlighted, Open enabled, the keyboard in the list.
        const auto only = [&](const QString& name) {
            return [&, name](const Sight& sight) {
                for (const QString& file :
                     {QStringLiteral("build1.txt"), QStringLiteral("build2.txt"),
                      QStringLiteral("build3.txt")}) {
                    const SeenItem* shown = listRow(sight, file);
                    if (shown == nullptr || *shown->highlighted != (file == name)) {
                        return false;
                    }
                }
                const SeenItem* open = sight.find([](const SeenItem& item) {
                    return item.text == QLatin1String("Open") &&
                           item.path.startsWith(QLatin1String("/fileDialog")) &&
                           item.type.contains(QLatin1String("Button"));
                });
                const SeenItem* focused = sight.focused();
                return open != nullptr && open->enabled && focused != nullptr &&
                       (focused->name == QLatin1String("fileDialogListView") ||
                        focused->path.contains(QLatin1String("fileDialogListView")));
            };
        };
        const auto highlighted = [&](const Sight& sight) {
            QStringList names;
            for (const QString& file : {QStringLiteral("build1.txt"), QStringLiteral("build2.txt"),
                                        QStringLiteral("build3.txt")}) {
                const SeenItem* shown = listRow(sight, file);
                if (shown != nullptr && shown->highlighted.value_or(false)) {
                    names.append(file);
                }
            }
            return QStringLiteral("highlighted: [%1], the keyboard in %2")
                .arg(names.join(QStringLiteral(", ")), keyboardIn(sight));
        };
        QVERIFY(clickOn(app, listed(clicked)));
        QVERIFY2(app.waitFor(only(clicked)),
                 qPrintable(QStringLiteral("the click did not choose %1 with the keyboard in the "
                                           "list; %2")
                                .arg(clicked, highlighted(app.look()))));
        app.key({key});
        QVERIFY2(app.waitFor(only(chosen), 10000),
                 qPrintable(QStringLiteral("%1 did not choose %2; %3")
                                .arg(key, chosen, highlighted(app.look()))));
        app.shoot(QStringLiteral("import_") + key);
        app.key({QStringLiteral("Return")});
        const Step result = importResult(app, before, level);
        QVERIFY2(result, qPrintable(result.failure));
    }

    // In the save dialog, a folder typed into the name field ("../", "~") or the path bar ("..")
    // opens and leaves the keyboard in the name field: the name typed next is saved there, also
    // when it is typed at once after the Enter that opened the folder (every letter of it).
    void aTypedFolderLeavesTheKeyboardInTheNameField_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("typed");
        // The name typed next; at once, or once the folder is listed and the page at rest.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("../ in the name field")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("../")
            << QStringLiteral("named.txt") << false;
        QTest::newRow("~ in the name field")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("~")
            << QStringLiteral("named.txt") << false;
        QTest::newRow(".. in the path bar")
            << QStringList{QStringLiteral("ctrl+l")} << QStringLiteral("..")
            << QStringLiteral("named.txt") << false;
        QTest::newRow("~, then a name at once")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("~")
            << QStringLiteral("b3x.txt") << true;
        QTest::newRow("../, then a name at once")
            << QStringList{QStringLiteral("ctrl+a")} << QStringLiteral("../")
            << QStringLiteral("b3x.txt") << true;
    }

    void aTypedFolderLeavesTheKeyboardInTheNameField() {
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, atOnce);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/sub/inside.txt"), QByteArrayLiteral("inside\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        Tree expected = app.homeTree();
        expected.insert(name, fixture(QStringLiteral("default_build.txt")));

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        app.key(keys);
        app.type(typed);
        if (atOnce) {
            // Enter, the name and Enter reach the application together, as when it was busy a
            // moment: every letter is in its queue when it opens the folder. The folder's name
            // typed is used up: the name goes into an empty field.
            app.whileHeld([&] {
                app.key(QStringList{QStringLiteral("Return")} + keysTyping(name) +
                        QStringList{QStringLiteral("Return")});
            });
            const std::optional<Sight> after = app.waitForRest();
            QVERIFY2(after, qPrintable(app.failure()));
            const SeenItem* field = after->find(QStringLiteral("fileNameTextField"));
            QVERIFY2(!after->fileDialog(),
                     qPrintable(
                         QStringLiteral("the dialog still shows, its name field holding "
                                        "\"%1\", the keyboard in %2")
                             .arg(field != nullptr ? field->text : QString(), keyboardIn(*after))));
        } else {
            app.key({QStringLiteral("Return")});
            // The home listed: its Documents folder shows.
            QVERIFY2(app.waitFor([](const Sight& sight) {
                return sight.find(listed(QStringLiteral("Documents"))) != nullptr;
            }),
                     "the home folder is not listed");
            const std::optional<Sight> sight = app.waitForRest();
            QVERIFY2(sight, qPrintable(app.failure()));
            const SeenItem* focused = sight->focused();
            QVERIFY2(focused != nullptr && focused->name == QLatin1String("fileNameTextField"),
                     qPrintable(QStringLiteral("the keyboard is in %1 %2")
                                    .arg(focused ? focused->type : QStringLiteral("nothing"),
                                         focused ? focused->name : QString())));
            app.key({QStringLiteral("ctrl+a")});
            app.type(name);
            app.key({QStringLiteral("Return")});
        }
        const Step closed = closeDialogs(app);
        QVERIFY2(closed,
                 qPrintable(QStringLiteral("the dialog would not close: ") + closed.failure));
        const Tree now = app.homeTree();
        QVERIFY2(now == expected, qPrintable(failureOf(app, QStringLiteral("the home differs:\n") +
                                                                treeDifferences(expected, now))));
    }

    // The save dialog opens at the suggested name of the default character, "ganyu.txt", which
    // Documents holds among other files. While it shows, a file is copied into Documents: the
    // dialog lists the folder again, and the name field keeps the keyboard and "ganyu" selected.
    // The name the player then types ("fresh1") and Enter save fresh1.txt, with no question, and
    // ganyu.txt keeps its bytes. The copy comes once the list shows, or 1.5 s after the dialog
    // opened (the list long laid out).
    void aNameTypedAfterTheListChangesIsSaved_data() {
        QTest::addColumn<int>("copyAfterMs");
        QTest::newRow("copied once the list shows") << 0;
        QTest::newRow("copied 1.5 s after the dialog opened") << 1500;
    }

    void aNameTypedAfterTheListChangesIsSaved() {
        QFETCH(int, copyAfterMs);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/ganyu.txt"), QByteArrayLiteral("ganyu's bytes\n"));
        app.putFile(QStringLiteral("Documents/alpha.txt"), QByteArrayLiteral("alpha\n"));
        app.putFile(QStringLiteral("Documents/notes.txt"), QByteArrayLiteral("notes\n"));
        app.putFile(QStringLiteral("kept/copied.txt"), QByteArrayLiteral("copied\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        Tree expected = app.homeTree();
        expected.insert(QStringLiteral("Documents/copied.txt"), QByteArrayLiteral("copied\n"));
        expected.insert(QStringLiteral("Documents/fresh1.txt"),
                        fixture(QStringLiteral("default_build.txt")));

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        QElapsedTimer sinceOpened;
        sinceOpened.start();
        const auto nameFieldHoldsTheKeyboard = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr && focused->name == QLatin1String("fileNameTextField");
        };
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* field = sight.find(QStringLiteral("fileNameTextField"));
            return sight.find(listed(QStringLiteral("ganyu.txt"))) != nullptr && field != nullptr &&
                   field->text == QLatin1String("ganyu.txt");
        }),
                 "the dialog does not list ganyu.txt with the name field holding its name");
        // What went wrong on the way is noted and the player's keys still pressed: the files at
        // the end show what the player would have lost.
        QStringList wrong;
        if (!app.waitFor(nameFieldHoldsTheKeyboard, 5000)) {
            wrong.append(QStringLiteral("once the list showed, the keyboard is in ") +
                         keyboardIn(app.look()));
        }
        if (copyAfterMs > 0) {
            QTest::qWait(int(std::max<qint64>(0, copyAfterMs - sinceOpened.elapsed())));
        }
        QVERIFY(QFile::copy(app.home() + QStringLiteral("/kept/copied.txt"),
                            app.home() + QStringLiteral("/Documents/copied.txt")));
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return sight.find(listed(QStringLiteral("copied.txt"))) != nullptr;
        }),
                 "the list does not show the file copied");
        const std::optional<Sight> listedAgain = app.waitForRest();
        QVERIFY2(listedAgain, qPrintable(app.failure()));
        app.shoot(QStringLiteral("name_after_relisting"));
        if (!nameFieldHoldsTheKeyboard(*listedAgain)) {
            wrong.append(QStringLiteral("once the list changed, the keyboard is in ") +
                         keyboardIn(*listedAgain));
        }
        app.type(QStringLiteral("fresh1"));
        app.key({QStringLiteral("Return")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return !sight.fileDialog() || sight.shows(QStringLiteral("replaceQuestion"));
        }),
                 qPrintable(QStringLiteral("Enter neither saved nor asked; the keyboard in ") +
                            keyboardIn(app.look())));
        // A confirmed existing file closes the dialog a moment before it opens again beneath the
        // question: what Enter came to shows once the page is at rest.
        const std::optional<Sight> answered = app.waitForRest();
        QVERIFY2(answered, qPrintable(app.failure()));
        if (answered->shows(QStringLiteral("replaceQuestion"))) {
            const SeenItem* text = answered->find(QStringLiteral("replaceQuestionText"));
            wrong.append(QStringLiteral("Enter asked: ") +
                         (text != nullptr ? text->text : QString()));
        }
        const Step closed = closeDialogs(app);
        QVERIFY2(closed, qPrintable(failureOf(app, QStringLiteral("a dialog would not close: ") +
                                                       closed.failure)));
        const Tree now = app.homeTree();
        if (now != expected) {
            wrong.append(QStringLiteral("the home differs:\n") + treeDifferences(expected, now));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(failureOf(app, wrong.join('\n'))));
    }

    // In the save dialog the list is one stop of the Tab chain: a row clicked (notes.txt, whose
    // name goes into the name field), then Tab, brings the keyboard to the name field with
    // "notes" selected; the name typed ("fresh2") replaces it and Enter saves fresh2.txt, with no
    // question, every other file as it was.
    void aRowClickedThenTabTakesATypedName() {
        AppDriver app;
        app.putFile(QStringLiteral("Documents/alpha.txt"), QByteArrayLiteral("alpha\n"));
        app.putFile(QStringLiteral("Documents/notes.txt"), QByteArrayLiteral("notes\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        Tree expected = app.homeTree();
        expected.insert(QStringLiteral("Documents/fresh2.txt"),
                        fixture(QStringLiteral("default_build.txt")));

        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return sight.find(listed(QStringLiteral("notes.txt"))) != nullptr;
        }),
                 "the dialog does not list notes.txt");
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        QVERIFY(clickOn(app, listed(QStringLiteral("notes.txt"))));
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* field = sight.find(QStringLiteral("fileNameTextField"));
            return field != nullptr && field->text == QLatin1String("notes.txt");
        }),
                 qPrintable(QStringLiteral("the click did not name notes.txt; the keyboard in ") +
                            keyboardIn(app.look())));
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        app.key({QStringLiteral("Tab")});
        const auto nameFieldHoldsTheKeyboard = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr && focused->name == QLatin1String("fileNameTextField");
        };
        QVERIFY2(
            app.waitFor(nameFieldHoldsTheKeyboard, 5000),
            qPrintable(QStringLiteral("after Tab the keyboard is in ") + keyboardIn(app.look())));
        app.type(QStringLiteral("fresh2"));
        app.key({QStringLiteral("Return")});
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return !sight.fileDialog() || sight.shows(QStringLiteral("replaceQuestion"));
        }),
                 qPrintable(QStringLiteral("Enter neither saved nor asked; the keyboard in ") +
                            keyboardIn(app.look())));
        const std::optional<Sight> answered = app.waitForRest();
        QVERIFY2(answered, qPrintable(app.failure()));
        const SeenItem* asked = answered->find(QStringLiteral("replaceQuestionText"));
        QVERIFY2(!answered->shows(QStringLiteral("replaceQuestion")),
                 qPrintable(QStringLiteral("Enter asked: ") +
                            (asked != nullptr ? asked->text : QString())));
        const Step closed = closeDialogs(app);
        QVERIFY2(closed, qPrintable(failureOf(app, QStringLiteral("a dialog would not close: ") +
                                                       closed.failure)));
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
        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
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
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        QCOMPARE(app.homeTree(), before);
    }

    // The open dialog of "Import Data" in Documents, which holds alpha.txt (level 10), build2.txt
    // (20) and build3.txt (30): the keyboard, in the list as the dialog opens, leaves it with one
    // key for the stop drawn beside it and comes back with the other (Shift+Tab to the path bar
    // and Tab back, or Tab to the filter and Shift+Tab back); "build3" typed then chooses
    // build3.txt and Enter imports it.
    void aNameTypedAfterTheKeyboardCameBackIsImported_data() {
        QTest::addColumn<QString>("away");
        QTest::addColumn<QString>("back");
        QTest::newRow("Shift+Tab, Tab") << QStringLiteral("shift+Tab") << QStringLiteral("Tab");
        QTest::newRow("Tab, Shift+Tab") << QStringLiteral("Tab") << QStringLiteral("shift+Tab");
    }

    void aNameTypedAfterTheKeyboardCameBackIsImported() {
        QFETCH(QString, away);
        QFETCH(QString, back);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/alpha.txt"), buildAtLevel(10));
        app.putFile(QStringLiteral("Documents/build2.txt"), buildAtLevel(20));
        app.putFile(QStringLiteral("Documents/build3.txt"), buildAtLevel(30));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const QByteArray before = app.output();

        const Step opened = openFileDialog(app, QStringLiteral("importButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no open dialog: ") + opened.failure));
        QVERIFY2(app.waitFor([](const Sight& sight) {
            return sight.find(listed(QStringLiteral("build3.txt"))) != nullptr;
        }),
                 "the list shows no build3.txt");
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        const auto inTheList = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr &&
                   (focused->name == QLatin1String("fileDialogListView") ||
                    focused->path.contains(QLatin1String("fileDialogListView")));
        };
        QVERIFY2(app.waitFor(inTheList),
                 qPrintable(QStringLiteral("as the dialog opened, the keyboard is in ") +
                            keyboardIn(app.look())));
        app.key({away});
        QVERIFY2(app.waitFor([&](const Sight& sight) {
            return dialogHoldsTheKeyboard(sight) && !inTheList(sight);
        }),
                 qPrintable(QStringLiteral("after %1 the keyboard is in %2")
                                .arg(away, keyboardIn(app.look()))));
        const QString left = keyboardIn(app.look());
        app.key({back});
        QVERIFY2(app.waitFor(inTheList, 10000),
                 qPrintable(QStringLiteral("after %1 the keyboard went to %2, then after %3 to %4, "
                                           "not back to the list")
                                .arg(away, left, back, keyboardIn(app.look()))));
        app.shoot(QStringLiteral("import_keyboard_back_in_the_list"));
        app.type(QStringLiteral("build3"));
        app.key({QStringLiteral("Return")});
        const Step result = importResult(app, before, 30);
        QVERIFY2(result, qPrintable(result.failure));
    }

    // The save dialog of "Export Data", Tab from its name field until Cancel holds the keyboard,
    // then Enter or keypad Enter: Cancel is pressed, as Space presses it, and the dialog closes
    // with the home holding the same files (Documents holds old.txt).
    void enterOnCancelClosesTheSaveDialog_data() {
        QTest::addColumn<QString>("enter");
        QTest::newRow("Enter") << QStringLiteral("Return");
        QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter");
    }

    void enterOnCancelClosesTheSaveDialog() {
        QFETCH(QString, enter);
        AppDriver app;
        app.putFile(QStringLiteral("Documents/old.txt"), QByteArrayLiteral("old bytes\n"));
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Tree before = app.homeTree();
        const Step opened = openFileDialog(app, QStringLiteral("exportButton"));
        QVERIFY2(opened, qPrintable(QStringLiteral("no save dialog: ") + opened.failure));
        QVERIFY2(app.waitFor([](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return focused != nullptr && focused->name == QLatin1String("fileNameTextField");
        }),
                 qPrintable(QStringLiteral("as the dialog opened, the keyboard is in ") +
                            keyboardIn(app.look())));
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        const auto cancelHoldsTheKeyboard = [](const Sight& sight) {
            const SeenItem* focused = sight.focused();
            return dialogHoldsTheKeyboard(sight) && focused->text == QLatin1String("Cancel");
        };
        QStringList passed;
        for (int tab = 0; tab < 4 && !cancelHoldsTheKeyboard(app.look()); ++tab) {
            const QString was = keyboardIn(app.look());
            passed.append(was);
            app.key({QStringLiteral("Tab")});
            app.waitFor([&](const Sight& sight) { return keyboardIn(sight) != was; }, 5000);
        }
        QVERIFY2(cancelHoldsTheKeyboard(app.look()),
                 qPrintable(QStringLiteral("Tab never reached Cancel; it went through ") +
                            passed.join(QStringLiteral("; "))));
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));
        app.shoot(QStringLiteral("cancel_holds_the_keyboard"));
        app.key({enter});
        QVERIFY2(app.waitFor([](const Sight& sight) { return !sight.fileDialog(); }),
                 qPrintable(QStringLiteral("%1 on Cancel left the dialog open; the keyboard in %2")
                                .arg(enter, keyboardIn(app.look()))));
        const std::optional<Sight> closed = app.waitForRest();
        QVERIFY2(closed, qPrintable(app.failure()));
        QVERIFY(!closed->shows(QStringLiteral("replaceQuestion")));
        const Tree now = app.homeTree();
        QVERIFY2(now == before, qPrintable(failureOf(app, QStringLiteral("the home differs:\n") +
                                                              treeDifferences(before, now))));
    }

    // The sands' main-stat list opened with a click on its box, then a click on the Constellation
    // slider beside it: the click only closes the list, as a desktop's drop-down does. The slider
    // keeps its value (its caption and its thumb as the screen shows them) and every other item of
    // the page is as it was; the next click on the slider moves it.
    void aClickOutsideAnOpenListOnlyClosesIt() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto slider = [](const SeenItem& item) {
            return named(item, QStringLiteral("slider:Constellation"));
        };
        const auto caption = [](const SeenItem& item) {
            return named(item, QStringLiteral("caption:slider:Constellation"));
        };
        // The sands' box comes into view with the wheel over the equipment column; the slider
        // stands in the character column, left of where the list opens.
        const QRectF page(0, 56, 1280, 744);
        const Step revealed = reveal(app, QPoint(480, 400), isSandsBox, page);
        QVERIFY2(revealed,
                 qPrintable(QStringLiteral("no sands main stat in view: ") + revealed.failure));
        // The pointer rests on the same empty place before each look: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = restAside(app, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const Sight& start = rested.sight;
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

        app.click(centreOf(*start.find(isSandsBox)));
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 "the list does not open");
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_outside_open"));
        const SeenItem* atk = open->find(QStringLiteral("dropDownItem:ATK%"));
        QVERIFY2(atk != nullptr, "the list shows no ATK%");
        QVERIFY2(!open->find(slider)->shown.intersects(atk->shown), "the list covers the slider");

        app.click(sliderAt);
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 "the list stays open");
        const Step restedAfter = restAside(app, aside);
        QVERIFY2(restedAfter, qPrintable(restedAfter.failure));
        const Sight& end = restedAfter.sight;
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

    // The sands' main-stat list (ATK%) opened with a click on its box at the window's foot: the
    // list opens inside the window with ATK% whole, over the box, or just above it where the foot
    // leaves no room for the row after ATK% (the click then lies outside the list), and starts
    // from ATK%. Enter at once keeps ATK%; Down twice and Enter moves two items on from it. The
    // pointer stays where it clicked, so only the keys choose.
    void aListOpensOnItsShownItem_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Enter at once")
            << QStringList{QStringLiteral("Return")} << QStringLiteral("ATK%");
        QTest::newRow("Down, Down, Enter")
            << QStringList{QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}
            << QStringLiteral("Elemental Mastery");
    }

    void aListOpensOnItsShownItem() {
        QFETCH(QStringList, keys);
        QFETCH(QString, chosen);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        // The wheel over the equipment column brings the box into view a notch at a time: it
        // stops at the window's foot, where the list has no room to open downwards.
        const QRectF page(0, 56, 1280, 744);
        const Step revealed = reveal(app, QPoint(480, 400), isSandsBox, page);
        QVERIFY2(revealed,
                 qPrintable(QStringLiteral("no sands main stat in view: ") + revealed.failure));
        const Sight& start = revealed.sight;
        QVERIFY(start.find(isSandsText) != nullptr);
        QCOMPARE(start.find(isSandsText)->text, QStringLiteral("ATK%"));
        const QPoint clicked = centreOf(*start.find(isSandsBox));

        app.click(clicked);
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 "the list does not open");
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_opened_at_foot"));
        // The list shows ATK% whole, under the pointer or with no row there, and the keys start
        // from it.
        const SeenItem* atk = open->find(QStringLiteral("dropDownItem:ATK%"));
        QVERIFY2(atk != nullptr && atk->highlighted.value_or(false),
                 qPrintable(QStringLiteral("after the click ") + listAndBox(*open)));
        const SeenItem* clickedRow = open->find(
            [&](const SeenItem& item) { return isListItem(item) && item.shown.contains(clicked); });
        QVERIFY2(
            atk->shown == atk->rect && (clickedRow == nullptr || clickedRow == atk),
            qPrintable(QStringLiteral("ATK% of the list is shown at y %1-%2 of %3-%4, %5 "
                                      "under the click at y %6")
                           .arg(atk->shown.top())
                           .arg(atk->shown.bottom())
                           .arg(atk->rect.top())
                           .arg(atk->rect.bottom())
                           .arg(clickedRow == nullptr ? QStringLiteral("no row") : clickedRow->text)
                           .arg(clicked.y())));

        app.key(keys);
        QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 "the list stays open");
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_opened_at_foot_chosen"));
        QVERIFY(end->find(isSandsText) != nullptr);
        QCOMPARE(end->find(isSandsText)->text, chosen);
    }

    // A double or triple click on the sands' box at the window's foot, its clicks some way apart
    // within the double-click interval and, as a player's hand makes them, a pixel or two from
    // the first: the first click opens the list, and the later ones, on an item of the list,
    // choose nothing. The list stays open on ATK%; Escape closes it and the page is as it was.
    void aBurstOfClicksOnABoxKeepsItsItem_data() {
        // Where each click lands from the first, and the time between one click and the next.
        QTest::addColumn<QList<QPoint>>("offsets");
        QTest::addColumn<int>("gapMs");
        const QList<QPoint> twice{{0, 0}, {0, 0}};
        QTest::newRow("80 ms") << twice << 80;
        QTest::newRow("150 ms") << twice << 150;
        QTest::newRow("250 ms") << twice << 250;
        QTest::newRow("the second 2 px aside, 150 ms") << QList<QPoint>{{0, 0}, {2, 0}} << 150;
        QTest::newRow("triple, 120 ms") << QList<QPoint>{{0, 0}, {0, 0}, {0, 0}} << 120;
        QTest::newRow("triple with jitter, 100 ms")
            << QList<QPoint>{{0, 0}, {1, 1}, {-1, 2}} << 100;
    }

    void aBurstOfClicksOnABoxKeepsItsItem() {
        QFETCH(QList<QPoint>, offsets);
        QFETCH(int, gapMs);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Step atFoot = sandsBoxAtTheFoot(app);
        QVERIFY2(atFoot, qPrintable(atFoot.failure));
        const Sight& start = atFoot.sight;
        const QStringList pageBefore = pageLines(start);

        const QPoint at = centreOf(*start.find(isSandsBox));
        std::vector<AppDriver::TimedClick> burst;
        for (const QPoint& offset : offsets) {
            burst.push_back({at + offset, burst.empty() ? 0 : gapMs});
        }
        app.timedClicks(burst);
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 qPrintable(QStringLiteral("after the clicks ") + listAndBox(app.look())));
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_burst"));
        const SeenItem* atk = open->find(QStringLiteral("dropDownItem:ATK%"));
        QVERIFY2(atk != nullptr && atk->highlighted.value_or(false),
                 qPrintable(QStringLiteral("after the clicks ") + listAndBox(*open)));

        app.key({QStringLiteral("Escape")});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 "Escape leaves the list open");
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        QVERIFY(end->find(isSandsText) != nullptr);
        QCOMPARE(end->find(isSandsText)->text, QStringLiteral("ATK%"));
        const QStringList pageAfter = pageLines(*end);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
    }

    // The sands' box given the keyboard (a click opens its list, Escape closes it): Alt+Down,
    // Alt+Up and F4 open the list on ATK% and choose nothing, the key again closes it, and
    // Escape after the key leaves ATK% too. The pointer stays on the box, so only the keys act.
    void theKeysOpenAListOnItsItem_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("closing");
        QTest::newRow("Alt+Down, Escape") << QStringLiteral("alt+Down") << QStringLiteral("Escape");
        QTest::newRow("Alt+Up, Escape") << QStringLiteral("alt+Up") << QStringLiteral("Escape");
        QTest::newRow("F4, Escape") << QStringLiteral("F4") << QStringLiteral("Escape");
        QTest::newRow("Alt+Down twice") << QStringLiteral("alt+Down") << QStringLiteral("alt+Down");
        QTest::newRow("F4 twice") << QStringLiteral("F4") << QStringLiteral("F4");
    }

    void theKeysOpenAListOnItsItem() {
        QFETCH(QString, key);
        QFETCH(QString, closing);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Step atFoot = sandsBoxAtTheFoot(app);
        QVERIFY2(atFoot, qPrintable(atFoot.failure));
        app.click(centreOf(*atFoot.sight.find(isSandsBox)));
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 "a click on the box does not open the list");
        QVERIFY(app.waitForRest());
        app.key({QStringLiteral("Escape")});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 "Escape leaves the list open");
        const std::optional<Sight> start = app.waitForRest();
        QVERIFY2(start, qPrintable(app.failure()));
        QVERIFY2(start->focused() != nullptr && isSandsBox(*start->focused()),
                 "the box does not have the keyboard after Escape");
        QCOMPARE(start->find(isSandsText)->text, QStringLiteral("ATK%"));
        const QStringList pageBefore = pageLines(*start);

        app.key({key});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 qPrintable(QStringLiteral("after ") + key + QStringLiteral(" ") +
                            listAndBox(app.look())));
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_opened_by_key"));
        const SeenItem* atk = open->find(QStringLiteral("dropDownItem:ATK%"));
        QVERIFY2(
            atk != nullptr && atk->highlighted.value_or(false),
            qPrintable(QStringLiteral("after ") + key + QStringLiteral(" ") + listAndBox(*open)));

        app.key({closing});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 qPrintable(closing + QStringLiteral(" leaves the list open")));
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        QVERIFY(end->find(isSandsText) != nullptr);
        QCOMPARE(end->find(isSandsText)->text, QStringLiteral("ATK%"));
        const QStringList pageAfter = pageLines(*end);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
    }

    // A double click (150 ms apart) on a card of the equipment column opens its layer and leaves
    // it open: the second click, landing on what the layer shows where the first click was, acts
    // on nothing. On the weapon's picture (its lower half, where the picker's tiles come) no tile
    // is picked; on the flower's sub-stat card no slider of its editor moves; on set B's picture
    // no set is picked. Escape then closes the layer, and the page is as it was. The same when the
    // second press is dragged 16 px down (in four moves 16 ms apart) before its release: the
    // weapon stays Amos.
    void aDoubleClickOpensALayerThatStays_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("layer");
        // Where on the card the clicks land, from its top, as a part of its height.
        QTest::addColumn<double>("down");
        // How many pixels down the second press is dragged.
        QTest::addColumn<int>("dragged");
        QTest::newRow("the weapon's picture, lower half")
            << QStringLiteral("weaponCard") << QStringLiteral("weaponPicker") << 0.75 << 0;
        QTest::newRow("the weapon's picture, the second press dragged 16 px")
            << QStringLiteral("weaponCard") << QStringLiteral("weaponPicker") << 0.75 << 16;
        QTest::newRow("the flower's sub-stat card")
            << QStringLiteral("subStatCard:1") << QStringLiteral("pieceEditor") << 0.85 << 0;
        QTest::newRow("set B's picture")
            << QStringLiteral("setCard:B") << QStringLiteral("setPicker:B") << 0.5 << 0;
    }

    void aDoubleClickOpensALayerThatStays() {
        QFETCH(QString, card);
        QFETCH(QString, layer);
        QFETCH(double, down);
        QFETCH(int, dragged);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        // The pointer rests on the same empty place before and after: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = restAside(app, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const QStringList pageBefore = pageLines(rested.sight);
        const SeenItem* shown = rested.sight.find(card);
        QVERIFY2(shown != nullptr && shown->shown == shown->rect,
                 qPrintable(card + QStringLiteral(" is not shown whole")));
        const QPoint at(int(shown->rect.center().x()),
                        int(shown->rect.top() + down * shown->rect.height()));

        if (dragged == 0) {
            app.doubleClick(at, 150);
        } else {
            app.clicksThenDrag({{at, 0}}, at, 150, at + QPoint(0, dragged), 4);
        }
        // A layer that the second click closes may show and go between two looks.
        bool showed = false;
        app.waitFor(
            [&](const Sight& sight) {
                showed = showed || sight.shows(layer);
                return showed;
            },
            3000);
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("double_click_layer"));
        if (!open->shows(layer)) {
            const Step end = restAside(app, aside);
            QFAIL(qPrintable(
                (showed ? QStringLiteral("the layer showed, then the second click acted in it and "
                                         "closed it; the page changed:\n")
                        : QStringLiteral("no layer shows after the double click; the page "
                                         "changed:\n")) +
                (end ? firstDifferences(pageBefore, pageLines(end.sight)) : end.failure)));
        }

        app.key({QStringLiteral("Escape")});
        QVERIFY2(app.waitFor([&](const Sight& sight) { return !sight.shows(layer); }),
                 "Escape leaves the layer open");
        const Step end = restAside(app, aside);
        QVERIFY2(end, qPrintable(end.failure));
        const QStringList pageAfter = pageLines(end.sight);
        QVERIFY2(pageAfter == pageBefore,
                 qPrintable(QStringLiteral("the second click acted in the layer; the page "
                                           "changed:\n") +
                            firstDifferences(pageBefore, pageAfter)));
    }

    // Two clicks on the sands' box (ATK%) in the middle of the window, the second 700 ms after
    // the list came to rest (two clicks, not a double click): the first opens the list with the
    // item the box shows over the box, so the second, on the same spot, chooses that item again.
    // The box keeps its item and the page is as it was.
    void twoClicksApartOnABoxKeepItsItem() {
        const QString row = QStringLiteral("dropDown:artifact3mainstatcat");
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto box = boxOf(row);
        const auto boxText = boxTextOf(row);
        // The wheel over the equipment column brings the box into the window's middle, with room
        // for the list below and above it.
        const Step revealed = reveal(app, QPoint(480, 400), box, QRectF(0, 300, 1280, 250));
        QVERIFY2(revealed,
                 qPrintable(QStringLiteral("the box is not in the middle: ") + revealed.failure));
        const QPoint at = centreOf(*revealed.sight.find(box));
        clickTwiceApartKeepsTheItem(app, at, boxText, QStringLiteral("list_mid_window"));
    }

    // Two clicks on a box near the window's edge, the second 700 ms after the list came to rest
    // (two clicks, not a double click): the first opens the list shortened at that edge, the
    // box's item over the box, so the second, on the same spot, chooses that item again. The
    // sands' box (ATK%) as the page opens in a window 1280 x 1000, near its foot; Raiden's skill
    // level near the window's top, the "Usual Buffs" tile open and the column that holds it
    // scrolled down.
    void twoClicksApartOnABoxNearAnEdgeKeepItsItem_data() {
        // The drop-down's row, the drop-down's own name in it, and the window's height.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("height");
        QTest::newRow("the sands at the foot, 1280 x 1000")
            << QStringLiteral("dropDown:artifact3mainstatcat") << QStringLiteral("dropDown")
            << 1000;
        QTest::newRow("Raiden's skill level at the top")
            << QStringLiteral("buffs.raidenelv") << QStringLiteral("optionDropDown") << 800;
    }

    void twoClicksApartOnABoxNearAnEdgeKeepItsItem() {
        QFETCH(QString, row);
        QFETCH(QString, control);
        QFETCH(int, height);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        if (height != 800) {
            QVERIFY2(app.resize(QSize(1280, height)), qPrintable(app.failure()));
        }
        const auto box = [&](const SeenItem& item) {
            return item.name == control && item.path.endsWith(QLatin1Char('/') + row);
        };
        const auto boxText = [&](const SeenItem& item) {
            return item.name == QLatin1String("shownText") &&
                   item.path.endsWith(QLatin1Char('/') + row + QLatin1Char('/') + control);
        };
        const auto buffsHeader = [](const SeenItem& item) {
            return item.name == QLatin1String("tileHeader") &&
                   item.path.endsWith(QLatin1String("/buffs"));
        };
        // The options column: its tile opened by a click on its heading, then the column
        // scrolled by the wheel to bring the box near the window's top. The sands' box stands
        // where the page opens, at the foot of the equipment column, its foot under the page's
        // bar: the click lands in the middle of what shows of it.
        const QPoint column(800, 400);
        const QRectF page(0, 56, 1280, height - 56);
        if (control == QLatin1String("optionDropDown")) {
            const Step header = reveal(app, column, buffsHeader, page);
            QVERIFY2(header, qPrintable(QStringLiteral("no Usual Buffs heading in view: ") +
                                        header.failure));
            const QRectF at = header.sight.find(buffsHeader)->shown;
            app.click(QPoint(int(at.right() - 40), int(at.center().y())));
            QVERIFY2(app.waitFor([&](const Sight& sight) { return sight.find(box) != nullptr; }),
                     "a click on the Usual Buffs heading does not open the tile");
            // A notch at a time, down until the box stands near the page's top, back up where
            // it went beyond.
            for (int notch = 0; notch < 60; ++notch) {
                const std::optional<Sight> sight = app.waitForRest();
                QVERIFY2(sight, qPrintable(app.failure()));
                const SeenItem* shown = sight->findAny(box);
                QVERIFY(shown != nullptr);
                if (shown->visible && shown->shown == shown->rect && inside(page, shown->shown) &&
                    shown->rect.top() < page.top() + 200) {
                    break;
                }
                app.wheel(column, shown->rect.top() < page.top() ? 4 : 5);
            }
        }
        const std::optional<Sight> placed = app.waitForRest();
        QVERIFY2(placed, qPrintable(app.failure()));
        const SeenItem* shownBox = placed->find(box);
        const auto spanOf = [](const QRectF& r) {
            return QStringLiteral("y %1-%2").arg(r.top()).arg(r.bottom());
        };
        QVERIFY2(shownBox != nullptr && shownBox->shown.height() > shownBox->rect.height() / 2,
                 qPrintable(shownBox == nullptr
                                ? QStringLiteral("the box is out of view")
                                : QStringLiteral("the box at %1 is shown at %2")
                                      .arg(spanOf(shownBox->rect), spanOf(shownBox->shown))));
        const QPoint at = centreOf(*shownBox);
        QVERIFY2(at.y() < 300 || at.y() > height - 200,
                 qPrintable(QStringLiteral("the box stands at y %1, near no edge").arg(at.y())));
        clickTwiceApartKeepsTheItem(app, at, boxText, QStringLiteral("list_near_an_edge"));
    }

    // The sands' box (ATK%) cut by the foot of a window 1280 x 484, the wheel turned over the
    // equipment column a notch at a time until the window's foot cuts the box: a click on the
    // middle of what shows of the box opens its list with three rows or more whole inside the
    // window, ATK% among them, and a second click on the same spot 700 ms later (two clicks, not
    // a double click) keeps ATK%; the page's texts are as they were.
    void aListFromABoxCutByTheFootShowsItsRows() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        QVERIFY2(app.resize(QSize(1280, 484)), qPrintable(app.failure()));
        const auto spanOf = [](const QRectF& r) {
            return QStringLiteral("y %1-%2").arg(r.top()).arg(r.bottom());
        };
        std::optional<Sight> start;
        for (int notch = 0;; ++notch) {
            start = app.waitForRest();
            QVERIFY2(start, qPrintable(app.failure()));
            const SeenItem* box = start->findAny(isSandsBox);
            QVERIFY(box != nullptr);
            if (box->visible && box->rect.bottom() > start->window.bottom() &&
                box->shown.height() >= 8) {
                break;
            }
            QVERIFY2(notch < 20 && box->rect.top() > start->window.bottom() - 8,
                     qPrintable(QStringLiteral("the wheel brought the box to %1, shown at %2, "
                                               "past the window's foot")
                                    .arg(spanOf(box->rect), spanOf(box->shown))));
            app.wheel(QPoint(480, 300), 5);
        }
        const SeenItem* box = start->find(isSandsBox);
        QVERIFY(start->find(isSandsText) != nullptr);
        QCOMPARE(start->find(isSandsText)->text, QStringLiteral("ATK%"));
        const QPoint at = centreOf(*box);
        const QString where =
            QStringLiteral("the box at %1, clicked at y %2").arg(spanOf(box->rect)).arg(at.y());
        const QStringList textsBefore = shownTexts(*start);
        app.moveTo(at);
        QVERIFY2(app.waitForRest(), qPrintable(app.failure()));

        app.click(at);
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) != nullptr; }),
                 "the first click does not open the list");
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_from_a_cut_box_opened"));
        // The rows drawn whole (not cut by the list's edge or the window's), and those cut.
        QStringList whole;
        QStringList cut;
        bool atkWhole = false;
        for (const SeenItem& item : open->items) {
            if (!item.visible || !isListItem(item) || item.shown.isEmpty()) {
                continue;
            }
            const bool drawnWhole = item.shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.rect) &&
                                    open->window.contains(item.rect);
            atkWhole = atkWhole || (drawnWhole && item.text == QLatin1String("ATK%"));
            (drawnWhole ? whole : cut)
                .append(QStringLiteral("%1 at %2").arg(item.text, spanOf(item.shown)));
        }
        const QString rows =
            QStringLiteral("%1: whole [%2], cut [%3]")
                .arg(where, whole.join(QStringLiteral(", ")), cut.join(QStringLiteral(", ")));
        QVERIFY2(whole.size() >= 3,
                 qPrintable(QStringLiteral("fewer than three rows whole; ") + rows));
        QVERIFY2(atkWhole, qPrintable(QStringLiteral("ATK% is not whole; ") + rows));

        app.timedClicks({{at, 700}});
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.find(isListItem) == nullptr; }),
                 qPrintable(QStringLiteral("the second click leaves the list open; ") + rows));
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        app.shoot(QStringLiteral("list_from_a_cut_box_second_click"));
        QVERIFY(end->find(isSandsText) != nullptr);
        QVERIFY2(
            end->find(isSandsText)->text == QLatin1String("ATK%"),
            qPrintable(
                QStringLiteral("the second click chose %1; ").arg(end->find(isSandsText)->text) +
                rows));
        const QStringList textsAfter = shownTexts(*end);
        QVERIFY2(textsAfter == textsBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                       firstDifferences(textsBefore, textsAfter)));
    }

    // With the drawer open (the app bar's menu button), a double click (300 ms apart) on the
    // weapon's Refinement slider beside it is one press outside the drawer: the first click
    // closes it, and the second reaches nothing. Refinement stays at 1 and the page is as it was.
    void aDoubleClickBesideTheDrawerActsOnNothing() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto caption = [](const SeenItem& item) {
            return named(item, QStringLiteral("caption:slider:weaponref"));
        };
        // The pointer rests on the same empty place before and after: no hover differs.
        const QPoint aside(20, 300);
        const Step rested = restAside(app, aside);
        QVERIFY2(rested, qPrintable(rested.failure));
        const QStringList pageBefore = pageLines(rested.sight);
        QVERIFY(rested.sight.find(caption) != nullptr);
        QCOMPARE(rested.sight.find(caption)->text, QStringLiteral("Refinement: 1"));

        QVERIFY(clickOn(app, [](const SeenItem& item) { return named(item, "drawerButton"); }));
        QVERIFY2(app.waitFor([](const Sight& sight) { return sight.shows("drawer"); }),
                 "the menu button does not open the drawer");
        const std::optional<Sight> open = app.waitForRest();
        QVERIFY2(open, qPrintable(app.failure()));
        const SeenItem* slider = open->find(QStringLiteral("slider:weaponref"));
        const SeenItem* drawer = open->find([](const SeenItem& item) {
            return item.name == QLatin1String("drawer") &&
                   item.type == QLatin1String("QQuickPopupItem");
        });
        QVERIFY2(slider != nullptr && drawer != nullptr && !drawer->shown.intersects(slider->shown),
                 "the Refinement slider is not shown beside the drawer");

        app.doubleClick(centreOf(*slider), 300);
        QVERIFY2(app.waitFor([](const Sight& sight) { return !sight.shows("drawer"); }),
                 "the drawer stays open after the double click");
        const Step end = restAside(app, aside);
        QVERIFY2(end, qPrintable(end.failure));
        app.shoot(QStringLiteral("double_click_beside_drawer"));
        QVERIFY2(!end.sight.shows("drawer"), "the drawer shows again");
        QVERIFY(end.sight.find(caption) != nullptr);
        QVERIFY2(end.sight.find(caption)->text == QLatin1String("Refinement: 1"),
                 qPrintable(QStringLiteral("the second click reached the slider: ") +
                            end.sight.find(caption)->text));
        const QStringList pageAfter = pageLines(end.sight);
        QVERIFY2(pageAfter == pageBefore, qPrintable(QStringLiteral("the page changed:\n") +
                                                     firstDifferences(pageBefore, pageAfter)));
    }

    // The sands' list open, Escape, and a click on the Constellation slider 100 ms later: the
    // list has gone at once, so the click is the slider's and moves it.
    void aClickJustAfterAListClosesReachesThePage() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Step open = sandsListBesideTheSlider(app);
        QVERIFY2(open, qPrintable(open.failure));
        const QPoint sliderAt = centreOf(*open.sight.find(isConstellationSlider));

        app.timedClicks({{sliderAt, 100}}, {QStringLiteral("Escape")});
        const bool moved = constellationMoves(app);
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        app.shoot(QStringLiteral("click_after_list_closed"));
        QVERIFY2(moved, end->find(isListItem) != nullptr
                            ? "Escape left the list open and it took the click"
                            : "the click 100 ms after Escape moved nothing: the closing list "
                              "took it");
        QVERIFY2(end->find(isListItem) == nullptr, "the list shows again");
        QCOMPARE(end->find(isSandsText)->text, QStringLiteral("ATK%"));
    }

    // A click of the right or the middle button on an option chip ("Undivided Heart"), then, in
    // the same run, a left click on it after the double-click interval: the other button's click
    // changes nothing, so the left click alone turns the chip on ("Trail of the Qilin DMG" goes
    // from 4764.7, the defaults' expectation, to 5586.7).
    void anotherButtonOnAChipActsOnNothing_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << 3;
        QTest::newRow("middle") << 2;
    }

    void anotherButtonOnAChipActsOnNothing() {
        QFETCH(int, button);
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const auto chip = [](const SeenItem& item) {
            return named(item, QStringLiteral("character.ganyuundividedheartOn"));
        };
        const auto qilinExpectation = [](const SeenItem& item) {
            return item.name == QLatin1String("expectedText") &&
                   item.path.contains(QLatin1String("skillPanel/S1"));
        };
        const Step revealed = reveal(app, QPoint(645, 400), chip, QRectF(0, 56, 1280, 744));
        QVERIFY2(revealed,
                 qPrintable(QStringLiteral("the chip is not in view: ") + revealed.failure));
        const Step rested = restAside(app, QPoint(20, 300));
        QVERIFY2(rested, qPrintable(rested.failure));
        QVERIFY(rested.sight.find(chip) != nullptr);
        QVERIFY(rested.sight.findAny(qilinExpectation) != nullptr);
        QCOMPARE(rested.sight.findAny(qilinExpectation)->text, QStringLiteral("4764.7"));
        const QPoint chipAt = centreOf(*rested.sight.find(chip));

        app.timedClicks({{chipAt, 0, button}, {chipAt, 600, 1}});
        const bool on = app.waitFor(
            [&](const Sight& sight) {
                const SeenItem* shown = sight.findAny(qilinExpectation);
                return shown != nullptr && shown->text == QLatin1String("5586.7");
            },
            5000);
        const Step end = restAside(app, QPoint(20, 300));
        QVERIFY2(end, qPrintable(end.failure));
        app.shoot(QStringLiteral("another_button_on_a_chip"));
        const QString shown = end.sight.findAny(qilinExpectation)->text;
        QVERIFY2(
            on && shown == QLatin1String("5586.7"),
            qPrintable(
                QStringLiteral("after a %1 click and a left click on the chip, Trail "
                               "of the Qilin's expectation is %2, not 5586.7: the %1 "
                               "click turned the chip over too")
                    .arg(button == 3 ? QStringLiteral("right") : QStringLiteral("middle"), shown)));
    }

    // The sands' list open, a click on the Constellation slider at 30% closes it and acts on
    // nothing; 200 ms later a press on the same spot dragged 60% across: the burst kept the press
    // from the slider, and once dragged it is handed on, so the slider follows it to its end.
    void aDragJustAfterAListClosedMovesTheSlider() {
        AppDriver app;
        QVERIFY2(app.start(), qPrintable(app.failure()));
        const Step open = sandsListBesideTheSlider(app);
        QVERIFY2(open, qPrintable(open.failure));
        const QRectF r = open.sight.find(isConstellationSlider)->rect;
        const QPoint from(int(r.left() + r.width() * 0.3), int(r.center().y()));
        const QPoint to(int(r.left() + r.width() * 0.9), from.y());

        app.clicksThenDrag({{from, 0}}, from, 200, to);
        const bool moved = constellationMoves(app);
        const std::optional<Sight> end = app.waitForRest();
        QVERIFY2(end, qPrintable(app.failure()));
        app.shoot(QStringLiteral("drag_after_list_closed"));
        QVERIFY2(end->find(isListItem) == nullptr, "the list stays open or shows again");
        QVERIFY2(moved, "the drag 200 ms after the click that closed the list moved nothing");
        const QString shown = end->find(isConstellationCaption)->text;
        QVERIFY2(shown == QLatin1String("Constellation: 5") ||
                     shown == QLatin1String("Constellation: 6"),
                 qPrintable(shown + QStringLiteral(" after a drag to 90% of the slider")));
        QCOMPARE(end->find(isSandsText)->text, QStringLiteral("ATK%"));
    }
};

// `realwin-tests --part K/N [QtTest options]` runs the K-th of N parts of the test functions (see
// test_parts.h), on an X server of its own as any run: ctest runs the parts side by side.
int main(int argc, char* argv[]) {
    // The part's test functions, known before the X server starts.
    QStringList given;
    for (int i = 0; i < argc; ++i) {
        given.append(QString::fromLocal8Bit(argv[i]));
    }
    QString partFailure;
    const std::optional<TestPart> part = takePart(given, partFailure);
    if (!partFailure.isEmpty()) {
        std::fprintf(stderr, "realwin-tests: %s\n", qPrintable(partFailure));
        return 2;
    }
    QStringList functions;
    if (part) {
        functions = functionsOfPart(testFunctionsOf(RealWindowTest::staticMetaObject), *part);
        if (functions.isEmpty()) {
            std::printf("realwin-tests: part %d of %d holds no test function\n", part->index,
                        part->count);
            return 0;
        }
    }
    // The program's own X server: the application's window and this program's pictures of it.
    // 1000 high: a test gives the window that height.
    const XServer server(1280, 1000);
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
    // QtTest reads what the application left of the arguments, the part's functions after them.
    QStringList arguments = QCoreApplication::arguments();
    takePart(arguments, partFailure);
    RealWindowTest test;
    return QTest::qExec(&test, arguments + functions);
}

#include "realwin_test.moc"
