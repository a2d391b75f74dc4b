#include "views/controls/input_columns.h"

#include "editors/piece_editor.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"
#include "style/palette.h"
#include "style/themes.h"
#include "views/base/image_url.h"

namespace orr {

namespace {

// A slider on an integer field, labelled with the translated key, ": " and the field's value.
ViewNode<ColumnSliderRow> sliderRow(const MyHomePageState& state, const PageContext& context,
                                    const ColumnSlider& slider) {
    const std::string_view field = fieldName(slider.field);
    const int64_t value = state.*(slider.field);
    const Theme& theme = themeFor(context.themeId);
    ColumnSliderRow row;
    row.label = context.tr(slider.label) + ": " + plainText(value);
    row.field = std::string(field);
    row.valueText = plainText(value);
    if (const SliderRange* range = sliderRangeFor(field, state)) {
        row.from = sliderControlFrom(*range);
        row.to = sliderControlTo(*range);
        row.stepSize = range->divisions > 0 ? 1.0 : 0.0;
        row.position = sliderControlPosition(*range, static_cast<double>(value));
        row.divisions = static_cast<double>(range->divisions);
    }
    row.activeColour = theme.primary;
    row.inactiveColour = theme.primaryLight;
    return {sliderKey(slider.field), std::move(row)};
}

// A picture of a table; no picture for a key that the table lacks.
std::string tablePicture(const TextTable<ImageRef>& table, const std::string& key) {
    const ImageRef* path = lookup(table, key);
    return imageUrl(path == nullptr ? std::string() : *path);
}

ViewNode<ColumnDropDown> mainStatDropDown(const MyHomePageState& state, const PageContext& context,
                                          const PieceRow& piece) {
    const int64_t code = state.*(piece.mainStatField);
    ColumnDropDown drop;
    drop.field = std::string(fieldName(piece.mainStatField));
    const std::span<const MainStatItem> items = mainStatItems(piece.mainStatField);
    drop.items.reserve(items.size());
    for (const MainStatItem& item : items) {
        const double size = mainStatItemSize(item.code);
        if (item.code == code && drop.currentIndex < 0) {
            drop.currentIndex = static_cast<int64_t>(drop.items.size());
            drop.shownTextSize = size;
        }
        drop.items.emplace_back(
            plainText(item.code),
            MainStatChoice{context.tr(item.label) + (item.percent ? "%" : ""), item.code, size});
    }
    return {dropDownKey(piece.mainStatField), std::move(drop)};
}

CharacterColumnView characterColumn(const MyHomePageState& state, const PageContext& context) {
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);
    const ImageRef* element =
        info == nullptr ? nullptr : lookup(state.elementimages, info->element);

    CharacterColumnView view;
    view.headerIcons.emplace_back(
        "elementIcon", ColumnPicture{imageUrl(element == nullptr ? std::string() : *element)});
    view.headerNames.emplace_back("name", ColumnLine{context.tr(state.currentcharacter), white});
    view.gaps.emplace_back("gap.1", ColumnGap{200});
    view.sliders.reserve(characterSliders().size());
    for (const ColumnSlider& slider : characterSliders()) {
        view.sliders.push_back(sliderRow(state, context, slider));
    }
    return view;
}

PieceParts pieceParts(const MyHomePageState& state, const PageContext& context,
                      const PieceRow& piece) {
    const std::string n = plainText(piece.piece);
    PieceParts parts;
    parts.cards.emplace_back("pieceIcon:" + n,
                             ColumnCard{imageUrl(std::string(piece.icon)), "", "pieceCardTap"});
    parts.lines.emplace_back("pieceName:" + n, ColumnLine{context.tr(piece.name), black});
    if (piece.mainStatField == nullptr) {
        parts.lines.emplace_back("mainStat:" + n, ColumnLine{context.tr(piece.mainStat), black});
    } else {
        parts.dropDowns.push_back(mainStatDropDown(state, context, piece));
    }
    parts.sliders.reserve(2);
    parts.sliders.push_back(sliderRow(state, context, {"Star", piece.star}));
    parts.sliders.push_back(sliderRow(state, context, {"Lv", piece.level}));
    parts.subStats.emplace_back("subStatCard:" + n,
                                ColumnSubStats{subStatCardLines(state, piece.piece, context.tr),
                                               std::string(piece.editor)});
    return parts;
}

EquipmentColumnView equipmentColumn(const MyHomePageState& state, const PageContext& context) {
    EquipmentColumnView view;
    view.weaponCards.emplace_back(
        "weaponCard",
        ColumnCard{tablePicture(state.weaponimages, state.weapon), "", "showSimpleDialogw"});
    view.weaponSliders.reserve(weaponSliders().size());
    for (const ColumnSlider& slider : weaponSliders()) {
        view.weaponSliders.push_back(sliderRow(state, context, slider));
    }
    const std::string setCaption = context.tr("2 set");
    view.setCards.emplace_back(
        "setCard:A", ColumnCard{tablePicture(state.artifactsetimages, state.artifactAselect),
                                setCaption, "showSimpleDialogasA"});
    view.setCards.emplace_back(
        "setCard:B", ColumnCard{tablePicture(state.artifactsetimages, state.artifactBselect),
                                setCaption, "showSimpleDialogasB"});
    view.pieces.reserve(pieceRows().size());
    for (const PieceRow& piece : pieceRows()) {
        view.pieces.emplace_back("piece:" + plainText(piece.piece),
                                 pieceParts(state, context, piece));
    }
    return view;
}

} // namespace

void addColumnControls(ControlIndex& index) {
    const auto addSlider = [&index](IntegerField field) {
        index.add(sliderKey(field), ControlBinding{ControlKind::slider, {}, field});
    };
    for (const ColumnSlider& slider : characterSliders()) {
        addSlider(slider.field);
    }
    for (const ColumnSlider& slider : weaponSliders()) {
        addSlider(slider.field);
    }
    for (const PieceRow& piece : pieceRows()) {
        if (piece.mainStatField != nullptr) {
            index.add(dropDownKey(piece.mainStatField),
                      ControlBinding{ControlKind::dropDown, {}, piece.mainStatField});
        }
        addSlider(piece.star);
        addSlider(piece.level);
    }
}

double mainStatItemSize(int64_t code) {
    return code <= 3 ? 15 : 10;
}

std::string subStatText(const MyHomePageState& state, int64_t piece, int64_t row,
                        const TextLookup& tr) {
    const SubStatRow* info = subStatRow(row);
    if (info == nullptr) {
        return {};
    }
    return tr(info->label) + std::string(info->suffix) + subStatValueText(state, piece, row);
}

std::vector<std::string> subStatCardLines(const MyHomePageState& state, int64_t piece,
                                          const TextLookup& tr) {
    std::vector<std::string> lines;
    for (const int64_t row : subStatCardOrder()) {
        if (subStatSwitch(state, piece, row)) {
            lines.push_back(subStatText(state, piece, row, tr));
        }
    }
    if (lines.empty()) {
        lines.push_back(tr("Please click to set stats"));
    }
    return lines;
}

ColumnBoxColours columnBoxColours() {
    return {withOpacity(black, 0.54), withOpacity(white, 0.8), palette(Swatch::grey, Shade::s300)};
}

InputColumns buildInputColumns(const MyHomePageState& state, const PageContext& context) {
    return {characterColumn(state, context), equipmentColumn(state, context)};
}

} // namespace orr
