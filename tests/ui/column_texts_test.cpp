// The texts of the character and equipment columns as they are laid out: at the window widths
// where the page's grid changes and in the three languages, no line breaks inside a Latin-script
// word, every break is one that the Unicode line-breaking rules allow (Chinese and Japanese break
// between characters where those allow), and every text is drawn within its box. Every other
// wrapping text of the page is held to the same breaks.

#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

#include "drawn_texts.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

const QStringList characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};

// The values of Text's enumerations that the check reads (QtQuick's Text).
enum TextEnums { NativeRendering = 1, ElideNone = 3 };

// One line of a Text item: where it starts in the text, how many characters it holds and how
// wide they are drawn (before the item's own scale).
struct Line {
    int start = 0;
    int length = 0;
    double width = 0;
};

// The lines of a Text item, laid out from what the item holds the way Text lays out plain text:
// its text (a line feed as a line separator), font, wrap mode and alignment at its width, with
// design metrics unless it draws natively. The caller checks them against the line count and
// content width the item itself reports.
std::vector<Line> linesOf(const QQuickItem* text) {
    QString content = text->property("text").toString();
    content.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    option.setAlignment(Qt::Alignment(text->property("effectiveHorizontalAlignment").toInt()));
    option.setUseDesignMetrics(text->property("renderType").toInt() != NativeRendering);
    QTextLayout layout(content, text->property("font").value<QFont>());
    layout.setTextOption(option);
    const double padding =
        text->property("leftPadding").toDouble() + text->property("rightPadding").toDouble();
    const double width = text->width() - padding > 0 ? text->width() - padding : 1e9;
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

bool isCjk(QChar c) {
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

// The Text items drawn below `item` that hold a text and lay it out whole (an elided text is
// cut short on purpose and never wraps).
void collectTexts(QQuickItem* item, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty() &&
            child->property("elide").toInt() == ElideNone) {
            found.push_back(child);
        }
        collectTexts(child, found);
    }
}

// What is wrong with how `text` is laid out and drawn, or an empty string: its lines as the
// item reports them (count, widest), each break, and with `inItsBox` the drawn lines against the
// item's parent, the box it was given.
QString faultOf(const QQuickItem* text, bool inItsBox = true) {
    const QString content = text->property("text").toString();
    const QString name = "\"" + content + "\"";
    const std::vector<Line> lines = linesOf(text);
    const int lineCount = text->property("lineCount").toInt();
    double widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const double contentWidth = text->property("contentWidth").toDouble();
    if (int(lines.size()) != lineCount || std::abs(widest - contentWidth) > 0.5) {
        return QString("%1 is laid out in %2 lines %3 wide, not %4 lines %5 wide as here")
            .arg(name)
            .arg(lineCount)
            .arg(contentWidth)
            .arg(lines.size())
            .arg(widest);
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, content);
    for (size_t i = 1; i < lines.size(); ++i) {
        const int at = lines[i].start;
        const QChar before = content.at(at - 1);
        const QChar after = content.at(at);
        if (before.isLetterOrNumber() && after.isLetterOrNumber() && !isCjk(before) &&
            !isCjk(after)) {
            return QString("%1 breaks inside a word: \"%2\" / \"%3\"")
                .arg(name, content.left(at), content.mid(at));
        }
        // A line may always start after a space (or a line separator), as Text breaks them.
        breaks.setPosition(at);
        if (!(breaks.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) &&
            !before.isSpace()) {
            return QString("%1 breaks where no line may: \"%2\" / \"%3\"")
                .arg(name, content.left(at), content.mid(at));
        }
    }
    if (!inItsBox) {
        return {};
    }
    // The drawn lines, mapped to the window with every scale on the way.
    const QRectF drawn = orr::uitest::drawnTextRect(text);
    const QQuickItem* box = text->parentItem();
    const QRectF given = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    if (!given.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn)) {
        return QString("%1 is drawn at %2,%3 %4 x %5, outside its box %6,%7 %8 x %9")
            .arg(name)
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(given.x())
            .arg(given.y())
            .arg(given.width())
            .arg(given.height());
    }
    return {};
}

} // namespace

class ColumnTextsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // The checks on a Text and on the kit's WrappedText, 40 wide, with a word wider than that:
    // the lines they rebuild are the item's own, a word broken or drawn beyond the box is found,
    // and Japanese breaks between characters.
    void theChecksFindBrokenAndOverflowingWords_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrapMode");
        QTest::addColumn<QString>("fault");
        // Text.WordWrap 1, Text.Wrap 4.
        QTest::newRow("a word broken") << "text"
                                       << "Constellation: 0" << 4 << "breaks inside a word";
        QTest::newRow("a name broken") << "text"
                                       << "Ganyu" << 4 << "breaks inside a word";
        QTest::newRow("a word whole beyond the box")
            << "text"
            << "Constellation: 0" << 1 << "outside its box";
        QTest::newRow("a word whole, drawn smaller") << "wrapped"
                                                     << "Constellation: 0" << 1 << QString();
        QTest::newRow("a name whole, drawn smaller") << "wrapped"
                                                     << "Ganyu" << 1 << QString();
        QTest::newRow("Japanese between characters") << "wrapped"
                                                     << "通常攻撃レベル" << 1 << QString();
    }

    void theChecksFindBrokenAndOverflowingWords() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(int, wrapMode);
        QFETCH(QString, fault);
        PageUnderTest page;
        QVERIFY(page.start(400, 400, R"(
import QtQuick
import Orr.Page

Window {
    width: 400
    height: 400
    visible: true
    Column {
        Item {
            width: 40
            height: text.implicitHeight
            Text {
                id: text
                objectName: "text"
                width: 40
                font.pixelSize: 20
            }
        }
        Item {
            width: 40
            height: wrapped.implicitHeight * wrapped.scale
            WrappedText {
                id: wrapped
                objectName: "wrapped"
                anchors.centerIn: parent
                width: 40
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
            }
        }
    }
})"));
        auto* shown = page.find(item);
        QVERIFY(shown);
        shown->setProperty("text", text);
        shown->setProperty("wrapMode", wrapMode);
        QVERIFY(page.settle());
        const QString found = faultOf(shown);
        if (fault.isEmpty()) {
            QCOMPARE(found, QString());
        } else {
            QVERIFY2(found.contains(fault), qPrintable(found));
        }
    }

    // Every character in every language at each width; a PNG of the page with Ganyu.
    void wordsStayWholeAndTextsFitTheirBoxes_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("575") << 575;
        QTest::newRow("992") << 992;
        QTest::newRow("1280") << 1280;
    }

    void wordsStayWholeAndTextsFitTheirBoxes() {
        QFETCH(int, width);
        PageUnderTest page;
        QVERIFY(page.start(width, 1000));
        for (const QString language : {"en", "zh-Hans", "ja-JP"}) {
            QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage",
                                      Q_ARG(QString, language));
            for (const QString& character : characters) {
                page.bridge->selectCharacter(character);
                QVERIFY(page.settle());
                for (const char* column : {"characterColumn", "equipmentColumn"}) {
                    std::vector<QQuickItem*> texts;
                    collectTexts(page.find(column), texts);
                    // The header's name, the slider labels, the set captions, the pieces' lines.
                    QVERIFY2(texts.size() >= 5, column);
                    for (const QQuickItem* text : texts) {
                        const QString fault = faultOf(text);
                        QVERIFY2(fault.isEmpty(),
                                 qPrintable(QString("%1 in %2, %3: %4")
                                                .arg(character, language, column, fault)));
                    }
                }
                // Every wrapping text of the page breaks its lines where the rules allow (a text
                // that does not wrap may stand wider than its box, in an area that scrolls).
                std::vector<QQuickItem*> texts;
                collectTexts(page.find("page"), texts);
                for (const QQuickItem* text : texts) {
                    const QString fault =
                        text->property("wrapMode").toInt() == 0 ? QString() : faultOf(text, false);
                    QVERIFY2(
                        fault.isEmpty(),
                        qPrintable(QString("%1 in %2, page: %3").arg(character, language, fault)));
                }
                if (character == "ganyu") {
                    page.shoot(QString("column-texts-%1-%2").arg(width).arg(language));
                }
            }
        }
    }
};

ORR_UI_TEST_MAIN(ColumnTextsTest)
#include "column_texts_test.moc"
