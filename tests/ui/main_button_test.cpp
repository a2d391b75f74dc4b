// Only the main button, or a tap, acts on a control: a right or a middle click on a chip, a tile,
// a picture, a stats box, an editor's row, arrow or check box, a drawer's entry or a button acts
// on nothing, and takes nothing from a burst of left clicks around it. A selectable text keeps
// its menu on a right click, and a pointer handler that names another button takes its press. A
// left click while another button is held acts as any left click. A press that a burst keeps
// from the page (the burst closed a list) moves a slider once it is dragged as far as a drag goes,
// and acts on nothing when it is released in place. The presses' times are set by the test, as
// the window system's are, so Qt tells a double click from them as from a player's hand.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include <array>
#include <memory>

#include "app/press_bursts.h"
#include "buffs_tile.h"
#include "mouse_clock.h"
#include "open_layers.h"
#include "page_drop_downs.h"
#include "state/field_registry.h"
#include "state/state_digest.h"
#include "state_changes.h"
#include "ui_harness.h"

using orr::uitest::clickWith;
using orr::uitest::mouseButton;
using orr::uitest::PageUnderTest;

namespace {

const QStringList sandsBox{"dropDown:artifact3mainstatcat", "dropDown"};

bool shows(const QObject* popup) {
    return popup != nullptr && popup->property("visible").toBool();
}

// The popups that show (tooltips aside), by name, and how many tiles stand open.
QString layersAndTiles(const PageUnderTest& page) {
    QStringList popups;
    const QQuickItem* overlay =
        orr::uitest::findItem(page.window->contentItem(),
                              [](const QQuickItem* at) { return at->inherits("QQuickOverlay"); });
    for (const QQuickItem* item :
         overlay == nullptr ? QList<QQuickItem*>() : overlay->childItems()) {
        const QObject* popup = item->parent();
        if (item->inherits("QQuickPopupItem") && popup != nullptr && shows(popup) &&
            !popup->inherits("QQuickToolTip")) {
            popups.append(popup->objectName().isEmpty() ? popup->metaObject()->className()
                                                        : popup->objectName());
        }
    }
    popups.sort();
    int open = 0;
    for (const QQuickItem* tile : orr::uitest::findItems(page.window->contentItem(), [](auto* at) {
             return at->property("expanded").toBool() && at->objectName() != "tileHeader";
         })) {
        open += tile->isVisible() ? 1 : 0;
    }
    return QString("popups shown [%1], %2 tiles open").arg(popups.join(", ")).arg(open);
}

// What a click could change, for comparing before and after: the state's fields and the
// layers and tiles.
struct Look {
    orr::MyHomePageState state;
    QString layers;

    static Look of(const PageUnderTest& page) {
        return {page.bridge->state(),
                layersAndTiles(page) + ", language " + page.services.language};
    }
    // What differs from `before`, in words; empty when nothing does.
    QString changesSince(const Look& before) const {
        QStringList changes;
        if (orr::scalarFieldsDigest(state) != orr::scalarFieldsDigest(before.state)) {
            changes.append("fields " + orr::uitest::stateChanges(before.state, state));
        }
        if (layers != before.layers) {
            changes.append(QString("before %1, after %2").arg(before.layers, layers));
        }
        return changes.join("; ");
    }
};

QString buttonName(Qt::MouseButton button) {
    return button == Qt::RightButton ? "right" : button == Qt::MiddleButton ? "middle" : "left";
}

// The Constellation slider's field.
int64_t constellation(const PageUnderTest& page) {
    return page.bridge->state().Constellation;
}

// The point `across` of the way along the item's width, at its middle's height.
QPoint along(const PageUnderTest& page, const QQuickItem* item, double across) {
    const QRectF r = page.sceneRect(item);
    return {int(r.left() + r.width() * across), int(r.center().y())};
}

// A press of the left button at `from`, `afterMs` after the last mouse event, moved to `to` in
// ten steps 16 ms apart and released there.
void dragLeft(QWindow* window, QPoint from, QPoint to, int afterMs) {
    mouseButton(window, Qt::LeftButton, QEvent::MouseButtonPress, from, afterMs);
    for (int step = 1; step <= 10; ++step) {
        orr::uitest::moveTo(window, from + (to - from) * step / 10, 16);
    }
    mouseButton(window, Qt::LeftButton, QEvent::MouseButtonRelease, to, 1);
}

class MainButtonTest : public orr::uitest::UiTest {
    Q_OBJECT

    // Opens the page, the "Usual Buffs" tile and the layer that `opener` (a path of objectNames)
    // opens with a left click, when there is one; whether that layer stands open.
    static bool openThrough(PageUnderTest& page, const QStringList& opener, const QString& layer) {
        if (!page.start(1280, 1000) || !orr::uitest::openBuffsTile(page)) {
            return false;
        }
        if (opener.isEmpty()) {
            return true;
        }
        QQuickItem* item = orr::uitest::itemByPath(page, opener);
        if (item == nullptr) {
            return false;
        }
        page.reveal(item);
        page.click(item);
        QObject* popup = page.popup(layer);
        return QTest::qWaitFor(
                   [&] { return popup != nullptr && popup->property("opened").toBool(); }) &&
               page.settle();
    }

private slots:
    // Each kind of control, clicked with the right and the middle button: nothing changes, no
    // layer opens or closes, and a left click on the same spot after it acts.
    void otherButtonsActOnNothing_data() {
        // What a left click opens first (a path of objectNames, none: nothing) and the layer it
        // opens.
        QTest::addColumn<QStringList>("opener");
        QTest::addColumn<QString>("layer");
        // The control clicked, by a path of objectNames, and where across its width.
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<double>("across");
        QTest::addColumn<int>("button");

        struct Control {
            const char* name;
            QStringList opener;
            QString layer;
            QStringList control;
            double across;
        };
        const QStringList weapon{"weaponCard"};
        const QStringList flower{"subStatCard:1"};
        const QStringList drawer{"drawerButton"};
        const Control controls[] = {
            {"an option chip", {}, {}, {"character.ganyuundividedheartOn"}, 0.5},
            {"a chip of the usual buffs", {}, {}, {"buffs.cryo2On"}, 0.5},
            {"an options tile's heading",
             {},
             {},
             {"optionsPanel", "character", "tileHeader"},
             0.95},
            {"a damage tile's heading", {}, {}, {"damagePanels", "tileHeader"}, 0.95},
            {"the weapon's picture", {}, {}, weapon, 0.5},
            {"set B's picture", {}, {}, {"setCard:B"}, 0.5},
            {"the flower's stats box", {}, {}, flower, 0.5},
            {"a drop-down's box", {}, {}, sandsBox, 0.5},
            {"the Constellation slider", {}, {}, {"slider:Constellation"}, 0.8},
            {"the drawer's button", {}, {}, drawer, 0.5},
            {"the analysis button", {}, {}, {"analysisButton"}, 0.5},
            {"a tile of the weapon picker", weapon, "weaponPicker", {"pickerTile:*"}, 0.5},
            {"an editor's row", flower, "pieceEditor", {"editorRow:3", "rowTap"}, 0.5},
            {"an editor's right arrow", flower, "pieceEditor", {"editorRow:1", "rightArrow"}, 0.5},
            {"an editor's left arrow", flower, "pieceEditor", {"editorRow:1", "leftArrow"}, 0.5},
            {"an editor's check box", flower, "pieceEditor", {"editorRow:2", "checkbox"}, 0.5},
            {"a character in the drawer", drawer, "drawer", {"character:raiden"}, 0.5},
            {"a language in the drawer", drawer, "drawer", {"language:ja-JP"}, 0.5},
        };
        for (const Control& c : controls) {
            for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
                QTest::addRow("%s, %s button", c.name, qPrintable(buttonName(button)))
                    << c.opener << c.layer << c.control << c.across << int(button);
            }
        }
    }

    void otherButtonsActOnNothing() {
        QFETCH(QStringList, opener);
        QFETCH(QString, layer);
        QFETCH(QStringList, control);
        QFETCH(double, across);
        QFETCH(int, button);
        PageUnderTest page;
        QVERIFY2(openThrough(page, opener, layer), qPrintable(layer + " does not open"));
        QQuickItem* target = orr::uitest::itemByPath(page, control);
        QVERIFY2(target != nullptr, qPrintable(control.join('/')));
        page.reveal(target);
        QVERIFY(page.settle());
        const QPoint at = along(page, target, across);
        const Look before = Look::of(page);

        orr::uitest::pastDoubleClick();
        clickWith(page.window.get(), Qt::MouseButton(button), at, 1000);
        QCoreApplication::processEvents();
        QVERIFY(page.settle());
        const QString changes = Look::of(page).changesSince(before);
        QVERIFY2(changes.isEmpty(), qPrintable(QString("the %1 click on %2 acted: %3")
                                                   .arg(buttonName(Qt::MouseButton(button)),
                                                        control.join('/'), changes)));

        // The control is live: the left button acts on it.
        clickWith(page.window.get(), Qt::LeftButton, at, 1000);
        QCoreApplication::processEvents();
        QVERIFY(page.settle());
        QVERIFY2(!Look::of(page).changesSince(before).isEmpty(),
                 qPrintable(
                     QString("a left click on %1 acts on nothing either").arg(control.join('/'))));
    }

    // Left clicks with a click of another button among them, each 120 ms after the one before:
    // they do what the left clicks alone do, as one burst.
    void anotherButtonAmongLeftClicksChangesNothing_data() {
        // What the first left click opens first, as in otherButtonsActOnNothing.
        QTest::addColumn<QStringList>("opener");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<double>("across");
        QTest::addColumn<int>("button");
        const QStringList chip{"character.ganyuundividedheartOn"};
        const QStringList slider{"slider:Constellation"};
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            const QString name = buttonName(button);
            // A chip toggles at each left click: twice.
            QTest::addRow("an option chip, left, %s, left", qPrintable(name))
                << QStringList() << QString() << chip << 0.5 << int(button);
            // The first left click opens the list over the box; the second belongs to its burst
            // and leaves the list open on its item.
            QTest::addRow("a drop-down's box, left, %s, left", qPrintable(name))
                << QStringList() << QString() << sandsBox << 0.5 << int(button);
            // The first left click closes the list and acts on nothing; so does the second.
            QTest::addRow("the Constellation slider beside an open list, left, %s, left",
                          qPrintable(name))
                << sandsBox << QString() << slider << 0.3 << int(button);
        }
    }

    void anotherButtonAmongLeftClicksChangesNothing() {
        QFETCH(QStringList, opener);
        QFETCH(QString, layer);
        QFETCH(QStringList, control);
        QFETCH(double, across);
        QFETCH(int, button);
        // The left clicks alone, then with the other button's click between them, each on a
        // page of its own.
        QString looks[2];
        for (const bool among : {false, true}) {
            PageUnderTest page;
            QVERIFY(page.start(1280, 1000));
            QVERIFY(orr::uitest::openBuffsTile(page));
            QQuickItem* target = orr::uitest::itemByPath(page, control);
            QVERIFY2(target != nullptr, qPrintable(control.join('/')));
            page.reveal(target);
            if (!opener.isEmpty()) {
                QQuickItem* box = orr::uitest::itemByPath(page, opener);
                QVERIFY2(box != nullptr, qPrintable(opener.join('/')));
                QObject* list = orr::uitest::popupOf(box);
                page.click(box);
                QVERIFY2(QTest::qWaitFor([&] { return list->property("opened").toBool(); }),
                         "the list does not open");
            }
            QVERIFY(page.settle());
            const QPoint at = along(page, target, across);
            const Look before = Look::of(page);

            // What each click does is done before the next comes, however long that takes: the
            // clicks' times are set.
            orr::uitest::pastDoubleClick();
            clickWith(page.window.get(), Qt::LeftButton, at, 1000);
            QVERIFY(page.settle());
            if (among) {
                clickWith(page.window.get(), Qt::MouseButton(button), at, 119);
                QVERIFY(page.settle());
            }
            clickWith(page.window.get(), Qt::LeftButton, at, among ? 119 : 239);
            orr::uitest::pastDoubleClick();
            QVERIFY(page.settle());
            const QString changes = Look::of(page).changesSince(before);
            looks[among ? 1 : 0] = changes.isEmpty() ? "nothing changed" : changes;
        }
        QVERIFY2(looks[1] == looks[0],
                 qPrintable(QString("with the %1 click between the left clicks: %2; without it: "
                                    "%3")
                                .arg(buttonName(Qt::MouseButton(button)), looks[1], looks[0])));
    }

    // A right click on a selectable text opens its selection menu, as before.
    void aRightClickOnATextOpensItsMenu() {
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QQuickItem* caption = page.find("caption:slider:weaponref");
        QVERIFY(caption != nullptr);
        page.reveal(caption);
        QVERIFY(page.settle());
        orr::uitest::pastDoubleClick();
        clickWith(page.window.get(), Qt::RightButton, page.centre(caption), 1000);
        auto* editor = caption->property("editor").value<QQuickItem*>();
        QObject* menu = editor == nullptr ? nullptr : editor->findChild<QObject*>("selectionMenu");
        QVERIFY2(menu != nullptr &&
                     QTest::qWaitFor([&] { return menu->property("opened").toBool(); }),
                 "a right click on the Refinement slider's caption opens no menu");
        QTest::keyClick(page.window.get(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !shows(menu); }));
    }

    // The right button pressed on a damage entry's bar (the entry's selection area lies over it
    // and lets the press by to the page beneath), held while the pointer moves to an option chip,
    // and a left click on the chip meanwhile: the chip toggles, whichever button is let go first,
    // and no layer opens. The same with the right press on the chip itself.
    void aLeftClickWhileAnotherButtonIsHeldActs_data() {
        // Where the right button is pressed: a path of objectNames and how far across.
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<double>("across");
        QTest::addColumn<bool>("rightLetGoFirst");
        const QStringList chip{"character.ganyuundividedheartOn"};
        const QStringList bar{"damagePanels", "nonCritBar"};
        QTest::newRow("held from the chip, let go first") << chip << 0.5 << true;
        QTest::newRow("held from a damage bar, let go first") << bar << 0.5 << true;
        QTest::newRow("held from a damage bar, let go last") << bar << 0.5 << false;
    }

    void aLeftClickWhileAnotherButtonIsHeldActs() {
        QFETCH(QStringList, held);
        QFETCH(double, across);
        QFETCH(bool, rightLetGoFirst);
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        QQuickItem* chip = page.find("character.ganyuundividedheartOn");
        QQuickItem* pressed = orr::uitest::itemByPath(page, held);
        QVERIFY(chip != nullptr && pressed != nullptr);
        page.reveal(chip);
        QVERIFY(page.settle());
        const Look before = Look::of(page);
        QWindow* window = page.window.get();
        const QPoint rightAt = along(page, pressed, across);
        const QPoint chipAt = along(page, chip, 0.5);

        orr::uitest::pastDoubleClick();
        mouseButton(window, Qt::RightButton, QEvent::MouseButtonPress, rightAt, 1000);
        orr::uitest::moveTo(window, chipAt, 40);
        mouseButton(window, Qt::LeftButton, QEvent::MouseButtonPress, chipAt, 40);
        for (const Qt::MouseButton button : rightLetGoFirst
                                                ? std::array{Qt::RightButton, Qt::LeftButton}
                                                : std::array{Qt::LeftButton, Qt::RightButton}) {
            mouseButton(window, button, QEvent::MouseButtonRelease, chipAt, 40);
        }
        orr::uitest::pastDoubleClick();
        QVERIFY(page.settle());
        const orr::FieldInfo* field = orr::findField("ganyuundividedheartOn");
        QVERIFY(field != nullptr);
        const Look after = Look::of(page);
        const QString changes = after.changesSince(before);
        QVERIFY2(orr::readField(after.state, *field) != orr::readField(before.state, *field) &&
                     after.layers == before.layers,
                 qPrintable("the left click on the chip, the right button held: " +
                            (changes.isEmpty() ? QString("nothing changed") : changes)));
    }

    // A right-button tap handler on a plain item, alone or over a button: its press reaches it
    // and it taps; the button beneath acts on nothing.
    void aHandlerThatNamesAButtonTakesItsPress_data() {
        QTest::addColumn<bool>("overAButton");
        QTest::newRow("alone") << false;
        QTest::newRow("over a button") << true;
    }

    void aHandlerThatNamesAButtonTakesItsPress() {
        QFETCH(bool, overAButton);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic

Window {
    width: 300
    height: 200
    visible: true
    property int taps: 0
    property int clicks: 0
    property alias beneath: button.visible
    Button {
        id: button
        anchors.fill: parent
        onClicked: ++clicks
    }
    Item {
        x: 50
        y: 50
        width: 100
        height: 100
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: ++taps
        }
    }
}
)",
                          QUrl("qrc:/tests/ui/RightTap.qml"));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window != nullptr, qPrintable(component.errorString()));
        window->setProperty("beneath", overAButton);
        orr::PressBursts::watch(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        orr::uitest::pastDoubleClick();
        clickWith(window.get(), Qt::RightButton, QPoint(100, 100), 1000);
        QVERIFY2(
            QTest::qWaitFor([&] { return window->property("taps").toInt() == 1; }),
            qPrintable(
                QString("the right click made %1 taps").arg(window->property("taps").toInt())));
        QCOMPARE(window->property("clicks").toInt(), 0);
    }

    // The sands' list open, a click on the Constellation slider closes it and acts on nothing;
    // 200 ms later a press on the same spot, dragged: a drag beyond the start-drag distance
    // reaches the slider as the same drag without the list does; one released in place, or
    // within that distance, acts on nothing. The press that closed the list, dragged, still acts
    // on nothing.
    void aDragAfterAListClosedReachesTheSlider_data() {
        // How far across the slider the second press is dragged (from 0.3), and whether the
        // first press, the one that closes the list, is dragged in its place.
        QTest::addColumn<double>("to");
        // How many pixels farther right it is dragged.
        QTest::addColumn<int>("farther");
        QTest::addColumn<bool>("dragFirst");
        QTest::addColumn<bool>("follows");
        const int within = QGuiApplication::styleHints()->startDragDistance() / 2;
        QTest::newRow("dragged 60% across") << 0.9 << 0 << false << true;
        QTest::newRow("dragged 40% across") << 0.7 << 0 << false << true;
        QTest::newRow("released in place") << 0.3 << 0 << false << false;
        QTest::newRow("moved within the start-drag distance") << 0.3 << within << false << false;
        QTest::newRow("the press that closes the list dragged 60% across")
            << 0.9 << 0 << true << false;
    }

    void aDragAfterAListClosedReachesTheSlider() {
        QFETCH(double, to);
        QFETCH(int, farther);
        QFETCH(bool, dragFirst);
        QFETCH(bool, follows);
        // The Constellation after the same drag without the list.
        int64_t expected = 0;
        for (const bool list : {false, true}) {
            PageUnderTest page;
            QVERIFY(page.start(1280, 1000));
            QQuickItem* slider = page.find("slider:Constellation");
            QQuickItem* box = orr::uitest::itemByPath(page, sandsBox);
            QVERIFY(slider != nullptr && box != nullptr);
            page.reveal(box);
            page.reveal(slider);
            QVERIFY(page.settle());
            const QPoint from = along(page, slider, 0.3);
            const QPoint end = along(page, slider, to) + QPoint(farther, 0);
            QCOMPARE(constellation(page), 0);
            orr::uitest::pastDoubleClick();
            if (!list) {
                dragLeft(page.window.get(), from, end, 1000);
                QVERIFY(page.settle());
                expected = follows ? constellation(page) : 0;
                QVERIFY2(!follows || expected != 0, "the drag without the list moves nothing");
                continue;
            }
            QObject* popup = orr::uitest::popupOf(box);
            page.click(box);
            QVERIFY2(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }),
                     "the list does not open");
            QVERIFY(page.settle());
            const auto* listItem = contentOfPopup(popup);
            QVERIFY2(!page.sceneRect(listItem).contains(from), "the list covers the slider");
            orr::uitest::pastDoubleClick();
            if (dragFirst) {
                dragLeft(page.window.get(), from, end, 1000);
            } else {
                clickWith(page.window.get(), Qt::LeftButton, from, 1000);
                QCoreApplication::processEvents();
                dragLeft(page.window.get(), from, end, 199);
            }
            orr::uitest::pastDoubleClick();
            QVERIFY(page.settle());
            QVERIFY2(!shows(popup), "the list stays open");
            QVERIFY2(constellation(page) == expected,
                     qPrintable(QString("Constellation %1 after the drag, %2 after the same drag "
                                        "without the list")
                                    .arg(constellation(page))
                                    .arg(expected)));
        }
    }

private:
    static const QQuickItem* contentOfPopup(const QObject* popup) {
        return popup->property("contentItem").value<QQuickItem*>()->parentItem();
    }
};

} // namespace

ORR_UI_TEST_MAIN(MainButtonTest)
#include "main_button_test.moc"
