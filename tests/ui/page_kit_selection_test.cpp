// Selecting the kit's texts: one area serves the texts of a damage entry or a legend item,
// labels stay plain text until a selection starts, and the selection menu.

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

#include "page_kit_support.h"
#include "ui_harness.h"

using orr::kittest::child;
using orr::kittest::drag;
using orr::kittest::drawnItems;
using orr::kittest::editors;
using orr::kittest::headingQml;
using orr::kittest::KitPage;
using orr::uitest::PageUnderTest;

namespace {

// The page's selectable texts.
int selectableTexts(const PageUnderTest& page) {
    int count = 0;
    for (QQuickItem* item : drawnItems(page)) {
        count += item->metaObject()->indexOfProperty("editor") >= 0 &&
                 item->metaObject()->indexOfProperty("lineHeight") >= 0;
    }
    return count;
}

} // namespace

class PageKitSelectionTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void oneAreaServesTheTextsOfADamageEntry() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* tile = kit.find("headedTile");
        auto* headline = kit.find("headline");
        QVERIFY(headline);
        auto* crit = child(headline, "critText");
        auto* title = child(headline, "damageTitle");
        auto* area = child(headline, "selectionArea");
        QVERIFY(crit && title && area);
        QCOMPARE(editors(kit.page), 0);

        // A tap on a text is the text's: the tile stays closed.
        kit.click("critText");
        QVERIFY(!tile->property("expanded").toBool());
        // A tap beside every text reaches the tile's heading below.
        const QRectF r = kit.page.sceneRect(headline);
        QTest::mouseClick(kit.page.window.get(), Qt::LeftButton, {},
                          QPoint(int(r.right() - 40), int(kit.page.sceneRect(title).center().y())));
        QVERIFY(tile->property("expanded").toBool());
        QCOMPARE(editors(kit.page), 0);

        // The pointer is an I-beam over a text and an arrow beside it.
        QTest::mouseMove(kit.page.window.get(), kit.page.centre(crit));
        QCOMPARE(area->cursor().shape(), Qt::IBeamCursor);
        const QRectF t = kit.page.sceneRect(title);
        QTest::mouseMove(kit.page.window.get(),
                         QPoint(int(t.left() + title->implicitWidth() + 40), int(t.center().y())));
        QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);

        // A drag across the critical value selects it and only it.
        const QRectF c = kit.page.sceneRect(crit);
        drag(kit.page.window.get(), QPoint(int(c.left()) + 1, int(c.center().y())),
             QPoint(int(c.right()) + 30, int(c.center().y())));
        auto* editor = crit->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("20000.0"));
        QCOMPARE(editors(kit.page), 1);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kit.page.window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("20000.0"));

        // A right click on the title opens its own menu; select-all selects the title.
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.centre(title) - QPoint(20, 0));
        auto* titleEditor = title->property("editor").value<QQuickItem*>();
        QVERIFY(titleEditor);
        QTRY_VERIFY(titleEditor->findChild<QObject*>("selectionMenu")->property("opened").toBool());
        kit.click("selectAllItem");
        QCOMPARE(titleEditor->property("selectedText").toString(), QString("Charged Attack"));
        QCOMPARE(editors(kit.page), 2);
        kit.page.shoot("kit-entry-selected");
    }

    void oneAreaServesTheTextsOfALegendItem() {
        KitPage kit;
        QVERIFY(kit.start(headingQml));
        auto* legend = kit.find("legend");
        QVERIFY(legend);
        QList<QQuickItem*> texts;
        for (QQuickItem* item : legend->childItems()) {
            if (item->metaObject()->indexOfProperty("editor") >= 0) {
                texts.append(item);
            }
        }
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[1]->property("text").toString(), QString("342"));
        QTest::mouseDClick(kit.page.window.get(), Qt::LeftButton, {}, kit.page.centre(texts[1]));
        auto* editor = texts[1]->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("342"));
        QCOMPARE(texts[0]->property("editor").value<QQuickItem*>(), nullptr);
    }

    void labelsArePlainTextUntilASelectionStarts() {
        KitPage kit;
        QVERIFY(kit.start());
        kit.clickBeside("tileHeader");
        kit.page.settle();
        // Titles, values and labels of every kind: none has an editor yet.
        // Panel title, tile title, 7 per damage entry, the number field's caption, the legend's
        // label and value, the labelled bar's label and the demo text: 1 + 1 + 2 x 7 + 1 + 2 + 1
        // + 1.
        QCOMPARE(selectableTexts(kit.page), 21);
        QCOMPARE(editors(kit.page), 0);
        auto* text = kit.find("selectable");
        QCOMPARE(text->property("editor").value<QObject*>(), nullptr);

        // A drag across the text makes its editor, which selects what the drag covers.
        const QRectF r = kit.page.sceneRect(text);
        const QPoint from(int(r.left()) + 1, int(r.center().y()));
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(kit.page.window.get(), from + QPoint(10, 0));
        QTest::mouseMove(kit.page.window.get(), from + QPoint(int(r.width()) + 20, 0));
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {},
                            from + QPoint(int(r.width()) + 20, 0));
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editors(kit.page), 1);
        QCOMPARE(editor->property("selectedText").toString(), QString("Select me"));
        QCOMPARE(editor->x(), kit.page.sceneRect(text).x() - r.x());
        kit.page.settle();
        kit.page.shoot("kit-selected");

        // The copy key copies it; a tap clears the selection and keeps the editor.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(kit.page.window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Select me"));
        QTest::mouseClick(kit.page.window.get(), Qt::LeftButton, {}, from);
        QCOMPARE(editor->property("selectedText").toString(), QString());
        QCOMPARE(text->property("editor").value<QQuickItem*>(), editor);
        QCOMPARE(editors(kit.page), 1);
    }

    void theMenuOffersSelectAllAndCopy() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* text = kit.find("selectable");
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.sceneRect(text).center().toPoint());
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        auto* menu = editor->findChild<QObject*>("selectionMenu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        kit.page.settle();
        kit.page.shoot("kit-menu");
        kit.click("selectAllItem");
        QCOMPARE(editor->property("selectedText").toString(), QString("Select me"));
        QTRY_VERIFY(!menu->property("visible").toBool());

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(kit.page.window.get(), Qt::RightButton, {},
                          kit.page.sceneRect(text).center().toPoint());
        QTRY_VERIFY(menu->property("opened").toBool());
        kit.click("copyItem");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Select me"));
        QCOMPARE(editors(kit.page), 1);
    }

    void aPressAndHoldSelectsTheWordAndOpensTheMenu() {
        KitPage kit;
        QVERIFY(kit.start());
        auto* text = kit.find("selectable");
        const QRectF r = kit.page.sceneRect(text);
        const QPoint onFirstWord(int(r.left()) + 8, int(r.center().y()));
        const auto selected = [&] {
            auto* editor = text->property("editor").value<QQuickItem*>();
            return editor != nullptr ? editor->property("selectedText").toString() : QString();
        };
        QTest::mousePress(kit.page.window.get(), Qt::LeftButton, {}, onFirstWord);
        // Held until the hold is recognised: the word is selected while the button is down.
        QTRY_COMPARE_WITH_TIMEOUT(selected(), QString("Select"),
                                  5000 +
                                      QGuiApplication::styleHints()->mousePressAndHoldInterval());
        QTest::mouseRelease(kit.page.window.get(), Qt::LeftButton, {}, onFirstWord);
        auto* editor = text->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QCOMPARE(editor->property("selectedText").toString(), QString("Select"));
        QTRY_VERIFY(editor->findChild<QObject*>("selectionMenu")->property("opened").toBool());
    }
};

ORR_UI_TEST_MAIN(PageKitSelectionTest)
#include "page_kit_selection_test.moc"
