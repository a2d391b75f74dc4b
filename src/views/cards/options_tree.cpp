#include "views/cards/options_tree.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "handlers/chip_kind.h"
#include "views/controls/control_views.h"
#include "views/rows/panel_lists.h"

namespace orr {

namespace {

// Groups nest at most as deep as a block's wrapping rows: row, unit or block, row.
constexpr size_t deepestGroup = 3;

// Sliders whose text and slider wrap like two items of their row, centred across it; every
// other slider's text and slider stand side by side, scaled down together to fit.
constexpr std::string_view wrappingSliders[] = {"yoimiyatricksstacks"};

std::string itemKind(const PanelRow& row) {
    if (row.kind == PanelRowKind::slider) {
        for (std::string_view field : wrappingSliders) {
            if (row.field == field) {
                return "wrappingSlider";
            }
        }
    }
    return std::string(panelRowKindName(row.kind));
}

std::vector<std::string_view> groupPath(std::string_view group) {
    std::vector<std::string_view> path;
    while (!group.empty()) {
        const size_t slash = group.find('/');
        path.push_back(group.substr(0, slash));
        group = slash == std::string_view::npos ? std::string_view() : group.substr(slash + 1);
    }
    return path;
}

// A wrapping row at the first and third level, a unit (or, when it holds rows of its own, a
// block) at the second.
std::string_view containerKind(size_t depth) {
    return depth == 1 ? "unit" : "flow";
}

bool isContainer(const OptionNode& node) {
    return node.kind == "flow" || node.kind == "unit" || node.kind == "block";
}

OptionNode container(std::string_view kind, std::string key, const std::string& tile) {
    OptionNode node;
    node.kind = kind;
    node.key = std::move(key);
    node.row.key = node.key;
    node.row.tile = tile;
    node.row.group = node.key;
    return node;
}

// Puts an item into the container its group names, opening the containers that the last
// node of each level does not already stand for.
void place(std::vector<OptionNode>& tileParts, const PanelRow& row) {
    const auto path = groupPath(row.group);
    if (path.size() > deepestGroup) {
        throw std::logic_error("option group nested too deep: " + row.group);
    }
    std::vector<OptionNode>* level = &tileParts;
    std::string key;
    for (size_t depth = 0; depth < path.size(); ++depth) {
        key += depth == 0 ? std::string(path[0]) : "/" + std::string(path[depth]);
        const bool open = !level->empty() && isContainer(level->back()) && level->back().key == key;
        if (!open) {
            for (const OptionNode& earlier : *level) {
                if (isContainer(earlier) && earlier.key == key) {
                    throw std::logic_error("option group comes back after another: " + key);
                }
            }
            level->push_back(container(containerKind(depth), key, row.tile));
        }
        level = &level->back().parts;
    }
    level->push_back(OptionNode{itemKind(row), row.key, row, {}});
}

// A unit that holds rows of its own is a block: a column of them.
void settleUnits(std::vector<OptionNode>& nodes) {
    for (OptionNode& node : nodes) {
        settleUnits(node.parts);
        if (node.kind != "unit") {
            continue;
        }
        for (const OptionNode& part : node.parts) {
            if (isContainer(part)) {
                node.kind = "block";
                break;
            }
        }
    }
}

const ViewRoles& nodeRoles() {
    static const ViewRoles roles = recordRolesAnd<PanelRow>({"chipKind", "control", "parts"});
    return roles;
}

ViewList nodeList(std::vector<OptionNode>&& nodes);

void addNode(ViewList& list, OptionNode&& node) {
    ViewRow& out = appendRow(list, std::move(node.key));
    const bool chip = node.row.kind == PanelRowKind::chip && !isContainer(node);
    const ViewValue chipKind =
        chip ? ViewValue(static_cast<int64_t>(chipKindNamed(node.row.handler))) : ViewNone{};
    ViewValue control = isContainer(node) ? ViewValue(ViewNone{}) : controlOf(node.row);
    const bool holdsParts = node.kind == "tile" || isContainer(node);
    visitViewFields(node.row, [&](std::string_view role, auto& value) {
        if (role == "kind") {
            out.values.push_back(std::move(node.kind));
        } else {
            out.values.push_back(toViewValue(std::move(value)));
        }
    });
    out.values.push_back(chipKind);
    out.values.push_back(std::move(control));
    out.values.push_back(holdsParts ? ViewValue(nodeList(std::move(node.parts)))
                                    : ViewValue(ViewNone{}));
}

ViewList nodeList(std::vector<OptionNode>&& nodes) {
    ViewList list(nodeRoles());
    list.rows.reserve(nodes.size());
    for (OptionNode& node : nodes) {
        addNode(list, std::move(node));
    }
    return list;
}

} // namespace

std::vector<OptionNode> optionTiles(const PanelView& panel) {
    std::vector<OptionNode> tiles;
    for (const PanelRow& row : panel.rows) {
        if (row.kind == PanelRowKind::tile) {
            tiles.push_back(OptionNode{"tile", row.key, row, {}});
            continue;
        }
        if (tiles.empty() || row.tile != tiles.back().key) {
            throw std::logic_error("option item outside its tile: " + row.key);
        }
        place(tiles.back().parts, row);
    }
    settleUnits(tiles);
    return tiles;
}

ViewRecord optionsPanelRecord(const PanelView& panel) {
    ViewRecord record;
    record.set("objectName", panel.objectName)
        .set("title", panel.title)
        .set("tiles", nodeList(optionTiles(panel)));
    return record;
}

} // namespace orr
