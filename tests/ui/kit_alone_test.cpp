// The kit without the page: its components load and draw in an engine that has no bridge, and
// take their colours from where a window's root sets them, as the page sets them where it starts.

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "ui_harness.h"

namespace {

// The components of the kit that read its colours or texts, in a card. `kitSource` is
// what the window's root hands the kit ("" for nothing: the window sets no kit).
QByteArray kitWindowQml(const QByteArray& kitSource) {
    QByteArray qml = R"(
import QtQuick
import Orr.Page

Window {
    width: 400
    height: 500
    visible: true
    color: "white"

    QtObject {
        id: colours
        objectName: "colours"
        property color cardColour: "#204060"
        property color noticeColour: "#a02010"
        property color textColour: "black"
        property color black: "black"
        property color white: "white"
        property color chipSelected: "orange"
        property color chipBackground: "grey"
        property color sliderActive: "blue"
        property color sliderInactive: "lightblue"
        property string copyText: "Copy"
        property string selectAllText: "Select all"
    }
)";
    if (!kitSource.isEmpty()) {
        qml += "    Binding { target: Kit; property: \"source\"; value: " + kitSource + " }\n";
    }
    qml += R"(
    PanelCard {
        objectName: "card"
        width: 400
        title: "A card"
        ExpansionTile {
            width: parent.width
            title: "A tile"
            initiallyExpanded: true
            DamageEntry {
                title: "1-Hit Damage"
                titleColour: "black"
                nonCritLabel: "Non-Crit"
                nonCritText: "100"
                nonCritColour: "grey"
                nonCritWidth: 10
                expectedLabel: "Expectation"
                expectedText: "150"
                expectedColour: "teal"
                expectedWidth: 15
                critLabel: "Crit"
                critText: "200"
                critColour: "navy"
                critWidth: 20
            }
        }
        LabelledBar {
            label: "Shield"
            barColour: "gold"
            barWidth: 50
        }
        LegendItem {
            colour: "red"
            label: "ATK"
            value: "342"
        }
        OptionChip {
            text: "A chip"
        }
        IndexSlider {
            from: 0
            to: 10
            stepSize: 1
            stateValue: 4
            valueText: "4"
        }
        SelectableText {
            text: "Select me"
            pixelSize: 15
        }
        SliderRow {
            width: 400
            caption: "A slider"
            from: 0
            to: 10
            stepSize: 1
            position: 4
            valueText: "4"
            divisions: 10
            activeColour: "blue"
            inactiveColour: "lightblue"
        }
        DropDownRow {
            width: 400
            caption: "A drop-down"
            items: null
            currentIndex: -1
            shownTextSize: 0
        }
    }
    SnackBar {
        objectName: "notice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
)";
    return qml;
}

// A window made by an engine that no bridge is attached to, once it shows; null, with Qt's
// errors given as a warning, when it does not load.
std::unique_ptr<QQuickWindow> load(QQmlEngine& engine, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/tests/ui/KitAlone.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (window == nullptr) {
        qWarning().noquote() << component.errorString();
    } else if (!QTest::qWaitForWindowExposed(window.get())) {
        window.reset();
    }
    return window;
}

// The colour drawn 4 pixels below the card's top edge, halfway across: the card's own, above its
// title.
QColor cardDrawn(QQuickWindow& window) {
    return window.grabWindow().pixelColor(200, 14);
}

} // namespace

class KitAloneTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // With no kit set, nothing asks for the bridge (which would warn, failing the test), and the
    // card is drawn in no colour of its own: the window's white shows through.
    void theKitLoadsAndDrawsWithNoBridge() {
        QQmlEngine engine;
        auto window = load(engine, kitWindowQml(""));
        QVERIFY(window);
        QCOMPARE(cardDrawn(*window), QColor("white"));
    }

    // The root hands the kit its colours once; what it hands changes, and the card and the notice
    // are drawn in the new colours.
    void theKitDrawsInTheColoursItsRootSets() {
        QQmlEngine engine;
        auto window = load(engine, kitWindowQml("colours"));
        QVERIFY(window);
        QCOMPARE(cardDrawn(*window), QColor("#204060"));

        QObject* colours = window->findChild<QObject*>("colours");
        QVERIFY(colours);
        colours->setProperty("cardColour", QColor("#306090"));
        QTRY_COMPARE(cardDrawn(*window), QColor("#306090"));

        auto* notice = window->findChild<QQuickItem*>("notice");
        QVERIFY(notice);
        QMetaObject::invokeMethod(notice, "show", Q_ARG(QVariant, QString("A notice")));
        QTRY_VERIFY(notice->isVisible());
        const QPointF corner = notice->mapToScene(QPointF(2, 2));
        QTRY_COMPARE(window->grabWindow().pixelColor(corner.toPoint()), QColor("#a02010"));
    }
};

ORR_UI_TEST_MAIN(KitAloneTest)
#include "kit_alone_test.moc"
