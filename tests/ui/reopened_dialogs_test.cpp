// A dialog opened again shows as it did the first time: a player scrolls a picker's or a piece
// editor's list with the mouse wheel, closes it with Escape and opens it (or the next piece's
// editor) again through its card, and finds the list at its top; a wheel over the analysis dialog
// leaves it as it opened. Each picker and the five piece editors are one dialog made once, so
// whatever an opening leaves behind the next one would show.

#include <QImage>
#include <QTest>

#include "ui_harness.h"

using orr::uitest::contentOf;
using orr::uitest::PageUnderTest;

namespace {

double number(const QObject* object, const char* name) {
    return object->property(name).toDouble();
}

// Opens `popup` through its card, as a player does, and waits for its list to be laid out.
bool openThrough(PageUnderTest& page, const QString& card, const QObject* popup) {
    return page.openThrough(card, popup) && page.settle();
}

bool closeWithEscape(PageUnderTest& page, QObject* popup) {
    QTest::keyClick(page.window.get(), Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }) && page.settle();
}

// Turns the wheel over the middle of `list` a notch at a time, each scroll run out, until the
// list stands at its end; false when a notch moves it no more before then.
bool wheelToTheEnd(PageUnderTest& page, QQuickItem* list) {
    const QPointF over = page.sceneRect(list).center();
    while (!list->property("atYEnd").toBool()) {
        const double at = number(list, "contentY");
        orr::uitest::wheel(*page.window, over, QPoint(0, -120));
        const bool moved = QTest::qWaitFor(
            [&] { return !list->property("moving").toBool() && number(list, "contentY") != at; });
        if (!moved) {
            qWarning() << "the list stops at" << at << "of" << number(list, "contentHeight") << ","
                       << list->height() << "high";
            return false;
        }
    }
    return page.settle();
}

QQuickItem* scrollBarOf(QQuickItem* list) {
    return orr::uitest::findItem(
        list, [](const QQuickItem* item) { return item->inherits("QQuickScrollBar"); });
}

// The entries of a dialog's list, top to bottom.
QList<QQuickItem*> entriesOf(QObject* popup, const QString& prefix) {
    return orr::uitest::findItems(contentOf(popup), [&prefix](const QQuickItem* item) {
        return item->objectName().startsWith(prefix) && item->isVisible();
    });
}

// The windows in which the lists are taller than the dialogs that hold them.
void addWindows() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("language");
    QTest::newRow("1280 x 700, English") << 1280 << 700 << "en";
    QTest::newRow("575 x 700, Japanese") << 575 << 700 << "ja-JP";
}

bool startIn(PageUnderTest& page, int width, int height, const QString& language) {
    if (!page.start(width, height) ||
        !QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage", Q_ARG(QString, language))) {
        return false;
    }
    return page.settle();
}

} // namespace

class ReopenedDialogsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void aListScrolledToItsEndOpensAgainAtItsTop_data() { addWindows(); }

    // One after the other in one page, so that each dialog also opens after the others were
    // scrolled: the pickers opened again through the same card, then the flower's editor
    // scrolled and the plume's opened after it.
    void aListScrolledToItsEndOpensAgainAtItsTop() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, language);
        PageUnderTest page;
        QVERIFY(startIn(page, width, height, language));

        struct Reopening {
            const char* what;
            const char* card;
            const char* popup;
            const char* list;
            const char* entry; // the prefix of the list's entries
            const char* cardAgain;
        };
        const Reopening reopenings[] = {
            {"the weapon picker", "weaponCard", "weaponPicker", "pickerList",
             "pickerTile:", "weaponCard"},
            {"set picker A", "setCard:A", "setPicker:A", "pickerList", "pickerTile:", "setCard:A"},
            {"set picker B", "setCard:B", "setPicker:B", "pickerList", "pickerTile:", "setCard:B"},
            {"the plume's editor after the flower's", "subStatCard:1", "pieceEditor", "editorRows",
             "editorRow:", "subStatCard:2"},
        };
        for (const Reopening& step : reopenings) {
            const QString where = QString("%1 at %2 x %3").arg(step.what).arg(width).arg(height);
            QObject* popup = page.popup(step.popup);
            QVERIFY2(openThrough(page, step.card, popup), qPrintable(where));
            auto* list = orr::uitest::findItem(contentOf(popup), step.list);
            QVERIFY2(list, qPrintable(where));
            const QImage first = orr::uitest::grabAtRest(*page.window);

            // The list is taller than its dialog here: at its end its first entry is out of view.
            QVERIFY2(wheelToTheEnd(page, list), qPrintable(where));
            const QRectF shown = page.sceneRect(list);
            QVERIFY2(!shown.contains(page.sceneRect(entriesOf(popup, step.entry).front())),
                     qPrintable(where));
            QVERIFY2(closeWithEscape(page, popup), qPrintable(where));

            QVERIFY2(openThrough(page, step.cardAgain, popup), qPrintable(where));
            const QString at = QString("%1: contentY %2, contentX %3, the scroll bar at %4")
                                   .arg(where)
                                   .arg(number(list, "contentY"))
                                   .arg(number(list, "contentX"))
                                   .arg(number(scrollBarOf(list), "position"));
            QVERIFY2(number(list, "contentY") == number(list, "originY"), qPrintable(at));
            QVERIFY2(number(list, "contentX") == number(list, "originX"), qPrintable(at));
            QVERIFY2(number(scrollBarOf(list), "position") == 0, qPrintable(at));
            // Its first entries stand in view, the first at the list's top.
            const QList<QQuickItem*> entries = entriesOf(popup, step.entry);
            QVERIFY2(entries.size() >= 2, qPrintable(where));
            QVERIFY2(page.sceneRect(entries[0]).top() == page.sceneRect(list).top(),
                     qPrintable(where));
            for (QQuickItem* entry : entries.mid(0, 2)) {
                QVERIFY2(page.sceneRect(list).contains(page.sceneRect(entry)),
                         qPrintable(where + ": " + entry->objectName()));
            }
            // A picker opened again through its card is drawn as it was the first time.
            if (qstrcmp(step.card, step.cardAgain) == 0) {
                QVERIFY2(orr::uitest::grabAtRest(*page.window) == first, qPrintable(where));
            }
            if (qstrcmp(step.popup, "weaponPicker") == 0) {
                page.shoot(
                    QString("reopened-weaponPicker-%1x%2-%3").arg(width).arg(height).arg(language));
            }
            QVERIFY2(closeWithEscape(page, popup), qPrintable(where));
        }
    }

    void aWheelOverTheAnalysisDialogLeavesItAsItOpened_data() { addWindows(); }

    // The analysis dialog scales its card to fit and scrolls nothing: notches of the wheel over
    // its card move neither the card nor the page behind, and it opens again as it first did.
    void aWheelOverTheAnalysisDialogLeavesItAsItOpened() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, language);
        PageUnderTest page;
        QVERIFY(startIn(page, width, height, language));
        QObject* popup = page.popup("analysisDialog");
        QVERIFY(openThrough(page, "analysisButton", popup));
        auto* card = page.find("analysisCard");
        QVERIFY(card);
        const QRectF drawn = page.sceneRect(card);
        const QImage first = orr::uitest::grabAtRest(*page.window);

        for (int notch = 0; notch < 10; ++notch) {
            orr::uitest::wheel(*page.window, drawn.center(), QPoint(0, -120));
            QVERIFY(page.settle());
        }
        QCOMPARE(page.sceneRect(card), drawn);
        QVERIFY(orr::uitest::grabAtRest(*page.window) == first);
        QVERIFY(closeWithEscape(page, popup));

        QVERIFY(openThrough(page, "analysisButton", popup));
        QCOMPARE(page.sceneRect(page.find("analysisCard")), drawn);
        QVERIFY(orr::uitest::grabAtRest(*page.window) == first);
    }
};

ORR_UI_TEST_MAIN(ReopenedDialogsTest)
#include "reopened_dialogs_test.moc"
