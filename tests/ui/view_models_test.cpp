// The live view: records and keyed lists updated in place, signalling only what changed.

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <random>

#include "app/live_models.h"
#include "ui_harness.h"

using orr::KeyedListModel;
using orr::ViewList;
using orr::ViewRecord;
using orr::ViewRecordMap;

namespace {

ViewRecord entry(const std::string& title, double width) {
    ViewRecord r;
    r.set("title", title).set("critWidth", width);
    return r;
}

// Rows with a text, a number and a nested record, in the given key order.
ViewList rows(const std::vector<std::tuple<std::string, std::string, double>>& entries) {
    // The three role names given here become the model's roles, and a list whose names differ
    // makes the model reset, as newRolesResetTheList checks.
    ViewList list({"label", "width", "entry"});
    for (const auto& [key, label, width] : entries) {
        // Each row's values follow the role order above: the label, the width, then a nested
        // record built from the same label and width.
        orr::addRow(list, key, {label, width, entry(label, width)});
    }
    return list;
}

// Rows of two kinds, as a tree's node list holds them: a line (text, colour) and a bar
// (barColour, barWidth, text); `kinds` gives each key's kind (0 line, 1 bar).
const orr::ViewRoles& twoKinds() {
    // Function-local static, so every list that mixed builds shares one roles object; kind 0 is
    // "line" and kind 1 is "bar", in the order given here, and "text" belongs to both.
    static const orr::ViewRoles roles = orr::ViewRoles::ofKinds(
        {{"line", {"text", "colour"}}, {"bar", {"barColour", "barWidth", "text"}}});
    return roles;
}

// Each tuple is key, kind and figure; the text is the key, a colon and the figure cut to an int,
// so ("bar", 1, 40) gives "bar:40".
ViewList mixed(const std::vector<std::tuple<std::string, uint32_t, double>>& rows) {
    ViewList list(twoKinds());
    for (const auto& [key, kind, figure] : rows) {
        orr::ViewRow& row = orr::appendRow(list, key, kind);
        const std::string text = key + ":" + std::to_string(int(figure));
        if (kind == 0) {
            // A line's values follow its roles: text, then colour.
            row.values = {text, orr::black};
        } else {
            // A bar's values follow its roles: barColour, barWidth, text, so the figure lands in
            // barWidth.
            row.values = {orr::palette(orr::Swatch::red), figure, text};
        }
    }
    return list;
}

// Looks the role up by its name in roleNames and answers -1 when the model has no such role, which
// the last check of rowsOfSeveralKindsAnswerTheirOwnRoles relies on.
int role(const KeyedListModel& model, const QByteArray& name) {
    return model.roleNames().key(name, -1);
}

// Built after the first update, so its spies count only the signals of the update under test.
struct Spies {
    explicit Spies(KeyedListModel& m)
        : changed(&m, &QAbstractItemModel::dataChanged),
          inserted(&m, &QAbstractItemModel::rowsInserted),
          removed(&m, &QAbstractItemModel::rowsRemoved), moved(&m, &QAbstractItemModel::rowsMoved),
          reset(&m, &QAbstractItemModel::modelReset) {}
    QSignalSpy changed, inserted, removed, moved, reset;
    // Empties every spy between successive updates within one test.
    void clear() {
        changed.clear();
        inserted.clear();
        removed.clear();
        moved.clear();
        reset.clear();
    }
};

} // namespace

class ViewModelsTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void anUnchangedListSignalsNothing() {
        KeyedListModel model;
        // The tester checks every signal and answer of the model against the rules of Qt's item
        // models while the test runs.
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}}));
        Spies spies(model);
        // The same keys, values and order as the list already held.
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}}));
        QCOMPARE(spies.changed.count() + spies.inserted.count() + spies.removed.count() +
                     spies.moved.count() + spies.reset.count(),
                 0);
    }

    void onlyTheChangedRowAndRoleSignal() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}));
        // A QPointer becomes null if its object is destroyed, so the later QVERIFY shows that b's
        // nested record outlived the update.
        QPointer<QObject> nestedB =
            model.data(model.index(1), role(model, "entry")).value<QObject*>();
        Spies spies(model);
        // Only b's width changes, from 2 to 20.
        model.update(rows({{"a", "A", 1}, {"b", "B", 20}, {"c", "C", 3}}));
        QCOMPARE(spies.changed.count(), 1);
        const auto args = spies.changed.first();
        // dataChanged carries topLeft, bottomRight and the roles: here one row, 1, and only the
        // width role, though b's nested record changed too.
        QCOMPARE(args.at(0).toModelIndex().row(), 1);
        QCOMPARE(args.at(1).toModelIndex().row(), 1);
        QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{role(model, "width")});
        // The nested record is the same object, updated in place.
        QVERIFY(nestedB);
        QCOMPARE(model.data(model.index(1), role(model, "entry")).value<QObject*>(),
                 nestedB.data());
        QCOMPARE(nestedB->property("critWidth").toDouble(), 20.0);
        QCOMPARE(model.data(model.index(1), role(model, "width")).toDouble(), 20.0);
    }

    void rowsComeAndGoOnlyWithTheirKeys() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}));
        QPointer<QObject> nestedC =
            model.data(model.index(2), role(model, "entry")).value<QObject*>();
        Spies spies(model);
        // "a" leaves at the front and "d" joins at the end; b and c shift only through that
        // removal and insertion, so no move is expected.
        model.update(rows({{"b", "B", 2}, {"c", "C", 3}, {"d", "D", 4}}));
        QCOMPARE(spies.removed.count(), 1);
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.moved.count(), 0);
        QCOMPARE(spies.changed.count(), 0);
        QCOMPARE(spies.reset.count(), 0);
        QCOMPARE(model.get(0, "rowKey").toString(), QString("b"));
        QCOMPARE(model.get(2, "rowKey").toString(), QString("d"));
        // c went from row 2 to row 1 and still holds the nested object it had.
        QCOMPARE(model.data(model.index(1), role(model, "entry")).value<QObject*>(),
                 nestedC.data());

        spies.clear();
        // "d" goes from last to first with the same rows, which the model signals as one move
        // rather than a removal and an insertion.
        model.update(rows({{"d", "D", 4}, {"b", "B", 2}, {"c", "C", 3}}));
        QCOMPARE(spies.moved.count(), 1);
        QCOMPARE(spies.inserted.count() + spies.removed.count() + spies.reset.count(), 0);
        QCOMPARE(model.get(0, "label").toString(), QString("D"));
        QCOMPARE(model.count(), 3);
    }

    void aChangeToNeighbouringRowsIsOneSignal() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}, {"d", "D", 4}}));
        Spies spies(model);
        // a, b and c change their width; d its label: two signals, not four.
        model.update(rows({{"a", "A", 10}, {"b", "B", 20}, {"c", "C", 30}, {"d", "E", 4}}));
        // a, b and c are neighbours whose same role changed, so one signal spans rows 0 to 2; d
        // changed another role and signals on its own.
        QCOMPARE(spies.changed.count(), 2);
        QCOMPARE(spies.changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(spies.changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(spies.changed.at(0).at(2).value<QList<int>>(), QList<int>{role(model, "width")});
        QCOMPARE(spies.changed.at(1).at(0).toModelIndex().row(), 3);
        QCOMPARE(spies.changed.at(1).at(2).value<QList<int>>(), QList<int>{role(model, "label")});
    }

    void runsOfComingAndGoingRowsSignalOnce() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}, {"d", "D", 4}}));
        Spies spies(model);
        // b and c go, and x, y and z come in their place between a and d.
        model.update(
            rows({{"a", "A", 1}, {"x", "X", 5}, {"y", "Y", 6}, {"z", "Z", 7}, {"d", "D", 4}}));
        QCOMPARE(spies.removed.count(), 1);
        // rowsRemoved carries parent, first and last: rows 1 to 2 in one signal.
        QCOMPARE(spies.removed.first().at(1).toInt(), 1);
        QCOMPARE(spies.removed.first().at(2).toInt(), 2);
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.inserted.first().at(1).toInt(), 1);
        // The three new rows arrive as one insertion of rows 1 to 3.
        QCOMPARE(spies.inserted.first().at(2).toInt(), 3);
        QCOMPARE(spies.moved.count() + spies.changed.count() + spies.reset.count(), 0);
        QCOMPARE(model.get(3, "label").toString(), QString("Z"));
    }

    // A sequence of lists drawn at random from twelve keys, each key with a value of its own:
    // after every update the model holds exactly the new list, and a row that stayed keeps its
    // nested object.
    void everySequenceOfKeysEndsInTheNewList() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A fixed seed makes every run draw the same sequence of lists.
        std::mt19937 random(20240611);
        std::map<QString, QPointer<QObject>> nestedByKey;
        for (int step = 0; step < 300; ++step) {
            std::vector<std::string> pool{"a", "b", "c", "d", "e", "f",
                                          "g", "h", "i", "j", "k", "l"};
            std::shuffle(pool.begin(), pool.end(), random);
            // Keeps 0 to 12 of the shuffled keys, so both an empty list and all twelve keys can
            // occur.
            pool.resize(random() % 13);
            std::vector<std::tuple<std::string, std::string, double>> entries;
            for (const std::string& key : pool) {
                // The label suffix cycles every 3 steps and the width every 5, so a row that stays
                // sometimes changes values and sometimes keeps them.
                entries.emplace_back(key, key + std::to_string(step % 3), double(step % 5));
            }
            model.update(rows(entries));
            QCOMPARE(model.count(), int(pool.size()));
            std::map<QString, QPointer<QObject>> now;
            for (int i = 0; i < model.count(); ++i) {
                const QString key = model.get(i, "rowKey").toString();
                // The model's order must match the drawn order exactly, row by row.
                QCOMPARE(key, QString::fromStdString(pool[size_t(i)]));
                QCOMPARE(model.get(i, "label").toString(),
                         QString::fromStdString(pool[size_t(i)] + std::to_string(step % 3)));
                QObject* nested =
                    model.data(model.index(i), role(model, "entry")).value<QObject*>();
                QVERIFY(nested);
                QCOMPARE(nested->property("title").toString(), model.get(i, "label").toString());
                // Only keys held in the previous list are checked, because a key that left and
                // came back may get a new object.
                if (nestedByKey.count(key) != 0) {
                    QCOMPARE(nested, nestedByKey[key].data());
                }
                now[key] = nested;
            }
            // Replaced rather than merged, so keys that left the list are forgotten.
            nestedByKey = now;
        }
    }

    // A list of rows of several kinds: each row answers the roles of its own kind and no other,
    // says its kind, signals a change by the list's role, and a row whose kind changed goes and
    // a new one comes in its place.
    void rowsOfSeveralKindsAnswerTheirOwnRoles() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Line rows "total" and "gap" stand around one bar row.
        model.update(mixed({{"total", 0, 1}, {"bar", 1, 40}, {"gap", 0, 2}}));
        QCOMPARE(model.roleNames().size(), 6); // rowKey, rowKind, text, colour, barColour, barWidth
        QCOMPARE(model.get(0, "rowKind").toString(), QString("line"));
        QCOMPARE(model.get(1, "rowKind").toString(), QString("bar"));
        QCOMPARE(model.get(0, "text").toString(), QString("total:1"));
        QCOMPARE(model.get(1, "text").toString(), QString("bar:40"));
        QCOMPARE(model.get(1, "barWidth").toDouble(), 40.0);
        // barWidth belongs only to the bar kind, so a line row answers an invalid QVariant for it.
        QVERIFY(!model.get(0, "barWidth").isValid());
        QVERIFY(!model.get(1, "colour").isValid());
        QCOMPARE(model.get(2, "colour").value<QColor>(), QColor(Qt::black));

        Spies spies(model);
        // The bar's figure goes from 40 to 45, which changes both barWidth and its text "bar:45";
        // barColour stays the same and is not listed.
        model.update(mixed({{"total", 0, 1}, {"bar", 1, 45}, {"gap", 0, 2}}));
        QCOMPARE(spies.changed.count(), 1);
        QCOMPARE(spies.changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(spies.changed.first().at(2).value<QList<int>>(),
                 (QList<int>{role(model, "barWidth"), role(model, "text")}));
        QCOMPARE(model.get(1, "text").toString(), QString("bar:45"));

        // "gap" turns from a line into a bar: removed and inserted, never changed in place.
        spies.clear();
        // Only "gap" differs: its kind goes from 0 to 1, at row 2.
        model.update(mixed({{"total", 0, 1}, {"bar", 1, 45}, {"gap", 1, 3}}));
        QCOMPARE(spies.removed.count(), 1);
        // The removal and the insertion both happen at row 2, so the new row stands in the old
        // one's place.
        QCOMPARE(spies.removed.first().at(1).toInt(), 2);
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.inserted.first().at(1).toInt(), 2);
        QCOMPARE(spies.changed.count() + spies.moved.count() + spies.reset.count(), 0);
        QCOMPARE(model.get(2, "rowKind").toString(), QString("bar"));
        QCOMPARE(model.get(2, "barWidth").toDouble(), 3.0);

        // The same while other rows come and go.
        spies.clear();
        // "new" comes in, "bar" turns from a bar into a line, "gap" goes and "total" moves to the
        // end, all without a reset.
        model.update(mixed({{"new", 0, 9}, {"bar", 0, 5}, {"total", 0, 1}}));
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.get(1, "rowKind").toString(), QString("line"));
        QCOMPARE(model.get(1, "text").toString(), QString("bar:5"));
        QCOMPARE(model.get(2, "rowKey").toString(), QString("total"));
        QCOMPARE(spies.reset.count(), 0);
        // A list of one kind has no rowKind.
        KeyedListModel plain;
        // rows builds a list of one kind, so the model offers no rowKind role.
        plain.update(rows({{"a", "A", 1}}));
        QCOMPARE(role(plain, "rowKind"), -1);
    }

    void newRolesResetTheList() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}}));
        Spies spies(model);
        // Its roles differ from label, width and entry, so the model answers with one modelReset
        // instead of row signals.
        ViewList other({"text"});
        orr::addRow(other, "a", {"x"});
        model.update(other);
        QCOMPARE(spies.reset.count(), 1);
        QCOMPARE(model.get(0, "text").toString(), QString("x"));
    }

    void repeatedKeysStayApart() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        // Both rows have the key "a".
        model.update(rows({{"a", "first", 1}, {"a", "second", 2}}));
        QCOMPARE(model.count(), 2);
        // The repeated key gets the suffix "#1", so the two rows stay apart and each keeps its own
        // values.
        QCOMPARE(model.get(1, "rowKey").toString(), QString("a#1"));
        QCOMPARE(model.get(1, "label").toString(), QString("second"));
    }

    void fieldsAnUpdateLeavesOutKeepTheirValues() {
        ViewRecordMap map;
        ViewRecord record;
        // The nested "inner" record is held in the map as a QObject.
        record.set("kit", "k").set("frame", 1).set("inner", ViewRecord().set("text", "x"));
        map.update(record);
        QObject* inner = map.value("inner").value<QObject*>();
        const QMetaObject* meta = map.metaObject();
        // Each field is a property of the map's meta-object with its own notify signal; this spy
        // watches kit's.
        QSignalSpy kit(&map, meta->property(meta->indexOfProperty("kit")).notifySignal());
        ViewRecord part;
        part.set("frame", 2);
        // part holds only "frame"; the fields it leaves out keep their values and signal nothing.
        map.update(std::move(part));
        QCOMPARE(kit.count(), 0);
        QCOMPARE(map.value("kit").toString(), QString("k"));
        QCOMPARE(map.value("frame").toLongLong(), 2);
        // The nested object is neither replaced nor cleared by an update that does not name it.
        QCOMPARE(map.value("inner").value<QObject*>(), inner);
        QCOMPARE(inner->property("text").toString(), QString("x"));
    }

    void aRecordSignalsOnlyChangedValues() {
        ViewRecordMap map;
        ViewRecord record;
        record.set("title", "T").set("size", 20).set("colour", orr::palette(orr::Swatch::red));
        // A list value becomes an object in the map, as a nested record does.
        record.set("list", rows({{"a", "A", 1}}));
        ViewRecord inner;
        inner.set("text", "x");
        record.set("inner", inner);
        map.update(record);
        const QMetaObject* meta = map.metaObject();
        // Finds the property by its name and spies on its notify signal; each spy sits in a
        // unique_ptr because a QSignalSpy cannot be copied.
        auto spyOn = [&](const char* name) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            return std::make_unique<QSignalSpy>(&map, property.notifySignal());
        };
        auto title = spyOn("title");
        auto size = spyOn("size");
        auto list = spyOn("list");
        QObject* listObject = map.value("list").value<QObject*>();
        QObject* innerObject = map.value("inner").value<QObject*>();

        // record still holds title and colour from before, so only size, list and inner differ in
        // this update.
        record.set("size", 21);
        record.set("list", rows({{"a", "A", 5}}));
        ViewRecord inner2;
        inner2.set("text", "y");
        record.set("inner", inner2);
        map.update(record);
        QCOMPARE(title->count(), 0);
        QCOMPARE(size->count(), 1);
        // The list's row changed its width, but the list object takes the new rows itself, so the
        // map's list property does not signal.
        QCOMPARE(list->count(), 0);
        QCOMPARE(map.value("list").value<QObject*>(), listObject);
        QCOMPARE(map.value("inner").value<QObject*>(), innerObject);
        // The nested record is updated in place: the same object now holds the new text.
        QCOMPARE(innerObject->property("text").toString(), QString("y"));
        // colour was set before the first update and never changed, so it still holds the swatch's
        // colour.
        QCOMPARE(map.value("colour").value<QColor>(), QColor("#F44336"));
        QCOMPARE(map.value("size").toLongLong(), 21);
    }
};

// Makes the test's main from the shared UI harness.
ORR_UI_TEST_MAIN(ViewModelsTest)
#include "view_models_test.moc"
