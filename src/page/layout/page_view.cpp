#include "page/layout/page_view.h"

#include "page/layout/palette.h"
#include "shell/themes.h"

namespace orr {

namespace {

Colour themeColour(std::string_view text) {
    return parseColourText(text).value_or(black);
}

// What the page's components share: text colours, the panel card, chips, sliders and notices
// by default, and the texts of the selection menu.
ViewRecord buildKitView(const PageContext& context) {
    const Theme& theme = themeFor(context.themeId);
    ViewRecord kit;
    kit.set("textColour", withOpacity(black, 0.87))
        .set("black", black)
        .set("white", white)
        .set("cardColour", withOpacity(white, 0.8))
        .set("selectionColour", themeColour(theme.primaryLight))
        .set("chipSelected", themeColour(theme.chipSelected))
        .set("chipBackground", themeColour(theme.chipBackground))
        .set("sliderActive", themeColour(theme.primary))
        .set("sliderInactive", themeColour(theme.primaryLight))
        .set("noticeColour", palette(Swatch::red))
        .set("copyText", context.tr("Copy"))
        .set("selectAllText", context.tr("Select all"));
    return kit;
}

} // namespace

ViewRecord buildPageView(const MyHomePageState& state, const PageContext& context) {
    ViewRecord page;
    page.set("kit", buildKitView(context)).set("frame", buildFrameView(state, context));
    return page;
}

} // namespace orr
