#include "views/page/frame_view.h"

#include <vector>

#include "handlers/page_handlers.h"
#include "state/language_table.h"
#include "state/lookup.h"
#include "style/palette.h"
#include "style/themes.h"
#include "views/base/image_url.h"
#include "views/base/view_nodes.h"
#include "views/controls/control_views.h"

namespace orr {

double pageHeightFor(double windowHeight) {
    const double h = windowHeight - 200;
    // Also 800 when the height is not a number.
    return h > 800 ? h : 800;
}

std::optional<double> tallColumnHeight(double windowWidth, double pageheight) {
    if (windowWidth > 1200) {
        return pageheight;
    }
    return std::nullopt;
}

namespace {

ViewRecord drawerView(const MyHomePageState& state, const PageContext& context) {
    ViewList characters({"key", "text", "themeId"});
    for (const CharacterTile& tile : characterTiles()) {
        addRow(characters, std::string(tile.key), {tile.key, context.tr(tile.key), tile.themeId});
    }
    ViewList languages({"tag", "text"});
    for (const SupportedLanguage& language : supportedLanguages) {
        addRow(languages, std::string(language.tag), {language.tag, language.label});
    }
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);
    ViewRecord drawer;
    drawer.set("headerName", context.tr(state.currentcharacter))
        .set("headerSecondLine", info != nullptr ? info->en : std::string())
        .set("headerIcon", imageUrl(info != nullptr ? info->iconimage : std::string()))
        .set("sectionColour", palette(Swatch::grey, Shade::s400))
        .set("characterSection", context.tr("character"))
        .set("characters", std::move(characters))
        .set("languagesSection", context.tr("Languages"))
        .set("languages", std::move(languages))
        .set("othersSection", context.tr("Others"))
        .set("websiteText", context.tr("Official Website"));
    return drawer;
}

// The tools column's two scale sliders: label key, field.
struct ScaleSlider {
    std::string_view label;
    IntegerField field;
};
constexpr ScaleSlider statScale{"Stat scale", &MyHomePageState::statscale};
constexpr ScaleSlider dmgScale{"Dmg scale", &MyHomePageState::dmgscale};

// The tools column's track colours.
SliderColours toolsTrack() {
    return {palette(Swatch::grey), palette(Swatch::grey, Shade::s200)};
}

// A scale slider's box: a list of its one slider row, captioned with its label and keyed (and
// named) by the key the slider hands back, drawn as every list of slider rows is.
ViewList scaleBoxView(const MyHomePageState& state, const PageContext& context,
                      const ScaleSlider& scale) {
    std::vector<ViewNode<SliderRow>> rows;
    rows.emplace_back(sliderKey(scale.field),
                      sliderRow(state, scale.field, context.tr(scale.label), toolsTrack()));
    return nodeList(std::move(rows), "");
}

ViewRecord toolsView(const MyHomePageState& state, const PageContext& context) {
    ViewRecord tools;
    tools.set("background", palette(Swatch::grey, Shade::s50))
        .set("importText", context.tr("Import Data"))
        .set("exportText", context.tr("Export Data"))
        // The file dialogs the two buttons open: titled with the buttons' texts, with accept and
        // cancel buttons and a filter label in the page's language.
        .set("saveText", context.tr("Save"))
        .set("openText", context.tr("Open"))
        .set("cancelText", context.tr("Cancel"))
        .set("fileFilter", context.tr("Build files") + " (*.txt)")
        // The question Qt's own save dialog needs before it replaces a file; "%1" stands for the
        // file's name.
        .set("replaceTitle", context.tr("Replace file"))
        .set("replaceQuestion", context.tr("%1 already exists. Do you want to replace it?"))
        // Said over Qt's own dialog when a typed folder ("name/") does not exist, or is a file.
        .set("noSuchFolder", context.tr("The folder %1 does not exist."))
        .set("notAFolder", context.tr("%1 is not a folder."))
        .set("yesText", context.tr("Yes"))
        .set("noText", context.tr("No"))
        .set("statScale", scaleBoxView(state, context, statScale))
        .set("dmgScale", scaleBoxView(state, context, dmgScale))
        .set("creditLine", context.makerWebPage);
    return tools;
}

} // namespace

void addToolControls(ControlIndex& index) {
    for (const ScaleSlider& scale : {statScale, dmgScale}) {
        index.add(sliderKey(scale.field), ControlBinding{ControlKind::slider, {}, scale.field});
    }
}

ViewRecord buildFrameView(const MyHomePageState& state, const PageContext& context) {
    const Theme& theme = themeFor(context.themeId);
    const double pageheight = pageHeightFor(context.windowHeight);
    const ScreenClass screen = screenClassFor(context.windowWidth);
    const CharacterInfo* info = lookup(state.characterinfo, state.currentcharacter);

    ViewRecord frame;
    frame.set("pageheight", pageheight)
        .set("columnSpan", spanFor(columnCellSpans, screen))
        .set("toolsSpan", spanFor(toolsCellSpans, screen))
        .set("characterColumnHeight", pageheight)
        .set("tallColumnHeight", tallColumnHeight(context.windowWidth, pageheight))
        .set("primary", theme.primary)
        .set("primaryLight", theme.primaryLight)
        .set("titleText", context.tr("title"))
        .set("versionText", "ver " + context.tr(state.currentcharacter) + " 1.0")
        .set("characterBackground", theme.primaryLight)
        .set("splashImage", imageUrl(info != nullptr ? info->splashimage : std::string()))
        .set("equipmentBackground", palette(Swatch::lightGreen, Shade::s50))
        .set("statsBackground", palette(Swatch::yellow, Shade::s50))
        .set("damageBackground", palette(Swatch::red, Shade::s50))
        .set("drawer", drawerView(state, context))
        .set("tools", toolsView(state, context))
        .set("bannerShown", state.banneradready)
        .set("analysisTooltip", context.tr("Panel Analysis"))
        .set("analysisTitle", context.tr("Panel Analysis"));
    return frame;
}

} // namespace orr
