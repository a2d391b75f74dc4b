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

PanelRow makeRow(std::string key, PanelRowKind kind, std::string group = {}) {
    PanelRow row;
    row.key = std::move(key);
    row.kind = kind;
    row.group = std::move(group);
    return row;
}

// A slider on an integer field, labelled with the translated key, ": " and the field's value.
PanelRow sliderRow(const MyHomePageState& state, const PageContext& context,
                   const ColumnSlider& slider, const std::string& group = {}) {
    PanelRow row = makeRow(sliderKey(slider.field), PanelRowKind::slider, group);
    const std::string_view field = fieldName(slider.field);
    const int64_t value = state.*(slider.field);
    const Theme& theme = themeFor(context.themeId);
    row.texts = {context.tr(slider.label) + ": " + plainText(value), plainText(value)};
    row.colours = {theme.primary, theme.primaryLight};
    if (const SliderRange* range = sliderRangeFor(field, state)) {
        row.numbers = {static_cast<double>(range->min), static_cast<double>(range->max),
                       static_cast<double>(value), static_cast<double>(range->divisions)};
    }
    row.field = std::string(field);
    return row;
}

PanelRow lineRow(std::string key, std::string text, Colour colour, std::string group) {
    PanelRow row = makeRow(std::move(key), PanelRowKind::line, std::move(group));
    row.texts = {std::move(text)};
    row.colours = {colour};
    return row;
}

PanelRow cardRow(std::string key, std::string picture, std::string caption,
                 std::string_view handler, std::string group) {
    PanelRow row = makeRow(std::move(key), PanelRowKind::card, std::move(group));
    row.texts = {std::move(picture), std::move(caption)};
    row.handler = std::string(handler);
    return row;
}

// A picture of a table; no picture for a key that the table lacks.
std::string tablePicture(const TextTable<ImageRef>& table, const std::string& key) {
    const ImageRef* path = lookup(table, key);
    return imageUrl(path == nullptr ? std::string() : *path);
}

PanelRow mainStatDropDown(const MyHomePageState& state, const PageContext& context,
                          const PieceRow& piece, const std::string& group) {
    PanelRow row = makeRow(dropDownKey(piece.mainStatField), PanelRowKind::dropDown, group);
    const int64_t code = state.*(piece.mainStatField);
    std::string shown;
    int64_t current = -1;
    for (const MainStatItem& item : mainStatItems(piece.mainStatField)) {
        std::string text = context.tr(item.label) + (item.percent ? "%" : "");
        if (item.code == code && current < 0) {
            current = static_cast<int64_t>(row.items.size());
            shown = text;
        }
        row.items.push_back(PanelItem{std::move(text), item.code});
        row.numbers.push_back(mainStatItemSize(item.code));
    }
    row.texts = {"", shown};
    row.current = current;
    row.field = std::string(fieldName(piece.mainStatField));
    return row;
}

PanelView characterColumn(const MyHomePageState& state, const PageContext& context) {
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);
    const ImageRef* element =
        info == nullptr ? nullptr : lookup(state.elementimages, info->element);

    PanelView view;
    view.objectName = "characterColumn";
    PanelRow splash = makeRow("splash", PanelRowKind::image);
    splash.texts = {imageUrl(info == nullptr ? std::string() : info->splashimage)};
    view.rows.push_back(std::move(splash));
    PanelRow icon = makeRow("elementIcon", PanelRowKind::image, "header");
    icon.texts = {imageUrl(element == nullptr ? std::string() : *element)};
    view.rows.push_back(std::move(icon));
    view.rows.push_back(lineRow("name", context.tr(state.currentcharacter), white, "header"));
    PanelRow gap = makeRow("gap.1", PanelRowKind::gap);
    gap.numbers = {200};
    view.rows.push_back(std::move(gap));
    for (const ColumnSlider& slider : characterSliders()) {
        view.rows.push_back(sliderRow(state, context, slider));
    }
    return view;
}

PanelView equipmentColumn(const MyHomePageState& state, const PageContext& context) {
    PanelView view;
    view.objectName = "equipmentColumn";
    view.rows.reserve(5 + 6 * pieceRows().size());
    view.rows.push_back(cardRow("weaponCard", tablePicture(state.weaponimages, state.weapon), "",
                                "showSimpleDialogw", "weapon"));
    for (const ColumnSlider& slider : weaponSliders()) {
        view.rows.push_back(sliderRow(state, context, slider, "weapon"));
    }
    const std::string setCaption = context.tr("2 set");
    view.rows.push_back(cardRow("setCard:A",
                                tablePicture(state.artifactsetimages, state.artifactAselect),
                                setCaption, "showSimpleDialogasA", "sets"));
    view.rows.push_back(cardRow("setCard:B",
                                tablePicture(state.artifactsetimages, state.artifactBselect),
                                setCaption, "showSimpleDialogasB", "sets"));

    for (const PieceRow& piece : pieceRows()) {
        const std::string n = plainText(piece.piece);
        const std::string group = "piece:" + n;
        view.rows.push_back(cardRow("pieceIcon:" + n, imageUrl(std::string(piece.icon)), "",
                                    "pieceCardTap", group));
        view.rows.push_back(lineRow("pieceName:" + n, context.tr(piece.name), black, group));
        if (piece.mainStatField == nullptr) {
            view.rows.push_back(lineRow("mainStat:" + n, context.tr(piece.mainStat), black, group));
        } else {
            view.rows.push_back(mainStatDropDown(state, context, piece, group));
        }
        view.rows.push_back(sliderRow(state, context, {"Star", piece.star}, group));
        view.rows.push_back(sliderRow(state, context, {"Lv", piece.level}, group));
        PanelRow card = makeRow("subStatCard:" + n, PanelRowKind::subStats, group);
        card.texts = subStatCardLines(state, piece.piece, context.tr);
        card.handler = std::string(piece.editor);
        view.rows.push_back(std::move(card));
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

std::vector<PanelView> buildInputColumns(const MyHomePageState& state, const PageContext& context) {
    std::vector<PanelView> columns;
    columns.push_back(characterColumn(state, context));
    columns.push_back(equipmentColumn(state, context));
    return columns;
}

} // namespace orr
