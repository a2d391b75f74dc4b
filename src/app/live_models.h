#pragma once

#include <QAbstractListModel>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "views/base/key_index.h"
#include "views/base/view_record.h"

namespace orr {

class KeyedListModel;

// A live view record: one property per field, updated in place. A property signals only when
// its value changed; a nested record or list keeps its object for the life of the page. Fields
// an update leaves out keep what they hold. New fields join in one step, however many they are.
class ViewRecordMap : public QQmlPropertyMap {
    Q_OBJECT
public:
    explicit ViewRecordMap(QObject* parent = nullptr);
    void update(const ViewRecord& record);
    void update(ViewRecord&& record);

private:
    struct Field {
        std::string name;
        QString property;
        ViewValue value; // scalars; a nested record or list lives in `child`
        QObject* child = nullptr;
    };
    std::vector<Field> fields_;

    size_t placeOf(const std::string& name, size_t hint) const;
    template <class Record> void apply(Record&& record);
};

// A live keyed list: rows keep their identity by key across updates. Only rows whose values
// changed signal (with the changed roles only, neighbouring rows with the same roles in one
// signal); rows are inserted, moved or removed only when their keys come, move or go, runs of
// neighbouring rows in one signal. Every role is reachable by its name; "rowKey" holds the key.
// In a list whose rows are of several kinds (ViewRoles::ofKinds) "rowKind" holds the row's kind,
// a row answers only the roles of its kind (the others are undefined), and a row whose kind
// changed under its key goes and a new one comes. An update costs one pass over the rows when
// the keys stand as before, and allocates nothing then but the values that changed.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page bridge")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit KeyedListModel(QObject* parent = nullptr);
    ~KeyedListModel() override;
    void update(const ViewList& list);
    void update(ViewList&& list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(rows_.size()); }

    // The value of one role of one row, for code that is not a delegate.
    Q_INVOKABLE QVariant get(int row, const QString& role) const;

signals:
    void countChanged();

private:
    struct Row {
        std::string key;
        uint32_t kind = 0;
        std::vector<ViewValue> values;       // scalars; nested values live in `children`
        std::vector<QObject*> children;      // empty unless the row holds a nested value
        mutable std::vector<QVariant> shown; // what QML read, made on its first read
    };
    // Changed roles of neighbouring rows, gathered into one dataChanged.
    struct PendingChange {
        int first = -1;
        int last = -1;
        QList<int> roles;
    };

    Row makeRow(ViewRow&& source);
    QList<int> updateRow(Row& row, ViewRow&& source);
    void noteChanged(int index, QList<int>&& roles);
    void flushChanged();
    void replaceAll(ViewList&& list);
    void applyKeys(ViewList&& list);
    static void dropChildren(Row& row);
    // The place of a row's value for `role` (counted from the first of the list's own roles),
    // or -1 when its kind has none.
    int64_t slotOf(const Row& row, int role) const;

    ViewRoles roles_;
    std::vector<QString> kindNames_; // what "rowKind" answers, by kind
    std::vector<Row> rows_;
    PendingChange pending_;
    // Scratch of the key matching, kept between updates so that it allocates once.
    KeyIndex keyIndex_;
    std::vector<int32_t> oldAt_;
    std::vector<int32_t> positionOf_;
    std::vector<int32_t> stayingAt_;
};

// A view value as QML reads it (nested values excluded).
QVariant toVariant(const ViewValue& value);

} // namespace orr
