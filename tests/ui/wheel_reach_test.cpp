// The mouse wheel reaches every line of every column without the pointer moving: turned notch by
// notch over a column, it scrolls the column to its end and then the page, until the column's
// last line stands in the window. Over the character, equipment, stats and damage columns at
// several heights, over a damage line (which scrolls sideways) and over a reaction line, for
// every character in the three languages, at the widths where the columns have a height of their
// own (1280) and where they are as tall as what they hold (992), 800 high.
//
// One page in one window goes through every width, language and character, a test function for
// each width and language. Each notch's scroll runs on the test's clock to its end before the
// next notch is turned, so a case takes as many frames as it has notches however loaded the
// machine is.

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

#include "animation_clock.h"
#include "scrolling_support.h"
#include "ui_harness.h"

using orr::uitest::AnimationClock;
using orr::uitest::PageUnderTest;

namespace {

const QStringList characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};
const QStringList columnNames{"characterColumn", "equipmentColumn", "statsColumn", "damageColumn"};

// Where the pointer rests over a column for one run of the wheel: at a share of the part of the
// column the window shows, or over a line of the damage column.
struct Pointer {
    QString name;
    double share = 0; // of the column's shown part, from its top
    QString line;     // "damage" or "reaction": over that line of the damage column instead
};

// The heights over every column (a different pair for each character, so that every column is
// tried at each of them in each language), and the two lines of the damage column.
const double shares[] = {0.1, 0.35, 0.6, 0.9};

QList<Pointer> pointersFor(int column, int character) {
    QList<Pointer> pointers;
    for (const int pick : {0, 2}) {
        const double share = shares[(character + column + pick) % 4];
        pointers.append({QString("at %1 of its height").arg(share), share, {}});
    }
    if (columnNames[column] == "damageColumn") {
        pointers.append({"over a damage line", 0, "damage"});
        pointers.append({"over a reaction line", 0, "reaction"});
    }
    return pointers;
}

QQuickItem* areaOf(QQuickItem* column) {
    return orr::uitest::findItem(column, [column](const QQuickItem* item) {
        return item != column && item->inherits("QQuickFlickable");
    });
}

double position(const QQuickItem* area) {
    return area->property("contentY").toDouble();
}

// How far the area scrolls down, at most.
double room(const QQuickItem* area) {
    return std::max(0.0, area->property("contentHeight").toDouble() - area->height());
}

// A scrolling area less than a pixel from its end stands at it.
bool atEnd(const QQuickItem* area) {
    return position(area) >= room(area) - 1;
}

QString describe(const QQuickItem* area) {
    return QString("%1 of %2").arg(position(area)).arg(room(area));
}

bool contains(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() - 0.5 && inner.top() >= outer.top() - 0.5 &&
           inner.right() <= outer.right() + 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

} // namespace

class WheelReachTest : public orr::uitest::UiTest {
    Q_OBJECT

    // The page and the areas that scroll up and down in it: the page's own and each column's.
    struct Areas {
        QQuickItem* page = nullptr;
        QList<QQuickItem*> columns;
        QList<QQuickItem*> areas;
    };

    static Areas areasOf(const PageUnderTest& page) {
        Areas found;
        found.page = page.find("pageScroll");
        found.areas.append(found.page);
        for (const QString& name : columnNames) {
            QQuickItem* column = page.find(name);
            found.columns.append(column);
            found.areas.append(areaOf(column));
        }
        return found;
    }

    // Every area back at its top, laid out and drawn there.
    static void scrollToTop(PageUnderTest& page, const Areas& areas) {
        for (QQuickItem* area : areas.areas) {
            area->setProperty("contentY", 0.0);
        }
        page.settle();
    }

    // The last line the column draws: the lowest text it shows when it is scrolled to its end
    // and the page so that the column's bottom stands at the window's.
    static QQuickItem* lastLineOf(PageUnderTest& page, const Areas& areas, int column) {
        QQuickItem* box = areas.columns[column];
        QQuickItem* area = areaOf(box);
        area->setProperty("contentY", room(area));
        const double below = page.sceneRect(box).bottom() - page.sceneRect(areas.page).bottom();
        areas.page->setProperty("contentY",
                                std::clamp(position(areas.page) + below, 0.0, room(areas.page)));
        page.settle();
        QQuickItem* last = nullptr;
        double lowest = -1;
        const auto texts = orr::uitest::findItems(box, [](const QQuickItem* i) {
            return i->inherits("QQuickText") && i->isVisible() && i->height() > 0 &&
                   !i->property("text").toString().isEmpty();
        });
        for (QQuickItem* text : texts) {
            const double bottom = page.sceneRect(text).bottom();
            if (bottom > lowest) {
                lowest = bottom;
                last = text;
            }
        }
        return last;
    }

    // The item of the damage column that the pointer rests over for a line, or null.
    static QQuickItem* lineOf(QQuickItem* damageColumn, const QString& line) {
        return orr::uitest::findItem(damageColumn, [&line](const QQuickItem* item) {
            if (line == "damage") {
                return item->objectName() == "nonCritText";
            }
            return item->objectName().startsWith("reactionDamagePanel/") &&
                   item->objectName().endsWith(".value");
        });
    }

    // Where the pointer rests: the column (or its line) brought into view first.
    static std::optional<QPointF> placePointer(PageUnderTest& page, const Areas& areas, int column,
                                               const Pointer& pointer) {
        QQuickItem* box = areas.columns[column];
        if (!pointer.line.isEmpty()) {
            QQuickItem* line = lineOf(box, pointer.line);
            if (line == nullptr) {
                return std::nullopt;
            }
            page.reveal(line);
            return page.sceneRect(line).center();
        }
        page.reveal(box);
        const QRectF shown = page.sceneRect(box).intersected(page.sceneRect(areas.page));
        return QPointF(shown.center().x(), shown.top() + pointer.share * shown.height());
    }

    // The column that lies under `at`, or -1.
    static int columnAt(const PageUnderTest& page, const Areas& areas, QPointF at) {
        for (int i = 0; i < areas.columns.size(); ++i) {
            if (page.sceneRect(areas.columns[i]).contains(at)) {
                return i;
            }
        }
        return -1;
    }

    // Turns the wheel a notch at a time over `at` until a notch moves nothing. Empty when the
    // column's last line stood whole in the window with the column at its end after some notch,
    // and the page never moved while the column under the pointer could still scroll down;
    // otherwise what went wrong.
    static QString wheelDown(PageUnderTest& page, AnimationClock& clock, const Areas& areas,
                             int column, QQuickItem* lastLine, QPointF at) {
        QQuickItem* area = areaOf(areas.columns[column]);
        const auto reached = [&] {
            const QRectF line = page.sceneRect(lastLine);
            return atEnd(area) && contains(page.sceneRect(areas.page), line) &&
                   contains(page.sceneRect(areas.columns[column]), line);
        };
        bool seen = reached();
        for (int notch = 1; notch <= 200; ++notch) {
            const QList<QPointF> before = orr::uitest::positionsOf(areas.areas);
            const int under = columnAt(page, areas, at);
            const bool underCouldMove = under >= 0 && !atEnd(areaOf(areas.columns[under]));
            orr::uitest::wheel(*page.window, at, QPoint(0, -120));
            if (!orr::uitest::runUntilAtRest(clock, areas.areas)) {
                return QString("the scrolling still runs after notch %1").arg(notch);
            }
            const QList<QPointF> after = orr::uitest::positionsOf(areas.areas);
            if (after == before) {
                break;
            }
            if (underCouldMove && after.front() != before.front()) {
                return QString("the page moved at notch %1 while %2 could still scroll (%3)")
                    .arg(notch)
                    .arg(columnNames[under], describe(areaOf(areas.columns[under])));
            }
            seen = seen || reached();
        }
        if (seen) {
            return {};
        }
        const QRectF line = page.sceneRect(lastLine);
        return QString("the wheel stops with the column at %1 and the page at %2; its last line "
                       "\"%3\" spans y %4 to %5, the page shows %6 to %7, the column %8 to %9")
            .arg(describe(area), describe(areas.page), lastLine->property("text").toString())
            .arg(line.top())
            .arg(line.bottom())
            .arg(page.sceneRect(areas.page).top())
            .arg(page.sceneRect(areas.page).bottom())
            .arg(page.sceneRect(areas.columns[column]).top())
            .arg(page.sceneRect(areas.columns[column]).bottom());
    }

    std::unique_ptr<PageUnderTest> page;

    // Every character's every column at `width` in `language`, with the pointer at each of its
    // places: the wheel brings the column's last line into the window every time.
    void theWheelBringsEveryColumnsLastLineIntoTheWindow(int width, const QString& language) {
        if (!page) {
            page = std::make_unique<PageUnderTest>();
            QVERIFY(page->start(width, 800));
        }
        page->window->resize(width, 800);
        QMetaObject::invokeMethod(page->bridge.get(), "selectLanguage", Q_ARG(QString, language));
        QStringList faults;
        int runs = 0;
        for (int c = 0; c < characters.size(); ++c) {
            page->bridge->selectCharacter(characters[c]);
            QVERIFY(page->settle());
            const Areas areas = areasOf(*page);
            AnimationClock clock;
            QVERIFY(clock.running());
            for (int column = 0; column < columnNames.size(); ++column) {
                scrollToTop(*page, areas);
                QPointer<QQuickItem> lastLine = lastLineOf(*page, areas, column);
                QVERIFY2(lastLine, qPrintable(columnNames[column] + " " + characters[c]));
                for (const Pointer& pointer : pointersFor(column, c)) {
                    const QString where = QString("%1 in %2 at %3, %4 %5")
                                              .arg(characters[c], language)
                                              .arg(width)
                                              .arg(columnNames[column], pointer.name);
                    scrollToTop(*page, areas);
                    const std::optional<QPointF> at = placePointer(*page, areas, column, pointer);
                    if (!at) {
                        faults.append(where + ": no such line");
                        continue;
                    }
                    ++runs;
                    const QString fault = wheelDown(*page, clock, areas, column, lastLine, *at);
                    // On to the next run as a player's pointer goes to the drawer: nothing under
                    // it stays hovered (a chip's tooltip, which waits on the wall clock, would
                    // open for a chip that a new character replaces).
                    QTest::mouseMove(page->window.get(), QPoint(width / 2, 20));
                    if (!fault.isEmpty()) {
                        faults.append(where + ": " + fault);
                    }
                }
            }
        }
        for (const QString& fault : faults) {
            qInfo().noquote() << fault;
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString("%1 of %2 runs fall short (each listed above)")
                                .arg(faults.size())
                                .arg(runs)));
    }

private slots:
    // Where the columns have a height of their own.
    void atFullWidthInEnglish() { theWheelBringsEveryColumnsLastLineIntoTheWindow(1280, "en"); }
    void atFullWidthInChinese() {
        theWheelBringsEveryColumnsLastLineIntoTheWindow(1280, "zh-Hans");
    }
    void atFullWidthInJapanese() { theWheelBringsEveryColumnsLastLineIntoTheWindow(1280, "ja-JP"); }
    // Where the columns are as tall as what they hold.
    void atColumnsOwnHeightInEnglish() {
        theWheelBringsEveryColumnsLastLineIntoTheWindow(992, "en");
    }
    void atColumnsOwnHeightInChinese() {
        theWheelBringsEveryColumnsLastLineIntoTheWindow(992, "zh-Hans");
    }
    void atColumnsOwnHeightInJapanese() {
        theWheelBringsEveryColumnsLastLineIntoTheWindow(992, "ja-JP");
    }

    void cleanupTestCase() { page.reset(); }
};

ORR_UI_TEST_MAIN(WheelReachTest)
#include "wheel_reach_test.moc"
