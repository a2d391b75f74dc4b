// The drawer's list reaches its last entry: at window heights where the list is taller than the
// window, the player turns the mouse wheel over it until "Official Website" stands in view and
// taps it, and the page asks for the web page. The page behind the open drawer is dimmed whenever
// it shows, also after the player has picked a language in it.

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <memory>

#include "shell/translation_service.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

// The colour the style dims the page with behind a modal popup, as the page's window has it.
QColor stylesDimColour(const PageUnderTest& page) {
    QQmlComponent component(page.engine.get());
    component.setData(R"(
import QtQuick
import QtQuick.Controls.Material

Item {
    readonly property color dim: Material.backgroundDimColor
}
)",
                      QUrl("qrc:/tests/ui/DimColour.qml"));
    std::unique_ptr<QObject> probe(component.beginCreate(qmlContext(page.window->contentItem())));
    if (probe == nullptr) {
        return {};
    }
    qobject_cast<QQuickItem*>(probe.get())->setParentItem(page.window->contentItem());
    component.completeCreate();
    return probe->property("dim").value<QColor>();
}

// `under` seen through `over`, drawn over it with its alpha.
QColor blended(const QColor& under, const QColor& over) {
    const double a = over.alphaF();
    const auto mix = [a](double below, double above) { return below * (1 - a) + above * a; };
    return QColor::fromRgbF(float(mix(under.redF(), over.redF())),
                            float(mix(under.greenF(), over.greenF())),
                            float(mix(under.blueF(), over.blueF())));
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

} // namespace

class DrawerTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void theWheelBringsTheLastEntryIntoViewToBeTapped_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("600") << 600;
        QTest::newRow("800") << 800;
    }

    void theWheelBringsTheLastEntryIntoViewToBeTapped() {
        QFETCH(int, height);
        PageUnderTest page;
        QVERIFY(page.start(1280, height));
        auto* drawer = page.window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        page.click(page.find("drawerButton"));
        QTRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        auto* list = page.find("drawerList");
        auto* website = page.find("websiteEntry");
        QVERIFY(list && website);
        // The list is taller than the window: the entry starts out of view.
        const QRectF window(0, 0, page.window->width(), page.window->height());
        QVERIFY(!window.contains(page.sceneRect(website)));

        // A notch at a time, each scroll run out, until the entry stands whole in the list's
        // view; a notch that moves the list no more fails.
        const QPointF over = page.sceneRect(list).center();
        while (!page.sceneRect(list).contains(page.sceneRect(website))) {
            const double at = list->property("contentY").toDouble();
            orr::uitest::wheel(*page.window, over, QPoint(0, -120));
            const bool moved = QTest::qWaitFor([&] {
                return !list->property("moving").toBool() &&
                       list->property("contentY").toDouble() != at;
            });
            QVERIFY2(moved, qPrintable(QString("the list stops at %1 of %2, %3 high")
                                           .arg(at)
                                           .arg(list->property("contentHeight").toDouble())
                                           .arg(list->height())));
        }
        QVERIFY(window.contains(page.sceneRect(website)));
        page.shoot(QString("drawer-end-%1").arg(height));

        page.click(website);
        QCOMPARE(page.services.openedUrls, QStringList{"https://example.org/orrcalc"});
        // The drawer stays open over the page.
        QCOMPARE(drawer->property("position").toDouble(), 1.0);
    }

    // The page behind the open drawer is dimmed with the style's dim colour: at the drawer's first
    // opening, once the player has picked a language in it (the shell's translations switched as
    // the app's are), and when the player opens it again after a press beside it closed it. The
    // app bar's far end, beside the drawer, shows the dimming.
    void thePageBehindTheDrawerIsDimmed_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Simplified Chinese") << "zh-Hans";
        QTest::newRow("Japanese") << "ja-JP";
    }

    void thePageBehindTheDrawerIsDimmed() {
        QFETCH(QString, language);
        PageUnderTest page;
        QVERIFY(page.start(1280, 1000));
        orr::TranslationService translations(QStringLiteral(":/langs"), QStringLiteral("en"));
        translations.initialise();
        translations.setEngine(page.engine.get());
        // The process's language as the other tests expect it, however this one ends.
        const auto backToEnglish = qScopeGuard([&] { translations.setLanguage("en"); });
        auto* drawer = page.window->findChild<QObject*>("drawer");
        QVERIFY(drawer != nullptr);
        const QColor dim = stylesDimColour(page);
        QVERIFY2(dim.isValid() && dim.alpha() > 0,
                 qPrintable("the style's dim colour is " + dim.name(QColor::HexArgb)));
        const QPoint beside(page.window->width() - 10, 10);
        const QColor undimmed = orr::uitest::grabAtRest(*page.window).pixelColor(beside);
        const QColor dimmed = blended(undimmed, dim);

        // The item the overlay draws beneath the drawer to dim the page, and how it shows.
        const auto dimmer = [&]() -> QQuickItem* {
            QQuickItem* overlay = orr::uitest::findItem(page.window->contentItem(), [](auto* item) {
                return item->inherits("QQuickOverlay");
            });
            for (QQuickItem* item :
                 overlay != nullptr ? overlay->childItems() : QList<QQuickItem*>()) {
                if (!item->inherits("QQuickPopupItem") && item->isVisible()) {
                    return item;
                }
            }
            return nullptr;
        };
        const auto checkDimmed = [&](const QString& when) {
            const QImage shot = orr::uitest::grabAtRest(*page.window);
            QQuickItem* shown = dimmer();
            const QColor seen = shot.pixelColor(beside);
            QVERIFY2(
                shown != nullptr && shown->opacity() == 1.0 &&
                    shown->property("color").value<QColor>() == dim && near(seen, dimmed),
                qPrintable(QString("%1: %2; the app bar beside the drawer is drawn %3, "
                                   "undimmed %4, dimmed %5")
                               .arg(when,
                                    shown == nullptr
                                        ? QString("no dimmer shows")
                                        : QString("the dimmer is drawn in %1 at opacity %2")
                                              .arg(shown->property("color").value<QColor>().name(
                                                  QColor::HexArgb))
                                              .arg(shown->opacity()),
                                    seen.name(), undimmed.name(), dimmed.name())));
        };
        const auto openDrawer = [&] {
            page.click(page.find("drawerButton"));
            QTRY_VERIFY(drawer->property("opened").toBool());
        };

        openDrawer();
        checkDimmed("at the first opening");
        auto* entry = page.find("language:" + language);
        QVERIFY(entry != nullptr);
        page.reveal(entry);
        page.click(entry);
        QVERIFY(translations.setLanguage(page.services.language));
        QCOMPARE(translations.language(), language);
        QVERIFY(page.settle());
        checkDimmed("once " + language + " was picked");

        // A press beside the drawer closes it and acts on nothing.
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, beside);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(page.settle());
        const QColor closed = orr::uitest::grabAtRest(*page.window).pixelColor(beside);
        QVERIFY2(near(closed, undimmed),
                 qPrintable(QString("with the drawer closed, the app bar is drawn %1, not %2")
                                .arg(closed.name(), undimmed.name())));
        openDrawer();
        checkDimmed("opened again after " + language + " was picked");
        page.shoot("drawer-dimmed-after-" + language);
    }
};

ORR_UI_TEST_MAIN(DrawerTest)
#include "drawer_test.moc"
