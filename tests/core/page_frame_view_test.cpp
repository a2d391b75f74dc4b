/*
 * Tests the records that buildFrameView and buildPageView produce for the page frame. They cover
 * page and column heights from the window, column spans by width, texts passed through a
 * bracketing translator so translated strings read as "<key>", palette and theme colours, the
 * tools column's scale sliders, and the banner bar. pressedShade's per-channel darkening is also
 * tested. A second part covers control views: stack chip rows on the options page, a drop-down's
 * current index, and a number field's text and digit limit. Values are read by name through the
 * field and get helpers, which turn a missing or mistyped value into a test failure plus a
 * default.
 */
#include "views/page/frame_view.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/field_registry.h"
#include "views/page/page_controls.h"
#include "views/page/page_view.h"

namespace {

// Wraps a key in angle brackets, e.g. "title" becomes "<title>", so a translated text is told
// apart from one shown raw.
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

// EXPECT rather than ASSERT lets the test go on. The fallback is a function-local static, so the
// returned reference stays valid after return.
const orr::ViewValue& field(const orr::ViewRecord& record, std::string_view name) {
    const orr::ViewField* f = record.find(name);
    EXPECT_NE(f, nullptr) << name;
    static const orr::ViewValue none{false};
    return f == nullptr ? none : f->value;
}

template <class T> T get(const orr::ViewRecord& record, std::string_view name) {
    // A missing field yields the fallback bool false. So get<bool> on a missing name returns false
    // with only the lookup failure, while any other T also fails here and returns T{}.
    const auto* v = std::get_if<T>(&field(record, name));
    EXPECT_NE(v, nullptr) << name;
    return v == nullptr ? T{} : *v;
}

// The one slider row of a scale box of the tools column, as a record of its roles; its key is
// the name the page gives it and the key the slider hands back.
struct ScaleBox {
    std::string key;
    orr::ViewRecord slider;
};
// A scale box must hold exactly one slider row. An empty list returns an empty key and an empty
// record, so later reads fail by name rather than crash.
ScaleBox scaleBox(const orr::ViewRecord& tools, const char* box) {
    const auto list = get<orr::ViewList>(tools, box);
    EXPECT_EQ(list.rows.size(), 1u) << box;
    if (list.rows.empty()) {
        return {};
    }
    const orr::ViewRow& row = list.rows.front();
    EXPECT_EQ(list.roles.kindName(row.kind), "slider") << box;
    ScaleBox found{row.key, {}};
    // Row values are positional. Each slot's role name comes from roles.roleAt(kind, slot), which
    // rebuilds a named record so the slider can be read with get.
    for (size_t slot = 0; slot < row.values.size(); ++slot) {
        found.slider.fields.push_back(
            orr::ViewField{list.roles[list.roles.roleAt(row.kind, slot)], row.values[slot]});
    }
    // The slider's rowName role must equal the row key, which is the key the slider hands back to
    // findPageControl.
    EXPECT_EQ(get<std::string>(found.slider, "rowName"), row.key) << box;
    return found;
}

// Theme 0 unless a test chooses another; each test sets only width and height.
orr::PageContext context(double width, double height, int64_t themeId = 0) {
    orr::PageContext c;
    c.tr = bracketed;
    c.windowWidth = width;
    c.windowHeight = height;
    c.themeId = themeId;
    c.makerWebPage = "https://example.org/orrcalc";
    return c;
}

TEST(PageFrame, PageHeight) {
    // The pairs show the page height as 800 up to a window of 1000 and the window less 200 above
    // it, e.g. 1100 gives 900 and 1000.5 gives 800.5.
    const std::vector<std::pair<double, double>> rows{{600, 800},  {1000, 800}, {1000.5, 800.5},
                                                      {1001, 801}, {1100, 900}, {1250, 1050}};
    for (const auto& [window, expected] : rows) {
        EXPECT_DOUBLE_EQ(orr::pageHeightFor(window), expected) << window;
    }
    // A NaN window height falls back to 800, the same as a small window.
    EXPECT_DOUBLE_EQ(orr::pageHeightFor(std::numeric_limits<double>::quiet_NaN()), 800);
}

TEST(PageFrame, TallColumnsTakePageHeightOnlyAbove1200) {
    // No height: as tall as their content.
    EXPECT_EQ(orr::tallColumnHeight(1200, 800), std::nullopt);
    // 1201 is the first width that gives the columns the page height, here 800. At 1200 and below
    // no height is given, whatever the page height.
    EXPECT_EQ(orr::tallColumnHeight(1201, 800), std::optional<double>(800));
    EXPECT_EQ(orr::tallColumnHeight(575, 1050), std::nullopt);
}

TEST(PageFrame, SpansFollowTheScreenClass) {
    orr::MyHomePageState state;
    const std::vector<std::tuple<double, int64_t, int64_t>> rows{
        {575, 12, 12}, {991, 12, 12}, {992, 3, 6}, {1200, 3, 6}, {1280, 3, 6}};
    for (const auto& [width, column, tools] : rows) {
        const auto frame = orr::buildFrameView(state, context(width, 1000));
        EXPECT_EQ(get<int64_t>(frame, "columnSpan"), column) << width;
        EXPECT_EQ(get<int64_t>(frame, "toolsSpan"), tools) << width;
    }
}

TEST(PageFrame, TextsAreTranslatedAtDisplayTime) {
    orr::MyHomePageState state;
    state.currentcharacter = "yae";
    // Theme 9 with the current character set to "yae", in a window 1250 high.
    const auto frame = orr::buildFrameView(state, context(1280, 1250, 9));
    EXPECT_EQ(get<std::string>(frame, "titleText"), "<title>");
    // Only the character name goes through the translator; the surrounding "ver" and version stay
    // raw.
    EXPECT_EQ(get<std::string>(frame, "versionText"), "ver <yae> 1.0");
    // 1250 - 200 = 1050, as in the page height table.
    EXPECT_DOUBLE_EQ(get<double>(frame, "pageheight"), 1050);
    EXPECT_EQ(get<std::string>(frame, "analysisTooltip"), "<Panel Analysis>");
    const auto drawer = get<orr::ViewRecord>(frame, "drawer");
    EXPECT_EQ(get<std::string>(drawer, "headerName"), "<yae>");
    // The second line is the record's English name, untranslated; the avatar its icon.
    EXPECT_EQ(get<std::string>(drawer, "headerSecondLine"), state.characterinfo.at("yae").en);
    EXPECT_EQ(get<std::string>(drawer, "headerIcon"),
              "qrc:/" + state.characterinfo.at("yae").iconimage);
    EXPECT_EQ(get<std::string>(frame, "splashImage"),
              "qrc:/" + state.characterinfo.at("yae").splashimage);
    EXPECT_EQ(get<std::string>(drawer, "characterSection"), "<character>");
    EXPECT_EQ(get<std::string>(drawer, "languagesSection"), "<Languages>");
    EXPECT_EQ(get<std::string>(drawer, "othersSection"), "<Others>");
    EXPECT_EQ(get<std::string>(drawer, "websiteText"), "<Official Website>");
    const auto characters = get<orr::ViewList>(drawer, "characters");
    // The drawer lists the ten character tiles in tile order, and row 4 is hutao. Value slot 1
    // holds the translated name.
    ASSERT_EQ(characters.rows.size(), 10u);
    EXPECT_EQ(characters.rows[4].key, "hutao");
    EXPECT_EQ(std::get<std::string>(characters.rows[4].values[1]), "<hutao>");
    const auto languages = get<orr::ViewList>(drawer, "languages");
    ASSERT_EQ(languages.rows.size(), 3u);
    // Language labels are shown untranslated.
    EXPECT_EQ(std::get<std::string>(languages.rows[1].values[1]), "简体中文");
    EXPECT_EQ(std::get<std::string>(languages.rows[2].values[1]), "日本語");
    const auto tools = get<orr::ViewRecord>(frame, "tools");
    EXPECT_EQ(get<std::string>(tools, "importText"), "<Import Data>");
    EXPECT_EQ(get<std::string>(tools, "exportText"), "<Export Data>");
    // The file dialogs' buttons and filter; the filter's pattern is not translated.
    EXPECT_EQ(get<std::string>(tools, "saveText"), "<Save>");
    EXPECT_EQ(get<std::string>(tools, "openText"), "<Open>");
    EXPECT_EQ(get<std::string>(tools, "cancelText"), "<Cancel>");
    EXPECT_EQ(get<std::string>(tools, "fileFilter"), "<Build files> (*.txt)");
    // Only the slider record of each box is needed for its caption.
    const auto sliderOf = [&tools](const char* box) { return scaleBox(tools, box).slider; };
    EXPECT_EQ(get<std::string>(sliderOf("statScale"), "caption"), "<Stat scale>");
    EXPECT_EQ(get<std::string>(sliderOf("dmgScale"), "caption"), "<Dmg scale>");
}

TEST(PageFrame, ColoursComeFromThePaletteAndTheTheme) {
    orr::MyHomePageState state;
    // Theme 3 sets the primary pair; the section backgrounds and the tools colours shown here are
    // fixed palette values.
    const auto frame = orr::buildFrameView(state, context(1280, 1000, 3)); // raiden: purple
    EXPECT_EQ(orr::colourText(get<orr::Colour>(frame, "primary")), "#FF9C27B0");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(frame, "primaryLight")), "#FFE1BEE7");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(frame, "equipmentBackground")), "#FFF1F8E9");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(frame, "statsBackground")), "#FFFFFDE7");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(frame, "damageBackground")), "#FFFFEBEE");
    const auto tools = get<orr::ViewRecord>(frame, "tools");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(tools, "background")), "#FFFAFAFA");
    for (const char* box : {"statScale", "dmgScale"}) {
        const auto slider = scaleBox(tools, box).slider;
        // Both scale sliders use the same grey pair.
        EXPECT_EQ(orr::colourText(get<orr::Colour>(slider, "activeColour")), "#FF9E9E9E") << box;
        EXPECT_EQ(orr::colourText(get<orr::Colour>(slider, "inactiveColour")), "#FFEEEEEE") << box;
    }
    const auto drawer = get<orr::ViewRecord>(frame, "drawer");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(drawer, "sectionColour")), "#FFBDBDBD");
}

TEST(PageFrame, ScaleSlidersShowTheirField) {
    orr::MyHomePageState state;
    // The stored value 3 must come back as value text "3" but as slider position 2.
    state.dmgscale = 3;
    const auto frame = orr::buildFrameView(state, context(1280, 1000));
    const auto tools = get<orr::ViewRecord>(frame, "tools");
    const auto [key, slider] = scaleBox(tools, "dmgScale");
    // The key it hands back stores into the field.
    const orr::ControlBinding* binding = orr::findPageControl(key);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(orr::fieldName(binding->field), "dmgscale");
    EXPECT_EQ(get<std::string>(slider, "valueText"), "3");
    EXPECT_DOUBLE_EQ(get<double>(slider, "from"), 0);
    EXPECT_DOUBLE_EQ(get<double>(slider, "to"), 9);
    // The slider works on stop indices 0 to 9 for values 1 to 10.
    // SliderHandler.StoresTheTruncatedStop shows the reverse, where position 2 stores 3.
    EXPECT_DOUBLE_EQ(get<double>(slider, "position"), 2); // 3 is stop 2 of 1..10
    EXPECT_DOUBLE_EQ(get<double>(slider, "stepSize"), 1);
}

TEST(PageFrame, BottomBarOnlyWhileTheBannerIsReady) {
    orr::MyHomePageState state;
    // bannerShown follows banneradready, which a default state holds false.
    EXPECT_FALSE(get<bool>(orr::buildFrameView(state, context(1280, 1000)), "bannerShown"));
    state.banneradready = true;
    EXPECT_TRUE(get<bool>(orr::buildFrameView(state, context(1280, 1000)), "bannerShown"));
}

TEST(PageView, HoldsTheKitAndTheFrame) {
    orr::MyHomePageState state;
    const auto page = orr::buildPageView(state, context(1280, 1000));
    const auto kit = get<orr::ViewRecord>(page, "kit");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(kit, "cardColour")), "#CCFFFFFF");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(kit, "noticeColour")), "#FFF44336");
    EXPECT_EQ(get<std::string>(kit, "copyText"), "<Copy>");
    EXPECT_EQ(orr::colourText(get<orr::Colour>(kit, "primary")), "#FF2196F3");
    // 0x1C7DCB is the pressed shade of 0x2196F3, the first row of the next test.
    EXPECT_EQ(orr::colourText(get<orr::Colour>(kit, "primaryPressed")), "#FF1C7DCB");
    EXPECT_NE(page.find("frame"), nullptr);
}

TEST(PageView, PressedShadeDividesEveryChannelBy1Point2) {
    struct Row {
        const char* shows;
        orr::Colour colour;
        const char* pressed;
    };
    const std::vector<Row> rows{
        // 0x21 = 33 / 1.2 = 27.5 -> 28 = 0x1C, 150 / 1.2 = 125 = 0x7D, 243 / 1.2 = 202.5 -> 203
        {"blue 500 rounds halves up", {0x21, 0x96, 0xF3, 255}, "#FF1C7DCB"},
        // 156 / 1.2 = 130 = 0x82, 39 / 1.2 = 32.5 -> 33 = 0x21, 176 / 1.2 = 146.67 -> 147 = 0x93
        {"purple 500", {0x9C, 0x27, 0xB0, 255}, "#FF822193"},
        // 255 / 1.2 = 212.5 -> 213 = 0xD5; the opacity stays
        {"white at half opacity keeps its opacity", {255, 255, 255, 128}, "#80D5D5D5"},
        {"black stays black", {0, 0, 0, 255}, "#FF000000"},
    };
    for (const Row& row : rows) {
        // Each result prints as #AARRGGBB with alpha first, as the white row's 0x80 shows.
        EXPECT_EQ(orr::colourText(orr::pressedShade(row.colour)), row.pressed) << row.shows;
    }
}

} // namespace

#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "support/number_field_test_support.h"
#include "support/options_test_support.h"
#include "views/controls/control_views.h"

namespace {

// A row of stack chips: one chip per count of its row in the binding tables, labelled with the
// count (or the row's own labels), selected while the field holds that count, of the row's
// family; a field that no row of stack chips edits has none.
TEST(ControlViews, StackChipRowShowsTheCountItHolds) {
    using orr::optionstest::OptionsPage;
    // Ganyu's page with husk in both artifact slots, so the husk stack chips appear in the panel.
    OptionsPage page("ganyu");
    orr::artifactstatcontrol(page.state, "A", "husk");
    orr::artifactstatcontrol(page.state, "B", "husk");
    page.state.huskstacks = 2;
    page.show();
    // huskstacks holds 2, so only the chip at index 1, which holds count 2, is selected.
    const std::vector<bool> selected{false, true, false, false};
    for (size_t i = 0; i < 4; ++i) {
        const orr::PanelRow& chip = page.row("artifact.huskstacks:" + std::to_string(i + 1));
        // Husk chips are labelled with their count, keyed "artifact.huskstacks:N" for N from 1 to
        // 4, and belong to the toggling family.
        EXPECT_EQ(chip.texts.at(0), std::to_string(i + 1));
        EXPECT_EQ(chip.selected, std::optional<bool>(selected[i]));
        EXPECT_EQ(chip.handler, orr::chipKindName(orr::ChipKind::toggling));
        EXPECT_EQ(chip.count, static_cast<int64_t>(i + 1));
    }
    // No chip holds count 0, so a held 0 leaves all four unselected.
    page.state.huskstacks = 0; // every chip unselected
    page.show();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(page.selected("artifact.huskstacks:" + std::to_string(n)));
    }
    orr::weaponstatcontrol(page.state, "amos");
    page.show();
    const orr::PanelRow& amos = page.row("weapon.amosstacks:1");
    // Amos's chips carry their own label, passed through the translator, and belong to the setting
    // family.
    EXPECT_EQ(amos.texts.at(0), "<0.1s>");
    EXPECT_EQ(amos.selected, std::optional<bool>(true)); // amosstacks starts at 1
    EXPECT_EQ(amos.handler, orr::chipKindName(orr::ChipKind::setting));
    // Amos's row has no chip for count 6.
    EXPECT_FALSE(orr::optionstest::hasRow(page.panel, "weapon.amosstacks:6"));
    // level is in neither stack table, so both lookups return null.
    EXPECT_EQ(orr::findTogglingStackRow(&orr::MyHomePageState::level), nullptr);
    EXPECT_EQ(orr::findSettingStackRow(&orr::MyHomePageState::level), nullptr);
}

TEST(ControlViews, DropDownPointsAtTheItemTheFieldHolds) {
    orr::MyHomePageState state;
    state.bennetqlv = 13;
    std::vector<orr::DropDownItem> items;
    // Thirteen items whose values are 1 to 13, so value v sits at index v - 1.
    for (int64_t v = 1; v <= 13; ++v) {
        items.push_back({std::to_string(v), v});
    }
    const auto view = orr::toViewRecord(
        orr::dropDownRow(state, &orr::MyHomePageState::bennetqlv, "Bennett", items));
    EXPECT_EQ(std::get<int64_t>(view.find("currentIndex")->value), 12);
    EXPECT_EQ(std::get<std::string>(view.find("caption")->value), "Bennett");
    // A value that matches no item gives index -1, and the item list stays whole.
    state.bennetqlv = 20; // only an imported file can hold this
    const orr::DropDownRow none =
        orr::dropDownRow(state, &orr::MyHomePageState::bennetqlv, {}, items);
    EXPECT_EQ(none.currentIndex, -1);
    EXPECT_EQ(none.items.size(), 13U);
}

TEST(ControlViews, NumberFieldShowsItsTextHolder) {
    orr::MyHomePageState state;
    state.kazuhaemcontroller = "";
    const auto view = orr::controltest::numberFieldView(state, &orr::MyHomePageState::kazuhaem);
    EXPECT_EQ(std::get<std::string>(view.find("text")->value), "");
    // The digit limit of 4 for kazuhaem matches the refusal of a fifth digit in
    // NumberFieldHandler.LimitAndFilter.
    EXPECT_EQ(std::get<int64_t>(view.find("maxDigits")->value), 4);
}

} // namespace
