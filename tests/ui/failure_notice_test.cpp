// The red notice of a failed export stays readable however long the path it names: the player
// names a file far longer than the file system takes through the save dialog, and the notice
// shows the failure at its normal size, wrapped where the window is narrow, the path shortened in
// its middle and the reason whole.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

#include "drawn_texts.h"
#include "ui_harness.h"

using orr::uitest::cutOf;
using orr::uitest::drawnTextRect;
using orr::uitest::findItem;
using orr::uitest::PageUnderTest;

namespace {

// The notice's text size, and the most columns its path takes before it is shortened.
constexpr double kNoticePixelSize = 14;
constexpr int kPathColumns = 80;

const QString kReason = ": File name too long";

QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// What the file dialog the page shows now holds (Qt's own dialog, which the offscreen platform
// gets), or none while no dialog has come in.
QQuickItem* shownDialog(const PageUnderTest& page) {
    for (QObject* candidate : page.window->findChildren<QObject*>()) {
        if (candidate->inherits("QQuickFileDialogImpl") &&
            candidate->property("visible").toBool()) {
            auto* list = candidate->property("contentItem").value<QQuickItem*>();
            return list != nullptr ? list->parentItem() : nullptr;
        }
    }
    return nullptr;
}

// The name field of the save dialog the page shows now.
QQuickItem* shownNameField(const PageUnderTest& page) {
    QQuickItem* dialog = shownDialog(page);
    return dialog != nullptr ? findItem(dialog, "fileNameTextField") : nullptr;
}

// Columns as the notice counts them: a Chinese character takes two, a Latin letter one.
int columns(const QString& text) {
    int count = 0;
    for (const QChar c : text) {
        count += c.unicode() >= 0x2E80 ? 2 : 1;
    }
    return count;
}

// How much larger than its own size the item is drawn, with every scale on the way.
double drawnScale(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100;
}

} // namespace

class FailureNoticeTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void aLongPathIsShortenedInItsMiddleAndTheNoticeWraps_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("typed");
        // How the name reaches the field: keys, or an input method's committed text.
        QTest::addColumn<bool>("keys");
        // Whether the window is too narrow for the notice on one line.
        QTest::addColumn<bool>("wraps");
        const QString latin(300, 'n');
        const QString chinese(100, QChar(0x7518)); // 甘, 300 bytes in UTF-8
        QTest::newRow("a 300-letter name, wide window") << 1280 << latin << true << false;
        QTest::newRow("a 300-letter name, narrow window") << 420 << latin << true << true;
        QTest::newRow("a 300-letter name, a phone's width") << 360 << latin << true << true;
        QTest::newRow("a 100-character Chinese name") << 1280 << chinese << false << false;
        QTest::newRow("a 100-character Chinese name, narrow window")
            << 420 << chinese << false << true;
    }

    void aLongPathIsShortenedInItsMiddleAndTheNoticeWraps() {
        QFETCH(int, windowWidth);
        QFETCH(QString, typed);
        QFETCH(bool, keys);
        QFETCH(bool, wraps);
        PageUnderTest page;
        QVERIFY(page.start(windowWidth, 1000));
        auto* notice = page.find("notice");
        auto* text = page.find("noticeText");
        QVERIFY(!notice->isVisible());

        // The player opens the save dialog, types the name over the one it suggests and saves.
        auto* exportButton = page.find("exportButton");
        page.reveal(exportButton);
        page.click(exportButton);
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = shownNameField(page)) != nullptr);
        page.click(field);
        QTest::keySequence(page.window.get(), QKeySequence::SelectAll);
        if (keys) {
            for (const QChar c : typed) {
                QTest::keyClick(page.window.get(), c.toLatin1());
            }
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QGuiApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        }
        QCOMPARE(field->property("text").toString(), typed);
        QTest::keyClick(page.window.get(), Qt::Key_Return);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(page.settle());

        // The dialog adds the build files' extension; no file system takes a name this long.
        const QString path = documents() + "/" + typed + ".txt";
        const QString shown = notice->property("text").toString();
        const QString lead = "Error: cannot write ";
        QVERIFY2(shown.startsWith(lead) && shown.endsWith(kReason), qPrintable(shown));
        const QString shownPath = shown.mid(lead.size()).chopped(kReason.size());
        const qsizetype cut = shownPath.indexOf(QChar(0x2026));
        QVERIFY2(cut > 0 && shownPath.count(QChar(0x2026)) == 1, qPrintable(shownPath));
        const QString beginning = shownPath.left(cut);
        const QString end = shownPath.mid(cut + 1);
        QVERIFY2(path.startsWith(beginning) && path.endsWith(end), qPrintable(shownPath));
        if (keys) {
            // All one column wide: 40 of the 79 columns beside "…" begin it, 39 end it.
            QCOMPARE(beginning, path.left(40));
            QCOMPARE(end, path.right(39));
        } else {
            // The beginning takes 40 columns, or 39 when the next character is a wide one; the
            // end ".txt" and 17 wide characters, 38 columns, as one more would take 40.
            QVERIFY2(columns(beginning) == 40 || columns(beginning) == 39, qPrintable(beginning));
            QCOMPARE(end, QString(17, QChar(0x7518)) + ".txt");
        }
        QVERIFY(columns(shownPath) <= kPathColumns);

        // Drawn at its normal size, wrapped onto as many lines as the width needs, every line
        // inside the notice and the window, nothing elided or clipped.
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), int(kNoticePixelSize));
        QCOMPARE(drawnScale(text), 1.0);
        const int lines = text->property("lineCount").toInt();
        QVERIFY2(wraps ? lines > 1 : lines == 1, qPrintable(QString::number(lines)));
        QCOMPARE(cutOf(text), QString());
        const QRectF box = page.sceneRect(notice);
        const QRectF drawn = drawnTextRect(text);
        QVERIFY(box.contains(drawn));
        QVERIFY(QRectF(0, 0, page.window->width(), page.window->height()).contains(box));
        QVERIFY(drawn.right() <= page.sceneRect(page.find("noticeAction")).left());
        page.shoot(
            QString("long-path-notice-%1-%2").arg(keys ? "latin" : "chinese").arg(windowWidth));
    }

    // An import refuses a file larger than a build file can be; its notice names the path
    // shortened in its middle too, with the reason whole.
    void aRefusedImportShortensItsLongPathToo() {
        const QString folder = documents() + "/" + QString(200, 'f');
        const QString path = folder + "/" + QString(200, 'g') + ".txt";
        QVERIFY(QDir().mkpath(folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte beyond the 256 KiB a build file may hold.
        QVERIFY(file.write(QByteArray(262145, ' ')) == 262145);
        file.close();

        PageUnderTest page;
        QVERIFY(page.start(420, 1000));
        auto* importButton = page.find("importButton");
        page.reveal(importButton);
        page.click(importButton);
        QTRY_VERIFY(shownDialog(page) != nullptr);
        // The player types the file's whole path into the dialog's path bar.
        QTest::keyClick(page.window.get(), Qt::Key_L, Qt::ControlModifier);
        for (const QChar c : path) {
            QTest::keyClick(page.window.get(), c.toLatin1());
        }
        QTest::keyClick(page.window.get(), Qt::Key_Return);
        auto* notice = page.find("notice");
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(page.settle());

        QCOMPARE(notice->property("text").toString(), "Error: " + path.left(40) + QChar(0x2026) +
                                                          path.right(39) +
                                                          " holds more than 262144 bytes");
        auto* text = page.find("noticeText");
        QCOMPARE(drawnScale(text), 1.0);
        QCOMPARE(cutOf(text), QString());
        QVERIFY(page.sceneRect(notice).contains(drawnTextRect(text)));
        page.shoot("long-path-import-notice");
    }
};

ORR_UI_TEST_MAIN(FailureNoticeTest)
#include "failure_notice_test.moc"
