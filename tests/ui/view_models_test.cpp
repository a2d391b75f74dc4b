// The live view: records and keyed lists updated in place, signalling only what changed.

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "page/layout/view_models_qt.h"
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
    ViewList list({"label", "width", "entry"});
    for (const auto& [key, label, width] : entries) {
        orr::addRow(list, key, {label, width, entry(label, width)});
    }
    return list;
}

int role(const KeyedListModel& model, const QByteArray& name) {
    return model.roleNames().key(name, -1);
}

struct Spies {
    explicit Spies(KeyedListModel& m)
        : changed(&m, &QAbstractItemModel::dataChanged),
          inserted(&m, &QAbstractItemModel::rowsInserted),
          removed(&m, &QAbstractItemModel::rowsRemoved), moved(&m, &QAbstractItemModel::rowsMoved),
          reset(&m, &QAbstractItemModel::modelReset) {}
    QSignalSpy changed, inserted, removed, moved, reset;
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
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}}));
        Spies spies(model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}}));
        QCOMPARE(spies.changed.count() + spies.inserted.count() + spies.removed.count() +
                     spies.moved.count() + spies.reset.count(),
                 0);
    }

    void onlyTheChangedRowAndRoleSignal() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}));
        QPointer<QObject> nestedB =
            model.data(model.index(1), role(model, "entry")).value<QObject*>();
        Spies spies(model);
        model.update(rows({{"a", "A", 1}, {"b", "B", 20}, {"c", "C", 3}}));
        QCOMPARE(spies.changed.count(), 1);
        const auto args = spies.changed.first();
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
        model.update(rows({{"b", "B", 2}, {"c", "C", 3}, {"d", "D", 4}}));
        QCOMPARE(spies.removed.count(), 1);
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.moved.count(), 0);
        QCOMPARE(spies.changed.count(), 0);
        QCOMPARE(spies.reset.count(), 0);
        QCOMPARE(model.get(0, "rowKey").toString(), QString("b"));
        QCOMPARE(model.get(2, "rowKey").toString(), QString("d"));
        QCOMPARE(model.data(model.index(1), role(model, "entry")).value<QObject*>(),
                 nestedC.data());

        spies.clear();
        model.update(rows({{"d", "D", 4}, {"b", "B", 2}, {"c", "C", 3}}));
        QCOMPARE(spies.moved.count(), 1);
        QCOMPARE(spies.inserted.count() + spies.removed.count() + spies.reset.count(), 0);
        QCOMPARE(model.get(0, "label").toString(), QString("D"));
        QCOMPARE(model.count(), 3);
    }

    void newRolesResetTheList() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "A", 1}}));
        Spies spies(model);
        ViewList other({"text"});
        orr::addRow(other, "a", {"x"});
        model.update(other);
        QCOMPARE(spies.reset.count(), 1);
        QCOMPARE(model.get(0, "text").toString(), QString("x"));
    }

    void repeatedKeysStayApart() {
        KeyedListModel model;
        QAbstractItemModelTester tester(&model);
        model.update(rows({{"a", "first", 1}, {"a", "second", 2}}));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.get(1, "rowKey").toString(), QString("a#1"));
        QCOMPARE(model.get(1, "label").toString(), QString("second"));
    }

    void aRecordSignalsOnlyChangedValues() {
        ViewRecordMap map;
        ViewRecord record;
        record.set("title", "T").set("size", 20).set("colour", orr::palette(orr::Swatch::red));
        record.set("list", rows({{"a", "A", 1}}));
        ViewRecord inner;
        inner.set("text", "x");
        record.set("inner", inner);
        map.update(record);
        const QMetaObject* meta = map.metaObject();
        auto spyOn = [&](const char* name) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            return std::make_unique<QSignalSpy>(&map, property.notifySignal());
        };
        auto title = spyOn("title");
        auto size = spyOn("size");
        auto list = spyOn("list");
        QObject* listObject = map.value("list").value<QObject*>();
        QObject* innerObject = map.value("inner").value<QObject*>();

        record.set("size", 21);
        record.set("list", rows({{"a", "A", 5}}));
        ViewRecord inner2;
        inner2.set("text", "y");
        record.set("inner", inner2);
        map.update(record);
        QCOMPARE(title->count(), 0);
        QCOMPARE(size->count(), 1);
        QCOMPARE(list->count(), 0);
        QCOMPARE(map.value("list").value<QObject*>(), listObject);
        QCOMPARE(map.value("inner").value<QObject*>(), innerObject);
        QCOMPARE(innerObject->property("text").toString(), QString("y"));
        QCOMPARE(map.value("colour").value<QColor>(), QColor("#F44336"));
        QCOMPARE(map.value("size").toLongLong(), 21);
    }
};

ORR_UI_TEST_MAIN(ViewModelsTest)
#include "view_models_test.moc"
