/*
 * Wraps the two columns from buildInputColumns as node records under characterColumn and
 * equipmentColumn, beside the three box colours from columnBoxColours.
 */
#include "views/controls/input_column_views.h"

#include <utility>

#include "views/base/view_nodes.h"
#include "views/controls/input_columns.h"

namespace orr {

ViewRecord buildInputColumnsView(const MyHomePageState& state, const PageContext& context) {
    InputColumns columns = buildInputColumns(state, context);
    ViewRecord view;
    const ColumnBoxColours boxes = columnBoxColours();
    view.set("characterColumn", nodeRecord(std::move(columns.character), ""))
        .set("equipmentColumn", nodeRecord(std::move(columns.equipment), ""))
        .set("headerBox", boxes.header)
        .set("lightBox", boxes.light)
        .set("cardEdge", boxes.cardEdge);
    return view;
}

} // namespace orr
