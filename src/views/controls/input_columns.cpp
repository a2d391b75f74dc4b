/*
 * Builds the character and equipment columns from the page state and registers the key of each of
 * their controls. Builders give each node a key: slider nodes use sliderKey, drop-downs use
 * dropDownKey, and cards and lines use fixed prefixes plus the piece number. addColumnControls
 * registers the same keys with their bindings, so a key a control hands back leads to its field or
 * tap. Both walk characterSliders, weaponSliders and pieceRows, so a change to one side needs the
 * same change to the other.
 */
#include "views/controls/input_columns.h"

#include "editors/piece_editor.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"
#include "style/palette.h"
#include "style/themes.h"
#include "views/base/image_url.h"

namespace orr {

namespace {

// A slider on an integer field, captioned with the translated key, ": " and the field's value.
ViewNode<SliderRow> sliderNode(const MyHomePageState& state, const PageContext& context,
                               const ColumnSlider& slider) {
    const Theme& theme = themeFor(context.themeId);
    // The caption is rebuilt below because the value text exists only once sliderRow has read the
    // field; the track takes the theme's primary and primaryLight colours.
    SliderRow row = sliderRow(state, slider.field, {}, {theme.primary, theme.primaryLight});
    row.caption = context.tr(slider.label) + ": " + row.valueText;
    return {sliderKey(slider.field), std::move(row)};
}

// A picture of a table; no picture for a key that the table lacks.
std::string tablePicture(const TextTable<ImageRef>& table, const std::string& key) {
    const ImageRef* path = lookup(table, key);
    // A key the table lacks gives imageUrl an empty string.
    return imageUrl(path == nullptr ? std::string() : *path);
}

// A piece's main-stat drop-down: no caption, each item at its own size.
ViewNode<DropDownRow> mainStatDropDown(const MyHomePageState& state, const PageContext& context,
                                       const PieceRow& piece) {
    const std::span<const MainStatItem> items = mainStatItems(piece.mainStatField);
    std::vector<DropDownItem> shown;
    shown.reserve(items.size());
    for (const MainStatItem& item : items) {
        // Each item's text is its translated label, with "%" for percent stats, and its size comes
        // from mainStatItemSize.
        shown.push_back(DropDownItem{context.tr(item.label) + (item.percent ? "%" : ""), item.code,
                                     mainStatItemSize(item.code)});
    }
    return {dropDownKey(piece.mainStatField),
            dropDownRow(state, piece.mainStatField, {}, std::move(shown))};
}

CharacterColumnView characterColumn(const MyHomePageState& state, const PageContext& context) {
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);
    // The element picture is looked up only when the current character has an entry; otherwise it
    // stays empty.
    const ImageRef* element =
        info == nullptr ? nullptr : lookup(state.elementimages, info->element);

    CharacterColumnView view;
    view.headerIcons.emplace_back(
        "elementIcon", ColumnPicture{imageUrl(element == nullptr ? std::string() : *element)});
    view.headerNames.emplace_back("name", ColumnLine{context.tr(state.currentcharacter), white});
    view.gaps.emplace_back("gap.1", ColumnGap{200});
    view.sliders.reserve(characterSliders().size());
    for (const ColumnSlider& slider : characterSliders()) {
        view.sliders.push_back(sliderNode(state, context, slider));
    }
    return view;
}

PieceParts pieceParts(const MyHomePageState& state, const PageContext& context,
                      const PieceRow& piece) {
    // Piece 3 gives keys such as "pieceIcon:3" and "subStatCard:3", so each piece's keys differ
    // from the others'.
    const std::string n = plainText(piece.piece);
    PieceParts parts;
    parts.cards.emplace_back("pieceIcon:" + n, ColumnCard{imageUrl(std::string(piece.icon)), ""});
    parts.lines.emplace_back("pieceName:" + n, ColumnLine{context.tr(piece.name), black});
    // A piece without a main-stat field shows a fixed translated line; one with a field gets a
    // drop-down, which addColumnControls registers only in that case.
    if (piece.mainStatField == nullptr) {
        parts.lines.emplace_back("mainStat:" + n, ColumnLine{context.tr(piece.mainStat), black});
    } else {
        parts.dropDowns.push_back(mainStatDropDown(state, context, piece));
    }
    parts.sliders.reserve(2);
    parts.sliders.push_back(sliderNode(state, context, {"Star", piece.star}));
    parts.sliders.push_back(sliderNode(state, context, {"Lv", piece.level}));
    parts.subStats.emplace_back("subStatCard:" + n,
                                ColumnSubStats{subStatCardLines(state, piece.piece, context.tr)});
    return parts;
}

EquipmentColumnView equipmentColumn(const MyHomePageState& state, const PageContext& context) {
    EquipmentColumnView view;
    view.weaponCards.emplace_back("weaponCard",
                                  ColumnCard{tablePicture(state.weaponimages, state.weapon), ""});
    view.weaponSliders.reserve(weaponSliders().size());
    for (const ColumnSlider& slider : weaponSliders()) {
        view.weaponSliders.push_back(sliderNode(state, context, slider));
    }
    const std::string setCaption = context.tr("2 set");
    view.setCards.emplace_back(
        "setCard:A",
        ColumnCard{tablePicture(state.artifactsetimages, state.artifactAselect), setCaption});
    view.setCards.emplace_back(
        "setCard:B",
        ColumnCard{tablePicture(state.artifactsetimages, state.artifactBselect), setCaption});
    view.pieces.reserve(pieceRows().size());
    for (const PieceRow& piece : pieceRows()) {
        view.pieces.emplace_back("piece:" + plainText(piece.piece),
                                 pieceParts(state, context, piece));
    }
    return view;
}

} // namespace

void addColumnControls(ControlIndex& index) {
    // ControlIndex::add throws on an empty key or on a key bound twice differently, so these
    // bindings must match what the builders key.
    const auto addSlider = [&index](IntegerField field) {
        index.add(sliderKey(field), ControlBinding{ControlKind::slider, {}, field});
    };
    for (const ColumnSlider& slider : characterSliders()) {
        addSlider(slider.field);
    }
    for (const ColumnSlider& slider : weaponSliders()) {
        addSlider(slider.field);
    }
    const auto addCard = [&index](std::string key, CardTap tap, int64_t piece) {
        ControlBinding binding{ControlKind::card};
        binding.tap = tap;
        binding.piece = piece;
        index.add(std::move(key), binding);
    };
    // Cards that belong to no piece carry piece 0.
    addCard("weaponCard", CardTap::weaponPicker, 0);
    addCard("setCard:A", CardTap::setPickerA, 0);
    addCard("setCard:B", CardTap::setPickerB, 0);
    for (const PieceRow& piece : pieceRows()) {
        const std::string n = plainText(piece.piece);
        addCard("pieceIcon:" + n, CardTap::pieceIcon, piece.piece);
        addCard("subStatCard:" + n, CardTap::pieceEditor, piece.piece);
        if (piece.mainStatField != nullptr) {
            index.add(dropDownKey(piece.mainStatField),
                      ControlBinding{ControlKind::dropDown, {}, piece.mainStatField});
        }
        addSlider(piece.star);
        addSlider(piece.level);
    }
}

double mainStatItemSize(int64_t code) {
    // Codes up to 3 are drawn at size 15 and all higher codes at 10; code 3 gives 15 and code 4
    // gives 10.
    return code <= 3 ? 15 : 10;
}

std::string subStatText(const MyHomePageState& state, int64_t piece, int64_t row,
                        const TextLookup& tr) {
    const SubStatRow* info = subStatRow(row);
    if (info == nullptr) {
        // A row that subStatRow does not know gives an empty line.
        return {};
    }
    return tr(info->label) + std::string(info->suffix) + subStatValueText(state, piece, row);
}

std::vector<std::string> subStatCardLines(const MyHomePageState& state, int64_t piece,
                                          const TextLookup& tr) {
    std::vector<std::string> lines;
    for (const int64_t row : subStatCardOrder()) {
        // Lines follow subStatCardOrder and include only the rows whose switch is on for this
        // piece.
        if (subStatSwitch(state, piece, row)) {
            lines.push_back(subStatText(state, piece, row, tr));
        }
    }
    // With every switch off, the card shows a single translated prompt instead of being empty.
    if (lines.empty()) {
        lines.push_back(tr("Please click to set stats"));
    }
    return lines;
}

ColumnBoxColours columnBoxColours() {
    // The header box is black at 54% opacity, the light box white at 80%, and the card edge grey
    // at shade 300.
    return {withOpacity(black, 0.54), withOpacity(white, 0.8), palette(Swatch::grey, Shade::s300)};
}

InputColumns buildInputColumns(const MyHomePageState& state, const PageContext& context) {
    return {characterColumn(state, context), equipmentColumn(state, context)};
}

} // namespace orr
