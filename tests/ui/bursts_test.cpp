// A burst of clicks or taps is one gesture wherever its presses land: once its first click opened
// or closed a list, a picker, an editor or the drawer, the rest of it acts on nothing, inside
// what opened or outside it. A layer that closes is gone at once: a press right after it closed
// reaches the page. A press of the burst dragged beyond the start-drag distance and released on
// what acts on a click (a picture, a picker's tile) acts on nothing either. The presses' times are
// the window system's, set by the test, so Qt tells a double click from them as it would from a
// player's hand, however slowly the machine runs.

#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "animation_clock.h"
#include "buffs_tile.h"
#include "mouse_clock.h"
#include "open_layers.h"
#include "page_drop_downs.h"
#include "state/state_digest.h"
#include "state_changes.h"
#include "ui_harness.h"

using orr::uitest::leftButton;
using orr::uitest::PageUnderTest;

namespace {

// How the burst is made: a tap of a finger, or a click of the left button, each press `apartMs`
// after the one before it and `offset` away from the first.
struct BurstShape {
    bool touch = false;
    int presses = 2;
    int apartMs = 150;
    QPoint offset;
};

// One press and release of the burst at `at`, `afterMs` after the one before it.
void pressOnce(QWindow* window, const BurstShape& shape, QPoint at, int afterMs) {
    if (shape.touch) {
        orr::uitest::tap(window, at, afterMs);
        return;
    }
    leftButton(window, QEvent::MouseButtonPress, at, afterMs);
    leftButton(window, QEvent::MouseButtonRelease, at, 1);
}

// The presses of the burst after its first, at `at` moved by the shape's offset; later clicks
// make no burst of it.
void restOfBurst(QWindow* window, const BurstShape& shape, QPoint at) {
    for (int press = 1; press < shape.presses; ++press) {
        pressOnce(window, shape, at + shape.offset, shape.apartMs - 1);
        QCoreApplication::processEvents();
    }
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
}

// Whether a tooltip shows in `window` (a chip's, once the pointer has rested on the chip for its
// delay).
bool aTooltipShows(const QQuickWindow* window) {
    QQuickItem* root = window->contentItem()->parentItem();
    return !orr::uitest::findItems(root, [](const QQuickItem* item) {
                return item->inherits("QQuickPopupItem") && item->isVisible() &&
                       item->parent() != nullptr && item->parent()->inherits("QQuickToolTip");
            }).isEmpty();
}

bool shows(const QObject* popup) {
    return popup->property("visible").toBool();
}

// Lays the open list out now, as its first frame does, so that a press at once lands on its
// items.
void layOut(QQuickItem* list) {
    QMetaObject::invokeMethod(list, "forceLayout");
}

class BurstsTest : public orr::uitest::UiTest {
    Q_OBJECT

    static QString digestOf(const PageUnderTest& page) {
        return QString::number(orr::scalarFieldsDigest(page.bridge->state()), 16);
    }

private slots:
    // Each of the thirteen boxes at the window's foot, showing its first item: the list opens with
    // that item under the pointer. The rest of the burst chooses nothing: the list stays open on
    // the box's item (a press that reached the item would choose it and close the list), and
    // Escape leaves the field as it was.
    void aBurstOnABoxKeepsItsItem_data() {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("double tap") << true << 2 << 100 << QPoint();
        QTest::newRow("triple click, 120 ms apart") << false << 3 << 120 << QPoint();
        QTest::newRow("double click, the second 2 px away") << false << 2 << 150 << QPoint(2, -2);
        QTest::newRow("double click, the second 5 px away") << false << 2 << 250 << QPoint(5, 5);
    }

    void aBurstOnABoxKeepsItsItem() {
        QFETCH(bool, touch);
        QFETCH(int, presses);
        QFETCH(int, apartMs);
        QFETCH(QPoint, offset);
        const BurstShape shape{touch, presses, apartMs, offset};
        QVERIFY(apartMs < QGuiApplication::styleHints()->mouseDoubleClickInterval());
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QStringList faults;
        for (const orr::uitest::PageDropDown& drop : orr::uitest::pageDropDowns) {
            QQuickItem* box = orr::uitest::dropDownOf(page, drop);
            QVERIFY2(box != nullptr, drop.holder);
            page.reveal(box);
            orr::uitest::showItem(page, box, 0);
            orr::uitest::toFoot(page, box);
            const QString shown = box->property("displayText").toString();
            const int64_t before = orr::uitest::storedIn(page, drop.field);
            const QPoint at = page.sceneRect(box).center().toPoint();
            QObject* popup = orr::uitest::popupOf(box);
            QQuickItem* list = orr::uitest::listOf(box);

            // The pointer comes onto the box first, as a player's does. The scrolling above moved
            // the page under the resting pointer, onto a chip at times: its tooltip, shown once
            // the pointer has rested there for its delay (a busy machine takes longer between
            // these steps), goes as the pointer leaves the chip, and stands over no box pressed.
            QTest::mouseMove(page.window.get(), at);
            QVERIFY2(QTest::qWaitFor([&] { return !aTooltipShows(page.window.get()); }),
                     qPrintable(QString("%1: a tooltip stays over the box").arg(drop.field)));
            pressOnce(page.window.get(), shape, at, 1000);
            if (!QTest::qWaitFor([&] { return shows(popup); })) {
                faults.append(QString("%1: the first press opened no list").arg(drop.field));
                QTest::lastMouseTimestamp += 1000;
                continue;
            }
            layOut(list);
            QQuickItem* under = orr::uitest::listItemAt(page, list, at + offset);
            const QString underText =
                under == nullptr ? "nothing" : under->property("text").toString();
            QVERIFY2(
                under != nullptr,
                qPrintable(
                    QString("%1: the list opened with nothing under the pointer").arg(drop.field)));
            restOfBurst(page.window.get(), shape, at);
            QVERIFY(page.settle());

            const QString where =
                QString("%1 (%2, under the pointer %3): ").arg(drop.field, shown, underText);
            QStringList highlighted;
            for (const QQuickItem* item : orr::uitest::findItems(list, [](const QQuickItem* at) {
                     return at->objectName().startsWith("dropDownItem:") &&
                            at->property("highlighted").toBool();
                 })) {
                highlighted.append(item->property("text").toString());
            }
            if (!shows(popup)) {
                faults.append(where + "the list closed, the box shows " +
                              box->property("displayText").toString());
            } else {
                if (highlighted != QStringList{shown}) {
                    faults.append(where + "the list is open on [" + highlighted.join(", ") + "]");
                }
                QTest::keyClick(page.window.get(), Qt::Key_Escape);
                QVERIFY(QTest::qWaitFor([&] { return !shows(popup); }));
            }
            QVERIFY(page.settle());
            if (orr::uitest::storedIn(page, drop.field) != before) {
                faults.append(where + QString("the field went from %1 to %2")
                                          .arg(before)
                                          .arg(orr::uitest::storedIn(page, drop.field)));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The hand's jitter around a double click on a box at the window's foot: the first click opens
    // the list with the box's row over the box, the pointer just inside that row's upper edge, and
    // the pointer moves a pixel or two between the presses and after them, within the
    // double-click interval, up into the row above. The moves are
    // part of the burst, which acts on nothing in the list it opened: the list stays on the box's
    // item. A move once the interval has passed is the player's own, and the item under the
    // pointer follows it.
    void jitterWithinABurstMovesNoHighlight_data() {
        // The moves between the first click and the second press, and after the second click,
        // each 40 ms after the event before it, as offsets from the first press: across, and up
        // (y below 0) out of the box's row, which the first press lies just inside, into the row
        // above.
        QTest::addColumn<QList<QPoint>>("between");
        QTest::addColumn<QList<QPoint>>("after");
        // Where the second press lands, from the first, the same way.
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("moves between the presses")
            << QList<QPoint>{{1, -2}, {2, -3}} << QList<QPoint>{} << QPoint(2, -2);
        QTest::newRow("moves after the second click")
            << QList<QPoint>{} << QList<QPoint>{{3, -2}, {3, -3}} << QPoint(2, -2);
        QTest::newRow("moves between and after, the second press in place")
            << QList<QPoint>{{0, -2}} << QList<QPoint>{{1, -3}} << QPoint();
    }

    void jitterWithinABurstMovesNoHighlight() {
        QFETCH(QList<QPoint>, between);
        QFETCH(QList<QPoint>, after);
        QFETCH(QPoint, offset);
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QVERIFY(40 * (between.size() + after.size() + 1) < interval);
        // The list's items follow the pointer as they do on a desktop; the offscreen platform
        // asks for no hover effects. The next test gets the platform's own again.
        QStyleHints* const hints = QGuiApplication::styleHints();
        const bool platformHovers = hints->useHoverEffects();
        hints->setUseHoverEffects(true);
        const auto restore = qScopeGuard([&] { hints->setUseHoverEffects(platformHovers); });
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QVERIFY(orr::uitest::openBuffsTile(page));
        QWindow* window = page.window.get();
        QStringList faults;
        // The boxes whose row the burst's jitter can leave.
        int crossing = 0;
        for (const orr::uitest::PageDropDown& drop : orr::uitest::pageDropDowns) {
            QQuickItem* box = orr::uitest::dropDownOf(page, drop);
            QVERIFY2(box != nullptr, drop.holder);
            page.reveal(box);
            // Its second item, so that a row lies above the box's and below it.
            orr::uitest::showItem(page, box, 1);
            orr::uitest::toFoot(page, box);
            const QString shown = box->property("displayText").toString();
            const int64_t before = orr::uitest::storedIn(page, drop.field);
            const QRectF boxRect = page.sceneRect(box);
            QObject* popup = orr::uitest::popupOf(box);
            QQuickItem* list = orr::uitest::listOf(box);

            // The list opens with the box's row over the box: where that row stands is read from
            // one opening, and the burst's first press lies just inside the row's edge nearer the
            // box's own, so that the hand's jitter crosses into the next row.
            orr::uitest::click(window, boxRect.center().toPoint(), 1000);
            if (!QTest::qWaitFor([&] { return shows(popup); })) {
                faults.append(QString("%1: the first click opened no list").arg(drop.field));
                orr::uitest::pastDoubleClick();
                continue;
            }
            layOut(list);
            const QQuickItem* row = orr::uitest::listItemAt(page, list, boxRect.center());
            QVERIFY2(row != nullptr && row->property("text").toString() == shown,
                     qPrintable(QString("%1: the list opened with no row of %2 over the box")
                                    .arg(drop.field, shown)));
            const QRectF rowRect = page.sceneRect(row);
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !shows(popup); }));
            QVERIFY(page.settle());
            orr::uitest::pastDoubleClick();
            // A box drawn smaller than its row lies wholly inside it, farther from its edges than
            // a burst reaches: no jitter of a burst leaves the row there. (Upwards: at the foot the
            // list is cut below the box's row.)
            if (boxRect.top() - rowRect.top() > 1) {
                continue;
            }
            ++crossing;
            const QPoint at(int(boxRect.center().x()),
                            int(std::ceil(std::max(boxRect.top(), rowRect.top()))) + 1);

            orr::uitest::click(window, at, 1000);
            if (!QTest::qWaitFor([&] { return shows(popup); })) {
                faults.append(QString("%1: the first click opened no list").arg(drop.field));
                orr::uitest::pastDoubleClick();
                continue;
            }
            layOut(list);
            QPoint last = at;
            const auto itemUnder = [&](QPoint point) {
                const QQuickItem* under = orr::uitest::listItemAt(page, list, point);
                return under == nullptr ? QString("nothing") : under->property("text").toString();
            };
            const QString where = QString("%1 (%2, under the pointer %3): ")
                                      .arg(drop.field, shown, itemUnder(at + offset));
            // Each move as "(dx, dy) over ITEM"; a move over the box's own item would prove
            // nothing.
            QStringList moves;
            const auto moveBy = [&](QPoint move, int afterMs) {
                last = at + move;
                orr::uitest::moveTo(window, last, afterMs);
                const QString under = itemUnder(last);
                moves.append(QString("(%1, %2) over %3").arg(move.x()).arg(move.y()).arg(under));
                return under != shown;
            };
            // A move of the burst over the box's own row: the list under the pointer moved, or
            // the move proves nothing.
            const QString overOwn = ", the box's own row: the list moved under the pointer";
            for (const QPoint& move : between) {
                QVERIFY2(moveBy(move, 40), qPrintable(where + moves.last() + overOwn));
            }
            orr::uitest::click(window, at + offset, 40);
            for (const QPoint& move : after) {
                QVERIFY2(moveBy(move, 40), qPrintable(where + moves.last() + overOwn));
            }
            QVERIFY(page.settle());
            const QStringList afterBurst = orr::uitest::highlightedIn(list);

            // The player's own move, once the burst is over.
            QVERIFY2(moveBy(last - at + QPoint(1, 0), interval), qPrintable(where + moves.last()));
            QVERIFY(page.settle());
            const QString laterUnder = itemUnder(last);
            // The highlight follows the move once the list has seen it; the check below says
            // what it shows if it never does.
            const bool followed = QTest::qWaitFor(
                [&] { return orr::uitest::highlightedIn(list) == QStringList{laterUnder}; });
            Q_UNUSED(followed);
            const QStringList afterLater = orr::uitest::highlightedIn(list);
            moves.removeLast();

            if (!shows(popup)) {
                faults.append(where + "the burst closed the list, the box shows " +
                              box->property("displayText").toString());
            } else {
                if (afterBurst != QStringList{shown}) {
                    faults.append(where + "after the moves " + moves.join(", ") +
                                  " within the burst, the list is open on [" +
                                  afterBurst.join(", ") + "]");
                }
                if (afterLater != QStringList{laterUnder}) {
                    faults.append(where +
                                  QString("a move %1 ms after the burst's last, over %2, left "
                                          "the list on [%3]: no move reaches the list")
                                      .arg(interval)
                                      .arg(laterUnder, afterLater.join(", ")));
                }
                QTest::keyClick(window, Qt::Key_Escape);
                QVERIFY(QTest::qWaitFor([&] { return !shows(popup); }));
            }
            QVERIFY(page.settle());
            if (orr::uitest::storedIn(page, drop.field) != before) {
                faults.append(where + QString("the field went from %1 to %2")
                                          .arg(before)
                                          .arg(orr::uitest::storedIn(page, drop.field)));
            }
            orr::uitest::pastDoubleClick();
        }
        QVERIFY2(crossing > 0, "no box lies so near its row's edge that a jitter leaves the row: "
                               "the test proves nothing");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A double click on a card opens its picker or editor at the first click; the second lands
    // inside what opened, on a tile or a slider, and acts on nothing: the layer stays open, and
    // Escape leaves the page as it was. A triple click likewise, and a double click whose second
    // press is dragged down beyond the start-drag distance and released on a picker's tile.
    void aBurstOnAnOpenerActsOnNothingInWhatItOpened_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("layer");
        // Where in the card the clicks land, as a fraction of its height from its top.
        QTest::addColumn<double>("down");
        QTest::addColumn<int>("presses");
        // How many pixels down the last press is dragged before its release.
        QTest::addColumn<int>("dragged");
        QTest::newRow("the weapon's picture, lower half") << "weaponCard"
                                                          << "weaponPicker" << 0.75 << 2 << 0;
        QTest::newRow("the weapon's picture, a triple click") << "weaponCard"
                                                              << "weaponPicker" << 0.75 << 3 << 0;
        QTest::newRow("the weapon's picture, the second press dragged 16 px")
            << "weaponCard"
            << "weaponPicker" << 0.75 << 2 << 16;
        QTest::newRow("set B's picture") << "setCard:B"
                                         << "setPicker:B" << 0.6 << 2 << 0;
        QTest::newRow("set B's picture, the second press dragged 16 px")
            << "setCard:B"
            << "setPicker:B" << 0.6 << 2 << 16;
        QTest::newRow("the flower's stats") << "subStatCard:1"
                                            << "pieceEditor" << 0.5 << 2 << 0;
    }

    void aBurstOnAnOpenerActsOnNothingInWhatItOpened() {
        QFETCH(QString, card);
        QFETCH(QString, layer);
        QFETCH(double, down);
        QFETCH(int, presses);
        QFETCH(int, dragged);
        QVERIFY(dragged == 0 || dragged > QGuiApplication::styleHints()->startDragDistance());
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QQuickItem* opener = page.find(card);
        QVERIFY2(opener != nullptr, qPrintable(card));
        QObject* popup = page.popup(layer);
        QVERIFY2(popup != nullptr, qPrintable(layer));
        page.reveal(opener);
        QVERIFY(page.settle());
        const QString before = digestOf(page);
        const orr::MyHomePageState stateBefore = page.bridge->state();
        const QRectF r = page.sceneRect(opener);
        const QPoint at(int(r.center().x()), int(r.top() + r.height() * down));

        pressOnce(page.window.get(), {}, at, 1000);
        QVERIFY2(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }),
                 qPrintable("the first click opened no " + layer));
        QVERIFY(page.settle());
        QVERIFY2(page.sceneRect(orr::uitest::layerItemOf(popup)).contains(at),
                 qPrintable("the rest of the burst would land outside " + layer));
        if (dragged == 0) {
            restOfBurst(page.window.get(), {false, presses, 150, {}}, at);
        } else {
            // Pressed 150 ms after the first, moved down in four steps 16 ms apart, released.
            QWindow* window = page.window.get();
            const QPoint end = at + QPoint(0, dragged);
            QVERIFY2(page.sceneRect(orr::uitest::layerItemOf(popup)).contains(end),
                     qPrintable("the drag would end outside " + layer));
            leftButton(window, QEvent::MouseButtonPress, at, 149);
            for (int step = 1; step <= 4; ++step) {
                orr::uitest::moveTo(window, at + QPoint(0, dragged * step / 4), 16);
            }
            leftButton(window, QEvent::MouseButtonRelease, end, 1);
            orr::uitest::pastDoubleClick();
        }
        QVERIFY(page.settle());
        QVERIFY2(digestOf(page) == before,
                 qPrintable(QString("the rest of the burst reached %1: changed %2")
                                .arg(layer, orr::uitest::stateChanges(stateBefore,
                                                                      page.bridge->state()))));
        QVERIFY2(shows(popup), qPrintable("the rest of the burst closed " + layer));
        QTest::keyClick(page.window.get(), Qt::Key_Escape);
        QVERIFY2(QTest::qWaitFor([&] { return !shows(popup); }), "Escape leaves it open");
        QVERIFY(page.settle());
        QVERIFY2(digestOf(page) == before,
                 qPrintable("after Escape, changed " +
                            orr::uitest::stateChanges(stateBefore, page.bridge->state())));
    }

    // The drawer open, a burst beside it on the Refinement slider: the first click closes the
    // drawer, the rest acts on nothing. A click after the burst moves the slider.
    void aBurstBesideTheOpenDrawerActsOnNothing_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("apartMs");
        QTest::newRow("double click, 300 ms apart") << 2 << 300;
        QTest::newRow("double click, 100 ms apart") << 2 << 100;
        QTest::newRow("triple click, 150 ms apart") << 3 << 150;
    }

    void aBurstBesideTheOpenDrawerActsOnNothing() {
        QFETCH(int, presses);
        QFETCH(int, apartMs);
        PageUnderTest page;
        QVERIFY(page.start(1280, 800));
        QObject* drawer = page.popup("drawer");
        QQuickItem* slider = page.find("slider:weaponref");
        QVERIFY(drawer != nullptr && slider != nullptr);
        page.reveal(slider);
        const QString before = digestOf(page);
        const orr::MyHomePageState stateBefore = page.bridge->state();
        QVERIFY(page.openThrough("drawerButton", drawer));
        QVERIFY(page.settle());
        const QRectF r = page.sceneRect(slider);
        const QPoint at(int(r.left() + r.width() * 0.67), int(r.center().y()));
        const QString misplaced = orr::uitest::notBeside(page, drawer, "the drawer", at);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        pressOnce(page.window.get(), {}, at, 1000);
        QVERIFY2(QTest::qWaitFor([&] { return !shows(drawer); }),
                 "the first click left the drawer");
        restOfBurst(page.window.get(), {false, presses, apartMs, {}}, at);
        QVERIFY(page.settle());
        QVERIFY2(digestOf(page) == before,
                 qPrintable("the rest of the burst reached the page: changed " +
                            orr::uitest::stateChanges(stateBefore, page.bridge->state())));

        pressOnce(page.window.get(), {}, at, 1000);
        QVERIFY(page.settle());
        QVERIFY2(digestOf(page) != before, "a click after the burst moves nothing either");
    }

    // A layer that closes is gone at once, as a desktop's list is: the next click elsewhere, no
    // animation time later, acts on the page.
    void aPressRightAfterALayerClosedActsOnThePage_data() {
        // What opens the layer (a drop-down's box or a card, by its path of objectNames) and its
        // popup ("" for the drop-down's list).
        QTest::addColumn<QStringList>("opener");
        QTest::addColumn<QString>("layer");
        // How it closes: "Escape", or the click of the list's item at this index.
        QTest::addColumn<QString>("closing");
        // The control clicked next, where across its width, and the field it stores.
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("across");
        QTest::addColumn<QString>("field");
        const QStringList sands{"dropDown:artifact3mainstatcat", "dropDown"};
        const QStringList enemy{"enemyResistancePanel/enemytype", "dropDown"};
        QTest::newRow("a list closed by Escape, then the Refinement slider")
            << sands << ""
            << "Escape"
            << "slider:weaponref" << 0.67 << "weaponref";
        QTest::newRow("a list's item chosen, then an option chip")
            << enemy << ""
            << "2"
            << "character.ganyuundividedheartOn" << 0.15 << "ganyuundividedheartOn";
        QTest::newRow("the weapon picker closed by Escape, then the Constellation slider")
            << QStringList{"weaponCard"} << "weaponPicker"
            << "Escape"
            << "slider:Constellation" << 0.67 << "Constellation";
        QTest::newRow("the drawer closed by Escape, then the Refinement slider")
            << QStringList{"drawerButton"} << "drawer"
            << "Escape"
            << "slider:weaponref" << 0.67 << "weaponref";
    }

    void aPressRightAfterALayerClosedActsOnThePage() {
        QFETCH(QStringList, opener);
        QFETCH(QString, layer);
        QFETCH(QString, closing);
        QFETCH(QString, control);
        QFETCH(double, across);
        QFETCH(QString, field);
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QQuickItem* target = page.find(control);
        QVERIFY2(target != nullptr, qPrintable(control));
        page.reveal(target);
        QQuickItem* source = orr::uitest::itemByPath(page, opener);
        QVERIFY2(source != nullptr, qPrintable(opener.join('/')));
        const orr::FieldInfo* info = orr::findField(field.toStdString());
        QVERIFY(info != nullptr);
        const auto fieldNow = [&] { return orr::readField(page.bridge->state(), *info); };
        const orr::FieldValue before = fieldNow();
        QObject* popup = layer.isEmpty() ? orr::uitest::popupOf(source) : page.popup(layer);
        QVERIFY(popup != nullptr);
        page.reveal(source);
        page.click(source);
        QVERIFY2(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }),
                 "the layer does not open");
        QVERIFY(page.settle());
        const QRectF r = page.sceneRect(target);
        const QPoint at(int(r.left() + r.width() * across), int(r.center().y()));
        const QString misplaced =
            orr::uitest::notBeside(page, popup, layer.isEmpty() ? QString("the list") : layer, at);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        // From here on animation time stands: a fade-out could not end before the next click.
        orr::uitest::AnimationClock clock;
        QVERIFY(clock.running());
        if (closing == "Escape") {
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
        } else {
            QQuickItem* list = orr::uitest::listOf(source);
            layOut(list);
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, closing.toInt()));
            QVERIFY2(item != nullptr, "the list shows no such item");
            const QPoint itemAt = page.centre(item);
            leftButton(page.window.get(), QEvent::MouseButtonPress, itemAt, 1000);
            leftButton(page.window.get(), QEvent::MouseButtonRelease, itemAt, 1);
        }
        QCoreApplication::processEvents();
        leftButton(page.window.get(), QEvent::MouseButtonPress, at, 100);
        leftButton(page.window.get(), QEvent::MouseButtonRelease, at, 1);
        QCoreApplication::processEvents();
        const bool gone = !shows(popup);
        clock.pass(16);
        QVERIFY2(fieldNow() != before,
                 qPrintable(QString("the click right after the layer closed reached nothing: %1 "
                                    "unchanged, the layer %2")
                                .arg(field, gone ? "gone" : "still drawn")));
        QVERIFY2(gone, "the layer is still drawn after it closed");
    }
};

} // namespace

ORR_UI_TEST_MAIN(BurstsTest)
#include "bursts_test.moc"
