// The kit's cards and controls driven the way the panels drive them: a card and its tile across
// rebuilds, chips, a number field, a drop-down, a slider, a box that scales to fit and the
// notice.

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "page_kit_support.h"
#include "ui_harness.h"

using orr::kittest::child;
using orr::kittest::KitPage;

namespace {

void typeText(QWindow* window, const char* text) {
    for (const char* c = text; *c != 0; ++c) {
        QTest::keyClick(window, *c);
    }
}

} // namespace

class PageKitControlsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void panelCardHasItsMarginsAndTitle() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* card = kit.find("demoCard");
        auto* title = child(card, "panelTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString("Demo Panel"));
        // margin 10 + inner spacing 10
        QCOMPARE(title->mapToItem(card, QPointF(0, 0)), QPointF(20, 20));
        kit.page.shoot("kit");
    }

    // Opens the tile, then sets off rebuilds with a chip click and a slider move; the test passes
    // only if the tile stays open and the key "a" still maps to the very same item, so rows are
    // matched by key rather than remade.
    void anOpenTileStaysOpenAndRowsKeepTheirItemsAcrossRebuilds() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* tile = kit.find("demoTile");
        QVERIFY(!tile->property("expanded").toBool());
        kit.clickBeside("tileHeader");
        QVERIFY(tile->property("expanded").toBool());
        kit.page.settle();
        // QPointer sets itself to null if the item is deleted, so the later check on entryA proves
        // the row's item outlived the rebuilds.
        QPointer<QQuickItem> entryA = kit.find("entry:a");
        QVERIFY(entryA);
        QVERIFY(entryA->isVisible());

        const int before = kit.page.bridge->recomputeCount();
        kit.click("character.zhonglieOn");
        QMetaObject::invokeMethod(kit.page.bridge.get(), "moveSlider",
                                  Q_ARG(QString, "slider:dmgscale"), Q_ARG(double, 4.0));
        kit.page.settle();
        QVERIFY(kit.page.bridge->recomputeCount() > before);
        QVERIFY(tile->property("expanded").toBool());
        QVERIFY(entryA);
        QCOMPARE(kit.find("entry:a"), entryA.data());
        // The expected text is entry "a"'s critical figure, the 20000 passed to
        // builddamagebarwithcrit in buildDemo.
        QCOMPARE(child(entryA, "critText")->property("text").toString(), QString("20000.0"));
    }

    // Checks that chips show the state and that tapping a selected chip clears its value: husk
    // goes 4 → 0 → 4.
    void chipsShowTheStateAndTogglingRowsClear() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* four = kit.find("artifact.huskstacks:4");
        QVERIFY(four);
        QVERIFY(four->property("selected").toBool()); // husk starts at 4
        kit.click("artifact.huskstacks:4");
        kit.page.settle();
        QCOMPARE(kit.page.bridge->state().huskstacks, int64_t(0));
        // After clearing, none of the four stack chips may stay selected, not just the one tapped.
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(
                !kit.find(QString("artifact.huskstacks:%1").arg(n))->property("selected").toBool());
        }
        kit.click("artifact.huskstacks:4");
        kit.page.settle();
        QCOMPARE(kit.page.bridge->state().huskstacks, int64_t(4));
        QVERIFY(four->property("selected").toBool());

        // Two chips on one flag show and change the same value.
        kit.click("character.zhonglieOn:2");
        kit.page.settle();
        QVERIFY(kit.page.bridge->state().zhonglieOn);
        QVERIFY(kit.find("character.zhonglieOn")->property("selected").toBool());
        kit.click("character.zhonglieOn");
        kit.page.settle();
        QVERIFY(!kit.find("character.zhonglieOn:2")->property("selected").toBool());

        // A display-only chip rebuilds and changes nothing.
        const int before = kit.page.bridge->recomputeCount();
        kit.click("character.dominance");
        kit.page.settle();
        // A display-only chip still causes exactly one recompute, and it stays selected because
        // buildDemo always marks it true.
        QCOMPARE(kit.page.bridge->recomputeCount(), before + 1);
        QVERIFY(kit.find("character.dominance")->property("selected").toBool());
    }

    // Checks that the number field shows an empty box for 0, filters its input, caps the length,
    // and keeps both text and cursor across rebuilds.
    void aNumberFieldKeepsItsTextAndCursorWhileTyping() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* input = kit.find("numberInput");
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), QString("800"));
        kit.click("numberInput");
        QTRY_VERIFY(input->hasActiveFocus());
        QMetaObject::invokeMethod(input, "selectAll");
        QTest::keyClick(kit.page.window.get(), Qt::Key_Delete);
        QCOMPARE(input->property("text").toString(), QString());
        // The state changes as soon as the key is pressed, before any settle, so edits are stored
        // while typing rather than on a later rebuild.
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(0));
        kit.page.settle();
        QCOMPARE(input->property("text").toString(), QString()); // empty while the field holds 0

        // Sends the keys '0', 'a', '0', '7'. The field drops the letter and keeps the leading
        // zeros, so the text reads "007" while the stored number is 7.
        typeText(kit.page.window.get(), "0a07");
        QCOMPARE(input->property("text").toString(), QString("007"));
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(7));
        typeText(kit.page.window.get(), "123");
        QCOMPARE(input->property("text").toString(), QString("0071")); // four digits at most
        QCOMPARE(kit.page.bridge->state().kazuhaem, int64_t(71));
        // The controller string keeps the raw text "0071", leading zeros and all, while kazuhaem
        // keeps the parsed 71.
        QCOMPARE(kit.page.bridge->state().kazuhaemcontroller, std::string("0071"));

        // A rebuild while typing keeps the text and the cursor.
        QTest::keyClick(kit.page.window.get(), Qt::Key_Left);
        // Two Left presses move the cursor from the end (4) to 2, so the rebuild's effect on it
        // can be seen.
        QTest::keyClick(kit.page.window.get(), Qt::Key_Left);
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
        kit.page.bridge->requestRebuild();
        kit.page.settle();
        QCOMPARE(input->property("text").toString(), QString("0071"));
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
        QVERIFY(input->hasActiveFocus());

        // Only an import sets the text holder; the field then shows it.
        kit.page.bridge->state().kazuhaemcontroller = "950";
        kit.page.bridge->state().kazuhaem = 950;
        kit.page.bridge->requestRebuild();
        kit.page.settle();
        QCOMPARE(input->property("text").toString(), QString("950"));
    }

    void aDropDownStoresOnActivatedAndShowsTheState() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* drop = kit.find("bennetDrop");
        QVERIFY(drop);
        QCOMPARE(drop->property("currentIndex").toInt(), 7); // bennetqlv 8
        // Activating index 12 picks items[12]. The levels run 1..13, so that is value 13. The
        // state is checked before settle, so the value is stored on activation itself.
        QMetaObject::invokeMethod(drop, "activated", Q_ARG(int, 12));
        QCOMPARE(kit.page.bridge->state().bennetqlv, int64_t(13));
        kit.page.settle();
        QCOMPARE(drop->property("currentIndex").toInt(), 12);
        QCOMPARE(drop->property("currentText").toString(), QString("13"));
    }

    void anIndexSliderStoresTheTruncatedStop() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* slider = kit.find("levelSlider");
        QVERIFY(slider);
        // 80 sits at (80 - 1) x 9 / 89 of the index range 0..9
        QCOMPARE(slider->property("value").toDouble(), 79.0 * 9 / 89);
        const QRectF r = kit.page.sceneRect(slider);
        const double left = r.left() + 20; // padding 10 + half the 20-pixel handle
        // The track length is the width less 20 at each end, split into 9 steps; index 3 is the
        // fourth stop.
        const double step = (r.width() - 40) / 9;
        const QPoint fourthStop(int(left + 3 * step), int(r.center().y()));
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        // Moving one pixel away and back makes the press count as a drag while the pointer ends on
        // the stop.
        QTest::mouseMove(kit.page.window.get(), fourthStop + QPoint(1, 0));
        QTest::mouseMove(kit.page.window.get(), fourthStop);
        kit.page.settle();
        auto* label = child(slider, "valueLabel");
        QVERIFY(label->isVisible());
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        kit.page.settle();
        // Index 3 maps back to 1 + 3 × 89 / 9 = 30.67, which is truncated to 30.
        QCOMPARE(kit.page.bridge->state().level, int64_t(30));
        QVERIFY(!label->isVisible());
        // After the rebuild the thumb sits on the stored 30: (30 - 1) x 9 / 89.
        QCOMPARE(slider->property("value").toDouble(), 29.0 * 9 / 89);

        // The same stop again stores the same 30, so the view's position does not change; the
        // thumb still returns to it when let go instead of staying on the stop.
        const int before = kit.page.bridge->recomputeCount();
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        QTest::mouseMove(kit.page.window.get(), fourthStop + QPoint(1, 0));
        QTest::mouseMove(kit.page.window.get(), fourthStop);
        kit.page.settle();
        // While the button is held, the thumb sits on the raw stop index 3.0, not on the state's
        // position.
        QCOMPARE(slider->property("value").toDouble(), 3.0);
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, fourthStop);
        kit.page.settle();
        // Even though the stored 30 is unchanged, the release still recomputes; that rebuild pulls
        // the thumb back to 29 × 9 / 89 ≈ 2.93.
        QVERIFY(kit.page.bridge->recomputeCount() > before);
        QCOMPARE(kit.page.bridge->state().level, int64_t(30));
        QCOMPARE(slider->property("value").toDouble(), 29.0 * 9 / 89);
    }

    // The text is wider than its 200-pixel box, so it is drawn at exactly 200 and the box's factor
    // is 200 divided by the text's natural width. This shows the shrinking side only.
    void scaleToFitShrinksButNeverGrows() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* box = kit.find("fitBox");
        auto* text = kit.find("wideText");
        const QRectF shown = kit.page.sceneRect(text);
        QVERIFY(text->implicitWidth() > 200);
        QCOMPARE(shown.width(), 200.0);
        QCOMPARE(box->property("factor").toDouble(), 200.0 / text->implicitWidth());
    }

    // The notice shows with a message and becomes visible at once; tapping its action hides it
    // again without a settle in between.
    void snackBarActionHidesIt() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* notice = kit.find("demoNotice");
        QMetaObject::invokeMethod(notice, "show",
                                  Q_ARG(QVariant, QVariant("ErrorNot a build file")));
        QVERIFY(notice->isVisible());
        kit.page.settle();
        kit.page.shoot("kit-notice");
        kit.click("noticeAction");
        QVERIFY(!notice->isVisible());
    }
};

ORR_UI_TEST_MAIN(PageKitControlsTest)
#include "page_kit_controls_test.moc"
