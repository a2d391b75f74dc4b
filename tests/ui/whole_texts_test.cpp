// Every text the player can read is read whole: on the page with every tile open, in the weapon
// and set pickers, the flower's editor, the panel analysis and the drawer, and in the drop-downs'
// boxes and open lists, at the window widths where the page's grid changes, in the three languages
// and for every character. A text counts as whole when it is not elided and is drawn inside the
// clip of every ancestor and of the window, or inside a scrolling area that reaches it; a text
// drawn smaller to fit is measured as drawn.
//
// One page in one window, 1000 high, goes through every width, language and character. The page
// and its columns are scrolled through a window at a time, since what lies outside the window is
// left out of the drawing (and keeps what it drew last). The dialogs and drop-down lists open and
// close without their animations, which only cost the test time (the drawer slides in: without
// its animation it stays beside the window).

#include <QMap>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "drawn_texts.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

const QStringList characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                             "eula",  "itto",    "xiao",  "zhongli", "yae"};
const QStringList languages{"en", "zh-Hans", "ja-JP"};
const int widths[] = {575, 992, 1280};

// Each text that cannot be read whole, with what keeps it from being read, and the
// configurations (character, language, width) it was found in.
using Cuts = QMap<QString, QStringList>;

bool isDropDown(const QQuickItem* item) {
    return item->inherits("QQuickComboBox");
}

// Opens and closes the popup at once.
void withoutAnimation(QObject* popup) {
    for (const char* transition : {"enter", "exit"}) {
        QQmlProperty::write(popup, transition, QVariant::fromValue<QObject*>(nullptr));
    }
}

QQuickItem* popupItemOf(QObject* popup) {
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    return content == nullptr ? nullptr : content->parentItem();
}

// The columns' scrolling areas, which hold what their columns hold.
void collectColumnAreas(QQuickItem* item, QList<QQuickItem*>& found) {
    if (item->objectName() == "columnContent") {
        found.append(item->parentItem()->parentItem());
        return;
    }
    for (QQuickItem* child : item->childItems()) {
        collectColumnAreas(child, found);
    }
}

// Shows every part of the page with every tile open and calls `look` at each: the page is
// scrolled through a window at a time, and at each place the columns that scroll within
// themselves are scrolled through together (what lies outside the window, or below a column's
// fold, is left out of the drawing). The page and its columns are scrolled back to their tops.
bool everyViewOfThePage(PageUnderTest& page, const std::function<void()>& look) {
    orr::uitest::openEveryTile(page);
    auto* scroll = page.find("pageScroll");
    QList<QQuickItem*> areas;
    collectColumnAreas(page.window->contentItem(), areas);
    const double end = scroll->property("contentHeight").toDouble() - scroll->height();
    for (double top = 0;; top = std::min(top + scroll->height(), end)) {
        scroll->setProperty("contentY", std::max(0.0, top));
        for (double down = 0;;) {
            if (!page.settle()) {
                return false;
            }
            look();
            // The columns that hold more than they show move on by the shortest of them.
            double step = 0;
            for (QQuickItem* area : areas) {
                const double areaEnd = area->property("contentHeight").toDouble() - area->height();
                if (down < areaEnd && (step == 0 || area->height() < step)) {
                    step = area->height();
                }
            }
            if (step == 0) {
                break;
            }
            down += step;
            for (QQuickItem* area : areas) {
                const double areaEnd = area->property("contentHeight").toDouble() - area->height();
                area->setProperty("contentY", std::max(0.0, std::min(down, areaEnd)));
            }
        }
        for (QQuickItem* area : areas) {
            area->setProperty("contentY", 0);
        }
        if (top >= end) {
            break;
        }
    }
    scroll->setProperty("contentY", 0);
    return page.settle();
}

// Scrolls every area that holds `item` (the page, a column), innermost first, until the item
// stands near the top of what the area shows (as far as it scrolls), clear of the floating
// button.
void showInWindow(PageUnderTest& page, QQuickItem* item) {
    for (QQuickItem* area = item->parentItem(); area != nullptr; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable")) {
            continue;
        }
        const double end = area->property("contentHeight").toDouble() - area->height();
        if (end <= 0) {
            continue;
        }
        const double shift = page.sceneRect(item).top() - page.sceneRect(area).top() - 10;
        const double top = area->property("contentY").toDouble();
        area->setProperty("contentY", std::clamp(top + shift, 0.0, end));
    }
    page.settle();
}

// The texts of the open popup that cannot be read whole, each named with where it was found.
// A popup whose list scrolls is walked a view at a time.
void walkPopup(PageUnderTest& page, QObject* popup, const QString& where, Cuts& cut) {
    QQuickItem* item = popupItemOf(popup);
    QQuickItem* list = orr::uitest::findItem(
        item, [](const QQuickItem* candidate) { return candidate->inherits("QQuickListView"); });
    for (double top = 0;;) {
        for (const QString& text : orr::uitest::cutTexts(item)) {
            cut[text].append(where);
        }
        if (list == nullptr) {
            return;
        }
        const double end = list->property("contentHeight").toDouble() - list->height();
        if (top >= end) {
            return;
        }
        top = std::min(top + list->height(), end);
        list->setProperty("contentY", list->property("originY").toDouble() + top);
        page.settle();
    }
}

// Opens the dialog through what the player taps, walks it and closes it with Escape.
void walkDialog(PageUnderTest& page, const QString& tapped, const QString& dialogName,
                const QString& where, Cuts& cut) {
    auto* dialog = page.window->findChild<QObject*>(dialogName);
    if (dialog == nullptr) {
        cut["no " + dialogName].append(where);
        return;
    }
    // The drawer slides in through its animation: without it, it would stay beside the window.
    if (!dialog->inherits("QQuickDrawer")) {
        withoutAnimation(dialog);
    }
    showInWindow(page, page.find(tapped));
    page.click(page.find(tapped));
    if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }) || !page.settle()) {
        cut[dialogName + " did not open"].append(where);
        return;
    }
    walkPopup(page, dialog, where, cut);
    QTest::keyClick(page.window.get(), Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); })) {
        cut[dialogName + " did not close"].append(where);
    }
}

// The drop-downs drawn in the window, in the order of the item tree.
void collectDropDowns(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) {
        return;
    }
    if (isDropDown(item)) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collectDropDowns(child, found);
    }
}

// A drop-down as a message names it: its name and its row's.
QString nameOf(const QQuickItem* dropDown) {
    QStringList names;
    for (const QQuickItem* at = dropDown; at != nullptr && names.size() < 2;
         at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            names.append(at->objectName());
        }
    }
    return names.join(" in ");
}

// Reports each text that cannot be read whole once, with the first configuration it was found in
// and how many more: all of them in the test's output, the first few in the failure.
QString report(const Cuts& cut) {
    QStringList lines;
    for (auto at = cut.cbegin(); at != cut.cend(); ++at) {
        QStringList wheres = at.value();
        wheres.removeDuplicates();
        lines.append(QString("%1 and %2 more: %3")
                         .arg(wheres.front(), QString::number(wheres.size() - 1), at.key()));
    }
    for (const QString& line : lines) {
        qInfo().noquote() << line;
    }
    return QString("%1 texts cannot be read whole, among them: %2")
        .arg(lines.size())
        .arg(lines.mid(0, 3).join('\n'));
}

} // namespace

class WholeTextsTest : public orr::uitest::UiTest {
    Q_OBJECT

    // What the walk found: the texts cut on the page (drop-downs aside) and in its dialogs, and
    // in the drop-downs' boxes and open lists. The walk runs once, for both test functions.
    struct Found {
        Cuts page;
        Cuts dropDowns;
    };
    std::optional<Found> found;

    // Walks every configuration: each width, then each language, then each character: every
    // view of the page with every tile open, each dialog, and each drop-down's list opened by the
    // pointer once at each width and language (every character's own drop-downs among them).
    bool walkEverything() {
        if (found) {
            return true;
        }
        PageUnderTest page;
        if (!page.start(widths[0], 1000)) {
            return false;
        }
        Found cut;
        QSet<QString> opened;
        for (const int width : widths) {
            page.window->resize(width, 1000);
            for (const QString& language : languages) {
                QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage",
                                          Q_ARG(QString, language));
                for (const QString& character : characters) {
                    page.bridge->selectCharacter(character);
                    const QString where =
                        QString("%1 in %2 at %3").arg(character, language).arg(width);
                    const qsizetype messagesBefore = orr::uitest::messages().size();
                    if (!page.settle() || !walkConfiguration(page, where, opened, cut)) {
                        qWarning().noquote() << "the walk stopped at" << where;
                        return false;
                    }
                    // Where a message of Qt or QML came up, which fails the test.
                    if (orr::uitest::messages().size() > messagesBefore) {
                        qInfo().noquote() << "the messages above came in" << where;
                    }
                    if (character == characters.front()) {
                        page.shoot(QString("whole-texts-%1-%2").arg(width).arg(language));
                    }
                }
            }
        }
        found = cut;
        return true;
    }

    static bool walkConfiguration(PageUnderTest& page, const QString& where, QSet<QString>& opened,
                                  Found& cut) {
        QList<QQuickItem*> dropDowns;
        const bool walked = everyViewOfThePage(page, [&] {
            for (const QString& text :
                 orr::uitest::cutTexts(page.window->contentItem(), isDropDown)) {
                cut.page[text].append(where);
            }
            QList<QQuickItem*> shown;
            collectDropDowns(page.window->contentItem(), shown);
            for (QQuickItem* dropDown : shown) {
                for (const QString& text : orr::uitest::cutTexts(dropDown)) {
                    cut.dropDowns[text].append(where);
                }
                const QString key = where.section(' ', 1) + " " + nameOf(dropDown);
                if (!opened.contains(key)) {
                    opened.insert(key);
                    dropDowns.append(dropDown);
                }
            }
        });
        if (!walked) {
            return false;
        }
        for (QPointer<QQuickItem> dropDown : dropDowns) {
            showInWindow(page, dropDown);
            if (dropDown == nullptr) {
                continue;
            }
            const QString name = nameOf(dropDown);
            auto* popup = dropDown->property("popup").value<QObject*>();
            withoutAnimation(popup);
            const auto opens = [&] {
                page.click(dropDown);
                return QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000);
            };
            // A press that came while the page still moved under the pointer is made again.
            if (!(opens() || (page.settle() && dropDown != nullptr && opens())) || !page.settle()) {
                const QRectF at = dropDown != nullptr ? page.sceneRect(dropDown) : QRectF();
                cut.dropDowns[QString("%1: the list did not open on a press at the centre of "
                                      "%2,%3 %4 x %5")
                                  .arg(name)
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())]
                    .append(where);
                continue;
            }
            walkPopup(page, popup, where + ", " + name + " open", cut.dropDowns);
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return !popup->property("visible").toBool(); })) {
                return false;
            }
        }
        walkDialog(page, "weaponCard", "weaponPicker", where, cut.page);
        // The set pickers and the piece editor show the same for every character.
        if (where.startsWith(characters.front())) {
            walkDialog(page, "setCard:A", "setPicker:A", where, cut.page);
            walkDialog(page, "setCard:B", "setPicker:B", where, cut.page);
            walkDialog(page, "subStatCard:1", "pieceEditor", where, cut.page);
        }
        walkDialog(page, "analysisButton", "analysisDialog", where, cut.page);
        walkDialog(page, "drawerButton", "drawer", where, cut.page);
        return true;
    }

private slots:
    // The check itself, on a Text in boxes of its own: a text elided, cut by a box that clips or
    // by the window, or beyond what a scrolling area reaches is found; a text drawn smaller to
    // fit, or inside a scrolling area that reaches it, is whole.
    void theCheckFindsCutTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::newRow("whole in its box") << "whole" << QString();
        QTest::newRow("elided") << "elided"
                                << "is elided";
        QTest::newRow("wider than the box that clips it") << "clipped"
                                                          << "beyond the clip of clipBox";
        QTest::newRow("drawn smaller to fit") << "scaled" << QString();
        QTest::newRow("in a scrolling area that reaches it") << "scrolled" << QString();
        QTest::newRow("beyond what the scrolling area reaches")
            << "unreached"
            << "of the content of shortArea, which reaches only";
        QTest::newRow("in an area that does not scroll") << "stuck"
                                                         << "which does not scroll";
        QTest::newRow("beyond the window") << "outside"
                                           << "beyond the window";
    }

    void theCheckFindsCutTexts() {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        PageUnderTest page;
        QVERIFY(page.start(400, 400, R"(
import QtQuick

Window {
    width: 400
    height: 400
    visible: true
    Column {
        Item {
            width: 200
            height: 30
            clip: true
            Text { objectName: "whole"; text: "Constellation"; font.pixelSize: 20 }
        }
        Text {
            objectName: "elided"
            width: 60
            text: "Constellation"
            font.pixelSize: 20
            elide: Text.ElideRight
        }
        Item {
            objectName: "clipBox"
            width: 60
            height: 30
            clip: true
            Text { objectName: "clipped"; text: "Constellation"; font.pixelSize: 20 }
        }
        Item {
            width: 60
            height: 30
            clip: true
            Text {
                objectName: "scaled"
                text: "Constellation"
                font.pixelSize: 20
                transformOrigin: Item.TopLeft
                scale: 60 / contentWidth
            }
        }
        Flickable {
            width: 60
            height: 30
            clip: true
            contentWidth: scrolled.contentWidth
            flickableDirection: Flickable.HorizontalFlick
            Text { id: scrolled; objectName: "scrolled"; text: "Constellation"; font.pixelSize: 20 }
        }
        Flickable {
            objectName: "shortArea"
            width: 60
            height: 30
            clip: true
            contentWidth: 80
            flickableDirection: Flickable.HorizontalFlick
            Text { objectName: "unreached"; text: "Constellation"; font.pixelSize: 20 }
        }
        Flickable {
            width: 60
            height: 30
            clip: true
            interactive: false
            contentWidth: stuck.contentWidth
            Text { id: stuck; objectName: "stuck"; text: "Constellation"; font.pixelSize: 20 }
        }
        Text { objectName: "outside"; x: 350; text: "Constellation"; font.pixelSize: 20 }
    }
})"));
        const QStringList cut = orr::uitest::cutTexts(page.window->contentItem());
        const QStringList mine = cut.filter("(" + name);
        if (fault.isEmpty()) {
            QVERIFY2(mine.isEmpty(), qPrintable(mine.join('\n')));
        } else {
            QCOMPARE(mine.size(), 1);
            QVERIFY2(mine.front().contains(fault), qPrintable(mine.front()));
        }
    }

    // The page with every tile open and every dialog the page opens, drop-downs aside.
    void everyTextIsWhole() {
        QVERIFY(walkEverything());
        QVERIFY2(found->page.isEmpty(), qPrintable(report(found->page)));
    }

    // Every drop-down's box with its chosen item, and its open list.
    void everyDropDownTextIsWhole() {
        QVERIFY(walkEverything());
        QVERIFY2(found->dropDowns.isEmpty(), qPrintable(report(found->dropDowns)));
    }
};

ORR_UI_TEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
