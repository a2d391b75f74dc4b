// A press outside an open drop-down list or menu only closes it, as a desktop's drop-down does:
// neither the press nor the release that follows acts on what lies beneath (no slider moves, no
// chip or box is pressed, no tile opens or closes, a dialog around the list stays), and the
// control pressed takes the next press as its own. The lists are opened as a player opens them
// (a click on a drop-down's box, a right click on a selectable text) and the keys still work them.

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <functional>

#include "buffs_tile.h"
#include "mouse_clock.h"
#include "open_layers.h"
#include "page_kit_support.h"
#include "state/field_registry.h"
#include "state/state_digest.h"
#include "state_changes.h"
#include "ui_harness.h"

using orr::uitest::doubleClick;
using orr::uitest::itemByPath;
using orr::uitest::leftButton;
using orr::uitest::PageUnderTest;

namespace {

// The kit's drop-down and slider inside a dialog that opens and closes as the piece editors do
// (modal, closed by a press outside it or by Escape), side by side so the open list leaves the
// slider in view.
constexpr const char* dialogQml = R"(
import QtQuick
import QtQuick.Controls
import Orr.Page

ApplicationWindow {
    readonly property var demo: Calc.view.demo
    width: 900
    height: 700
    visible: true
)" ORR_KIT_FROM_VIEW R"(    Dialog {
        id: dialog
        objectName: "dialog"
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        anchors.centerIn: Overlay.overlay
        Row {
            spacing: 40
            IntDropDown {
                objectName: "bennetDrop"
                model: demo.bennetLevel.items
                shownIndex: demo.bennetLevel.currentIndex
                onChosen: value => Calc.chooseItem(demo.bennetKey, value)
            }
            IndexSlider {
                objectName: "levelSlider"
                from: demo.levelSlider.from
                to: demo.levelSlider.to
                stepSize: demo.levelSlider.stepSize
                stateValue: demo.levelSlider.position
                valueText: demo.levelSlider.valueText
                onMoved: Calc.moveSlider(demo.levelKey, value)
            }
        }
    }
    Component.onCompleted: dialog.open()
}
)";

// What the window shows and stores that a press could change: every field of the state (their
// digest), whether each tile is open, and which popups show.
QString lookOf(const PageUnderTest& page) {
    QString tiles;
    for (const QQuickItem* tile :
         orr::uitest::findItems(page.window->contentItem(), [](const QQuickItem* item) {
             return item->metaObject()->indexOfProperty("expanded") >= 0;
         })) {
        tiles += tile->property("expanded").toBool() ? '1' : '0';
    }
    QStringList popups;
    for (const QObject* popup : page.window->findChildren<QObject*>()) {
        if (popup->inherits("QQuickPopup") && popup->property("visible").toBool()) {
            const auto* parent = popup->property("parent").value<QQuickItem*>();
            popups.append(QString("%1 of %2")
                              .arg(popup->objectName().isEmpty() ? popup->metaObject()->className()
                                                                 : popup->objectName(),
                                   parent ? parent->objectName() : QString()));
        }
    }
    return QString("fields %1, tiles %2, popups shown [%3]")
        .arg(orr::scalarFieldsDigest(page.bridge->state()), 0, 16)
        .arg(tiles, popups.join(", "));
}

QString fieldText(const PageUnderTest& page, const QString& field) {
    const orr::FieldInfo* info = orr::findField(field.toStdString());
    return info == nullptr
               ? QString("(no field %1)").arg(field)
               : orr::uitest::fieldValueText(orr::readField(page.bridge->state(), *info));
}

bool shows(const QObject* popup) {
    return popup->property("visible").toBool();
}

// Which of two steps of the player (`first` and `second`, as "the press" and "the release")
// reached `control`, for a failure message: `what` was `before`, `between` after the first step
// and `after` after the second. Empty when neither changed it.
QString whatReached(const QString& control, const QString& what, const QString& first,
                    const QString& second, const QString& before, const QString& between,
                    const QString& after) {
    if (between != before) {
        return QString("%1 reached %2: %3 went from %4 to %5, and %6 %7")
            .arg(first, control, what, before, between, second,
                 after == between ? QString("left it so") : "took it to " + after);
    }
    if (after != before) {
        return QString("%1 reached %2: %3 went from %4 (as %5 left it) to %6")
            .arg(second, control, what, before, first, after);
    }
    return {};
}

class PressOutsideListsTest : public orr::uitest::UiTest {
    Q_OBJECT

    // The page of `window` ("page": the calculator's; "dialog": the kit's drop-down and slider in
    // a dialog), with the "Usual Buffs" tile open on the calculator's page.
    static bool start(PageUnderTest& page, const QString& window) {
        if (window == "dialog") {
            page.services.extendView = [](const orr::MyHomePageState& state,
                                          orr::ViewRecord& view) {
                view.set("demo", orr::kittest::buildDemo(state));
            };
            return page.start(900, 700, dialogQml) && QTest::qWaitFor([&] {
                       return page.popup("dialog")->property("opened").toBool();
                   });
        }
        return page.start(1280, 1000) && orr::uitest::openBuffsTile(page);
    }

    // Opens the list of the drop-down `opener` (a click on its box) or the selection menu of the
    // selectable text `opener` (a right click on it), as a player does; the list or menu once it
    // stands open, else none.
    static QObject* open(PageUnderTest& page, QQuickItem* opener) {
        page.reveal(opener);
        QObject* popup = nullptr;
        if (opener->inherits("QQuickComboBox")) {
            popup = opener->property("popup").value<QObject*>();
            page.click(opener);
        } else {
            QTest::mouseClick(page.window.get(), Qt::RightButton, {}, page.centre(opener));
            auto* editor = opener->property("editor").value<QQuickItem*>();
            popup = editor == nullptr ? nullptr : editor->findChild<QObject*>("selectionMenu");
        }
        const bool opened =
            popup != nullptr && QTest::qWaitFor([&] { return popup->property("opened").toBool(); });
        return opened ? popup : nullptr;
    }

private slots:
    void aPressOutsideAnOpenListActsOnNothing_data() {
        QTest::addColumn<QString>("window");
        // The drop-down or selectable text that opens the list, by its path of objectNames.
        QTest::addColumn<QStringList>("opener");
        // The control pressed outside the list, where across its width it is pressed, and the
        // field it stores (none for a tile's heading or a drop-down's box).
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<double>("across");
        QTest::addColumn<QString>("field");
        // The press held until the list has closed, then released.
        QTest::addColumn<bool>("held");

        const QStringList sands{"dropDown:artifact3mainstatcat", "dropDown"};
        const QStringList enemy{"enemyResistancePanel/enemytype", "dropDown"};
        const QStringList bennet{"buffs.bennetqlv", "optionDropDown"};
        const QStringList constellation{"slider:Constellation"};
        const QStringList chip{"character.ganyuundividedheartOn"};
        QTest::newRow("sands main stat, then the Constellation slider")
            << "page" << sands << constellation << 0.67 << "Constellation" << false;
        QTest::newRow("enemy type, then an option chip")
            << "page" << enemy << chip << 0.15 << "ganyuundividedheartOn" << false;
        QTest::newRow("enemy type, then an option chip held until the list has gone")
            << "page" << enemy << chip << 0.15 << "ganyuundividedheartOn" << true;
        QTest::newRow("a buff's level, then a damage tile's heading")
            << "page" << bennet << QStringList{"damagePanels", "tileHeader"} << 0.95 << "" << false;
        QTest::newRow("a buff's level, then the Refinement slider")
            << "page" << QStringList{"buffs.shenheqlv", "optionDropDown"}
            << QStringList{"slider:weaponref"} << 0.67 << "weaponref" << false;
        QTest::newRow("the selection menu, then the Constellation slider")
            << "page" << QStringList{"caption:slider:weaponref"} << constellation << 0.67
            << "Constellation" << false;
        QTest::newRow("a list in a dialog, then the dialog's slider")
            << "dialog" << QStringList{"bennetDrop"} << QStringList{"levelSlider"} << 0.3 << "level"
            << false;
    }

    // The press outside closes the list and changes nothing (the popups that showed before the
    // list opened, a dialog around it, still show); a second press on the same place, the list
    // gone, acts on the control.
    void aPressOutsideAnOpenListActsOnNothing() {
        QFETCH(QString, window);
        QFETCH(QStringList, opener);
        QFETCH(QStringList, control);
        QFETCH(double, across);
        QFETCH(QString, field);
        QFETCH(bool, held);
        PageUnderTest page;
        QVERIFY(start(page, window));
        QQuickItem* target = itemByPath(page, control);
        QVERIFY2(target != nullptr, qPrintable(control.join('/')));
        page.reveal(target);
        QQuickItem* source = itemByPath(page, opener);
        QVERIFY2(source != nullptr, qPrintable(opener.join('/')));
        const QString before = lookOf(page);
        const QString fieldBefore = field.isEmpty() ? QString() : fieldText(page, field);

        QObject* list = open(page, source);
        QVERIFY2(list != nullptr, "the list does not open");
        const QRectF r = page.sceneRect(target);
        const QPoint at(int(r.left() + r.width() * across), int(r.center().y()));
        const QString misplaced = orr::uitest::notBeside(page, list, "the list", at);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        QTest::mousePress(page.window.get(), Qt::LeftButton, {}, at);
        if (held) {
            QVERIFY(QTest::qWaitFor([&] { return !shows(list); }));
            QVERIFY(page.settle());
        }
        const QString fieldAfterPress = field.isEmpty() ? QString() : fieldText(page, field);
        const QString afterPress = lookOf(page);
        QTest::mouseRelease(page.window.get(), Qt::LeftButton, {}, at);
        const bool closed = QTest::qWaitFor([&] { return !shows(list); });
        QVERIFY(page.settle());
        const QString where =
            QString("%1 at (%2, %3)").arg(control.join('/')).arg(at.x()).arg(at.y());
        const QString press = held ? "the press, held until the list had gone," : "the press";
        const QString listThen = closed ? "; the list closed" : "; the list stays open";
        if (!field.isEmpty()) {
            const QString reached = whatReached(where, field, press, "the release", fieldBefore,
                                                fieldAfterPress, fieldText(page, field));
            QVERIFY2(reached.isEmpty(), qPrintable(reached + listThen));
        }
        const QString reached = whatReached(where, "the window", press, "the release", before,
                                            afterPress, lookOf(page));
        QVERIFY2(reached.isEmpty(), qPrintable(reached + listThen));
        QVERIFY2(closed, "the list stays open");

        // The control is live again: the same click acts.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, at);
        QVERIFY(page.settle());
        if (!field.isEmpty()) {
            QVERIFY2(fieldText(page, field) != fieldBefore,
                     qPrintable(QString("a click on %1 once the list had gone left %2 at %3")
                                    .arg(where, field, fieldBefore)));
        }
        QVERIFY2(lookOf(page) != before,
                 qPrintable(QString("a click on %1 once the list had gone left the window as it "
                                    "was: %2")
                                .arg(where, before)));
    }

    // A double click outside an open list is one press outside it: the first press closes the
    // list, and the second, its double-click event and its release act on nothing beneath,
    // whether the second press comes while the list closes or once it has gone.
    void aDoubleClickOutsideAnOpenListActsOnNothing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("opener");
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<double>("across");
        QTest::addColumn<QString>("field");
        // How far apart the presses come (ms), and whether the second waits until the list has
        // gone.
        QTest::addColumn<int>("apart");
        QTest::addColumn<bool>("listGone");

        const QStringList sands{"dropDown:artifact3mainstatcat", "dropDown"};
        const QStringList enemy{"enemyResistancePanel/enemytype", "dropDown"};
        const QStringList bennet{"buffs.bennetqlv", "optionDropDown"};
        const QStringList constellation{"slider:Constellation"};
        const QStringList chip{"character.ganyuundividedheartOn"};
        QTest::newRow("sands main stat, then the Constellation slider, 300 ms")
            << "page" << sands << constellation << 0.67 << "Constellation" << 300 << true;
        // Guards a second press of the same burst that comes as the first has just closed the
        // list: it acts on nothing, though the list it would close has closed.
        QTest::newRow("sands main stat, then the Constellation slider, 2 ms: second press as the "
                      "list closes")
            << "page" << sands << constellation << 0.67 << "Constellation" << 2 << false;
        QTest::newRow("enemy type, then an option chip, 150 ms")
            << "page" << enemy << chip << 0.15 << "ganyuundividedheartOn" << 150 << true;
        QTest::newRow("a buff's level, then a damage tile's heading, 300 ms")
            << "page" << bennet << QStringList{"damagePanels", "tileHeader"} << 0.95 << "" << 300
            << true;
        QTest::newRow("a list in a dialog, then the dialog's slider, 300 ms")
            << "dialog" << QStringList{"bennetDrop"} << QStringList{"levelSlider"} << 0.3 << "level"
            << 300 << true;
    }

    void aDoubleClickOutsideAnOpenListActsOnNothing() {
        QFETCH(QString, window);
        QFETCH(QStringList, opener);
        QFETCH(QStringList, control);
        QFETCH(double, across);
        QFETCH(QString, field);
        QFETCH(int, apart);
        QFETCH(bool, listGone);
        QVERIFY(apart < QGuiApplication::styleHints()->mouseDoubleClickInterval());
        PageUnderTest page;
        QVERIFY(start(page, window));
        QQuickItem* target = itemByPath(page, control);
        QVERIFY2(target != nullptr, qPrintable(control.join('/')));
        page.reveal(target);
        QQuickItem* source = itemByPath(page, opener);
        QVERIFY2(source != nullptr, qPrintable(opener.join('/')));
        const QString before = lookOf(page);
        const QString fieldBefore = field.isEmpty() ? QString() : fieldText(page, field);

        QObject* list = open(page, source);
        QVERIFY2(list != nullptr, "the list does not open");
        const QRectF r = page.sceneRect(target);
        const QPoint at(int(r.left() + r.width() * across), int(r.center().y()));
        const QString misplaced = orr::uitest::notBeside(page, list, "the list", at);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        // What the first click did, read before the second press comes: at once, or once the
        // list has gone.
        QString fieldAfterFirst;
        QString afterFirst;
        const bool gone = doubleClick(page.window.get(), at, apart, [&] {
            fieldAfterFirst = field.isEmpty() ? QString() : fieldText(page, field);
            afterFirst = lookOf(page);
            return !listGone || !shows(list);
        });
        QVERIFY2(gone, "the first press did not close the list");
        const bool closed = QTest::qWaitFor([&] { return !shows(list); });
        QVERIFY(page.settle());
        const QString where =
            QString("%1 at (%2, %3)").arg(control.join('/')).arg(at.x()).arg(at.y());
        const QString first = "the first click";
        const QString second = QString("the second click, %1 ms later,").arg(apart);
        const QString listThen = closed ? "; the list closed" : "; the list stays open";
        if (!field.isEmpty()) {
            const QString reached = whatReached(where, field, first, second, fieldBefore,
                                                fieldAfterFirst, fieldText(page, field));
            QVERIFY2(reached.isEmpty(), qPrintable(reached + listThen));
        }
        const QString reached =
            whatReached(where, "the window", first, second, before, afterFirst, lookOf(page));
        QVERIFY2(reached.isEmpty(), qPrintable(reached + listThen));
        QVERIFY2(closed, "the list stays open");

        // A click after the interval acts.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, at);
        QVERIFY(page.settle());
        QVERIFY2(
            lookOf(page) != before,
            qPrintable(
                QString("a later click on %1 left the window as it was: %2").arg(where, before)));
    }

    // With a list opened by a click, the keys work it as before: the arrows move the highlight,
    // Enter stores the highlighted item, Escape closes the list and stores nothing.
    void theKeysWorkAnOpenList_data() {
        QTest::addColumn<QStringList>("dropDown");
        QTest::addColumn<QList<Qt::Key>>("keys");
        // How far from the shown item the stored one is; none: nothing stored.
        QTest::addColumn<int>("moved");
        const QStringList sands{"dropDown:artifact3mainstatcat", "dropDown"};
        const QStringList bennet{"buffs.bennetqlv", "optionDropDown"};
        QTest::newRow("down, Enter") << sands << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << 1;
        QTest::newRow("down, down, up, Enter")
            << bennet << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}
            << 1;
        QTest::newRow("up, Enter") << sands << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Return} << -1;
        QTest::newRow("down, Escape") << sands << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Escape} << 0;
    }

    void theKeysWorkAnOpenList() {
        QFETCH(QStringList, dropDown);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, moved);
        PageUnderTest page;
        QVERIFY(start(page, "page"));
        QQuickItem* box = itemByPath(page, dropDown);
        QVERIFY(box != nullptr);
        const int shown = box->property("currentIndex").toInt();
        QVERIFY(shown + moved >= 0 && shown + moved < box->property("count").toInt());
        const QString field = dropDown.first().section('.', -1).section(':', -1);
        const QString before = fieldText(page, field);
        QObject* list = open(page, box);
        QVERIFY2(list != nullptr, "the list does not open");
        QVERIFY(box->hasActiveFocus());
        for (const Qt::Key key : keys) {
            QTest::keyClick(page.window.get(), key);
        }
        QVERIFY2(QTest::qWaitFor([&] { return !shows(list); }), "the list stays open");
        QVERIFY(page.settle());
        QVariant value;
        QMetaObject::invokeMethod(box, "valueAt", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(int, shown + moved));
        QCOMPARE(fieldText(page, field), moved == 0 ? before : value.toString());
        QCOMPARE(box->property("currentIndex").toInt(), shown + moved);
    }
};

} // namespace

ORR_UI_TEST_MAIN(PressOutsideListsTest)
#include "press_outside_lists_test.moc"