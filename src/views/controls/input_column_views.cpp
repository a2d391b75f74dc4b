#include "views/controls/input_column_views.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/number_text.h"
#include "views/controls/control_views.h"
#include "views/controls/input_columns.h"
#include "views/rows/panel_lists.h"

namespace orr {

namespace {

// A part's roles: a panel row's, and "control", the kit control's record of a slider or a
// drop-down (control_views.h).
const ViewRoles& partRoles() {
    static const ViewRoles roles = recordRolesAnd<PanelRow>({"control"});
    return roles;
}

// The rows of `column` in `group` that are of `kind`, as a keyed list.
ViewList rowsOf(const PanelView& column, std::string_view group, PanelRowKind kind) {
    ViewList list(partRoles());
    for (const PanelRow& source : column.rows) {
        if (source.group != group || source.kind != kind) {
            continue;
        }
        PanelRow row = source;
        ViewValue control = controlOf(row);
        ViewRow& out = appendRow(list, row.key);
        visitViewFields(row, [&](std::string_view, auto& value) {
            out.values.push_back(toViewValue(std::move(value)));
        });
        out.values.push_back(std::move(control));
    }
    return list;
}

// Adds the character column's parts to its record.
void addCharacterParts(const PanelView& column, ViewRecord& view) {
    view.set("headerIcons", rowsOf(column, "header", PanelRowKind::image))
        .set("headerNames", rowsOf(column, "header", PanelRowKind::line))
        .set("gaps", rowsOf(column, "", PanelRowKind::gap))
        .set("sliders", rowsOf(column, "", PanelRowKind::slider));
}

// Adds the equipment column's parts to its record.
void addEquipmentParts(const PanelView& column, ViewRecord& view) {
    ViewList pieces(
        std::vector<std::string>{"group", "cards", "lines", "dropDowns", "sliders", "subStats"});
    for (const PieceRow& piece : pieceRows()) {
        const std::string group = "piece:" + plainText(piece.piece);
        addRow(pieces, group,
               {group, rowsOf(column, group, PanelRowKind::card),
                rowsOf(column, group, PanelRowKind::line),
                rowsOf(column, group, PanelRowKind::dropDown),
                rowsOf(column, group, PanelRowKind::slider),
                rowsOf(column, group, PanelRowKind::subStats)});
    }
    view.set("weaponCards", rowsOf(column, "weapon", PanelRowKind::card))
        .set("weaponSliders", rowsOf(column, "weapon", PanelRowKind::slider))
        .set("setCards", rowsOf(column, "sets", PanelRowKind::card))
        .set("pieces", std::move(pieces));
}

} // namespace

ViewRecord buildInputColumnsView(const MyHomePageState& state, const PageContext& context) {
    std::vector<PanelView> columns = buildInputColumns(state, context);
    ViewRecord view;
    for (PanelView& column : columns) {
        const std::string name = column.objectName;
        ViewRecord parts;
        if (name == "characterColumn") {
            addCharacterParts(column, parts);
        } else {
            addEquipmentParts(column, parts);
        }
        ViewRecord record = panelRecord(std::move(column));
        record.fields.reserve(record.fields.size() + parts.fields.size());
        for (ViewField& field : parts.fields) {
            record.fields.push_back(std::move(field));
        }
        view.set(name, std::move(record));
    }
    const ColumnBoxColours boxes = columnBoxColours();
    view.set("headerBox", boxes.header)
        .set("lightBox", boxes.light)
        .set("cardEdge", boxes.cardEdge);
    return view;
}

} // namespace orr
