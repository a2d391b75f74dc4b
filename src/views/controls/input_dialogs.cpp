/*
 * Builds the input columns' dialogs from the current state: the three pickers, the five piece
 * editors, and the control bindings for the editor rows. pickerInfo holds each picker's fixed
 * name, title and tile sizes. buildPickerView fills a picker's tiles from the weapon or set entry
 * list and looks up each tile's picture by the entry's key. editorRowKey is the single source of
 * an editor row's key: it gives both the key a built row hands back and the key addEditorControls
 * registers. pieceEditorsList wraps the built editors into the list the page draws.
 */
#include "views/controls/input_dialogs.h"

#include <string>

#include "editors/piece_editor.h"
#include "rules/pickers.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/base/image_url.h"
#include "views/base/view_nodes.h"
#include "views/controls/input_columns.h"

namespace orr {

namespace {

// A picker's name and title, and its tiles' height, picture size and name width: a weapon's
// picture is 140 beside a name 200 wide; a set's 100 in its card of 108, a gap of 10 and the
// name in the rest of the 400.
struct PickerInfo {
    const char* objectName;
    const char* title;
    double tileHeight;
    double pictureSize;
    double nameWidth;
};

// The tile is 400 wide; taking away the 108 card and the 10 gap leaves 282 for the set's name.
constexpr double setNameWidth = 400 - 108 - 10;

PickerInfo pickerInfo(Picker picker) {
    switch (picker) {
    case Picker::weapon:
        return {"weaponPicker", "Select Weapon:", 150, 140, 200};
    case Picker::setA:
        return {"setPicker:A", "Select Artifact 2-Set A:", 110, 100, setNameWidth};
    case Picker::setB:
        return {"setPicker:B", "Select Artifact 2-Set B:", 110, 100, setNameWidth};
    }
    // Reached only for a value outside the three enumerators, and yields empty names and zero
    // sizes.
    return {"", "", 0, 0, 0};
}

} // namespace

std::string_view pickerName(Picker picker) {
    return pickerInfo(picker).objectName;
}

PickerView buildPickerView(const MyHomePageState& state, const PageContext& context,
                           Picker picker) {
    const PickerInfo info = pickerInfo(picker);
    const bool weapon = picker == Picker::weapon;
    // Both set pickers share the artifact set images and setPickerList; only the weapon picker's
    // entries are read from the state.
    const auto& pictures = weapon ? state.weaponimages : state.artifactsetimages;

    const auto entries = weapon ? weaponPickerTiles(state) : setPickerList();
    PickerView view;
    view.objectName = info.objectName;
    view.title = context.tr(info.title);
    view.tileHeight = info.tileHeight;
    view.pictureSize = info.pictureSize;
    view.nameWidth = info.nameWidth;
    view.tiles.reserve(entries.size());
    for (const PickerEntry& entry : entries) {
        // An entry whose key has no picture in the map still gets a tile, with the URL of an empty
        // path.
        const ImageRef* picture = lookup(pictures, entry.key);
        view.tiles.emplace_back("pickerTile:" + std::string(entry.key),
                                PickerTile{context.tr(entry.name),
                                           imageUrl(picture == nullptr ? "" : *picture),
                                           std::string(entry.key)});
    }
    return view;
}

std::vector<PickerView> buildPickers(const MyHomePageState& state, const PageContext& context) {
    std::vector<PickerView> pickers;
    pickers.reserve(3);
    for (const Picker picker : {Picker::weapon, Picker::setA, Picker::setB}) {
        pickers.push_back(buildPickerView(state, context, picker));
    }
    return pickers;
}

std::string editorRowKey(int64_t piece, int64_t row) {
    const FieldInfo* value = subStatValueField(piece, row);
    return value == nullptr ? std::string() : "subStat:" + std::string(value->name);
}

PieceEditorView buildPieceEditor(const MyHomePageState& state, const PageContext& context,
                                 int64_t piece) {
    const Theme& theme = themeFor(context.themeId);
    PieceEditorView view;
    view.objectName = "pieceEditor:" + plainText(piece);
    view.title = context.tr("Set artifact stats:");
    view.rows.reserve(subStatRows().size());
    for (const SubStatRow& info : subStatRows()) {
        EditorLine line;
        // Only the SliderRow part of the line is assigned here. A row with no value field for this
        // piece keeps a default slider, and every row still gets its switch and key below.
        if (const FieldInfo* value = subStatValueField(piece, info.row)) {
            static_cast<SliderRow&>(line) =
                sliderRow(state, value->member, subStatText(state, piece, info.row, context.tr),
                          {theme.primary, theme.primaryLight});
        }
        line.selected = subStatSwitch(state, piece, info.row);
        // This is the same editorRowKey that addEditorControls registers, so the key this row
        // hands back is in the index. For a row with no value field the key is empty.
        line.key = editorRowKey(piece, info.row);
        view.rows.emplace_back("editorRow:" + plainText(info.row), std::move(line));
    }
    return view;
}

std::vector<PieceEditorView> buildPieceEditors(const MyHomePageState& state,
                                               const PageContext& context) {
    std::vector<PieceEditorView> editors;
    editors.reserve(static_cast<size_t>(pieceCount));
    for (int64_t piece = 1; piece <= pieceCount; ++piece) {
        editors.push_back(buildPieceEditor(state, context, piece));
    }
    return editors;
}

// Walks the same pieces, 1 to pieceCount, and the same subStatRows as buildPieceEditors, so each
// key an editor row can hand back maps to a binding that carries its piece and row.
void addEditorControls(ControlIndex& index) {
    for (int64_t piece = 1; piece <= pieceCount; ++piece) {
        for (const SubStatRow& info : subStatRows()) {
            ControlBinding binding{ControlKind::editorRow};
            binding.piece = piece;
            binding.row = info.row;
            index.add(editorRowKey(piece, info.row), binding);
        }
    }
}

ViewList pieceEditorsList(std::vector<PieceEditorView>&& editors) {
    ViewList list(recordRoles<PieceEditorView>());
    list.rows.reserve(editors.size());
    for (PieceEditorView& editor : editors) {
        // Copied first because the editor is moved into the row on the next line, after which its
        // objectName can no longer be read.
        std::string key = editor.objectName;
        addNodeRecordRow(list, std::move(key), std::move(editor), "");
    }
    return list;
}

} // namespace orr
