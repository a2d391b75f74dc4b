// Every drop-down of the page read whole: each is opened by a press on its box, in the three
// languages and at the window widths where the page's grid changes, and every item of its open
// list and the item its box shows must be drawn whole (not elided, not wider than its text box,
// not cut by the clip of anything around it, inside the window). An item chosen by a press
// stores its integer. A list opens with its row of the item its box shows over the box, shortened
// where the window's margins would cut it, wherever it shows its rows there (that row and at least
// three whole); elsewhere (a box at the window's edge or cut by it) it moves off the box as little
// as it must to show them. Either way a second click on the box keeps the item; the list starts
// from that item, and follows the pointer only once the pointer moves. A list open while the
// window changes size is placed again. The keys that open a list open it only without another
// modifier.

#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <variant>

#include "animation_clock.h"
#include "buffs_tile.h"
#include "mouse_clock.h"
#include "page_drop_downs.h"
#include "state/field_registry.h"
#include "ui_harness.h"
#include "views/base/view_fields.h"
#include "views/controls/control_views.h"

using orr::uitest::PageUnderTest;

namespace {

using DropDown = orr::uitest::PageDropDown;
using orr::uitest::dropDownOf;
using orr::uitest::listOf;
using orr::uitest::popupOf;
using orr::uitest::storedIn;

// All thirteen: the enemy card's, the three main stats', the nine of the "Usual Buffs" tile.
const auto& dropDowns = orr::uitest::pageDropDowns;

const char* const languages[] = {"en", "zh-Hans", "ja-JP"};
const int widths[] = {575, 992, 1280};

// The item drawing the text of `item` (itself, or the first text below it).
QQuickItem* textItemOf(QQuickItem* item) {
    return orr::uitest::findItem(item, [](const QQuickItem* at) {
        return at->inherits("QQuickText") || at->inherits("QQuickTextInput");
    });
}

// What cuts the text `text` drawn by `item`, or an empty string: an elided text, a text wider
// than its box, or drawn beyond the clip of an item around it or the window's edges. A text
// drawn smaller to fit (a scale around it) is whole.
QString cutOf(const QQuickWindow& window, QQuickItem* item, const QString& text) {
    const QString name = "\"" + text + "\"";
    if (item == nullptr) {
        return name + " has no text item";
    }
    if (item->property("text").toString() != text) {
        return name + " is drawn as \"" + item->property("text").toString() + "\"";
    }
    if (item->property("truncated").toBool()) {
        return name + " is elided";
    }
    const double left = item->property("leftPadding").toDouble();
    const double room = item->width() - left - item->property("rightPadding").toDouble();
    const double drawn = item->property("contentWidth").toDouble();
    if (drawn > room + 0.5) {
        return QString("%1 is %2 wide in a box of %3").arg(name).arg(drawn).arg(room);
    }
    const QRectF shown = item->mapRectToScene(QRectF(left, 0, drawn, item->height()));
    if (!QRectF(0, 0, window.width(), window.height())
             .adjusted(-0.5, -0.5, 0.5, 0.5)
             .contains(shown)) {
        return name + " is drawn beyond the window's edges";
    }
    for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip() && !at->mapRectToScene(QRectF(0, 0, at->width(), at->height()))
                               .adjusted(-0.5, -0.5, 0.5, 0.5)
                               .contains(shown)) {
            return name + " is cut by the clip of " + at->metaObject()->className() + " " +
                   at->objectName();
        }
    }
    return {};
}

// Where a test brings a box: 10 px below the top of the areas that scroll it, in their middle, or
// 10 px above their foot, as far as each area scrolls. The outermost area is the page's, below its
// app bar, down to the window's foot.
enum class Spot { top, middle, foot };

QString nameOf(Spot spot) {
    switch (spot) {
    case Spot::top:
        return "top";
    case Spot::middle:
        return "middle";
    case Spot::foot:
        return "foot";
    }
    return {};
}

QString spanOf(const QRectF& r) {
    return QString("y %1-%2 (middle %3)")
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1)
        .arg(r.center().y(), 0, 'f', 1);
}

// The open list's row drawn under `at`, or none: a row the list has made beyond its view (it
// clips its rows) is not drawn.
QQuickItem* rowUnder(const PageUnderTest& page, QQuickItem* list, QPointF at) {
    if (!page.sceneRect(list).contains(at)) {
        return nullptr;
    }
    return orr::uitest::findItem(list, [&](const QQuickItem* item) {
        return item->objectName().startsWith("dropDownItem:") && item->isVisible() &&
               page.sceneRect(item).contains(at);
    });
}

// Why the open list of `dropDown` does not stand as it should, or an empty string: its row of the
// item the box shows is drawn over the box (the row's middle within 1 px of the box's middle),
// wholly inside the window and shown in the list at the box's middle, and the list lies inside
// the window's margins.
QString misplacement(const PageUnderTest& page, QQuickItem* dropDown) {
    const QObject* popup = popupOf(dropDown);
    QQuickItem* list = listOf(dropDown);
    const QString shown = dropDown->property("displayText").toString();
    QQuickItem* row = orr::uitest::findItem(list, "dropDownItem:" + shown);
    if (row == nullptr || !row->isVisible()) {
        return "the open list has no row of \"" + shown + "\"";
    }
    const QRectF box = page.sceneRect(dropDown);
    const QRectF view = page.sceneRect(list);
    const QRectF whole = page.sceneRect(list->parentItem());
    const QRectF drawn = page.sceneRect(row);
    const double top = popup->property("topMargin").toDouble();
    const double bottom = page.window->height() - popup->property("bottomMargin").toDouble();
    const QString where = QString("\"%1\" drawn at %2, the box at %3, the list at y %4-%5")
                              .arg(shown, spanOf(drawn), spanOf(box))
                              .arg(whole.top(), 0, 'f', 1)
                              .arg(whole.bottom(), 0, 'f', 1);
    if (whole.top() < top - 0.5 || whole.bottom() > bottom + 0.5) {
        return where +
               QString(": the list crosses the window's margins (y %1-%2)").arg(top).arg(bottom);
    }
    if (drawn.top() < -0.5 || drawn.bottom() > page.window->height() + 0.5) {
        return where + ": the row is not wholly inside the window";
    }
    const double off = drawn.center().y() - box.center().y();
    if (std::abs(off) > 1) {
        return where + QString(": the row's middle is %1 px %2 the box's middle")
                           .arg(std::abs(off), 0, 'f', 1)
                           .arg(off < 0 ? "above" : "below");
    }
    if (box.center().y() < view.top() || box.center().y() > view.bottom()) {
        return where + QString(": the list shows its rows at y %1-%2, the row is hidden there")
                           .arg(view.top(), 0, 'f', 1)
                           .arg(view.bottom(), 0, 'f', 1);
    }
    return {};
}

// The part of `item` the window shows: its rectangle within the window, the clip of every item
// around it and every scrolling area that holds it (the page's stands below its app bar). Empty
// where none of it shows.
QRectF shownPartOf(const PageUnderTest& page, const QQuickItem* item) {
    QRectF shown =
        page.sceneRect(item).intersected(QRectF(0, 0, page.window->width(), page.window->height()));
    for (const QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip() || at->inherits("QQuickFlickable")) {
            shown = shown.intersected(page.sceneRect(at));
        }
    }
    return shown;
}

// Why the open list of `dropDown` does not show its rows, or an empty string: the list lies
// inside the window's margins, and its view shows at least three rows whole (every row of a
// shorter list), the row of the item the box shows among them.
QString rowsNotShown(const PageUnderTest& page, QQuickItem* dropDown) {
    const QObject* popup = popupOf(dropDown);
    QQuickItem* list = listOf(dropDown);
    const QString shown = dropDown->property("displayText").toString();
    const QRectF whole = page.sceneRect(list->parentItem());
    const QRectF view =
        page.sceneRect(list).intersected(QRectF(0, 0, page.window->width(), page.window->height()));
    QList<QQuickItem*> rows = orr::uitest::findItems(list, [&](const QQuickItem* item) {
        if (!item->objectName().startsWith("dropDownItem:") || !item->isVisible()) {
            return false;
        }
        const QRectF drawn = page.sceneRect(item);
        return drawn.top() >= view.top() - 0.5 && drawn.bottom() <= view.bottom() + 0.5;
    });
    std::sort(rows.begin(), rows.end(),
              [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QQuickItem* row : rows) {
        texts.append(row->property("text").toString());
    }
    const double top = popup->property("topMargin").toDouble();
    const double bottom = page.window->height() - popup->property("bottomMargin").toDouble();
    const QString where = QString("the list at y %1-%2 shows [%3] whole, the box \"%4\" at %5")
                              .arg(whole.top(), 0, 'f', 1)
                              .arg(whole.bottom(), 0, 'f', 1)
                              .arg(texts.join(", "), shown, spanOf(page.sceneRect(dropDown)));
    if (whole.top() < top - 0.5 || whole.bottom() > bottom + 0.5) {
        return where +
               QString(": the list crosses the window's margins (y %1-%2)").arg(top).arg(bottom);
    }
    if (!texts.contains(shown)) {
        return where + ": the row of the box's item is not whole in view";
    }
    if (texts.size() < std::min(3, dropDown->property("count").toInt())) {
        return where + ": fewer than three rows whole";
    }
    return {};
}

// Whether the open list of `dropDown` would show its rows with its row of the box's item over the
// box's middle: that row and at least three rows whole (every row of a shorter list) inside the
// window's margins. The rows are those the list has made, placed about the box's middle as they
// stand about that row.
bool rowsFitOverTheBox(const PageUnderTest& page, QQuickItem* dropDown) {
    const QObject* popup = popupOf(dropDown);
    QQuickItem* list = listOf(dropDown);
    QList<QQuickItem*> rows = orr::uitest::findItems(list, [](const QQuickItem* item) {
        return item->objectName().startsWith("dropDownItem:") && item->isVisible();
    });
    std::sort(rows.begin(), rows.end(),
              [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    const QString shown = dropDown->property("displayText").toString();
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const QQuickItem* row) {
        return row->property("text").toString() == shown;
    });
    if (own == rows.end()) {
        return false;
    }
    const double top =
        popup->property("topMargin").toDouble() + popup->property("topPadding").toDouble() - 0.5;
    const double foot = page.window->height() - popup->property("bottomMargin").toDouble() -
                        popup->property("bottomPadding").toDouble() + 0.5;
    const double ownTop = page.sceneRect(dropDown).center().y() - (*own)->height() / 2;
    const auto whole = [&](const QQuickItem* row) {
        const double at = ownTop + row->y() - (*own)->y();
        return at >= top && at + row->height() <= foot;
    };
    if (!whole(*own)) {
        return false;
    }
    auto first = own;
    auto last = own;
    while (first != rows.begin() && whole(*(first - 1))) {
        --first;
    }
    while (last + 1 != rows.end() && whole(*(last + 1))) {
        ++last;
    }
    return last - first + 1 >= std::min(3, dropDown->property("count").toInt());
}

// Why the open list of `dropDown` does not stand as it should, or an empty string. Where it shows
// its rows with its row of the box's item over the box's middle (rowsFitOverTheBox), it stands
// there (misplacement). Elsewhere it has moved off the box: it shows its rows (rowsNotShown), and
// leaves the middle of what shows of the box, and a pixel above and below it, to that row or to
// outside the list, so that a second click there keeps the item.
QString placementFault(const PageUnderTest& page, QQuickItem* dropDown) {
    if (rowsFitOverTheBox(page, dropDown)) {
        return misplacement(page, dropDown);
    }
    if (const QString fault = rowsNotShown(page, dropDown); !fault.isEmpty()) {
        return fault;
    }
    QQuickItem* list = listOf(dropDown);
    const QRectF whole = page.sceneRect(list->parentItem());
    const QString shown = dropDown->property("displayText").toString();
    const QPointF spot = shownPartOf(page, dropDown).center();
    for (const double off : {-1.0, 0.0, 1.0}) {
        const QPointF at = spot + QPointF(0, off);
        const QQuickItem* under = rowUnder(page, list, at);
        if (!whole.contains(at) || (under != nullptr && under->property("text") == shown)) {
            continue;
        }
        return QString("the list at y %1-%2 has %3 at y %4, by the middle of what shows of the box "
                       "\"%5\" at %6")
            .arg(whole.top(), 0, 'f', 1)
            .arg(whole.bottom(), 0, 'f', 1)
            .arg(under == nullptr ? "no row" : "\"" + under->property("text").toString() + "\"")
            .arg(at.y(), 0, 'f', 1)
            .arg(shown, spanOf(page.sceneRect(dropDown)));
    }
    return {};
}

// A drop-down of the items the view's record "sized" holds, on the "Usual Buffs" tile's Bennet
// level (8 by default), in a window where the test sets the box's place.
constexpr const char* sizedRowsQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var sized: Calc.view.sized
    width: 600
    height: 1000
    visible: true
    IntDropDown {
        objectName: "sizedDrop"
        x: 100
        model: sized.items
        shownIndex: sized.currentIndex
        onChosen: value => Calc.chooseItem("buffs.bennetqlv", value)
    }
}
)";

// Moves the test's clock on a frame at a time, with the work each frame causes, until `done`
// (false if two seconds of animation time do not bring it).
// Without a clock (nullptr), waits for `done` in the wall clock's time.
template <class Done> bool runUntil(orr::uitest::AnimationClock* clock, Done done) {
    if (clock == nullptr) {
        return QTest::qWaitFor(done);
    }
    for (int frame = 0; frame < 125; ++frame) {
        if (done()) {
            return true;
        }
        clock->pass(16);
    }
    return done();
}

class DropDownsTest : public orr::uitest::UiTest {
    Q_OBJECT

    // Opens the drop-down by a press on its box; the open list once its opening has ended.
    // The list's opening and closing run on the test's clock, moved a frame at a time while the
    // test waits for them.
    static QQuickItem* open(PageUnderTest& page, orr::uitest::AnimationClock* clock,
                            QQuickItem* dropDown) {
        page.reveal(dropDown);
        QObject* popup = popupOf(dropDown);
        page.click(dropDown);
        if (!runUntil(clock, [&] { return popup->property("opened").toBool(); })) {
            return nullptr;
        }
        return listOf(dropDown);
    }

    static bool close(PageUnderTest& page, orr::uitest::AnimationClock* clock,
                      QQuickItem* dropDown) {
        QObject* popup = popupOf(dropDown);
        if (popup->property("visible").toBool()) {
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
        }
        return runUntil(clock, [&] { return !popup->property("visible").toBool(); });
    }

    // The open list's item at `index`, scrolled into the list's view (its items are made in
    // the list's next layout).
    static QQuickItem* itemAt(QQuickItem* list, int index) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 2 /* ListView.Contain */));
        QQuickItem* item = nullptr;
        const bool made = QTest::qWaitFor([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, index));
            return item != nullptr;
        });
        return made ? item : nullptr;
    }

    // Scrolls every area that holds `item`, innermost first, to bring the item to `spot` of the
    // area (where the area scrolls that far), then settles. A list opened from a box at the foot
    // or the top is shortened there by the window's margin.
    static void toSpot(PageUnderTest& page, const QQuickItem* item, Spot spot) {
        for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
            if (!at->inherits("QQuickFlickable")) {
                continue;
            }
            auto* content = at->property("contentItem").value<QQuickItem*>();
            const QRectF r =
                item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            const double height = at->height();
            const double wanted = spot == Spot::top      ? r.top() - 10
                                  : spot == Spot::middle ? r.center().y() - height / 2
                                                         : r.bottom() + 10 - height;
            const double room = at->property("contentHeight").toDouble() - height;
            at->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, room)));
        }
        page.settle();
    }

    // How far (px, down) `item` stands from `spot` of the outermost area that holds it: 0 where
    // the page scrolls far enough to bring it there.
    static double shortOf(const PageUnderTest& page, const QQuickItem* item, Spot spot) {
        const QQuickItem* area = nullptr;
        for (const QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
            if (at->inherits("QQuickFlickable")) {
                area = at;
            }
        }
        if (area == nullptr) {
            return 0;
        }
        const QRectF r = page.sceneRect(item);
        const QRectF a = page.sceneRect(area);
        const double off = spot == Spot::top      ? r.top() - (a.top() + 10)
                           : spot == Spot::middle ? r.center().y() - a.center().y()
                                                  : r.bottom() - (a.bottom() - 10);
        return std::abs(off) <= 1 ? 0 : off;
    }

    // Scrolls every area that holds `item`, innermost first, to bring it to the foot or the top
    // (`edge`) of the area: whole at the edge of the inner areas, and `hidden` of its height out
    // past the edge of the outermost one, the page's (its foot the window's, its top below the
    // app bar), as far as each area scrolls; then settles.
    static void toCut(PageUnderTest& page, const QQuickItem* item, Spot edge, double hidden) {
        QList<QQuickItem*> areas;
        for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
            if (at->inherits("QQuickFlickable")) {
                areas.append(at);
            }
        }
        for (QQuickItem* at : areas) {
            auto* content = at->property("contentItem").value<QQuickItem*>();
            const QRectF r =
                item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
            const double out = at == areas.last() ? hidden * r.height() : 0;
            const double height = at->height();
            const double wanted = edge == Spot::top ? r.top() + out : r.bottom() - height - out;
            const double room = at->property("contentHeight").toDouble() - height;
            at->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, room)));
        }
        page.settle();
    }

    // A click at `spot` on the box of `drop` (the middle of what shows of it) and another there
    // 700 ms later (two clicks, not a double click), the list's opening and closing on `clock`:
    // why the first did not open a list that stands as it should (placementFault), or the second
    // did not keep the box's item (secondClickFault), or what `open` finds wrong with the open
    // list, or an empty string. The picture `shot` of the open list, unless empty.
    static QString clickTwiceApart(PageUnderTest& page, orr::uitest::AnimationClock& clock,
                                   QQuickItem* box, const char* field, QPoint spot,
                                   const QString& shot, const std::function<QString()>& open = {}) {
        QObject* popup = popupOf(box);
        orr::uitest::pastDoubleClick();
        orr::uitest::click(page.window.get(), spot, 1);
        if (!runUntil(&clock, [&] { return popup->property("opened").toBool(); }) ||
            !page.settle()) {
            return "a click on the box opens no list";
        }
        QStringList faults;
        if (const QString fault = placementFault(page, box); !fault.isEmpty()) {
            faults.append(fault);
        }
        if (const QString fault = open ? open() : QString(); !fault.isEmpty()) {
            faults.append(fault);
        }
        if (!shot.isEmpty()) {
            QString name = shot;
            page.shoot(name.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "-"));
        }
        if (const QString fault = secondClickFault(page, &clock, box, field, spot);
            !fault.isEmpty()) {
            faults.append(fault);
        }
        return faults.join("; ");
    }

    // A click at `spot` on the box of `drop` whose list is open, 700 ms after the click that
    // opened it (two clicks, not a double click), the list's closing on `clock` (the wall
    // clock's without one): why it did not keep the box's item (it chose another, or left the
    // list open), or an empty string. The box is given its item back.
    static QString secondClickFault(PageUnderTest& page, orr::uitest::AnimationClock* clock,
                                    QQuickItem* box, const char* field, QPoint spot) {
        QWindow* window = page.window.get();
        QObject* popup = popupOf(box);
        const QString shown = box->property("displayText").toString();
        const int index = box->property("currentIndex").toInt();
        const int64_t before = storedIn(page, field);
        const QQuickItem* under = rowUnder(page, listOf(box), spot);
        const QString underText =
            under == nullptr ? "no row" : "\"" + under->property("text").toString() + "\"";
        orr::uitest::click(window, spot, 700);
        orr::uitest::pastDoubleClick();
        QString fault;
        if (!runUntil(clock, [&] { return !popup->property("visible").toBool(); })) {
            fault = QString("the second click, at y %1 on %2, leaves the list open")
                        .arg(spot.y())
                        .arg(underText);
            QTest::keyClick(window, Qt::Key_Escape);
            runUntil(clock, [&] { return !popup->property("visible").toBool(); });
        }
        page.settle();
        if (storedIn(page, field) != before || box->property("displayText").toString() != shown) {
            fault = QString("the second click, at y %1 on %2, chose %3 (%4)")
                        .arg(spot.y())
                        .arg(underText, box->property("displayText").toString())
                        .arg(storedIn(page, field));
            chooseAt(page, box, index);
        }
        return fault;
    }

    // Chooses the item at `index` of the drop-down as the bridge would, without its list.
    static bool chooseAt(PageUnderTest& page, QQuickItem* dropDown, int index) {
        QVariant value;
        QMetaObject::invokeMethod(dropDown, "valueAt", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(int, index));
        QMetaObject::invokeMethod(dropDown, "chosen", Q_ARG(int, value.toInt()));
        return page.settle() && dropDown->property("currentIndex").toInt() == index;
    }

private slots:
    void everyItemAndTheShownOneAreWhole() {
        PageUnderTest page;
        QVERIFY(page.start());
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QStringList cuts;
        QStringList itemTexts;
        for (const char* language : languages) {
            page.bridge->selectLanguage(language);
            for (const int width : widths) {
                page.window->resize(width, 1000);
                QVERIFY(page.settle());
                QVERIFY(orr::uitest::openBuffsTile(page));
                const QString where = QString(" (%1, %2 px)").arg(language).arg(width);
                for (const DropDown& drop : dropDowns) {
                    QQuickItem* dropDown = dropDownOf(page, drop);
                    QVERIFY2(dropDown != nullptr, drop.holder);
                    QQuickItem* list = open(page, &clock, dropDown);
                    if (list == nullptr) {
                        cuts.append(QString(drop.field) + " does not open at a press on its box" +
                                    where);
                    }
                    // The box, while the list is open over it, is checked once it has closed.
                    const int count = list == nullptr ? 0 : dropDown->property("count").toInt();
                    for (int i = 0; i < count; ++i) {
                        QQuickItem* item = itemAt(list, i);
                        QVERIFY(item != nullptr);
                        const QString text = item->property("text").toString();
                        if (qstrcmp(language, "en") == 0) {
                            itemTexts.append(text);
                        }
                        const QString cut = cutOf(*page.window, textItemOf(item), text);
                        if (!cut.isEmpty()) {
                            cuts.append(QString(drop.field) + " item " + cut + where);
                        }
                    }
                    QVERIFY(close(page, &clock, dropDown));
                    QQuickItem* box =
                        textItemOf(dropDown->property("contentItem").value<QQuickItem*>());
                    const QString cut =
                        cutOf(*page.window, box, dropDown->property("displayText").toString());
                    if (!cut.isEmpty()) {
                        cuts.append(QString(drop.field) + " box " + cut + where);
                    }
                }
            }
        }
        // The longest names are among the items read.
        for (const char* longest :
             {"Perpetual Mechanical Array(Stunned)", "Electro Whopperflower(Stunned)",
              "Hydro Mimic Boar", "Hydro Mimic Crane", "Hydro Mimic Crab", "Hydro Mimic Ferret",
              "Hydro Mimic Finch", "Hydro Mimic Frog", "Hydro Mimic Mallard", "Hydro Mimic Raptor",
              "Critical Damage%", "Energy Recharge%", "Elemental Mastery"}) {
            QVERIFY2(itemTexts.contains(longest), longest);
        }
        QVERIFY2(cuts.isEmpty(), qPrintable(QString("%1 texts cut:\n").arg(cuts.size()) +
                                            cuts.mid(0, 60).join('\n')));
        page.shoot("drop-downs");
    }

    // Each of the longest items, chosen by a press, shows whole in its box; its integer (worked
    // out from the lists of the page's parts) is what the field stores. Then every item of the
    // other drop-downs is chosen once and stores the integer it carries.
    void aChosenItemIsStoredAndShownWhole() {
        PageUnderTest page;
        QVERIFY(page.start(992, 1000));
        QVERIFY(orr::uitest::openBuffsTile(page));
        // The wall clock moves the lists' transitions here: a press lands as a player's does.
        orr::uitest::AnimationClock* const clock = nullptr;
        struct Choice {
            int dropDown;
            const char* text;
            int64_t value;
        };
        const Choice longest[] = {
            {0, "Perpetual Mechanical Array(Stunned)", 59},
            {0, "Electro Whopperflower(Stunned)", 39},
            {0, "Hydro Mimic Raptor", 73},
            {0, "Hydro Mimic Mallard", 72},
            {1, "Energy Recharge%", 5},
            {1, "Elemental Mastery", 4},
            {2, "Electro Damage%", 9},
            {3, "Critical Damage%", 6},
            {4, "13", 13},
            {10, "4", 4},
        };
        const auto choose = [&](QQuickItem* dropDown, int index) {
            QQuickItem* list = open(page, clock, dropDown);
            QQuickItem* item = list == nullptr ? nullptr : itemAt(list, index);
            if (item == nullptr) {
                return false;
            }
            // The pointer comes over the item (which highlights it) and the list comes to rest
            // before the press lands on the item.
            QTest::mouseMove(page.window.get(), page.centre(item));
            if (!runUntil(clock, [&] { return !list->property("moving").toBool(); })) {
                return false;
            }
            page.click(item);
            const bool closed =
                runUntil(clock, [&] { return !popupOf(dropDown)->property("visible").toBool(); });
            const bool settled = page.settle();
            return closed && settled;
        };
        for (const Choice& choice : longest) {
            const DropDown& drop = dropDowns[choice.dropDown];
            QQuickItem* dropDown = dropDownOf(page, drop);
            QVERIFY(dropDown != nullptr);
            int index = -1;
            QMetaObject::invokeMethod(dropDown, "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, choice.text));
            QVERIFY2(index >= 0, choice.text);
            QVERIFY2(choose(dropDown, index), choice.text);
            QCOMPARE(storedIn(page, drop.field), choice.value);
            QCOMPARE(dropDown->property("displayText").toString(), QString(choice.text));
            const QString cut = cutOf(
                *page.window, textItemOf(dropDown->property("contentItem").value<QQuickItem*>()),
                choice.text);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
        // Every item of the drop-downs but the enemy's, whose longest items are chosen above.
        for (const DropDown& drop : std::span(dropDowns).subspan(1)) {
            QQuickItem* dropDown = dropDownOf(page, drop);
            QVERIFY2(dropDown != nullptr, drop.holder);
            const int count = dropDown->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QVariant value;
                QMetaObject::invokeMethod(dropDown, "valueAt", Q_RETURN_ARG(QVariant, value),
                                          Q_ARG(int, i));
                QVERIFY2(choose(dropDown, i), drop.field);
                QCOMPARE(storedIn(page, drop.field), value.toLongLong());
                QCOMPARE(dropDown->property("currentIndex").toInt(), i);
            }
        }
    }

    // A list opened at the window's foot, by a press on its box or by F4 with the pointer resting a
    // row above the box, starts from the item its box shows: that item is highlighted, Enter keeps
    // it and Down moves on from it. A press opens the list with that item under the pointer, or no
    // item where the list stands beside the box (the sands' list, whose row has no room at the
    // foot for the row after it); F4 opens it with another item under the resting pointer, and
    // the highlight follows the pointer only once the pointer moves over another item, as a
    // desktop's drop-down does.
    void aListOpensOnItsShownItem_data() {
        QTest::addColumn<int>("dropDown");
        QTest::addColumn<QString>("shown");
        // Whether F4 opens the list (or a press on the box).
        QTest::addColumn<bool>("byKey");
        // The item the pointer moves over once the list is open (none: the pointer stays where
        // it pressed).
        QTest::addColumn<QString>("movedOver");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<qint64>("value");
        QTest::newRow("sands, Enter at once")
            << 1 << "ATK%" << false << "" << 0 << "ATK%" << qint64(2);
        QTest::newRow("sands, Down twice")
            << 1 << "ATK%" << false << "" << 2 << "Elemental Mastery" << qint64(4);
        QTest::newRow("sands, moved over HP%")
            << 1 << "ATK%" << false << "HP%" << 0 << "HP%" << qint64(1);
        QTest::newRow("sands, moved over HP%, Down twice")
            << 1 << "ATK%" << false << "HP%" << 2 << "DEF%" << qint64(3);
        QTest::newRow("sands, F4, Enter at once")
            << 1 << "ATK%" << true << "" << 0 << "ATK%" << qint64(2);
        QTest::newRow("sands, F4, moved over HP%")
            << 1 << "ATK%" << true << "HP%" << 0 << "HP%" << qint64(1);
        QTest::newRow("raiden 9, Enter at once")
            << 7 << "9" << false << "" << 0 << "9" << qint64(9);
        QTest::newRow("raiden 9, Down twice") << 7 << "9" << false << "" << 2 << "11" << qint64(11);
        QTest::newRow("raiden 9, moved over 7")
            << 7 << "9" << false << "7" << 0 << "7" << qint64(7);
        QTest::newRow("raiden 9, F4, Down twice")
            << 7 << "9" << true << "" << 2 << "11" << qint64(11);
        QTest::newRow("bennet 8, Enter at once")
            << 4 << "8" << false << "" << 0 << "8" << qint64(8);
        QTest::newRow("bennet 8, Down twice") << 4 << "8" << false << "" << 2 << "10" << qint64(10);
        QTest::newRow("bennet 8, F4, Enter at once")
            << 4 << "8" << true << "" << 0 << "8" << qint64(8);
    }

    void aListOpensOnItsShownItem() {
        QFETCH(int, dropDown);
        QFETCH(QString, shown);
        QFETCH(bool, byKey);
        QFETCH(QString, movedOver);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        QFETCH(qint64, value);
        const DropDown& drop = dropDowns[dropDown];
        // The controls follow the pointer as they do on a desktop; the offscreen platform asks
        // for no hover effects. The next test gets the platform's own again.
        QStyleHints* const hints = QGuiApplication::styleHints();
        const bool platformHovers = hints->useHoverEffects();
        hints->setUseHoverEffects(true);
        const auto restore = qScopeGuard([&] { hints->setUseHoverEffects(platformHovers); });
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* box = dropDownOf(page, drop);
        QVERIFY(box != nullptr);
        QCOMPARE(box->property("displayText").toString(), shown);
        page.reveal(box);
        toSpot(page, box, Spot::foot);
        const QRectF boxRect = page.sceneRect(box);
        QVERIFY2(boxRect.bottom() <= page.window->height() && boxRect.top() >= 0,
                 "the box is not in view");

        // The press lands in the box's middle, as a player's does, and the list opens over it.
        // F4 opens it on a box given the keyboard by a click and Escape, the pointer resting a row
        // above the box's middle.
        const QPoint pressed = boxRect.center().toPoint();
        QObject* popup = popupOf(box);
        QQuickItem* list = listOf(box);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, pressed);
        QVERIFY(runUntil(nullptr, [&] { return popup->property("opened").toBool(); }));
        const QPoint pointer = byKey ? pressed - QPoint(20, 48) : pressed;
        if (byKey) {
            QVERIFY(close(page, nullptr, box));
            QVERIFY(page.settle());
            QVERIFY2(box->hasActiveFocus(), "the box does not have the keyboard after Escape");
            QTest::mouseMove(page.window.get(), pointer);
            QVERIFY(page.settle());
            QTest::keyClick(page.window.get(), Qt::Key_F4);
            QVERIFY(runUntil(nullptr, [&] { return popup->property("opened").toBool(); }));
        }
        QVERIFY(page.settle());
        const auto itemNamed = [&](const QString& text) {
            return orr::uitest::findItem(list, "dropDownItem:" + text);
        };
        QQuickItem* shownItem = itemNamed(shown);
        QVERIFY2(shownItem != nullptr, "the open list does not show the box's item");
        QQuickItem* pointedItem = rowUnder(page, list, pointer);
        const QString pointedText =
            pointedItem == nullptr ? "nothing" : pointedItem->property("text").toString();
        if (byKey) {
            QVERIFY2(pointedItem != nullptr && pointedItem != shownItem,
                     qPrintable("the list opened with " + pointedText +
                                " under the resting pointer: the test proves nothing"));
        } else {
            const QString placed = placementFault(page, box);
            QVERIFY2(placed.isEmpty() && (pointedItem == shownItem || pointedItem == nullptr),
                     qPrintable("the list opened with " + pointedText + " under the press, not " +
                                shown + " (" + placed + ")"));
        }
        QString shot = QString("drop-downs_opened-at-foot_%1").arg(QTest::currentDataTag());
        page.shoot(shot.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "-"));
        QVERIFY2(shownItem->property("highlighted").toBool(),
                 qPrintable("the list opened on " + orr::uitest::highlightedIn(list).join(", ") +
                            ", not on " + shown));

        if (!movedOver.isEmpty()) {
            QQuickItem* target = itemNamed(movedOver);
            QVERIFY(target != nullptr);
            QTest::mouseMove(page.window.get(), page.centre(target));
            QVERIFY(page.settle());
            QVERIFY2(target->property("highlighted").toBool(),
                     "the highlight does not follow the pointer that moved");
        }
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(page.window.get(), Qt::Key_Down);
            QVERIFY(page.settle());
        }
        QTest::keyClick(page.window.get(), Qt::Key_Return);
        QVERIFY(runUntil(nullptr, [&] { return !popup->property("visible").toBool(); }));
        QVERIFY(page.settle());
        QCOMPARE(storedIn(page, drop.field), value);
        QCOMPARE(box->property("displayText").toString(), chosen);
    }

    // Each drop-down's box showing the item the page opens with, its first item, an item halfway
    // down and its last, brought to the window's top, middle and foot (as near as the page
    // scrolls: the main stats' boxes and the last buffs' stand low in their columns; the test's
    // notes say how far from the spot), in windows 1000 and 450 high, and its list opened by
    // a click on the box as a player opens it: where the list shows its rows with the row of the
    // box's item over the box, that row is drawn over the box, wholly inside the window, and the
    // list inside the window's margins, shortened where they would cut it; elsewhere (at the foot
    // of the window 450 high, and at the top where the rows before the last item are cut) the
    // list shows its rows, moved off the box (placementFault). The enemy's list is longer than
    // every window.
    void aListOpensWithItsItemOverTheBox_data() {
        QTest::addColumn<int>("dropDown");
        // The item the box is set to first (-1: as the page opens; -2: the last).
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(dropDowns)); ++i) {
            const QString field = dropDowns[i].field;
            QTest::newRow(qPrintable(field)) << i << -1;
            QTest::newRow(qPrintable(field + ", first item")) << i << 0;
            QTest::newRow(qPrintable(field + ", middle item")) << i << -3;
            QTest::newRow(qPrintable(field + ", last item")) << i << -2;
        }
    }

    void aListOpensWithItsItemOverTheBox() {
        QFETCH(int, dropDown);
        QFETCH(int, index);
        const DropDown& drop = dropDowns[dropDown];
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* box = dropDownOf(page, drop);
        QVERIFY2(box != nullptr, drop.holder);
        const int count = box->property("count").toInt();
        if (index != -1) {
            const int item = index == -2 ? count - 1 : index == -3 ? count / 2 : index;
            QVERIFY(chooseAt(page, box, item));
        }
        // The list's opening and closing run on the test's clock, moved while it waits.
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        QObject* popup = popupOf(box);
        QStringList faults;
        QStringList shortfalls;
        int cut = 0;
        for (const int height : {1000, 450}) {
            page.window->resize(1280, height);
            QVERIFY(page.settle());
            for (const Spot at : {Spot::top, Spot::middle, Spot::foot}) {
                const QString where =
                    QString("at the %1 of a window %2 high").arg(nameOf(at)).arg(height);
                page.reveal(box);
                toSpot(page, box, at);
                if (const double off = shortOf(page, box, at); off != 0) {
                    shortfalls.append(QString("%1 px %2 the %3 (%4 high)")
                                          .arg(std::abs(off))
                                          .arg(off > 0 ? "below" : "above", nameOf(at))
                                          .arg(height));
                }
                page.click(box);
                QVERIFY2(runUntil(&clock, [&] { return popup->property("opened").toBool(); }),
                         qPrintable("a click on the box " + where + " opens no list"));
                QVERIFY(page.settle());
                if (const QString fault = placementFault(page, box); !fault.isEmpty()) {
                    faults.append(where + ": " + fault);
                }
                QQuickItem* list = listOf(box);
                if (list->property("contentHeight").toDouble() > list->height() + 0.5) {
                    ++cut;
                }
                if (dropDown <= 1 || dropDown == 7) {
                    QString shot = QString("drop-downs_opened-at-%1-%2_%3")
                                       .arg(nameOf(at))
                                       .arg(height)
                                       .arg(QTest::currentDataTag());
                    page.shoot(shot.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "-"));
                }
                QTest::keyClick(page.window.get(), Qt::Key_Escape);
                QVERIFY(runUntil(&clock, [&] { return !popup->property("visible").toBool(); }));
                QVERIFY(page.settle());
            }
        }
        if (!shortfalls.isEmpty()) {
            qInfo().noquote() << "the box stands short of the spot:" << shortfalls.join(", ");
        }
        // Some of the lists are shortened and scrolled: the window 450 high cuts every one.
        QVERIFY2(cut > 0, "no list was cut by the window's margins: the test proves nothing");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A list that the window's margins shorten (at the window's foot, at its top, in a window 450
    // high, at the first and the last item of the enemy's long list) still reaches every row: the
    // wheel over it scrolls it to its first row and to its last, each wholly in view, and so do
    // Down and Up from the box's item. Escape then leaves the field as it was. The enemy's list at
    // the foot has moved off the box, its last row no room there.
    void aShortenedListReachesEveryRow_data() {
        QTest::addColumn<int>("dropDown");
        // The item the box is set to first (-1: as the page opens; -2: the last).
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("spot");
        QTest::addColumn<int>("height");
        QTest::newRow("sands at the foot") << 1 << -1 << int(Spot::foot) << 1000;
        QTest::newRow("raiden at the top") << 7 << -1 << int(Spot::top) << 1000;
        QTest::newRow("goblet, 450 high") << 2 << -1 << int(Spot::middle) << 450;
        QTest::newRow("enemytype, first item, at the top, 450 high")
            << 0 << 0 << int(Spot::top) << 450;
        QTest::newRow("enemytype, last item, at the foot, 450 high")
            << 0 << -2 << int(Spot::foot) << 450;
    }

    void aShortenedListReachesEveryRow() {
        QFETCH(int, dropDown);
        QFETCH(int, index);
        QFETCH(int, spot);
        QFETCH(int, height);
        const DropDown& drop = dropDowns[dropDown];
        PageUnderTest page;
        QVERIFY(page.start(1280, height));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* box = dropDownOf(page, drop);
        QVERIFY2(box != nullptr, drop.holder);
        const int count = box->property("count").toInt();
        if (index != -1) {
            QVERIFY(chooseAt(page, box, index == -2 ? count - 1 : index));
        }
        const int64_t before = storedIn(page, drop.field);
        page.reveal(box);
        toSpot(page, box, Spot(spot));
        QQuickItem* list = open(page, nullptr, box);
        QVERIFY2(list != nullptr, "a click on the box opens no list");
        QVERIFY(page.settle());
        QVERIFY2(list->property("contentHeight").toDouble() > list->height() + 0.5,
                 "the list is not shortened: the test proves nothing");
        const QString placed = placementFault(page, box);
        QVERIFY2(placed.isEmpty(), qPrintable(placed));
        QString shot = QString("drop-downs_shortened_%1").arg(QTest::currentDataTag());
        page.shoot(shot.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "-"));

        const auto textAt = [&](int i) {
            QString text;
            QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
            return text;
        };
        // Why the row of the item at `i` is not wholly in the list's view, or an empty string.
        const auto notInView = [&](int i) -> QString {
            const QString text = textAt(i);
            QQuickItem* row = orr::uitest::findItem(list, "dropDownItem:" + text);
            if (row == nullptr || !row->isVisible()) {
                return text + " has no row";
            }
            const QRectF view = page.sceneRect(list);
            const QRectF drawn = page.sceneRect(row);
            if (drawn.top() < view.top() - 0.5 || drawn.bottom() > view.bottom() + 0.5) {
                return QString("%1 drawn at %2, the list showing y %3-%4")
                    .arg(text, spanOf(drawn))
                    .arg(view.top(), 0, 'f', 1)
                    .arg(view.bottom(), 0, 'f', 1);
            }
            return {};
        };
        QStringList faults;

        // The wheel over the list, a notch at a time, until it moves it no further.
        const QPointF over = page.sceneRect(list).center();
        for (const int notch : {120, -120}) {
            for (int turns = 0; turns <= count; ++turns) {
                const double was = list->property("contentY").toDouble();
                orr::uitest::wheel(*page.window, over, QPoint(0, notch));
                QVERIFY(page.settle());
                QVERIFY(orr::uitest::waitForRest(*page.window));
                if (std::abs(list->property("contentY").toDouble() - was) < 0.5) {
                    break;
                }
            }
            const int end = notch > 0 ? 0 : count - 1;
            if (const QString fault = notInView(end); !fault.isEmpty()) {
                faults.append(QString("the wheel %1: ").arg(notch > 0 ? "up" : "down") + fault);
            }
        }
        QVERIFY2(popupOf(box)->property("visible").toBool(), "the wheel closed the list");

        // Down and Up from the box's item to the list's ends.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(page.window.get(), key);
            }
            QVERIFY(page.settle());
            QVERIFY(orr::uitest::waitForRest(*page.window));
            const int end = key == Qt::Key_Up ? 0 : count - 1;
            const QString name = key == Qt::Key_Up ? "Up" : "Down";
            if (orr::uitest::highlightedIn(list) != QStringList{textAt(end)}) {
                faults.append(name + " to the end highlights " +
                              orr::uitest::highlightedIn(list).join(", ") + ", not " + textAt(end));
            }
            if (const QString fault = notInView(end); !fault.isEmpty()) {
                faults.append(name + " to the end: " + fault);
            }
        }
        QVERIFY(close(page, nullptr, box));
        QVERIFY(page.settle());
        QCOMPARE(storedIn(page, drop.field), before);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Each drop-down's box cut by the window's foot or by the top of the page's area (below the
    // app bar), a third or half of its height out of view, showing its first item and its last,
    // in a window 484 high: 1280 wide, where the page's columns stand 800 high and scroll inside
    // (at the foot: most boxes stand too low in their columns to reach the page's top), and 575
    // wide, where they stand one below the other as tall as what they hold. A click on the middle
    // of what shows of the box opens its list with at least three rows whole (every row of a
    // shorter list) inside the window's margins, the row of the box's item among them, and a second
    // click on the same spot 700 ms later chooses that item again or closes the list without
    // choosing: the box keeps its item.
    void aListFromACutBoxShowsItsRows_data() {
        QTest::addColumn<int>("dropDown");
        for (int i = 0; i < int(std::size(dropDowns)); ++i) {
            QTest::newRow(dropDowns[i].field) << i;
        }
    }

    void aListFromACutBoxShowsItsRows() {
        QFETCH(int, dropDown);
        const DropDown& drop = dropDowns[dropDown];
        PageUnderTest page;
        QVERIFY(page.start(1280, 484));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* box = dropDownOf(page, drop);
        QVERIFY2(box != nullptr, drop.holder);
        const int count = box->property("count").toInt();
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        const struct {
            int width;
            Spot edge;
        } cuts[] = {{1280, Spot::foot}, {575, Spot::foot}, {575, Spot::top}};
        QStringList faults;
        for (const auto& cut : cuts) {
            page.window->resize(cut.width, 484);
            QVERIFY(page.settle());
            for (const int index : {0, count - 1}) {
                QVERIFY(chooseAt(page, box, index));
                for (const int part : {3, 2}) {
                    const QString where =
                        QString("%1, cut by the %2 by 1/%3, %4 px wide")
                            .arg(box->property("displayText").toString(),
                                 cut.edge == Spot::foot ? "window's foot" : "page's top")
                            .arg(part)
                            .arg(cut.width);
                    page.reveal(box);
                    toCut(page, box, cut.edge, 1.0 / part);
                    const QRectF rect = page.sceneRect(box);
                    const QRectF shown = shownPartOf(page, box);
                    QVERIFY2(std::abs(shown.height() - rect.height() * (part - 1) / part) <= 1,
                             qPrintable(QString("%1: the box at %2 shows %3: the test proves "
                                                "nothing")
                                            .arg(where, spanOf(rect), spanOf(shown))));
                    const QString shot = dropDown <= 1 || dropDown == 7
                                             ? QString("drop-downs_cut-at-%1-by-1-%2-%3_%4_%5")
                                                   .arg(nameOf(cut.edge))
                                                   .arg(part)
                                                   .arg(cut.width)
                                                   .arg(drop.field, index == 0 ? "first" : "last")
                                             : QString();
                    const QString fault = clickTwiceApart(page, clock, box, drop.field,
                                                          shown.center().toPoint(), shot);
                    if (!fault.isEmpty()) {
                        faults.append(where + ": " + fault);
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A box 48 px high in a window 600 high, of rows 48 px high, half or a third of it below the
    // window's foot or above its top, or touching either: a click on the middle of what shows of
    // it opens its list with at least three rows whole (both rows of a list of two, which fits
    // anywhere else) inside the window's margins (y 12-588), the row of the box's item among
    // them, and a second click on the same spot 700 ms later keeps the item. The list moves off
    // the box as little as it must: the row of the box's item stands at the margin where it can
    // cover what shows of the box with the rows it needs on its other side; elsewhere the list
    // ends at what shows of the box, or starts there. Where that row stands, by hand, at each
    // place in turn (the box's top at y 576, 568, 552, 0, -16, -24):
    void aListFromABoxAtTheWindowsEdgeShowsItsRows_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("rowTops");
        // Rows 1-3 above the box at the foot (its row first), 1 at the top margin at the top.
        QTest::newRow("13 items, the first shown")
            << 13 << 0 << QList<int>{432, 424, 408, 12, 12, 12};
        // At the margin on either side, rows 5-6 above it or 8-9 below.
        QTest::newRow("13 items, the seventh shown")
            << 13 << 6 << QList<int>{540, 540, 540, 12, 12, 12};
        // At the foot's margin, rows 11-12 above it; at the top, rows 11-13 below the box.
        QTest::newRow("13 items, the last shown")
            << 13 << 12 << QList<int>{540, 540, 540, 144, 128, 120};
        // Both rows above the box at the foot; at the top, the first at the margin.
        QTest::newRow("2 items, the first shown")
            << 2 << 0 << QList<int>{480, 472, 456, 12, 12, 12};
        // At the foot's margin, the first above it; at the top, both rows below the box.
        QTest::newRow("2 items, the second shown")
            << 2 << 1 << QList<int>{540, 540, 540, 96, 80, 72};
    }

    void aListFromABoxAtTheWindowsEdgeShowsItsRows() {
        QFETCH(int, items);
        QFETCH(int, index);
        QFETCH(QList<int>, rowTops);
        PageUnderTest page;
        page.services.extendView = [items](const orr::MyHomePageState& state,
                                           orr::ViewRecord& view) {
            std::vector<orr::DropDownItem> list;
            for (int64_t v = 1; v <= items; ++v) {
                list.push_back({std::to_string(v), v, 0});
            }
            view.set("sized", orr::toViewRecord(orr::dropDownRow(
                                  state, &orr::MyHomePageState::bennetqlv, {}, std::move(list))));
        };
        QVERIFY(page.start(600, 600, sizedRowsQml));
        QQuickItem* box = page.find("sizedDrop");
        QVERIFY(box != nullptr);
        QVERIFY(chooseAt(page, box, index));
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        const double height = box->height();
        const double foot = page.window->height() - height;
        const struct {
            const char* name;
            double y;
        } places[] = {
            {"half below the foot", foot + height / 2},
            {"a third below the foot", foot + height / 3},
            {"touching the foot", foot},
            {"touching the top", 0},
            {"a third above the top", -height / 3},
            {"half above the top", -height / 2},
        };
        QCOMPARE(height, 48.0);
        QCOMPARE(rowTops.size(), int(std::size(places)));
        QStringList faults;
        for (int i = 0; i < rowTops.size(); ++i) {
            box->setY(places[i].y);
            QVERIFY(page.settle());
            const QString shown = box->property("displayText").toString();
            const auto rowStands = [&]() -> QString {
                const QQuickItem* row = orr::uitest::findItem(listOf(box), "dropDownItem:" + shown);
                const double top = row == nullptr ? -1000 : page.sceneRect(row).top();
                if (std::abs(top - rowTops[i]) > 0.5) {
                    return QString("the row of \"%1\" stands at y %2, not %3")
                        .arg(shown)
                        .arg(top, 0, 'f', 1)
                        .arg(rowTops[i]);
                }
                return {};
            };
            const QString shot = QString("drop-downs_at-the-edge_%1_%2")
                                     .arg(QTest::currentDataTag(), places[i].name);
            const QString fault =
                clickTwiceApart(page, clock, box, "bennetqlv",
                                shownPartOf(page, box).center().toPoint(), shot, rowStands);
            if (!fault.isEmpty()) {
                faults.append(QString(places[i].name) + ": " + fault);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A list open while its window changes size is placed again by the rule it opened by: the
    // box showing its first item in a window 1000 high that shrinks to cut the box by half at its
    // foot, or cut so in a window that grows to 1000 high; the sands' box (ATK%) cut by half at
    // the foot of the page's window 1280 x 484, which grows to 1280 x 1000 (the page's columns
    // grow with it). In the window of its new size the list shows at least three rows whole inside
    // the window's margins, the box's item among them, over the box's middle where the window has
    // room, and a click on the middle of what shows of the box keeps its item.
    void aListIsPlacedAgainWhenTheWindowChangesSize_data() {
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("shrunk under the box") << false << 1000 << 424;
        QTest::newRow("grown around the box") << false << 424 << 1000;
        QTest::newRow("the page grown around the sands") << true << 484 << 1000;
    }

    void aListIsPlacedAgainWhenTheWindowChangesSize() {
        QFETCH(bool, onPage);
        QFETCH(int, from);
        QFETCH(int, to);
        PageUnderTest page;
        page.services.extendView = [](const orr::MyHomePageState& state, orr::ViewRecord& view) {
            std::vector<orr::DropDownItem> items;
            for (int64_t v = 1; v <= 13; ++v) {
                items.push_back({std::to_string(v), v, 0});
            }
            view.set("sized", orr::toViewRecord(orr::dropDownRow(
                                  state, &orr::MyHomePageState::bennetqlv, {}, std::move(items))));
        };
        const int width = onPage ? 1280 : 600;
        QVERIFY(onPage ? page.start(width, from) : page.start(width, from, sizedRowsQml));
        QQuickItem* box = onPage ? dropDownOf(page, dropDowns[1]) : page.find("sizedDrop");
        QVERIFY(box != nullptr);
        if (onPage) {
            page.reveal(box);
            toCut(page, box, Spot::foot, from < to ? 0.5 : 0);
        } else {
            QVERIFY(chooseAt(page, box, 0));
            box->setY(400);
            QVERIFY(page.settle());
        }
        QObject* popup = popupOf(box);
        orr::uitest::pastDoubleClick();
        orr::uitest::click(page.window.get(), shownPartOf(page, box).center().toPoint(), 1);
        QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));
        QVERIFY(page.settle());
        page.window->resize(width, to);
        QVERIFY(page.settle());
        // The page lays its columns out anew in the window of its new size, and the list is
        // placed once its box stands there.
        QString fault;
        const bool placed = QTest::qWaitFor([&] {
            fault = placementFault(page, box);
            return fault.isEmpty();
        });
        QString shot = QString("drop-downs_window-resized_%1").arg(QTest::currentDataTag());
        page.shoot(shot.replace(QRegularExpression("[^A-Za-z0-9_-]+"), "-"));
        QVERIFY2(popup->property("visible").toBool(), "the list closed");
        QVERIFY2(placed, qPrintable(fault));
        QVERIFY2(rowsFitOverTheBox(page, box) == (to > from),
                 to > from ? "the grown window has no room for the row over the box: the test "
                             "proves nothing"
                           : "the shrunk window leaves room for the row over the box: the test "
                             "proves nothing");
        const QRectF shown = shownPartOf(page, box);
        QVERIFY2(!shown.isEmpty(), "the box is out of view: the test proves nothing");
        const QString second =
            secondClickFault(page, nullptr, box, onPage ? "artifact3mainstatcat" : "bennetqlv",
                             shown.center().toPoint());
        QVERIFY2(second.isEmpty(), qPrintable(second));
    }

    // The rows of a list whose items are drawn at sizes of their own differ in height: the list
    // opens with the shown item's row over the box all the same, at the window's middle; at its top
    // and foot, where that row (71 px high) is not whole over the box's middle, it moves off it as
    // the rows' own heights ask.
    void aListOfRowsOfSeveralHeightsOpensOnItsItem() {
        PageUnderTest page;
        page.services.extendView = [](const orr::MyHomePageState& state, orr::ViewRecord& view) {
            const double sizes[] = {10, 36, 14, 48, 12, 28, 20, 40, 16, 10, 24, 12, 30};
            std::vector<orr::DropDownItem> items;
            for (int64_t v = 1; v <= 13; ++v) {
                items.push_back({std::to_string(v), v, sizes[v - 1]});
            }
            view.set("sized", orr::toViewRecord(orr::dropDownRow(
                                  state, &orr::MyHomePageState::bennetqlv, {}, std::move(items))));
        };
        QVERIFY(page.start(600, 1000, sizedRowsQml));
        QQuickItem* box = page.find("sizedDrop");
        QVERIFY(box != nullptr);
        QCOMPARE(box->property("displayText").toString(), QString("8"));
        QObject* popup = popupOf(box);
        QStringList faults;
        for (const Spot at : {Spot::top, Spot::middle, Spot::foot}) {
            const double room = page.window->height() - box->height();
            box->setY(at == Spot::top ? 20 : at == Spot::middle ? room / 2 : room - 20);
            QVERIFY(page.settle());
            page.click(box);
            QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));
            QVERIFY(page.settle());
            QList<double> heights;
            for (const QQuickItem* row :
                 orr::uitest::findItems(listOf(box), [](const QQuickItem* i) {
                     return i->objectName().startsWith("dropDownItem:");
                 })) {
                heights.append(row->height());
            }
            QVERIFY2(std::adjacent_find(heights.begin(), heights.end(), std::not_equal_to<>()) !=
                         heights.end(),
                     "the rows are all of one height: the test proves nothing");
            if (const QString fault = placementFault(page, box); !fault.isEmpty()) {
                faults.append("at the window's " + nameOf(at) + ": " + fault);
            }
            page.shoot("drop-downs_rows-of-several-heights_" + nameOf(at));
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A box that shows no item (its field holds a value no item has) opens its list as the style
    // places it: at the box's own top, where the window has room below.
    void aBoxShowingNoItemOpensItsListAtItsTop() {
        PageUnderTest page;
        page.services.extendView = [](const orr::MyHomePageState& state, orr::ViewRecord& view) {
            std::vector<orr::DropDownItem> items;
            for (int64_t v = 101; v <= 113; ++v) {
                items.push_back({std::to_string(v), v, 0});
            }
            view.set("sized", orr::toViewRecord(orr::dropDownRow(
                                  state, &orr::MyHomePageState::bennetqlv, {}, std::move(items))));
        };
        QVERIFY(page.start(600, 1000, sizedRowsQml));
        QQuickItem* box = page.find("sizedDrop");
        QVERIFY(box != nullptr);
        QCOMPARE(box->property("currentIndex").toInt(), -1);
        box->setY(200);
        QVERIFY(page.settle());
        QObject* popup = popupOf(box);
        page.click(box);
        QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));
        QVERIFY(page.settle());
        const QRectF list = page.sceneRect(listOf(box)->parentItem());
        const QRectF at = page.sceneRect(box);
        QVERIFY2(std::abs(list.top() - at.top()) <= 0.5,
                 qPrintable(QString("the list stands at y %1-%2, the box at %3")
                                .arg(list.top())
                                .arg(list.bottom())
                                .arg(spanOf(at))));
    }

    // A box in the window's middle clicked twice at its middle, the presses 700 ms apart (past
    // the double-click interval), the list laid out in between: the first click opens the list
    // with the box's item under the pointer, so the second chooses that item and the field keeps
    // its value. Every box on the item the page opens with.
    void twoClicksOnABoxKeepItsItem() {
        const int apartMs = 700;
        QVERIFY(apartMs > QGuiApplication::styleHints()->mouseDoubleClickInterval());
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QWindow* window = page.window.get();
        QStringList faults;
        const auto check = [&](const DropDown& drop, const QString& name) {
            QQuickItem* box = dropDownOf(page, drop);
            page.reveal(box);
            toSpot(page, box, Spot::middle);
            const QString shown = box->property("displayText").toString();
            const int64_t before = storedIn(page, drop.field);
            const QPoint pressed = page.centre(box);
            QObject* popup = popupOf(box);
            QQuickItem* list = listOf(box);

            orr::uitest::pastDoubleClick();
            orr::uitest::click(window, pressed, 1);
            if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); })) {
                faults.append(name + ": a click on the box opens no list");
                return;
            }
            page.settle();
            const QQuickItem* under = rowUnder(page, list, pressed);
            const QString underText = under ? under->property("text").toString() : "nothing";
            if (underText != shown) {
                faults.append(QString("%1: the list opened with %2 under the pointer, not %3 (%4)")
                                  .arg(name, underText, shown, placementFault(page, box)));
            }
            orr::uitest::click(window, pressed, apartMs - 1);
            orr::uitest::pastDoubleClick();
            if (!QTest::qWaitFor([&] { return !popup->property("visible").toBool(); })) {
                faults.append(name + ": the second click left the list open");
                QTest::keyClick(window, Qt::Key_Escape);
                if (!QTest::qWaitFor([&] { return !popup->property("visible").toBool(); })) {
                    faults.append(name + ": Escape leaves the list open");
                }
            }
            page.settle();
            if (storedIn(page, drop.field) != before ||
                box->property("displayText").toString() != shown) {
                faults.append(QString("%1: the box shows %2 (%3) in place of %4 (%5)")
                                  .arg(name, box->property("displayText").toString())
                                  .arg(storedIn(page, drop.field))
                                  .arg(shown)
                                  .arg(before));
            }
        };
        for (const DropDown& drop : dropDowns) {
            check(drop, drop.field);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Each drop-down's box at the window's foot, double-clicked at its middle, its presses
    // `apartMs` apart, the list laid out in between, as a player's double click is. The first
    // click opens the list with the box's item over the box, under the pointer, or beside the box
    // where it has no room there (the enemy's and the sands' lists), no item under the pointer.
    // Within Qt's double-click interval (400 ms) the second click chooses nothing: the list stays
    // open on the box's item (a click that reached the item would choose it and close the list),
    // and Escape leaves the field as it was. Later, the second click chooses the item under the
    // pointer, as any click does, or closes the list without choosing: the box keeps its item.
    void aDoubleClickOnABoxKeepsItsItem_data() {
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("90 ms apart") << 90 << true;
        QTest::newRow("260 ms apart") << 260 << true;
        QTest::newRow("610 ms apart: two clicks") << 610 << false;
    }

    void aDoubleClickOnABoxKeepsItsItem() {
        QFETCH(int, apartMs);
        QFETCH(bool, keeps);
        QCOMPARE(apartMs < QGuiApplication::styleHints()->mouseDoubleClickInterval(), keeps);
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QStringList faults;
        for (const DropDown& drop : dropDowns) {
            QQuickItem* box = dropDownOf(page, drop);
            QVERIFY2(box != nullptr, drop.holder);
            page.reveal(box);
            toSpot(page, box, Spot::foot);
            const QString shown = box->property("displayText").toString();
            const int64_t before = storedIn(page, drop.field);
            const QPoint pressed = page.sceneRect(box).center().toPoint();
            QObject* popup = popupOf(box);
            QQuickItem* list = listOf(box);

            // The clicks' times are the window system's: the test sets them, a player's apart.
            // What the first click opened, read before the second click lands (which may close
            // the list): where it stands, and the row under the pointer ("nothing" where the list
            // stands beside the box).
            QString placed;
            QString underText;
            orr::uitest::pastDoubleClick();
            const bool opened = orr::uitest::doubleClick(page.window.get(), pressed, apartMs, [&] {
                if (!popup->property("opened").toBool()) {
                    return false;
                }
                placed = page.settle() ? placementFault(page, box) : "no frame came";
                const QQuickItem* under = rowUnder(page, list, pressed);
                underText = under == nullptr ? "nothing" : under->property("text").toString();
                return true;
            });
            QVERIFY2(opened, qPrintable(QString(drop.field) + ": the first click opened no list"));
            QVERIFY2(
                placed.isEmpty() && (underText == "nothing" || underText == shown),
                qPrintable(QString("%1: the list opened with %2 under the pointer, not %3 (%4)")
                               .arg(drop.field, underText, shown, placed)));
            QVERIFY(page.settle());

            // A list that chose an item closes through a transition of its own: it is open only
            // while its opening stands.
            const bool listOpen = popup->property("opened").toBool();
            const QString where =
                QString("%1 (%2, under the pointer %3): ").arg(drop.field, shown, underText);
            if (keeps) {
                const QStringList highlighted = orr::uitest::highlightedIn(list);
                if (!listOpen || highlighted != QStringList{shown}) {
                    faults.append(where +
                                  (listOpen ? "the list is open on " + highlighted.join(", ")
                                            : "the list closed") +
                                  ", the box shows " + box->property("displayText").toString());
                }
                if (listOpen) {
                    QTest::keyClick(page.window.get(), Qt::Key_Escape);
                }
                QVERIFY(runUntil(nullptr, [&] { return !popup->property("visible").toBool(); }));
                QVERIFY(page.settle());
                if (storedIn(page, drop.field) != before) {
                    faults.append(where + QString("stores %1 in place of %2")
                                              .arg(storedIn(page, drop.field))
                                              .arg(before));
                }
            } else {
                if (!runUntil(nullptr, [&] { return !popup->property("visible").toBool(); })) {
                    faults.append(where + "the second click left the list open");
                    QTest::keyClick(page.window.get(), Qt::Key_Escape);
                    QVERIFY(
                        runUntil(nullptr, [&] { return !popup->property("visible").toBool(); }));
                }
                QVERIFY(page.settle());
                if (box->property("displayText").toString() != shown) {
                    faults.append(where + "the box shows " +
                                  box->property("displayText").toString());
                }
            }
            // The next list starts from the field as the defaults hold it.
            if (storedIn(page, drop.field) != before) {
                QMetaObject::invokeMethod(box, "chosen", Q_ARG(int, int(before)));
                QVERIFY(page.settle());
                QCOMPARE(storedIn(page, drop.field), before);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The sands' and Bennet's boxes given the keyboard by a click and Escape: Alt+Down, Alt+Up
    // and F4 open the list on the box's item and choose nothing, the same key again or Escape
    // closes it, and the field is as it was. With another modifier (Ctrl+F4, Shift+F4,
    // Ctrl+Alt+Down) they neither open the list nor choose. Down and Up still choose the next
    // item and the one before.
    void theKeysOpenAListOnItsItem_data() {
        QTest::addColumn<int>("dropDown");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("closing");
        QTest::addColumn<qint64>("value");
        const int alt = Qt::AltModifier;
        QTest::newRow("sands, Alt+Down, Escape")
            << 1 << int(Qt::Key_Down) << alt << int(Qt::Key_Escape) << qint64(2);
        QTest::newRow("sands, Alt+Up, Escape")
            << 1 << int(Qt::Key_Up) << alt << int(Qt::Key_Escape) << qint64(2);
        QTest::newRow("sands, F4, Escape")
            << 1 << int(Qt::Key_F4) << 0 << int(Qt::Key_Escape) << qint64(2);
        QTest::newRow("sands, Alt+Down twice")
            << 1 << int(Qt::Key_Down) << alt << int(Qt::Key_Down) << qint64(2);
        QTest::newRow("sands, F4 twice")
            << 1 << int(Qt::Key_F4) << 0 << int(Qt::Key_F4) << qint64(2);
        QTest::newRow("bennet 8, Alt+Up, Escape")
            << 4 << int(Qt::Key_Up) << alt << int(Qt::Key_Escape) << qint64(8);
        QTest::newRow("bennet 8, F4, Escape")
            << 4 << int(Qt::Key_F4) << 0 << int(Qt::Key_Escape) << qint64(8);
        // With a modifier more, F4 and Alt with an arrow open nothing and choose nothing; the
        // keypad's modifier, which Qt sets for the keypad's arrows, is no modifier more.
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("sands, Ctrl+F4") << 1 << int(Qt::Key_F4) << ctrl << 0 << qint64(2);
        QTest::newRow("sands, Shift+F4") << 1 << int(Qt::Key_F4) << shift << 0 << qint64(2);
        QTest::newRow("sands, Ctrl+Alt+Down")
            << 1 << int(Qt::Key_Down) << (ctrl | alt) << 0 << qint64(2);
        QTest::newRow("bennet 8, Ctrl+Alt+Up")
            << 4 << int(Qt::Key_Up) << (ctrl | alt) << 0 << qint64(8);
        QTest::newRow("bennet 8, Shift+Alt+Down")
            << 4 << int(Qt::Key_Down) << (shift | alt) << 0 << qint64(8);
        QTest::newRow("bennet 8, Ctrl+F4") << 4 << int(Qt::Key_F4) << ctrl << 0 << qint64(8);
        QTest::newRow("sands, keypad Alt+Down, Escape")
            << 1 << int(Qt::Key_Down) << (alt | int(Qt::KeypadModifier)) << int(Qt::Key_Escape)
            << qint64(2);
        // Down moves from ATK% (2) to DEF% (3), Up from 8 to 7, the list closed.
        QTest::newRow("sands, Down") << 1 << int(Qt::Key_Down) << 0 << 0 << qint64(3);
        QTest::newRow("bennet 8, Up") << 4 << int(Qt::Key_Up) << 0 << 0 << qint64(7);
    }

    void theKeysOpenAListOnItsItem() {
        QFETCH(int, dropDown);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, closing);
        QFETCH(qint64, value);
        const DropDown& drop = dropDowns[dropDown];
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QQuickItem* box = dropDownOf(page, drop);
        QVERIFY(box != nullptr);
        QObject* popup = popupOf(box);
        const QString shown = box->property("displayText").toString();
        QVERIFY(open(page, nullptr, box) != nullptr);
        QVERIFY(close(page, nullptr, box));
        QVERIFY(page.settle());
        QVERIFY2(box->hasActiveFocus(), "the box does not have the keyboard after Escape");

        const auto modifier = Qt::KeyboardModifiers(modifiers);
        QTest::keyClick(page.window.get(), Qt::Key(key), modifier);
        QVERIFY(page.settle());
        if (closing == 0) {
            QVERIFY2(!popup->property("visible").toBool(), "the key opened the list");
            QCOMPARE(storedIn(page, drop.field), value);
            return;
        }
        const bool opened = runUntil(nullptr, [&] { return popup->property("opened").toBool(); });
        QVERIFY2(opened, qPrintable(QString("the key opened no list, and the box shows %1 (%2)")
                                        .arg(box->property("displayText").toString())
                                        .arg(storedIn(page, drop.field))));
        QVERIFY(page.settle());
        QCOMPARE(orr::uitest::highlightedIn(listOf(box)), QStringList{shown});
        QCOMPARE(storedIn(page, drop.field), value);

        QTest::keyClick(page.window.get(), Qt::Key(closing),
                        closing == key ? modifier : Qt::KeyboardModifiers());
        QVERIFY2(runUntil(nullptr, [&] { return !popup->property("visible").toBool(); }),
                 "the list stays open");
        QVERIFY(page.settle());
        QCOMPARE(storedIn(page, drop.field), value);
        QCOMPARE(box->property("displayText").toString(), shown);
        QVERIFY(box->hasActiveFocus());
    }
};

} // namespace

ORR_UI_TEST_MAIN(DropDownsTest)
#include "drop_downs_test.moc"
