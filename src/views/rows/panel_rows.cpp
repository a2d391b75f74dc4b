/*
 * Names each panel row kind by a string that matches the enumerator's own name.
 */
#include "views/rows/panel_rows.h"

namespace orr {

// The returned views point at string literals, so they stay valid for the program's whole run.
std::string_view panelRowKindName(PanelRowKind kind) {
    switch (kind) {
    case PanelRowKind::line:
        return "line";
    case PanelRowKind::gap:
        return "gap";
    case PanelRowKind::dropDown:
        return "dropDown";
    case PanelRowKind::slider:
        return "slider";
    case PanelRowKind::tile:
        return "tile";
    case PanelRowKind::text:
        return "text";
    case PanelRowKind::chip:
        return "chip";
    case PanelRowKind::numberField:
        return "numberField";
    case PanelRowKind::image:
        return "image";
    case PanelRowKind::card:
        return "card";
    case PanelRowKind::subStats:
        return "subStats";
    case PanelRowKind::pickerTile:
        return "pickerTile";
    case PanelRowKind::editorRow:
        return "editorRow";
    }
    // Reached only for a value outside the enum, which is then named like a line.
    return "line";
}

} // namespace orr
