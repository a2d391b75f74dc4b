#include "views/rows/panel_tree.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "views/base/view_fields.h"
#include "views/rows/panel_lists.h"

namespace orr {

namespace {

// The roles of a panel row, then "rowName", "headingRows" and "rows".
const ViewRoles& treeRoles() {
    static const ViewRoles roles = recordRolesAnd<PanelRow>({"rowName", "headingRows", "rows"});
    return roles;
}

// Where "kind" stands among the roles.
size_t kindRole() {
    static const size_t at = static_cast<size_t>(
        std::find(recordRoles<PanelRow>().begin(), recordRoles<PanelRow>().end(), "kind") -
        recordRoles<PanelRow>().begin());
    return at;
}

// Appends `row` of the card named `panel` as a node holding `children` (no value: it holds
// nothing) and, for a tile, `headingRows`.
ViewRow& addNode(ViewList& list, const std::string& panel, PanelRow&& row, ViewValue children,
                 ViewValue headingRows = ViewNone{}) {
    std::string key = row.key;
    std::string rowName = panel + "/" + row.key;
    ViewRow& node = list.rows.emplace_back(ViewRow{std::move(key), {}});
    node.values.reserve(treeRoles().size());
    visitViewFields(row, [&node](std::string_view, auto& value) {
        node.values.push_back(toViewValue(std::move(value)));
    });
    node.values.emplace_back(std::move(rowName));
    node.values.push_back(std::move(headingRows));
    node.values.push_back(std::move(children));
    return node;
}

// Appends a node that stands for no row of its own.
void addGroupNode(ViewList& list, const std::string& panel, std::string_view kind,
                  const std::string& firstKey, ViewList children) {
    PanelRow blank;
    blank.key = std::string(kind) + ":" + firstKey;
    ViewRow& node = addNode(list, panel, std::move(blank), std::move(children));
    node.values[kindRole()] = std::string(kind);
}

// Walks a card's rows once, front to back, taking each into the node that holds it.
class TreeBuilder {
public:
    TreeBuilder(const std::string& panel, std::vector<PanelRow>& rows)
        : panel_(panel), rows_(rows) {}

    ViewList card() {
        ViewList nodes(treeRoles());
        nodes.rows.reserve(rows_.size() - at_);
        while (at_ < rows_.size()) {
            switch (rows_[at_].kind) {
            case PanelRowKind::box: {
                PanelRow box = take();
                addNode(nodes, panel_, std::move(box), markers());
                break;
            }
            case PanelRowKind::columnBox: {
                // The rest of the card, laid out as the card's own rows are.
                PanelRow box = take();
                ViewList inside = card();
                addNode(nodes, panel_, std::move(box), std::move(inside));
                break;
            }
            case PanelRowKind::legendRow:
            case PanelRowKind::barRow: {
                const std::string first = rows_[at_].key;
                addGroupNode(nodes, panel_, "breakdown", first, markers());
                break;
            }
            case PanelRowKind::tile: {
                PanelRow tile = take();
                const std::string key = tile.key;
                ViewList heading = leavesWhile(
                    [&key](const PanelRow& row) { return row.tile == key && row.heading; });
                ViewList body =
                    leavesWhile([&key](const PanelRow& row) { return row.tile == key; });
                addNode(nodes, panel_, std::move(tile), std::move(body), std::move(heading));
                break;
            }
            case PanelRowKind::resistance: {
                const std::string first = rows_[at_].key;
                addGroupNode(nodes, panel_, "resistances", first,
                             leavesOf(PanelRowKind::resistance));
                break;
            }
            default:
                addNode(nodes, panel_, take(), ViewNone{});
                break;
            }
        }
        return nodes;
    }

private:
    const std::string& panel_;
    std::vector<PanelRow>& rows_;
    size_t at_ = 0;

    PanelRow take() { return std::move(rows_[at_++]); }

    bool nextIs(PanelRowKind kind) const { return at_ < rows_.size() && rows_[at_].kind == kind; }

    // The markers of one breakdown, each with its items: a legendRow, then a barRow, either of
    // them possibly missing.
    ViewList markers() {
        ViewList nodes(treeRoles());
        if (nextIs(PanelRowKind::legendRow)) {
            PanelRow marker = take();
            addNode(nodes, panel_, std::move(marker), leavesOf(PanelRowKind::legend));
        }
        if (nextIs(PanelRowKind::barRow)) {
            PanelRow marker = take();
            addNode(nodes, panel_, std::move(marker), leavesOf(PanelRowKind::segment));
        }
        return nodes;
    }

    ViewList leavesOf(PanelRowKind kind) {
        return leavesWhile([kind](const PanelRow& row) { return row.kind == kind; });
    }

    template <class Holds> ViewList leavesWhile(Holds holds) {
        ViewList nodes(treeRoles());
        while (at_ < rows_.size() && holds(rows_[at_])) {
            addNode(nodes, panel_, take(), ViewNone{});
        }
        return nodes;
    }
};

} // namespace

ViewList panelTreeList(PanelView&& panel) {
    return TreeBuilder(panel.objectName, panel.rows).card();
}

ViewList panelTreesList(std::vector<PanelView>&& panels) {
    return panelsList(std::move(panels), &panelTreeList);
}

} // namespace orr
