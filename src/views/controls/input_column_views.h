#pragma once

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"

namespace orr {

// The input columns as the page draws them: records characterColumn and equipmentColumn, each
// with its parts as buildInputColumns builds them (input_columns.h), every list of nodes a keyed
// list (view_nodes.h) whose rows are named by their keys; and headerBox, lightBox and cardEdge,
// the colours of the columns' boxes.
ViewRecord buildInputColumnsView(const MyHomePageState& state, const PageContext& context);

} // namespace orr
