#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "style/themes.h"
#include "ui_harness.h"

using orr::uitest::PageUnderTest;

namespace {

// One character's card as the dialog must draw it in English: the card's size, its target line
// (or, for zhongli, its notice) and the label of every gain row, main step then roll step.
struct CardCase {
    const char* key;
    double width;
    double height;
    const char* target;
    std::vector<QStringList> rows; // {main label} or {main label, roll label}
};

const QStringList atk{"ATK+10%", "ATK+5.8%"};
const QStringList critRate{"Crit Rate+10%", "Crit Rate+3.9%"};
const QStringList critDamage{"Crit Damage+10%", "Crit Damage+7.8%"};
const QStringList damageBonus{"Damage Bonus+10%"};
const QStringList resDebuff{"RES debuff+10%"};
const QStringList em{"EM+100", "EM+23"};
const QStringList energyRecharge{"Energy Recharge+10%", "Energy Recharge+6.5%"};
const QStringList hp{"HP+10%", "HP+5.8%"};
const QStringList def{"DEF+10%", "DEF+7.3%"};

// The cards in the order of the theme ids, each with its rows top to bottom.
const std::vector<CardCase> cards{
    {"ganyu",
     500,
     500,
     "Analysis Target:Frostflake Arrow All",
     {atk, critRate, critDamage, damageBonus, resDebuff, em}},
    {"yoimiya",
     500,
     500,
     "Analysis Target:Teika Fire Dance/per loop",
     {atk, critRate, critDamage, damageBonus, resDebuff}},
    {"ayaka",
     500,
     500,
     "Analysis Target:Soumetsu(Cutting)",
     {atk, critRate, critDamage, damageBonus, resDebuff, em}},
    {"raiden",
     560,
     500,
     "Analysis Target:Musounohitotachi",
     {atk, critRate, critDamage, damageBonus, resDebuff, energyRecharge}},
    {"hutao",
     500,
     500,
     "Analysis Target:Charged Attack Damage",
     {atk, critRate, critDamage, damageBonus, resDebuff, em, hp}},
    {"eula",
     500,
     500,
     "Analysis Target:Lightfall Sword",
     {atk, critRate, critDamage, damageBonus, resDebuff}},
    {"itto",
     500,
     500,
     "Analysis Target:Arataki Kesagiri Combo Slash",
     {atk, critRate, critDamage, damageBonus, resDebuff, def}},
    {"xiao",
     500,
     500,
     "Analysis Target:High Plunge Damage",
     {atk, critRate, critDamage, damageBonus, resDebuff}},
    {"zhongli", 300, 300, nullptr, {}},
    {"yae",
     560,
     500,
     "Analysis Target:Yakan Evocation: Sesshou Sakura DMG",
     {atk, critRate, critDamage, damageBonus, resDebuff, em}},
};

QString text(const QQuickItem* item) {
    return item == nullptr ? QString("<missing>") : item->property("text").toString();
}

QColor colour(const orr::Colour& c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// The gain rows of the open card, top to bottom.
std::vector<QQuickItem*> gainRows(QQuickItem* card) {
    std::vector<QQuickItem*> rows;
    std::vector<QQuickItem*> pending{card};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (item->objectName().startsWith("analysisRow:")) {
            rows.push_back(item);
        }
        for (QQuickItem* below : item->childItems()) {
            pending.push_back(below);
        }
    }
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return rows;
}

QQuickItem* child(QQuickItem* item, const char* name) {
    return orr::uitest::findItem(item, name);
}

// Where a text is drawn, in `card`'s coordinates: its laid out lines, scaled as drawn.
QRectF drawnIn(QQuickItem* card, QQuickItem* text) {
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    const auto alignment = text->property("horizontalAlignment").toInt();
    const double x = alignment == Qt::AlignHCenter ? (text->width() - width) / 2 : 0;
    return text->mapRectToItem(card, QRectF(x, 0, width, height));
}

} // namespace

class AnalysisDialogTest : public orr::uitest::UiTest {
    Q_OBJECT

    // Presses the floating button and waits for the dialog to stand open. The dialog opens and
    // closes without its animations here, which only cost the tests time.
    static QObject* open(PageUnderTest& page) {
        auto* dialog = page.window->findChild<QObject*>("analysisDialog");
        for (const char* transition : {"enter", "exit"}) {
            QQmlProperty::write(dialog, transition, QVariant::fromValue<QObject*>(nullptr));
        }
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {},
                          page.centre(page.find("analysisButton")));
        if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); })) {
            return nullptr;
        }
        // Its card laid out and drawn.
        page.settle();
        return dialog;
    }

    static bool closed(QObject* dialog) {
        return QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); });
    }

private slots:
    // In English every text is checked; in all three languages every card's size and rows, and
    // that every row is drawn inside its card (a row too wide for it is scaled down whole).
    void eachCharacterGetsItsCard_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "zh-Hans", "ja-JP"}) {
            QTest::newRow(language) << QString(language);
        }
    }

    void eachCharacterGetsItsCard() {
        QFETCH(QString, language);
        const bool english = language == "en";
        PageUnderTest page;
        QVERIFY(page.start());
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage",
                                          Q_ARG(QString, language)));
        page.settle();
        for (size_t id = 0; id < cards.size(); ++id) {
            const CardCase& expected = cards[id];
            const QString key = expected.key;
            QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "selectCharacter",
                                              Q_ARG(QString, key)));
            page.settle();
            QCOMPARE(page.bridge->state().currentcharacter, std::string(expected.key));

            const int recomputes = page.bridge->recomputeCount();
            QObject* dialog = open(page);
            QVERIFY2(dialog, expected.key);
            if (english) {
                QCOMPARE(dialog->property("title").toString(), QString("Panel Analysis"));
            }
            auto* card = page.find("analysisCard");
            QVERIFY2(card, expected.key);
            QCOMPARE(card->width(), expected.width);
            QCOMPARE(card->height(), expected.height);
            QVERIFY(page.find("analysisPortrait")->isVisible());

            auto* target = page.find("analysisTarget");
            auto* subtitle = page.find("analysisSubtitle");
            auto* notice = page.find("analysisNotice");
            const std::vector<QQuickItem*> rows = gainRows(card);
            if (expected.target == nullptr) {
                QVERIFY(!target->isVisible());
                QVERIFY(!subtitle->isVisible());
                QVERIFY(notice->isVisible());
                if (english) {
                    QCOMPARE(text(notice),
                             QString("There is no panel analysis for current charater"));
                }
                QVERIFY(rows.empty());
            } else {
                QVERIFY2(target->isVisible(), expected.key);
                if (english) {
                    QCOMPARE(text(target), QString(expected.target));
                    QCOMPARE(text(subtitle), QString("DMG EXP plus when getting following bonus"));
                }
                QVERIFY(!notice->isVisible());
                QCOMPARE(rows.size(), expected.rows.size());
                for (size_t r = 0; r < rows.size(); ++r) {
                    const QStringList& labels = expected.rows[r];
                    const bool hasRoll = labels.size() == 2;
                    const QString where = key + " " + labels[0] + " in " + language;
                    if (english) {
                        QCOMPARE(text(child(rows[r], "mainLabel")), labels[0]);
                    }
                    QCOMPARE(child(rows[r], "rollLabel")->isVisible(), hasRoll);
                    QCOMPARE(child(rows[r], "rollText")->isVisible(), hasRoll);
                    if (hasRoll) {
                        if (english) {
                            QCOMPARE(text(child(rows[r], "rollLabel")), labels[1]);
                        }
                        QCOMPARE(child(rows[r], "rollText")->property("color").value<QColor>(),
                                 colour(orr::themeFor(int64_t(id)).primaryDark));
                    }
                    QCOMPARE(child(rows[r], "mainText")->property("color").value<QColor>(),
                             QColor(Qt::black));
                    // Every row lies inside the card, none cut at its right edge: each of its
                    // texts as drawn, from the card's leading edge.
                    const QRectF first = drawnIn(card, child(rows[r], "mainLabel"));
                    QVERIFY2(first.left() == 0, qPrintable(where));
                    for (const char* part : {"mainLabel", "mainText", "rollLabel", "rollText"}) {
                        QQuickItem* item = child(rows[r], part);
                        if (!item->isVisible()) {
                            continue;
                        }
                        const QRectF inCard = drawnIn(card, item);
                        QVERIFY2(
                            inCard.right() <= card->width() && inCard.bottom() <= card->height(),
                            qPrintable(QString("%1 %2: %3").arg(where, part).arg(inCard.right())));
                    }
                }
                if (english) {
                    // Every card's enemy has RES 10 for every element at start: the RES debuff
                    // row compares RES 0 with RES 10, (1 / 0.9) x 100 - 100 = 11.11..., shown
                    // 11.1.
                    auto* res = page.find("analysisRow:RES debuff");
                    QCOMPARE(text(child(res, "mainText")), QString("DMG+11.1%"));
                }
            }
            // The target line, the subtitle and the notice lie inside the card too.
            for (QQuickItem* line : {target, subtitle, notice}) {
                if (line->isVisible()) {
                    const QRectF inCard = drawnIn(card, line);
                    QVERIFY2(inCard.left() >= 0 && inCard.right() <= card->width(),
                             qPrintable(key + " " + line->objectName() + " in " + language));
                }
            }
            page.shoot(english ? QString("analysis-%1").arg(key)
                               : QString("analysis-%1-%2").arg(language, key));

            // Escape closes it with no result: nothing stored, no rebuild.
            QTest::keyClick(page.window.get(), Qt::Key_Escape);
            QVERIFY(closed(dialog));
            page.settle();
            QCOMPARE(page.bridge->recomputeCount(), recomputes);
            QCOMPARE(page.bridge->state().dialoglabel, std::string());
        }
    }

    void aPressOnTheCardClosesWithUser1AndRebuildsOnceEveryTime() {
        PageUnderTest page;
        QVERIFY(page.start());
        // The portrait twice in a row (the same text rebuilds again), then zhongli's notice.
        const std::vector<std::pair<QString, QString>> presses{{"ganyu", "analysisPortrait"},
                                                               {"ganyu", "analysisPortrait"},
                                                               {"zhongli", "analysisNotice"}};
        for (const auto& [key, pressed] : presses) {
            QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "selectCharacter",
                                              Q_ARG(QString, key)));
            page.settle();
            const int before = page.bridge->recomputeCount();
            QObject* dialog = open(page);
            QVERIFY(dialog);
            QCOMPARE(page.bridge->recomputeCount(), before);
            page.click(page.find(pressed));
            QVERIFY(closed(dialog));
            QCOMPARE(page.bridge->state().dialoglabel, std::string("user1"));
            page.settle();
            QCOMPARE(page.bridge->recomputeCount(), before + 1);
        }
    }

    void aTapOutsideOrEscapeChangesNothing() {
        PageUnderTest page;
        QVERIFY(page.start());
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "setLabel",
                                          Q_ARG(QVariant, QVariant(QString("before")))));
        page.settle();
        const int before = page.bridge->recomputeCount();
        QObject* dialog = open(page);
        QVERIFY(dialog);
        QTest::mouseClick(page.window.get(), Qt::LeftButton, {}, QPoint(5, 200));
        QVERIFY(closed(dialog));
        dialog = open(page);
        QVERIFY(dialog);
        QTest::keyClick(page.window.get(), Qt::Key_Escape);
        QVERIFY(closed(dialog));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before);
        QCOMPARE(page.bridge->state().dialoglabel, std::string("before"));
    }

    void theCardHoldsTheNumbersOfTheMomentItOpened() {
        PageUnderTest page;
        QVERIFY(page.start());
        auto resText = [&] { return text(child(page.find("analysisRow:RES debuff"), "mainText")); };

        // Enemy type 10 is immune to Cryo (RES 999): ganyu's RES debuff row divides 0 by 0.
        // The press comes before the frame that would compute the new enemy: it computes it.
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "chooseItem",
                                          Q_ARG(QString, "enemyResistancePanel/enemytype"),
                                          Q_ARG(qlonglong, 10)));
        const int before = page.bridge->recomputeCount();
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "showSimpleDialogC"));
        QCOMPARE(page.bridge->recomputeCount(), before + 1);
        auto* dialog = page.window->findChild<QObject*>("analysisDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(resText(), QString("DMG+NaN%"));

        // A rebuild while it is open leaves it as it opened.
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "chooseItem",
                                          Q_ARG(QString, "enemyResistancePanel/enemytype"),
                                          Q_ARG(qlonglong, 1)));
        page.settle();
        QCOMPARE(page.bridge->recomputeCount(), before + 2);
        QCOMPARE(resText(), QString("DMG+NaN%"));
        page.shoot("analysis-ganyu-immune-enemy");
        QTest::keyClick(page.window.get(), Qt::Key_Escape);
        QVERIFY(closed(dialog));

        // The next opening shows the enemy as it now stands (RES 10: 11.1).
        QVERIFY(open(page));
        QCOMPARE(resText(), QString("DMG+11.1%"));
    }

    void theCardSpeaksThePagesLanguage() {
        PageUnderTest page;
        QVERIFY(page.start());
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "selectLanguage",
                                          Q_ARG(QString, "zh-Hans")));
        page.settle();
        QObject* dialog = open(page);
        QVERIFY(dialog);
        // From the Chinese table: "Panel Analysis", "Analysis Target:", "Frostflake Arrow All",
        // "RES debuff" and "DMG"; the step texts stay as they are.
        QCOMPARE(dialog->property("title").toString(), QString("面板分析"));
        QCOMPARE(text(page.find("analysisTarget")), QString("分析目标：霜华矢合计"));
        auto* res = page.find("analysisRow:RES debuff");
        QCOMPARE(text(child(res, "mainLabel")), QString("减抗+10%"));
        QCOMPARE(text(child(res, "mainText")), QString("伤害+11.1%"));
        page.shoot("analysis-ganyu-zh-Hans");
    }

    void aNarrowWindowScalesTheCardDownWhole() {
        PageUnderTest page;
        QVERIFY(page.start(400, 1000));
        QVERIFY(QMetaObject::invokeMethod(page.bridge.get(), "selectCharacter",
                                          Q_ARG(QString, "raiden")));
        page.settle();
        QObject* dialog = open(page);
        QVERIFY(dialog);
        auto* card = page.find("analysisCard");
        QCOMPARE(card->width(), 560.0);
        const QRectF drawn = page.sceneRect(card);
        // Scaled down, proportions kept, inside the window.
        QVERIFY2(drawn.width() < 400, qPrintable(QString::number(drawn.width())));
        QCOMPARE(drawn.height() / drawn.width(), 500.0 / 560.0);
        QVERIFY(drawn.left() >= 0 && drawn.right() <= 400);
        // The option around it is drawn whole inside the dialog, nothing cut at either side.
        const QRectF option = page.sceneRect(page.find("analysisOption"));
        QVERIFY2(option.left() >= 0 && option.right() <= 400,
                 qPrintable(QString("%1 %2").arg(option.left()).arg(option.right())));
        for (auto* row : gainRows(card)) {
            const QRectF r = page.sceneRect(row);
            QVERIFY(r.left() >= drawn.left() && r.right() <= drawn.right() + 0.01);
        }
        page.shoot("analysis-raiden-400");
    }
};

ORR_UI_TEST_MAIN(AnalysisDialogTest)
#include "analysis_dialog_test.moc"
