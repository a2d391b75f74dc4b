// Option chips in a row that narrows a pixel at a time and widens again, their labels wrapping
// and unwrapping: Qt writes no message at any width (a chip whose width depended on itself,
// through its wrapped label's implicit width, made Qt warn of a binding loop).

#include <QQuickItem>
#include <QTest>

#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

// A wrapping row of chips as the options panel lays them out: each chip at most as wide as the
// row.
const char* const chipRowQml = R"(
import QtQuick
import Orr.Page

Window {
    width: 600
    height: 600
    visible: true
    color: "white"

    Flow {
        id: row
        objectName: "chipRow"
        width: 500
        spacing: 10
        Repeater {
            model: ["ATK", "A label of several words that wraps", "Two words"]
            OptionChip {
                required property string modelData
                text: modelData
                maxWidth: row.width
            }
        }
    }
}
)";

} // namespace

class OptionChipsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // The row narrows a pixel at a time from wider than every chip to narrower than the chips'
    // padding and widens again, each width laid out and drawn: the chips' labels wrap and unwrap,
    // and are drawn smaller where a word is wider than the room, with no message from Qt.
    void aRowNarrowsAndWidensWithoutABindingLoop() {
        PageUnderTest page;
        QVERIFY(page.start(600, 600, chipRowQml));
        auto* row = page.find("chipRow");
        QVERIFY(row);
        QList<int> widths;
        for (int width = 300; width >= 16; --width) {
            widths.append(width);
        }
        for (int width = 16; width <= 300; ++width) {
            widths.append(width);
        }
        QStringList warned;
        for (const int width : widths) {
            const qsizetype before = orr::uitest::messages().size();
            row->setWidth(width);
            QVERIFY(page.settle());
            if (orr::uitest::messages().size() > before) {
                warned.append(QString::number(width));
            }
        }
        QVERIFY2(warned.isEmpty(),
                 qPrintable(QString("Qt wrote messages with the row %1 wide: %2")
                                .arg(warned.join(", "), orr::uitest::messages().value(0))));
    }
};

ORR_UI_TEST_MAIN(OptionChipsTest)
#include "option_chips_test.moc"
