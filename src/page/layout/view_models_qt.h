#pragma once

#include <QAbstractListModel>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

#include "page/layout/view_record.h"

namespace orr {

class KeyedListModel;

// A live view record: one property per field, updated in place. A property signals only when
// its value changed; a nested record or list keeps its object for the life of the page.
class ViewRecordMap : public QQmlPropertyMap {
    Q_OBJECT
public:
    explicit ViewRecordMap(QObject* parent = nullptr);
    void update(const ViewRecord& record);

private:
    std::vector<std::pair<std::string, QObject*>> children_;
    QObject* child(const std::string& name, bool list);
};

// A live keyed list: rows keep their identity by key across updates. Only rows whose values
// changed signal (with the changed roles only); rows are inserted, moved or removed only when
// their keys come, move or go. Every role is reachable by its name; "rowKey" holds the key.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page bridge")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit KeyedListModel(QObject* parent = nullptr);
    void update(const ViewList& list);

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
        std::vector<ViewValue> values; // scalars only; nested values live in `children`
        std::vector<QObject*> children;
    };
    Row makeRow(const std::string& key, const ViewRow& source);
    void updateRow(int index, const ViewRow& source);

    std::vector<std::string> roles_;
    std::vector<Row> rows_;
};

// A view value as QML reads it (nested values excluded).
QVariant toVariant(const ViewValue& value);

} // namespace orr
