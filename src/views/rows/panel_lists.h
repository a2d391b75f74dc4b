#pragma once

#include <string>
#include <vector>

#include "views/base/view_fields.h"
#include "views/base/view_record.h"
#include "views/rows/panel_rows.h"

namespace orr {

// A panel as the page draws it: one keyed row per PanelRow, keyed by the row's key, with one
// role per field of panel_rows.def (key, kind, texts, colours, widths, numbers, items, current,
// selected, enabled, heading, expanded, handler, tile, group, field, count). `kind` is the
// kind's name as the probe prints it; an optional the row leaves empty and an empty `items` are
// no value; `items` is otherwise a list with the roles text and value. The rvalue form moves
// the rows' texts and lists instead of copying them.
ViewList panelRowsList(const PanelView& panel);
ViewList panelRowsList(PanelView&& panel);

// Panels as one record: one field per panel, named by its objectName, holding its rows' list.
ViewRecord panelsRecord(std::vector<PanelView>&& panels);

// One panel as a record: objectName, title and rows (its rows' list).
ViewRecord panelRecord(PanelView&& panel);

// Panels that come and go as a list keyed by objectName, with the roles objectName, title,
// titleCentred, titleLineHeight and rows (each panel's rows as `rows` lists them: flat, or as
// the page draws them), in the order given.
ViewList panelsList(std::vector<PanelView>&& panels,
                    ViewList (*rows)(PanelView&&) = &panelRowsList);

// The values of a panel row's own types.
ViewValue toViewValue(PanelRowKind kind);
ViewValue toViewValue(std::vector<PanelItem> items);

} // namespace orr
