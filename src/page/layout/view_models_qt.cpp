/*
 * Mirrors each rebuild's ViewRecord tree as live QML objects. A ViewRecordMap is a property map
 * whose nested records and lists become child maps and KeyedListModels. A KeyedListModel is a list
 * model with a rowKey role plus one role per list role. Updates reuse children by name and rows by
 * key, so QML keeps its objects and delegates and sees only dataChanged, insertions, removals and
 * moves. An object is rebuilt only when its kind changes or the list's roles change.
 */
#include "page/layout/view_models_qt.h"

#include <QColor>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orr {

namespace {

// True for the values that become child objects rather than plain QVariants.
bool isNested(const ViewValue& v) {
    return std::holds_alternative<ViewRecord>(v) || std::holds_alternative<ViewList>(v);
}

// rowKey takes Qt::UserRole, and the list's roles follow from Qt::UserRole + 1 in their list
// order.
constexpr int firstRole = Qt::UserRole + 1;

} // namespace

// A Colour becomes a QColor from its four channels and an int64_t becomes a qlonglong; records and
// lists give an invalid QVariant, because the maps and models turn those into child objects
// themselves.
QVariant toVariant(const ViewValue& value) {
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return QVariant(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return QVariant(static_cast<qlonglong>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                return QVariant(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return QVariant(QString::fromStdString(v));
            } else if constexpr (std::is_same_v<T, Colour>) {
                return QVariant(QColor(v.r, v.g, v.b, v.a));
            } else {
                return QVariant();
            }
        },
        value);
}

// ---------------------------------------------------------------------------------------------

ViewRecordMap::ViewRecordMap(QObject* parent) : QQmlPropertyMap(this, parent) {}

// Keeps an existing child whose kind (list or map) matches the request. On a kind change, the old
// child is deleted later and a new one takes its slot; an unknown name appends a new child owned
// by this map.
QObject* ViewRecordMap::child(const std::string& name, bool list) {
    for (auto& [childName, object] : children_) {
        if (childName == name) {
            const bool isList = qobject_cast<KeyedListModel*>(object) != nullptr;
            if (isList == list) {
                return object;
            }
            object->deleteLater();
            object = list ? static_cast<QObject*>(new KeyedListModel(this))
                          : static_cast<QObject*>(new ViewRecordMap(this));
            return object;
        }
    }
    QObject* object = list ? static_cast<QObject*>(new KeyedListModel(this))
                           : static_cast<QObject*>(new ViewRecordMap(this));
    children_.emplace_back(name, object);
    return object;
}

// Fields missing from `record` keep their earlier values. A nested child is updated in place
// before it is inserted again, so bindings see the same object on every rebuild.
void ViewRecordMap::update(const ViewRecord& record) {
    for (const ViewField& field : record.fields) {
        const QString name = QString::fromStdString(field.name);
        if (const auto* nested = std::get_if<ViewRecord>(&field.value)) {
            auto* map = static_cast<ViewRecordMap*>(child(field.name, false));
            map->update(*nested);
            insert(name, QVariant::fromValue(static_cast<QObject*>(map)));
        } else if (const auto* list = std::get_if<ViewList>(&field.value)) {
            auto* model = static_cast<KeyedListModel*>(child(field.name, true));
            model->update(*list);
            insert(name, QVariant::fromValue(static_cast<QObject*>(model)));
        } else {
            insert(name, toVariant(field.value));
        }
    }
}

// ---------------------------------------------------------------------------------------------

KeyedListModel::KeyedListModel(QObject* parent) : QAbstractListModel(parent) {}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    names.insert(firstRole - 1, "rowKey");
    for (size_t i = 0; i < roles_.size(); ++i) {
        names.insert(firstRole + static_cast<int>(i), QByteArray::fromStdString(roles_[i]));
    }
    return names;
}

// Qt::UserRole gives the row key, a nested role gives its child object, and any other role gives
// the stored scalar; bad rows and unknown roles give an invalid QVariant.
QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const Row& row = rows_[static_cast<size_t>(index.row())];
    if (role == firstRole - 1) {
        return QString::fromStdString(row.key);
    }
    const int r = role - firstRole;
    if (r < 0 || r >= static_cast<int>(roles_.size())) {
        return {};
    }
    if (QObject* child = row.children[static_cast<size_t>(r)]) {
        return QVariant::fromValue(child);
    }
    return toVariant(row.values[static_cast<size_t>(r)]);
}

// Finds the role by its name, for example get(2, "rowKey") reads row 2's key; an unknown name
// gives an invalid QVariant.
QVariant KeyedListModel::get(int row, const QString& role) const {
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it.value() == role.toUtf8()) {
            return data(index(row), it.key());
        }
    }
    return {};
}

// Sized to the current roles: a source row with fewer values leaves the rest empty, and extra
// values are ignored.
KeyedListModel::Row KeyedListModel::makeRow(const std::string& key, const ViewRow& source) {
    Row row{key, {}, {}};
    row.values.resize(roles_.size());
    row.children.resize(roles_.size(), nullptr);
    for (size_t r = 0; r < roles_.size() && r < source.values.size(); ++r) {
        const ViewValue& value = source.values[r];
        if (const auto* nested = std::get_if<ViewRecord>(&value)) {
            auto* map = new ViewRecordMap(this);
            map->update(*nested);
            row.children[r] = map;
        } else if (const auto* list = std::get_if<ViewList>(&value)) {
            auto* model = new KeyedListModel(this);
            model->update(*list);
            row.children[r] = model;
        } else {
            row.values[r] = value;
        }
    }
    return row;
}

// A child of the same kind is updated in place and signals its own changes. A change of kind, or
// between scalar and nested, replaces the child and marks the role; a scalar marks the role only
// when it differs. One dataChanged covers every marked role.
void KeyedListModel::updateRow(int index, const ViewRow& source) {
    Row& row = rows_[static_cast<size_t>(index)];
    QList<int> changed;
    for (size_t r = 0; r < roles_.size() && r < source.values.size(); ++r) {
        const ViewValue& value = source.values[r];
        QObject* child = row.children[r];
        if (isNested(value)) {
            const bool wantList = std::holds_alternative<ViewList>(value);
            if (child != nullptr && (qobject_cast<KeyedListModel*>(child) != nullptr) == wantList) {
                if (wantList) {
                    static_cast<KeyedListModel*>(child)->update(std::get<ViewList>(value));
                } else {
                    static_cast<ViewRecordMap*>(child)->update(std::get<ViewRecord>(value));
                }
                continue;
            }
            if (child != nullptr) {
                child->deleteLater();
            }
            row.children[r] = makeRow(row.key, ViewRow{row.key, {value}}).children[0];
            changed.append(firstRole + static_cast<int>(r));
            continue;
        }
        if (child != nullptr) {
            child->deleteLater();
            row.children[r] = nullptr;
            row.values[r] = value;
            changed.append(firstRole + static_cast<int>(r));
        } else if (!(row.values[r] == value)) {
            row.values[r] = value;
            changed.append(firstRole + static_cast<int>(r));
        }
    }
    if (!changed.isEmpty()) {
        const QModelIndex at = this->index(index);
        emit dataChanged(at, at, changed);
    }
}

void KeyedListModel::update(const ViewList& list) {
    // Keys are made unique within the list: a repeated key gets its occurrence number.
    std::vector<std::string> keys;
    keys.reserve(list.rows.size());
    std::unordered_map<std::string, int> seen;
    for (const ViewRow& row : list.rows) {
        // For example, keys a, b, a, a become a, b, a#1, a#2.
        const int n = seen[row.key]++;
        keys.push_back(n == 0 ? row.key : row.key + "#" + std::to_string(n));
    }

    // New roles change every role number, so the model is reset and every row and child is
    // rebuilt.
    if (list.roles != roles_) {
        beginResetModel();
        for (Row& row : rows_) {
            for (QObject* child : row.children) {
                if (child != nullptr) {
                    child->deleteLater();
                }
            }
        }
        rows_.clear();
        roles_ = list.roles;
        for (size_t i = 0; i < list.rows.size(); ++i) {
            rows_.push_back(makeRow(keys[i], list.rows[i]));
        }
        endResetModel();
        emit countChanged();
        return;
    }

    const int before = count();
    const std::unordered_set<std::string> wanted(keys.begin(), keys.end());
    // Removes from the end down, so the indices still to visit stay valid.
    for (int i = count() - 1; i >= 0; --i) {
        if (wanted.count(rows_[static_cast<size_t>(i)].key) == 0) {
            beginRemoveRows(QModelIndex(), i, i);
            for (QObject* child : rows_[static_cast<size_t>(i)].children) {
                if (child != nullptr) {
                    child->deleteLater();
                }
            }
            rows_.erase(rows_.begin() + i);
            endRemoveRows();
        }
    }
    // At each index, the row already there is updated, a matching row further down is moved up, or
    // a new row is inserted; rows before i are settled. For example, old a, b, c and new c, a: b
    // is removed, c moves from 1 to 0, then a is updated at 1.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        const std::string& key = keys[static_cast<size_t>(i)];
        if (i < count() && rows_[static_cast<size_t>(i)].key == key) {
            updateRow(i, list.rows[static_cast<size_t>(i)]);
            continue;
        }
        const auto found = std::find_if(rows_.begin() + i, rows_.end(),
                                        [&key](const Row& r) { return r.key == key; });
        if (found != rows_.end()) {
            const int from = static_cast<int>(found - rows_.begin());
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), i);
            Row moved = std::move(*found);
            rows_.erase(found);
            rows_.insert(rows_.begin() + i, std::move(moved));
            endMoveRows();
            updateRow(i, list.rows[static_cast<size_t>(i)]);
        } else {
            beginInsertRows(QModelIndex(), i, i);
            rows_.insert(rows_.begin() + i, makeRow(key, list.rows[static_cast<size_t>(i)]));
            endInsertRows();
        }
    }
    // A change that keeps the length signals only through the row signals.
    if (count() != before) {
        emit countChanged();
    }
}

} // namespace orr
