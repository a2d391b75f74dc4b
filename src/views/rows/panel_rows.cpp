#include "views/rows/panel_rows.h"

namespace orr {

std::string_view panelRowKindName(PanelRowKind kind) {
    switch (kind) {
    case PanelRowKind::line:
        return "line";
    case PanelRowKind::box:
        return "box";
    case PanelRowKind::columnBox:
        return "columnBox";
    case PanelRowKind::legendRow:
        return "legendRow";
    case PanelRowKind::barRow:
        return "barRow";
    case PanelRowKind::legend:
        return "legend";
    case PanelRowKind::segment:
        return "segment";
    case PanelRowKind::gap:
        return "gap";
    case PanelRowKind::dropDown:
        return "dropDown";
    case PanelRowKind::resistance:
        return "resistance";
    case PanelRowKind::slider:
        return "slider";
    case PanelRowKind::damage:
        return "damage";
    case PanelRowKind::tile:
        return "tile";
    case PanelRowKind::hpBar:
        return "hpBar";
    case PanelRowKind::bar:
        return "bar";
    case PanelRowKind::labelledBar:
        return "labelledBar";
    case PanelRowKind::value:
        return "value";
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
    return "line";
}

} // namespace orr
