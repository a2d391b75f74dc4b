#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "page_harness.h"

using orr::uitest::PageUnderTest;

class PageFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qInstallMessageHandler(orr::uitest::recordMessage);
        QQuickStyle::setStyle("Material");
    }

    void init() { orr::uitest::messages().clear(); }

    void cleanup() {
        QVERIFY2(orr::uitest::messages().isEmpty(),
                 qPrintable(orr::uitest::messages().join("\n")));
    }

    void startsAndShowsTheFrame() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto* title = page.find("titleText");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString("Orrindel Damage Calculator"));
        QCOMPARE(page.find("versionText")->property("text").toString(), QString("ver Ganyu 1.0"));
        page.shoot("frame-1280");
    }
};

QTEST_MAIN(PageFrameTest)
#include "page_frame_test.moc"
