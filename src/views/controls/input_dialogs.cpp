#include "views/controls/input_dialogs.h"

#include <cmath>
#include <string>

#include "editors/piece_editor.h"
#include "rules/pickers.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/base/image_url.h"
#include "views/controls/input_columns.h"

namespace orr {

namespace {

struct PickerInfo {
    const char* objectName;
    const char* title;
};

PickerInfo pickerInfo(Picker picker) {
    switch (picker) {
    case Picker::weapon:
        return {"weaponPicker", "Select Weapon:"};
    case Picker::setA:
        return {"setPicker:A", "Select Artifact 2-Set A:"};
    case Picker::setB:
        return {"setPicker:B", "Select Artifact 2-Set B:"};
    }
    return {"", ""};
}

// Where the slider's thumb sits: the value, or the nearer end for a value outside 0..maximum.
double thumbPosition(double value, double maximum) {
    if (std::isnan(value)) {
        return 0.0;
    }
    return std::fmin(std::fmax(value, 0.0), maximum);
}

} // namespace

PanelView buildPickerView(const MyHomePageState& state, const PageContext& context, Picker picker) {
    const PickerInfo info = pickerInfo(picker);
    const bool weapon = picker == Picker::weapon;
    const auto& pictures = weapon ? state.weaponimages : state.artifactsetimages;

    const auto entries = weapon ? weaponPickerTiles(state) : setPickerList();
    PanelView view;
    view.objectName = info.objectName;
    view.title = context.tr(info.title);
    view.rows.reserve(entries.size());
    for (const PickerEntry& entry : entries) {
        const ImageRef* picture = lookup(pictures, entry.key);
        PanelRow row;
        row.key = "pickerTile:" + std::string(entry.key);
        row.kind = PanelRowKind::pickerTile;
        row.texts = {context.tr(entry.name), imageUrl(picture == nullptr ? "" : *picture)};
        row.field = std::string(entry.key);
        view.rows.push_back(std::move(row));
    }
    return view;
}

std::vector<PanelView> buildPickers(const MyHomePageState& state, const PageContext& context) {
    return {buildPickerView(state, context, Picker::weapon),
            buildPickerView(state, context, Picker::setA),
            buildPickerView(state, context, Picker::setB)};
}

PanelView buildPieceEditor(const MyHomePageState& state, const PageContext& context,
                           int64_t piece) {
    const Theme& theme = themeFor(context.themeId);
    PanelView view;
    view.objectName = "pieceEditor:" + plainText(piece);
    view.title = context.tr("Set artifact stats:");
    view.rows.reserve(subStatRows().size());
    for (const SubStatRow& info : subStatRows()) {
        const double value = subStatValue(state, piece, info.row);
        PanelRow row;
        row.key = "editorRow:" + plainText(info.row);
        row.kind = PanelRowKind::editorRow;
        row.texts = {subStatText(state, piece, info.row, context.tr),
                     subStatValueText(state, piece, info.row)};
        row.colours = {theme.primary, theme.primaryLight};
        row.numbers = {0.0, info.maximum, thumbPosition(value, info.maximum)};
        row.selected = subStatSwitch(state, piece, info.row);
        const FieldInfo* field = subStatValueField(piece, info.row);
        row.field = field == nullptr ? std::string() : std::string(field->name);
        row.count = info.row;
        view.rows.push_back(std::move(row));
    }
    return view;
}

std::vector<PanelView> buildPieceEditors(const MyHomePageState& state, const PageContext& context) {
    std::vector<PanelView> editors;
    for (int64_t piece = 1; piece <= pieceCount; ++piece) {
        editors.push_back(buildPieceEditor(state, context, piece));
    }
    return editors;
}

} // namespace orr
