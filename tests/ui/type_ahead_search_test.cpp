/*
 * Checks the type-ahead search of the open dialog's list without a dialog, through data-driven Qt
 * Test rows that each data function feeds to the test function of the same name without "_data".
 * kindOf sorts a key, given as key code, text and modifiers or as a QKeyEvent, into one that adds
 * a letter, one that lets the search go on, or one that ends it. type joins the letters that come
 * within the interval, and findFirst-style lookup through firstMatch returns the first row whose
 * name begins with them. Being a UiTest, any function that leaves a Qt message behind fails.
 */
#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include "app/type_ahead_search.h"
#include "ui_harness.h"

using orr::TypeAheadSearch;

// What the letters typed into the open dialog's list mean, without a dialog: which keys add to
// the search, which let it go on and which end it, when a pause starts a new one, and which
// entry the letters reach.
class TypeAheadSearchTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void eachKeyAddsGoesOnOrEnds_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("kind");
        // The kinds and modifiers go into the table as plain ints and are cast back when fetched.
        const int letter = int(TypeAheadSearch::KeyKind::Letter);
        const int goesOn = int(TypeAheadSearch::KeyKind::GoesOn);
        const int ends = int(TypeAheadSearch::KeyKind::Ends);
        const int shift = int(Qt::ShiftModifier);
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("a letter") << int(Qt::Key_A) << "a" << 0 << letter;
        QTest::newRow("a capital with Shift") << int(Qt::Key_B) << "B" << shift << letter;
        QTest::newRow("a capital with Caps Lock on") << int(Qt::Key_U) << "U" << 0 << letter;
        QTest::newRow("an underscore") << int(Qt::Key_Underscore) << "_" << shift << letter;
        QTest::newRow("a space") << int(Qt::Key_Space) << " " << 0 << letter;
        QTest::newRow("a letter typed with AltGr") << int(Qt::Key_Eacute) << "é" << 0 << letter;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << shift << goesOn;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << "" << 0 << goesOn;
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << "" << 0 << goesOn;
        QTest::newRow("a level shift Qt names") << int(Qt::Key_Mode_switch) << "" << 0 << goesOn;
        // A key code of 0 with no text still lets the search go on rather than ending it.
        QTest::newRow("a level shift Qt has no name for") << 0 << "" << 0 << goesOn;
        QTest::newRow("a key Qt does not know") << int(Qt::Key_unknown) << "" << 0 << goesOn;
        QTest::newRow("a dead acute") << int(Qt::Key_Dead_Acute) << "" << 0 << goesOn;
        QTest::newRow("the last dead key")
            << int(Qt::Key_Dead_Longsolidusoverlay) << "" << 0 << goesOn;
        QTest::newRow("the compose key") << int(Qt::Key_Multi_key) << "" << 0 << goesOn;
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << "" << ctrl << goesOn;
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << "" << 0 << goesOn;
        QTest::newRow("Meta alone") << int(Qt::Key_Meta) << "" << 0 << goesOn;
        QTest::newRow("Super alone") << int(Qt::Key_Super_L) << "" << 0 << goesOn;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << "" << 0 << goesOn;
        // With Ctrl the text may be a control character or a printable letter; either way the key
        // ends the search, as does Alt.
        QTest::newRow("a letter with Ctrl") << int(Qt::Key_A) << "\x01" << ctrl << ends;
        QTest::newRow("a printable letter with Ctrl") << int(Qt::Key_L) << "l" << ctrl << ends;
        QTest::newRow("a letter with Alt") << int(Qt::Key_A) << "a" << int(Qt::AltModifier) << ends;
        QTest::newRow("an arrow") << int(Qt::Key_Down) << "" << 0 << ends;
        QTest::newRow("Home") << int(Qt::Key_Home) << "" << 0 << ends;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << 0 << ends;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << ends;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << 0 << ends;
    }

    void eachKeyAddsGoesOnOrEnds() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(int, kind);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QCOMPARE(int(TypeAheadSearch::kindOf(key, text, mods)), kind);
        // A key as the window gets it says the same.
        const QKeyEvent event(QEvent::KeyPress, key, mods, text);
        QCOMPARE(int(TypeAheadSearch::kindOf(event)), kind);
    }

    // Letters add up while they come within the typing interval; a longer pause, or the end of
    // the search, starts a new one.
    void lettersAddUpUntilAPause() {
        TypeAheadSearch search;
        const quint64 interval = 400;
        // Gaps of 400 and 300 ms add on, so a gap equal to the interval still counts; the 401 ms
        // gap before "x" starts a new search.
        QCOMPARE(search.type("b", 10'000, interval), QString("b"));
        QCOMPARE(search.type("u", 10'400, interval), QString("bu"));
        QCOMPARE(search.type("I", 10'700, interval), QString("buI"));
        QCOMPARE(search.type("x", 11'101, interval), QString("x"));
        // After end(), "y" only 100 ms later still starts afresh instead of joining the letters
        // before it.
        search.end();
        QCOMPARE(search.letters(), QString());
        QCOMPARE(search.type("y", 11'200, interval), QString("y"));
    }

    void theLettersReachTheFirstEntryTheyBegin_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("row");
        QTest::newRow("a whole name") << "build1.txt" << 2;
        // Beta.txt (row 1) and build1.txt both begin with "b"; the earlier row wins.
        QTest::newRow("the first of two that begin alike") << "b" << 1;
        // Capitals are not compared: "BUILD" reaches build1.txt at row 2, ahead of Build2.txt at
        // row 3.
        QTest::newRow("in other capitals") << "BUILD" << 2;
        QTest::newRow("an underscore") << "alpha_" << 0;
        // Leading spaces are kept and compared, so "  s" reaches row 4.
        QTest::newRow("leading spaces") << "  s" << 4;
        // -1 stands for no entry reached.
        QTest::newRow("none begins so") << "zz" << -1;
        QTest::newRow("within a name, not at its start") << "eta" << -1;
        QTest::newRow("longer than every name") << "build1.txt.bak" << -1;
    }

    void theLettersReachTheFirstEntryTheyBegin() {
        QFETCH(QString, letters);
        QFETCH(int, row);
        const QStringList names{"alpha_Beta.txt", "Beta.txt", "build1.txt", "Build2.txt",
                                "  spaced  .txt"};
        // firstMatch asks for names by index, so it works on any list that can give the name of a
        // row.
        const auto nameAt = [&](int at) { return names.at(at); };
        QCOMPARE(TypeAheadSearch::firstMatch(int(names.size()), nameAt, letters), row);
    }

    void anEmptyListHasNoMatch() {
        // The name function would match "a" if it were called, so the -1 shows that a count of 0
        // asks for no name.
        QCOMPARE(TypeAheadSearch::firstMatch(
                     0, [](int) { return QString("a"); }, "a"),
                 -1);
    }
};

// Gives the file its main, which makes the Session before the test case and runs it.
ORR_UI_TEST_MAIN(TypeAheadSearchTest)
#include "type_ahead_search_test.moc"
