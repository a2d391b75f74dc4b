/*
 * Turns view values into live Qt objects that QML reads and that update in place. Scalars become
 * QVariants through toVariant. A record becomes a ViewRecordMap with one property per field. A
 * list becomes a KeyedListModel whose rows are matched by key. A nested record or list gets a
 * child object through liveChild, which reuses the existing child when it is of the same kind. On
 * a list update, different roles reset the whole model. The same keys and kinds in the same order
 * only update values. Anything else goes through applyKeys, which removes, inserts and moves rows.
 * Children are released with deleteLater only after the model signal that drops their rows.
 */
#include "app/live_models.h"

#include <QColor>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace orr {

namespace {

// Fixed roles sit below the list's own roles, so own role i is firstRole + i; the third own role
// (i = 2) is Qt::UserRole + 4.
constexpr int keyRole = Qt::UserRole;
constexpr int kindRole = Qt::UserRole + 1;
constexpr int firstRole = Qt::UserRole + 2;

// Nested values get a live child object instead of a QVariant; every other alternative goes
// through toVariant.
bool isNested(const ViewValue& v) {
    return std::holds_alternative<ViewRecord>(v) || std::holds_alternative<ViewList>(v);
}

QColor toColor(Colour c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// A nested value's live object: made for it, or the one it had when it is of the same kind.
// Returns nullptr when `current` was kept (and updated).
template <class Value> QObject* liveChild(QObject* current, Value&& value, QObject* parent) {
    // The value is moved from in every branch, so a caller that must keep its value passes a copy.
    if (auto* list = std::get_if<ViewList>(&value)) {
        if (auto* model = qobject_cast<KeyedListModel*>(current)) {
            model->update(std::move(*list));
            return nullptr;
        }
        auto* model = new KeyedListModel(parent);
        model->update(std::move(*list));
        return model;
    }
    auto& record = std::get<ViewRecord>(value);
    // Any non-list child is treated as a ViewRecordMap; liveChild creates only these two kinds.
    if (current != nullptr && qobject_cast<KeyedListModel*>(current) == nullptr) {
        static_cast<ViewRecordMap*>(current)->update(std::move(record));
        return nullptr;
    }
    auto* map = new ViewRecordMap(parent);
    map->update(std::move(record));
    return map;
}

// A repeated key gets its occurrence number: "a", "a#1", "a#2".
void numberRepeatedKeys(std::vector<ViewRow>& rows) {
    std::unordered_map<std::string, int> seen;
    for (ViewRow& row : rows) {
        // The first occurrence reads 0 and keeps its key: keys a, b, a, a become a, b, a#1, a#2.
        const int n = seen[row.key]++;
        if (n > 0) {
            row.key += "#" + std::to_string(n);
        }
    }
}

} // namespace

// ViewNone and the nested alternatives fall to the last branch and give an invalid QVariant;
// int64_t goes through qlonglong so QML sees a 64-bit number.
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
                return QVariant(toColor(v));
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                QStringList texts;
                texts.reserve(static_cast<qsizetype>(v.size()));
                for (const std::string& s : v) {
                    texts.append(QString::fromStdString(s));
                }
                return QVariant(texts);
            } else if constexpr (std::is_same_v<T, std::vector<Colour>>) {
                QVariantList colours;
                colours.reserve(static_cast<qsizetype>(v.size()));
                for (const Colour& c : v) {
                    colours.append(QVariant(toColor(c)));
                }
                return QVariant(colours);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                return QVariant::fromValue(QList<double>(v.begin(), v.end()));
            } else {
                return QVariant();
            }
        },
        value);
}

// ---------------------------------------------------------------------------------------------

ViewRecordMap::ViewRecordMap(QObject* parent) : QQmlPropertyMap(this, parent) {}

// Both overloads forward to apply with their value category, so the rvalue overload can move field
// values out of the record.
void ViewRecordMap::update(const ViewRecord& record) {
    apply(record);
}

void ViewRecordMap::update(ViewRecord&& record) {
    apply(std::move(record));
}

// The hint is the place after the last field matched. A record whose fields arrive in the same
// order as before resolves each field at once, and only a reordered field costs a scan. A result
// of fields_.size() means the name is new.
size_t ViewRecordMap::placeOf(const std::string& name, size_t hint) const {
    if (hint < fields_.size() && fields_[hint].name == name) {
        return hint;
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == name) {
            return i;
        }
    }
    return fields_.size();
}

template <class Record> void ViewRecordMap::apply(Record&& record) {
    // When the record is owned, take moves each value out of it. Otherwise take yields a const
    // reference, so assignment copies and the caller's record is left intact.
    constexpr bool owned = !std::is_lvalue_reference_v<Record>;
    auto take = [](auto& v) -> decltype(auto) {
        if constexpr (owned) {
            return std::move(v);
        } else {
            return static_cast<const std::remove_reference_t<decltype(v)>&>(v);
        }
    };
    // Fields that are new in this update are collected here and inserted with one call at the end,
    // so however many arrive, they join in one step.
    QVariantHash added;
    // On the first update every field is new, so the lookup is skipped.
    const bool fresh = fields_.empty();
    size_t hint = 0;
    for (auto& field : record.fields) {
        const size_t at = fresh ? fields_.size() : placeOf(field.name, hint);
        if (at == fields_.size()) {
            Field f{field.name, QString::fromStdString(field.name), ViewNone{}, nullptr};
            if (isNested(field.value)) {
                // liveChild moves from its argument, so the value is first taken into a local.
                ViewValue nested = take(field.value);
                f.child = liveChild(nullptr, nested, this);
                added.insert(f.property, QVariant::fromValue(f.child));
            } else {
                f.value = take(field.value);
                added.insert(f.property, toVariant(f.value));
            }
            fields_.push_back(std::move(f));
            hint = fields_.size();
            continue;
        }
        hint = at + 1;
        Field& f = fields_[at];
        if (isNested(field.value)) {
            if constexpr (owned) {
                // A non-null result means a new object replaced the old one (for example, a record
                // that is now a list). A null result means the existing child updated itself and
                // the property keeps pointing at it.
                if (QObject* made = liveChild(f.child, field.value, this)) {
                    if (f.child != nullptr) {
                        f.child->deleteLater();
                    }
                    f.child = made;
                    f.value = ViewNone{};
                    insert(f.property, QVariant::fromValue(made));
                }
            } else {
                // The record is const here, so the nested value is copied before liveChild moves
                // from it.
                ViewValue nested = field.value;
                if (QObject* made = liveChild(f.child, nested, this)) {
                    if (f.child != nullptr) {
                        f.child->deleteLater();
                    }
                    f.child = made;
                    f.value = ViewNone{};
                    insert(f.property, QVariant::fromValue(made));
                }
            }
            continue;
        }
        // An unchanged scalar is not re-inserted, so its property does not signal.
        if (f.child == nullptr && f.value == field.value) {
            continue;
        }
        // The field was nested and is now a scalar, so its child is released.
        if (f.child != nullptr) {
            f.child->deleteLater();
            f.child = nullptr;
        }
        f.value = take(field.value);
        insert(f.property, toVariant(f.value));
    }
    if (!added.isEmpty()) {
        insert(added);
    }
}

// ---------------------------------------------------------------------------------------------

KeyedListModel::KeyedListModel(QObject* parent) : QAbstractListModel(parent) {}

KeyedListModel::~KeyedListModel() = default;

// The model is flat: any valid parent has no rows.
int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

// rowKind is named only when the roles have kinds. For roles "name" and "size", Qt::UserRole + 2
// is "name" and Qt::UserRole + 3 is "size".
QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    names.insert(keyRole, "rowKey");
    if (roles_.kindCount() > 0) {
        names.insert(kindRole, "rowKind");
    }
    for (size_t i = 0; i < roles_.size(); ++i) {
        names.insert(firstRole + static_cast<int>(i), QByteArray::fromStdString(roles_[i]));
    }
    return names;
}

int64_t KeyedListModel::slotOf(const Row& row, int role) const {
    // A negative offset is rowKey, rowKind, or a Qt role below firstRole, and none of these has a
    // value slot.
    if (role < 0) {
        return -1;
    }
    return roles_.slotOf(row.kind, static_cast<size_t>(role));
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const Row& row = rows_[static_cast<size_t>(index.row())];
    if (role == keyRole) {
        return QString::fromStdString(row.key);
    }
    if (role == kindRole) {
        return row.kind < kindNames_.size() ? QVariant(kindNames_[row.kind]) : QVariant();
    }
    const int64_t slot = slotOf(row, role - firstRole);
    if (slot < 0) {
        return {};
    }
    const auto at = static_cast<size_t>(slot);
    // A slot holding a child answers with the object; its value entry was cleared to ViewNone.
    if (!row.children.empty() && row.children[at] != nullptr) {
        return QVariant::fromValue(row.children[at]);
    }
    // The cache is sized on the first read of the row. An invalid entry means "not converted yet",
    // and updateRow resets an entry to invalid when its value changes.
    if (row.shown.empty()) {
        row.shown.resize(row.values.size());
    }
    QVariant& shown = row.shown[at];
    if (!shown.isValid()) {
        shown = toVariant(row.values[at]);
    }
    return shown;
}

// A role name is resolved by a linear scan over the list's roles; an unknown name gives an invalid
// QVariant.
QVariant KeyedListModel::get(int row, const QString& role) const {
    if (role == QLatin1String("rowKey")) {
        return data(index(row), keyRole);
    }
    if (role == QLatin1String("rowKind")) {
        return data(index(row), kindRole);
    }
    const std::string name = role.toStdString();
    for (size_t i = 0; i < roles_.size(); ++i) {
        if (roles_[i] == name) {
            return data(index(row), firstRole + static_cast<int>(i));
        }
    }
    return {};
}

// deleteLater defers destruction to the event loop, after the views have dropped the delegates
// that read these objects.
void KeyedListModel::dropChildren(Row& row) {
    for (QObject* child : row.children) {
        if (child != nullptr) {
            child->deleteLater();
        }
    }
    row.children.clear();
}

KeyedListModel::Row KeyedListModel::makeRow(ViewRow&& source) {
    Row row{std::move(source.key), source.kind, std::move(source.values), {}, {}};
    const size_t values = roles_.valueCount(row.kind);
    // Values are padded with ViewNone, or cut, to the count of the row's kind. A kind with 3
    // values given 2 gets a ViewNone third.
    row.values.resize(values, ViewNone{});
    for (size_t r = 0; r < values; ++r) {
        if (isNested(row.values[r])) {
            // The children vector is allocated only when the first nested value turns up, so rows
            // without nested values keep it empty.
            if (row.children.empty()) {
                row.children.resize(values, nullptr);
            }
            row.children[r] = liveChild(nullptr, row.values[r], this);
            row.values[r] = ViewNone{};
        }
    }
    return row;
}

// `source` is of the row's kind: the values stand in the same places.
QList<int> KeyedListModel::updateRow(Row& row, ViewRow&& source) {
    QList<int> changed;
    const size_t values = row.values.size();
    for (size_t r = 0; r < values; ++r) {
        ViewValue none = ViewNone{};
        // A value the source leaves out counts as ViewNone.
        ViewValue& value = r < source.values.size() ? source.values[r] : none;
        QObject* child = row.children.empty() ? nullptr : row.children[r];
        if (isNested(value)) {
            QObject* made = liveChild(child, value, this);
            // The existing child absorbed the update and signals on its own, so no role is
            // reported for this slot.
            if (made == nullptr) {
                continue;
            }
            if (child != nullptr) {
                child->deleteLater();
            }
            if (row.children.empty()) {
                row.children.resize(values, nullptr);
            }
            row.children[r] = made;
            row.values[r] = ViewNone{};
        } else if (child != nullptr) {
            child->deleteLater();
            row.children[r] = nullptr;
            row.values[r] = std::move(value);
        } else if (row.values[r] == value) {
            continue;
        } else {
            row.values[r] = std::move(value);
        }
        // The cached QVariant is reset so that the next data() converts the new value.
        if (r < row.shown.size()) {
            row.shown[r] = QVariant();
        }
        // The slot is mapped back to its role, so the signal names list roles rather than slot
        // places.
        changed.append(firstRole + static_cast<int>(roles_.roleAt(row.kind, r)));
    }
    return changed;
}

void KeyedListModel::noteChanged(int index, QList<int>&& roles) {
    // A row is added to the pending run when it directly follows the run with the same roles. If
    // rows 3, 4 and 5 each change {name}, one dataChanged(3..5) results; row 6 with other roles
    // first flushes the run.
    if (pending_.first >= 0 && pending_.last + 1 == index && pending_.roles == roles) {
        pending_.last = index;
        return;
    }
    flushChanged();
    pending_ = PendingChange{index, index, std::move(roles)};
}

void KeyedListModel::flushChanged() {
    if (pending_.first < 0) {
        return;
    }
    // pending_ is reset before the emit, so a slot that reacts by updating starts from an empty
    // run.
    const PendingChange change = std::exchange(pending_, PendingChange{});
    emit dataChanged(index(change.first), index(change.last), change.roles);
}

void KeyedListModel::update(const ViewList& list) {
    update(ViewList(list));
}

void KeyedListModel::update(ViewList&& list) {
    // Different roles change roleNames, which only a reset can announce. Repeated keys are
    // numbered first so that every row key is unique.
    if (!(list.roles == roles_)) {
        numberRepeatedKeys(list.rows);
        replaceAll(std::move(list));
        return;
    }
    // The keys and kinds as they stood: the rows only take their new values. Keys equal to the
    // unique keys of before are unique themselves.
    bool sameKeys = list.rows.size() == rows_.size();
    // Keys and kinds are compared place by place; any difference falls to applyKeys.
    for (size_t i = 0; sameKeys && i < rows_.size(); ++i) {
        sameKeys = rows_[i].key == list.rows[i].key && rows_[i].kind == list.rows[i].kind;
    }
    if (sameKeys) {
        for (size_t i = 0; i < rows_.size(); ++i) {
            QList<int> changed = updateRow(rows_[i], std::move(list.rows[i]));
            if (!changed.isEmpty()) {
                noteChanged(static_cast<int>(i), std::move(changed));
            }
        }
        flushChanged();
        return;
    }
    // countChanged is emitted only for a net change; a removal matched by an insertion leaves it
    // silent.
    const int before = count();
    applyKeys(std::move(list));
    flushChanged();
    if (count() != before) {
        emit countChanged();
    }
}

void KeyedListModel::replaceAll(ViewList&& list) {
    const int before = count();
    beginResetModel();
    // The old rows are moved out, and their children outlive the reset so that delegates never
    // read a deleted object.
    std::vector<Row> removed = std::move(rows_);
    rows_.clear();
    roles_ = std::move(list.roles);
    kindNames_.clear();
    for (size_t kind = 0; kind < roles_.kindCount(); ++kind) {
        kindNames_.push_back(QString::fromStdString(roles_.kindName(kind)));
    }
    rows_.reserve(list.rows.size());
    for (ViewRow& source : list.rows) {
        rows_.push_back(makeRow(std::move(source)));
    }
    endResetModel();
    for (Row& row : removed) {
        dropChildren(row); // after their delegates, as in applyKeys
    }
    if (count() != before) {
        emit countChanged();
    }
}

// Rows whose keys went are removed, rows whose keys came are inserted, rows that stay are moved
// to their new places and updated, in one pass over the new rows; a row whose kind changed goes
// and comes. The rows that stay and are not placed yet keep their old order behind the placed
// ones, so the place of each is its place after the removals, shifted by the rows inserted so
// far and by the moves that passed it.
void KeyedListModel::applyKeys(ViewList&& list) {
    std::vector<ViewRow>& incoming = list.rows;
    const auto newKey = [&incoming](size_t i) -> std::string_view { return incoming[i].key; };
    // When the index cannot be built from the keys as given, the keys are numbered and the index
    // is built again.
    if (!keyIndex_.build(incoming.size(), newKey)) {
        numberRepeatedKeys(incoming);
        keyIndex_.build(incoming.size(), newKey);
    }
    // The new row that a row stays as, or -1.
    const auto staysAs = [this, &incoming, &newKey](const Row& row) -> int64_t {
        const int64_t at = keyIndex_.find(row.key, newKey);
        return at >= 0 && incoming[static_cast<size_t>(at)].kind == row.kind ? at : -1;
    };

    // Removals, from the back, a run of neighbouring rows at a time.
    for (int i = count() - 1; i >= 0;) {
        if (staysAs(rows_[static_cast<size_t>(i)]) >= 0) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && staysAs(rows_[static_cast<size_t>(first - 1)]) < 0) {
            --first;
        }
        // The rows' nested records go after their delegates: a delegate that outlived its
        // record would read a null one.
        std::vector<Row> removed(std::make_move_iterator(rows_.begin() + first),
                                 std::make_move_iterator(rows_.begin() + i + 1));
        beginRemoveRows(QModelIndex(), first, i);
        rows_.erase(rows_.begin() + first, rows_.begin() + i + 1);
        endRemoveRows();
        for (Row& row : removed) {
            dropChildren(row);
        }
        i = first - 1;
    }

    // For each new row, the row that stays with its key (its place after the removals), or -1.
    oldAt_.assign(incoming.size(), -1);
    positionOf_.resize(rows_.size());
    for (size_t p = 0; p < rows_.size(); ++p) {
        // After the removals every remaining row stays, so staysAs is never -1 here.
        oldAt_[static_cast<size_t>(staysAs(rows_[p]))] = static_cast<int32_t>(p);
        positionOf_[p] = static_cast<int32_t>(p);
    }
    // The row at each place, by its place after the removals (-1: inserted).
    std::vector<int32_t>& stayingAt = stayingAt_;
    // stayingAt maps each current place to a staying row, by its place after the removals;
    // inserted rows hold -1.
    stayingAt.resize(rows_.size());
    for (size_t p = 0; p < rows_.size(); ++p) {
        stayingAt[p] = static_cast<int32_t>(p);
    }

    int32_t inserted = 0;
    // Rows before place j already match incoming[0..j), so every unplaced staying row sits at
    // place j or beyond.
    for (size_t j = 0; j < incoming.size();) {
        const int i = static_cast<int>(j);
        if (oldAt_[j] < 0) {
            size_t end = j;
            while (end < incoming.size() && oldAt_[end] < 0) {
                ++end;
            }
            std::vector<Row> made;
            made.reserve(end - j);
            for (size_t k = j; k < end; ++k) {
                made.push_back(makeRow(std::move(incoming[k])));
            }
            // Pending changes are flushed before each structural signal, so their indices refer to
            // the rows as they stood.
            flushChanged();
            beginInsertRows(QModelIndex(), i, i + static_cast<int>(end - j) - 1);
            rows_.insert(rows_.begin() + i, std::make_move_iterator(made.begin()),
                         std::make_move_iterator(made.end()));
            stayingAt.insert(stayingAt.begin() + i, end - j, -1);
            endInsertRows();
            inserted += static_cast<int32_t>(end - j);
            j = end;
            continue;
        }
        const int32_t old = oldAt_[j];
        // from is never below i. Example: staying X Y Z, new order Z N X Y. Z moves from place 2
        // to 0, shifting X and Y one place down. N is inserted at place 1, so inserted becomes 1.
        // X's from is 1 + 1 = 2, and Y's is 2 + 1 = 3: both already stand in place.
        const int from = positionOf_[static_cast<size_t>(old)] + inserted;
        if (from != i) {
            flushChanged();
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), i);
            // The rows at places i to from - 1 are all unplaced staying rows, so stayingAt is
            // never -1 here.
            for (int q = i; q < from; ++q) {
                ++positionOf_[static_cast<size_t>(stayingAt[static_cast<size_t>(q)])];
            }
            // The row at from comes to i, and the rows between shift one place toward the back.
            std::rotate(rows_.begin() + i, rows_.begin() + from, rows_.begin() + from + 1);
            std::rotate(stayingAt.begin() + i, stayingAt.begin() + from,
                        stayingAt.begin() + from + 1);
            endMoveRows();
        }
        // After the insert or the move, rows_[j] is the row kept for incoming[j], and only its
        // values are updated.
        QList<int> changed = updateRow(rows_[j], std::move(incoming[j]));
        if (!changed.isEmpty()) {
            noteChanged(i, std::move(changed));
        }
        ++j;
    }
}

} // namespace orr
