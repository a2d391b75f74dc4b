#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "views/base/view_fields.h"
#include "views/base/view_record.h"

namespace orr {

// A view as a tree of typed rows: what a card shows, nested as its builder nests it.
//
// A node is a key, unique among its siblings, and a record of one of the node type's kinds:
// records declared with ORR_VIEW_ROW (view_fields.h), each a kind of row with its own fields. A
// record's field may hold nodes in turn (a std::vector of a node type): a tile's heading rows
// and its other rows, a breakdown's legend items and its segments. A node type names its kinds
// once, as the template's arguments; one whose records hold nodes of its own type derives from
// ViewNode and takes its constructors:
//
//   struct CardNode;
//   ... struct Tile { ...; std::vector<CardNode> rows; } (declared in a list) ...
//   struct CardNode : ViewNode<TextLine, Gap, Tile> { using ViewNode::ViewNode; };
//
// The page sees the tree through nodeList(): each node's list is a keyed list with the roles
// of all its kinds (ViewRoles::ofKinds), each row holding the values of its own kind: "rowName"
// (the name the page gives what it draws for the node), then its record's fields by their
// roles. The page chooses what draws a row by its kind's name ("rowKind", the record's
// `rowKind`) and binds the fields as required properties of their roles' names; a field that
// holds nodes is a nested list of the same shape. Rows keep their identity by key (and kind)
// from one view to the next, so what the page holds for a node stays with it.
template <class... Kinds> struct ViewNode {
    using Row = std::variant<Kinds...>;
    // Marks the node types (isViewNode) and names their kinds.
    using ViewNodeBase = ViewNode;

    std::string key;
    Row row;

    ViewNode() = default;
    template <class Record>
    requires(std::is_same_v<std::remove_cvref_t<Record>, Kinds> || ...)
        ViewNode(std::string nodeKey, Record&& record)
        : key(std::move(nodeKey)), row(std::forward<Record>(record)) {}

    // The roles of a list of these nodes: per kind, "rowName" then its record's roles. One copy
    // shared by every list of them.
    static const ViewRoles& roles() {
        static const ViewRoles shared = ViewRoles::ofKinds({kindRoles<Kinds>()...});
        return shared;
    }

    // The record of kind `Record`, or null when the node is of another kind.
    template <class Record> const Record* as() const { return std::get_if<Record>(&row); }
    template <class Record> Record* as() { return std::get_if<Record>(&row); }

    friend bool operator==(const ViewNode&, const ViewNode&) = default;

private:
    template <class Record> static ViewRoles::Kind kindRoles() {
        std::vector<std::string> names{"rowName"};
        const std::vector<std::string>& own = recordRoles<Record>().names();
        names.insert(names.end(), own.begin(), own.end());
        return {std::string(Record::rowKind), std::move(names)};
    }
};

template <class T>
concept isViewNode = requires {
    typename T::ViewNodeBase;
}
&&std::derived_from<T, typename T::ViewNodeBase>;

template <class T> struct IsNodeList : std::false_type {};
template <class Node>
struct IsNodeList<std::vector<Node>> : std::bool_constant<isViewNode<Node>> {};

template <class Node> ViewList nodeList(std::vector<Node>&& nodes, std::string_view namePrefix);

namespace detail {

// A field's value: nodes as their list, named as their parent is; anything else as itself.
template <class T> ViewValue nodeFieldValue(T&& value, std::string_view namePrefix) {
    if constexpr (IsNodeList<std::remove_cvref_t<T>>::value) {
        return nodeList(std::move(value), namePrefix);
    } else {
        return toViewValue(std::move(value));
    }
}

} // namespace detail

// The nodes as a keyed list for the page (ViewNode says its shape): each row keyed by its node's
// key, of its record's kind, with "rowName" `namePrefix` + key; the nodes' records are moved.
template <class Node> ViewList nodeList(std::vector<Node>&& nodes, std::string_view namePrefix) {
    static_assert(isViewNode<Node>, "a list of nodes (ViewNode)");
    ViewList list(Node::roles());
    list.rows.reserve(nodes.size());
    for (Node& node : nodes) {
        std::string rowName;
        rowName.reserve(namePrefix.size() + node.key.size());
        rowName.append(namePrefix).append(node.key);
        // Reserved above: the row stays where it is while its fields' lists are made.
        ViewRow& row =
            appendRow(list, std::move(node.key), static_cast<uint32_t>(node.row.index()));
        row.values.emplace_back(std::move(rowName));
        std::visit(
            [&row, namePrefix](auto& record) {
                visitViewFields(record, [&row, namePrefix](std::string_view, auto& value) {
                    row.values.push_back(detail::nodeFieldValue(std::move(value), namePrefix));
                });
            },
            node.row);
    }
    return list;
}

// A record whose fields hold nodes (and plain values) as one view record: a field per role, its
// nodes as their list (rows named `namePrefix` + key); the record's values are moved.
template <class Record> ViewRecord nodeRecord(Record&& record, std::string_view namePrefix) {
    ViewRecord view;
    view.fields.reserve(recordRoles<std::remove_cvref_t<Record>>().size());
    visitViewFields(record, [&view, namePrefix](std::string_view role, auto& value) {
        view.fields.push_back(
            ViewField{std::string(role), detail::nodeFieldValue(std::move(value), namePrefix)});
    });
    return view;
}

// Appends such a record as one row of `list` (a list of recordRoles<Record>()), keyed `key`.
template <class Record>
void addNodeRecordRow(ViewList& list, std::string key, Record&& record,
                      std::string_view namePrefix) {
    ViewRow& row = appendRow(list, std::move(key));
    row.values.reserve(recordRoles<std::remove_cvref_t<Record>>().size());
    visitViewFields(record, [&row, namePrefix](std::string_view, auto& value) {
        row.values.push_back(detail::nodeFieldValue(std::move(value), namePrefix));
    });
}

} // namespace orr
