/*
 * Declares the page's view as named parts, each a builder plus the inputs it reads, and builds
 * them all on demand. The kit reads only the theme and the context's texts, the frame also reads
 * the window size, and the card, column, picker and editor parts read state and theme. ViewParts
 * uses these input flags to decide which parts to rebuild; buildPageView ignores them and builds
 * every part.
 */
#include "views/page/page_view.h"

#include <cmath>

#include "style/palette.h"
#include "style/themes.h"
#include "views/base/view_nodes.h"
#include "views/cards/card_rows.h"
#include "views/cards/damage_cards.h"
#include "views/cards/options_card.h"
#include "views/cards/stats_cards.h"
#include "views/controls/input_column_views.h"
#include "views/controls/input_dialogs.h"
#include "views/page/frame_view.h"

namespace orr {

namespace {

// What the page's components share: text colours, the panel card, chips, sliders, notices and
// the theme's buttons by default, and the texts of the selection menu.
ViewRecord buildKitView(const PageContext& context) {
    // Every colour but black, white and the translucent ones follows the theme chosen by
    // context.themeId; the pressed primary is that theme's primary darkened by pressedShade.
    const Theme& theme = themeFor(context.themeId);
    ViewRecord kit;
    kit.set("textColour", withOpacity(black, 0.87))
        .set("black", black)
        .set("white", white)
        .set("cardColour", withOpacity(white, 0.8))
        .set("selectionColour", theme.primaryLight)
        .set("chipSelected", theme.chipSelected)
        .set("chipBackground", theme.chipBackground)
        .set("sliderActive", theme.primary)
        .set("sliderInactive", theme.primaryLight)
        .set("noticeColour", palette(Swatch::red))
        .set("primary", theme.primary)
        .set("primaryPressed", pressedShade(theme.primary))
        .set("copyText", context.tr("Copy"))
        .set("selectAllText", context.tr("Select all"));
    return kit;
}

// The three pickers as records named weaponPicker, setPickerA and setPickerB: objectName,
// title and tiles.
ViewRecord pickersView(const MyHomePageState& state, const PageContext& context) {
    ViewRecord pickers;
    // The three pickers come from one builder, told apart only by the Picker value.
    pickers.set("weaponPicker", nodeRecord(buildPickerView(state, context, Picker::weapon), ""))
        .set("setPickerA", nodeRecord(buildPickerView(state, context, Picker::setA), ""))
        .set("setPickerB", nodeRecord(buildPickerView(state, context, Picker::setB), ""));
    return pickers;
}

} // namespace

std::vector<ViewPart> pageViewParts() {
    return {
        {"kit", ViewInputs::theme,
         [](const MyHomePageState&, const PageContext& context) -> ViewValue {
             return buildKitView(context);
         }},
        {"frame", ViewInputs::state | ViewInputs::theme | ViewInputs::window,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return buildFrameView(state, context);
         }},
        {"statsPanels", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return cardsList(buildStatsCards(state, context));
         }},
        {"optionsPanel", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return optionsPanelRecord(buildOptionsPanel(state, context));
         }},
        {"damagePanels", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return cardsList(buildDamagePanels(state, context));
         }},
        {"inputColumns", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return buildInputColumnsView(state, context);
         }},
        {"pickers", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return pickersView(state, context);
         }},
        {"pieceEditors", ViewInputs::state | ViewInputs::theme,
         [](const MyHomePageState& state, const PageContext& context) -> ViewValue {
             return pieceEditorsList(buildPieceEditors(state, context));
         }},
    };
}

Colour pressedShade(Colour colour) {
    // Each channel is divided by 1.2 and rounded to nearest: 255 becomes 213 (212.5 rounds up) and
    // 120 becomes 100; alpha is kept.
    auto darker = [](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel / 1.2)); };
    return Colour{darker(colour.r), darker(colour.g), darker(colour.b), colour.a};
}

ViewRecord buildPageView(const MyHomePageState& state, const PageContext& context) {
    // A new ViewParts is made on each call, so no digests carry over between calls.
    return ViewParts(pageViewParts()).all(state, context);
}

} // namespace orr
