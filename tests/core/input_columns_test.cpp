#include "views/controls/input_columns.h"
#include "views/page/page_controls.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editors/piece_editor.h"
#include "handlers/build_file.h"
#include "handlers/page_handlers.h"
#include "style/themes.h"
#include "support/text_test_support.h"
#include "views/controls/input_dialogs.h"

namespace {

using orr::MyHomePageState;
using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;

// Marks every translated piece, so a test sees what went through the lookup.
std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

orr::PageContext contextFor(int64_t themeId, orr::TextLookup tr = bracketed) {
    orr::PageContext context;
    context.tr = std::move(tr);
    context.windowWidth = 1280;
    context.windowHeight = 1000;
    context.themeId = themeId;
    return context;
}

// A copy, so that a row of a view built in the same expression outlives it.
PanelRow rowOf(const PanelView& view, const std::string& key) {
    for (const PanelRow& row : view.rows) {
        if (row.key == key) {
            return row;
        }
    }
    ADD_FAILURE() << view.objectName << " has no row " << key;
    return {};
}

std::vector<std::string> keysOf(const PanelView& view) {
    std::vector<std::string> keys;
    for (const PanelRow& row : view.rows) {
        keys.push_back(row.key);
    }
    return keys;
}

PanelView column(const MyHomePageState& state, size_t index, int64_t themeId = 0) {
    const auto columns = orr::buildInputColumns(state, contextFor(themeId));
    EXPECT_EQ(columns.size(), 2u);
    return columns.at(index);
}

TEST(CharacterColumn, HeaderAndFiveLabelledSliders) {
    MyHomePageState state; // ganyu, level 80, talents 8, constellation 0
    const PanelView view = column(state, 0);
    EXPECT_EQ(view.objectName, "characterColumn");
    EXPECT_EQ(keysOf(view),
              (std::vector<std::string>{"splash", "elementIcon", "name", "gap.1", "slider:level",
                                        "slider:normalatklv", "slider:eskilllv", "slider:eburstlv",
                                        "slider:Constellation"}));
    EXPECT_EQ(rowOf(view, "splash").texts,
              std::vector<std::string>{"qrc:/images/2021010519290354247.png"});
    // Ganyu's element is cryo.
    EXPECT_EQ(rowOf(view, "elementIcon").texts,
              std::vector<std::string>{"qrc:/images/2020060220525531988.png"});
    EXPECT_EQ(rowOf(view, "elementIcon").group, "header");
    const PanelRow& name = rowOf(view, "name");
    EXPECT_EQ(name.texts, std::vector<std::string>{"<ganyu>"});
    EXPECT_EQ(name.colours, std::vector<orr::Colour>{orr::white});
    EXPECT_EQ(name.group, "header");
    EXPECT_EQ(rowOf(view, "gap.1").numbers, std::vector<double>{200});

    struct Row {
        const char* key;
        const char* text;
        const char* valueLabel;
        std::vector<double> numbers; // from, to, value, divisions
    };
    const Row rows[] = {
        {"slider:level", "<Lv>: 80", "80", {1, 90, 80, 9}},
        {"slider:normalatklv", "<Normal Attack Lv>: 8", "8", {1, 15, 8, 14}},
        {"slider:eskilllv", "<Elemental Skill Lv>: 8", "8", {1, 15, 8, 14}},
        {"slider:eburstlv", "<Elemental Burst Lv>: 8", "8", {1, 15, 8, 14}},
        {"slider:Constellation", "<Constellation>: 0", "0", {0, 6, 0, 6}},
    };
    const orr::Theme& theme = orr::themeFor(0);
    for (const Row& row : rows) {
        const PanelRow& slider = rowOf(view, row.key);
        EXPECT_EQ(slider.kind, PanelRowKind::slider) << row.key;
        EXPECT_EQ(slider.texts, (std::vector<std::string>{row.text, row.valueLabel})) << row.key;
        EXPECT_EQ(slider.numbers, row.numbers) << row.key;
        EXPECT_EQ(slider.colours, (std::vector<orr::Colour>{theme.primary, theme.primaryLight}));
        EXPECT_EQ("slider:" + slider.field, row.key);
    }
}

TEST(CharacterColumn, FollowsTheCurrentCharacterAndTheme) {
    MyHomePageState state;
    state.currentcharacter = "raiden";
    state.level = 90;
    state.Constellation = 2;
    const PanelView view = column(state, 0, 3);
    EXPECT_EQ(rowOf(view, "name").texts, std::vector<std::string>{"<raiden>"});
    EXPECT_EQ(rowOf(view, "splash").texts,
              std::vector<std::string>{"qrc:/images/Character_Raiden_Shogun_Portrait.png"});
    EXPECT_EQ(rowOf(view, "slider:level").texts[0], "<Lv>: 90");
    EXPECT_EQ(rowOf(view, "slider:Constellation").texts[1], "2");
    const orr::Theme& purple = orr::themeFor(3);
    EXPECT_EQ(rowOf(view, "slider:level").colours[0], purple.primary);

    // A character without a record: no pictures, nothing fails.
    state.currentcharacter = "nobody";
    const PanelView none = column(state, 0);
    EXPECT_EQ(rowOf(none, "splash").texts, std::vector<std::string>{""});
    EXPECT_EQ(rowOf(none, "elementIcon").texts, std::vector<std::string>{""});
}

TEST(EquipmentColumn, WeaponCardSetCardsAndFivePieceRows) {
    MyHomePageState state;
    const PanelView view = column(state, 1);
    EXPECT_EQ(view.objectName, "equipmentColumn");
    std::vector<std::string> keys{"weaponCard", "slider:weaponlv", "slider:weaponref", "setCard:A",
                                  "setCard:B"};
    const char* pieceFields[][3] = {{"fstar", "flv", ""},
                                    {"pstar", "plv", ""},
                                    {"sstar", "slv", "artifact3mainstatcat"},
                                    {"gstar", "glv", "artifact4mainstatcat"},
                                    {"cstar", "clv", "artifact5mainstatcat"}};
    for (int n = 1; n <= 5; ++n) {
        const std::string N = std::to_string(n);
        const auto& fields = pieceFields[n - 1];
        keys.push_back("pieceIcon:" + N);
        keys.push_back("pieceName:" + N);
        keys.push_back(*fields[2] ? "dropDown:" + std::string(fields[2]) : "mainStat:" + N);
        keys.push_back("slider:" + std::string(fields[0]));
        keys.push_back("slider:" + std::string(fields[1]));
        keys.push_back("subStatCard:" + N);
    }
    EXPECT_EQ(keysOf(view), keys);

    const PanelRow& weapon = rowOf(view, "weaponCard");
    EXPECT_EQ(weapon.kind, PanelRowKind::card);
    EXPECT_EQ(weapon.texts, (std::vector<std::string>{"qrc:/images/weapon/Weapon_Amos.png", ""}));
    EXPECT_EQ(weapon.handler, "showSimpleDialogw");
    EXPECT_EQ(rowOf(view, "slider:weaponlv").texts, (std::vector<std::string>{"<Lv>: 80", "80"}));
    EXPECT_EQ(rowOf(view, "slider:weaponlv").numbers, (std::vector<double>{1, 90, 80, 18}));
    EXPECT_EQ(rowOf(view, "slider:weaponref").texts,
              (std::vector<std::string>{"<Refinement>: 1", "1"}));
    EXPECT_EQ(rowOf(view, "slider:weaponref").numbers, (std::vector<double>{1, 5, 1, 4}));
    EXPECT_EQ(rowOf(view, "setCard:A").texts,
              (std::vector<std::string>{"qrc:/images/Item_Snowswept_Memory.png", "<2 set>"}));
    EXPECT_EQ(rowOf(view, "setCard:A").handler, "showSimpleDialogasA");
    EXPECT_EQ(rowOf(view, "setCard:B").handler, "showSimpleDialogasB");

    struct Piece {
        int n;
        const char* icon;
        const char* name;
        const char* editor;
    };
    const Piece pieces[] = {
        {1, "qrc:/images/Icon_Flower_of_Life.png", "<Flower:>", "showSimpleDialog"},
        {2, "qrc:/images/Icon_Plume_of_Death.png", "<Plume:>", "showSimpleDialog2"},
        {3, "qrc:/images/Icon_Sands_of_Eon.png", "<Sands:>", "showSimpleDialog3"},
        {4, "qrc:/images/Icon_Goblet_of_Eonothem.png", "<Goblet:>", "showSimpleDialog4"},
        {5, "qrc:/images/Icon_Circlet_of_Logos.png", "<Circlet:>", "showSimpleDialog5"},
    };
    for (const Piece& piece : pieces) {
        const std::string N = std::to_string(piece.n);
        const PanelRow& icon = rowOf(view, "pieceIcon:" + N);
        EXPECT_EQ(icon.texts, (std::vector<std::string>{piece.icon, ""}));
        EXPECT_EQ(icon.handler, "pieceCardTap");
        EXPECT_EQ(icon.group, "piece:" + N);
        EXPECT_EQ(rowOf(view, "pieceName:" + N).texts, std::vector<std::string>{piece.name});
        EXPECT_EQ(rowOf(view, "pieceName:" + N).colours, std::vector<orr::Colour>{orr::black});
        const PanelRow& card = rowOf(view, "subStatCard:" + N);
        EXPECT_EQ(card.kind, PanelRowKind::subStats);
        EXPECT_EQ(card.handler, piece.editor);
        EXPECT_EQ(card.texts, std::vector<std::string>{"<Please click to set stats>"});
        const std::string star = std::string(1, "fpsgc"[piece.n - 1]) + "star";
        EXPECT_EQ(rowOf(view, "slider:" + star).texts,
                  (std::vector<std::string>{"<Star>: 5", "5"}));
        EXPECT_EQ(rowOf(view, "slider:" + star).numbers, (std::vector<double>{4, 5, 5, 1}));
    }
    EXPECT_EQ(rowOf(view, "slider:clv").texts, (std::vector<std::string>{"<Lv>: 20", "20"}));
    EXPECT_EQ(rowOf(view, "slider:clv").numbers, (std::vector<double>{1, 20, 20, 5}));
    // The flower's and the plume's main stats are fixed.
    EXPECT_EQ(rowOf(view, "mainStat:1").texts, std::vector<std::string>{"<HP>"});
    EXPECT_EQ(rowOf(view, "mainStat:2").texts, std::vector<std::string>{"<ATK>"});
}

TEST(EquipmentColumn, PicturesComeFromTheTablesOrAreLeftEmpty) {
    MyHomePageState state;
    state.weapon = "sword"; // the custom sword shows the type icon
    state.artifactAselect = "witch";
    state.artifactBselect = "tsuba";
    PanelView view = column(state, 1);
    EXPECT_EQ(rowOf(view, "weaponCard").texts[0], "qrc:/images/weapon/Icon_Sword.png");
    EXPECT_EQ(rowOf(view, "setCard:A").texts[0], "qrc:/images/Item_Witch's_Flower_of_Blaze.png");
    EXPECT_EQ(rowOf(view, "setCard:B").texts[0], "qrc:/images/Item_Magnificent_Tsuba.png");

    // Keys without a picture (only a file could bring them): the cards stay, empty, and still
    // open their pickers.
    state.weapon = "Amos";
    state.artifactBselect = "nothing";
    view = column(state, 1);
    EXPECT_EQ(rowOf(view, "weaponCard").texts, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(rowOf(view, "weaponCard").handler, "showSimpleDialogw");
    EXPECT_EQ(rowOf(view, "setCard:B").texts, (std::vector<std::string>{"", "<2 set>"}));
    EXPECT_EQ(rowOf(view, "setCard:B").handler, "showSimpleDialogasB");
}

TEST(MainStatDropDowns, ItemTextsSizesAndTheShownItem) {
    struct Row {
        const char* field;
        int64_t code;
        std::vector<std::string> texts;
        std::vector<double> sizes;
        int64_t current;
        const char* shown;
    };
    const std::vector<std::string> firstFour{"<HP>%", "<ATK>%", "<DEF>%", "<Elemental Mastery>"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = firstFour;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Row rows[] = {
        {"artifact3mainstatcat",
         2,
         with({"<Energy Recharge>%"}),
         {15, 15, 15, 10, 10},
         1,
         "<ATK>%"},
        {"artifact4mainstatcat",
         8,
         with({"<Physical Damage>%", "<Pyro Damage>%", "<Hydro Damage>%", "<Cryo Damage>%",
               "<Electro Damage>%", "<Anemo Damage>%", "<Geo Damage>%"}),
         {15, 15, 15, 10, 10, 10, 10, 10, 10, 10, 10},
         7,
         "<Cryo Damage>%"},
        {"artifact5mainstatcat",
         6,
         with({"<Critical Rate>%", "<Critical Damage>%", "<Healing Bonus>%"}),
         {15, 15, 15, 10, 10, 10, 10},
         5,
         "<Critical Damage>%"},
        {"artifact3mainstatcat",
         4,
         with({"<Energy Recharge>%"}),
         {15, 15, 15, 10, 10},
         3,
         "<Elemental Mastery>"},
        // A code without an item (only a file could bring it): no item shown.
        {"artifact5mainstatcat",
         9,
         with({"<Critical Rate>%", "<Critical Damage>%", "<Healing Bonus>%"}),
         {15, 15, 15, 10, 10, 10, 10},
         -1,
         ""},
    };
    for (const Row& row : rows) {
        MyHomePageState state;
        state.artifact3mainstatcat = 2;
        state.artifact4mainstatcat = 8;
        state.artifact5mainstatcat = 6;
        const std::string field = row.field;
        if (field == "artifact3mainstatcat") {
            state.artifact3mainstatcat = row.code;
        } else if (field == "artifact4mainstatcat") {
            state.artifact4mainstatcat = row.code;
        } else {
            state.artifact5mainstatcat = row.code;
        }
        const PanelRow& drop = rowOf(column(state, 1), "dropDown:" + field);
        EXPECT_EQ(drop.kind, PanelRowKind::dropDown);
        std::vector<std::string> texts;
        std::vector<int64_t> values;
        for (const auto& item : drop.items) {
            texts.push_back(item.text);
            values.push_back(item.value);
        }
        EXPECT_EQ(texts, row.texts) << field << " " << row.code;
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], static_cast<int64_t>(i + 1)) << field;
        }
        EXPECT_EQ(drop.numbers, row.sizes) << field;
        EXPECT_EQ(drop.current, row.current) << field << " " << row.code;
        EXPECT_EQ(drop.texts, (std::vector<std::string>{"", row.shown})) << field;
        EXPECT_EQ(drop.field, field);
    }
}

TEST(MainStatDropDowns, ChoosingAnItemStoresItsCodeAndTheDropDownShowsIt) {
    for (const char* field :
         {"artifact3mainstatcat", "artifact4mainstatcat", "artifact5mainstatcat"}) {
        MyHomePageState state;
        const PanelRow drop = rowOf(column(state, 1), "dropDown:" + std::string(field));
        for (size_t i = 0; i < drop.items.size(); ++i) {
            // The drop-down hands back its row's key and the item's value.
            EXPECT_EQ(orr::chooseItem(state, drop.key, drop.items[i].value),
                      orr::HandlerEffect::Rebuild);
            const PanelRow after = rowOf(column(state, 1), drop.key);
            EXPECT_EQ(after.current, static_cast<int64_t>(i)) << field;
            EXPECT_EQ(after.texts[1], drop.items[i].text) << field;
        }
    }
}

TEST(EveryColumnSlider, StoresItsStopsThroughTheSliderHandler) {
    // Stop k of a slider with D divisions lies at min + (max - min) k / D, truncated on store:
    // level 1 + 89k/9 (10.89, 20.78, ...), weapon level 1 + 89k/18 (5.94, 10.89, ...), piece
    // level 1 + 19k/5 (4.8, 8.6, 12.4, 16.2).
    const std::vector<int64_t> talents{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<int64_t> star{4, 5};
    const std::vector<int64_t> pieceLevel{1, 4, 8, 12, 16, 20};
    const std::map<std::string, std::vector<int64_t>> expected{
        {"level", {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"normalatklv", talents},
        {"eskilllv", talents},
        {"eburstlv", talents},
        {"Constellation", {0, 1, 2, 3, 4, 5, 6}},
        {"weaponlv", {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
        {"weaponref", {1, 2, 3, 4, 5}},
        {"fstar", star},
        {"pstar", star},
        {"sstar", star},
        {"gstar", star},
        {"cstar", star},
        {"flv", pieceLevel},
        {"plv", pieceLevel},
        {"slv", pieceLevel},
        {"glv", pieceLevel},
        {"clv", pieceLevel},
    };
    const MyHomePageState fresh;
    size_t sliders = 0;
    for (const PanelView& view : orr::buildInputColumns(fresh, contextFor(0))) {
        for (const PanelRow& row : view.rows) {
            if (row.kind != PanelRowKind::slider) {
                continue;
            }
            ++sliders;
            const auto it = expected.find(row.field);
            ASSERT_NE(it, expected.end()) << row.field;
            const auto divisions = static_cast<int64_t>(row.numbers.at(3));
            ASSERT_EQ(static_cast<size_t>(divisions + 1), it->second.size()) << row.field;
            for (int64_t k = 0; k <= divisions; ++k) {
                MyHomePageState state;
                // The column's index slider hands back its row's key and its stop index.
                EXPECT_EQ(orr::moveSlider(state, row.key, static_cast<double>(k)),
                          orr::HandlerEffect::Rebuild);
                const PanelRow& after = rowOf(orr::buildInputColumns(state, contextFor(0))
                                                  .at(view.objectName == "characterColumn" ? 0 : 1),
                                              row.key);
                EXPECT_EQ(after.texts.at(1), std::to_string(it->second[static_cast<size_t>(k)]))
                    << row.field << " stop " << k;
            }
        }
    }
    EXPECT_EQ(sliders, expected.size());
}

TEST(SubStatCards, LinesInTheCardsOrder) {
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    MyHomePageState state;
    EXPECT_EQ(orr::subStatCardLines(state, 1, english),
              std::vector<std::string>{"Please click to set stats"});

    // ATK% at 5.8 and flat DEF at 19.
    state.stat2atkpercentOn = true;
    state.stat2atkpercent = 5.8;
    state.stat2defOn = true;
    state.stat2def = 19;
    EXPECT_EQ(orr::subStatCardLines(state, 2, english),
              (std::vector<std::string>{"ATK%:5.8", "DEF:19"}));

    // A whole percent shows ".0"; Elemental Mastery shows no decimals; flat ATK before flat HP.
    state.stat3atkpercentOn = true;
    state.stat3atkpercent = 5.0;
    state.stat3EMOn = true;
    state.stat3EM = 23;
    state.stat3hpOn = true;
    state.stat3hp = 299;
    state.stat3atkOn = true;
    state.stat3atk = 16;
    EXPECT_EQ(orr::subStatCardLines(state, 3, english),
              (std::vector<std::string>{"ATK%:5.0", "Elemental Mastery:23", "ATK:16", "HP:299"}));

    // All ten on: every line, in the card's order.
    state.stat5atkpercentOn = state.stat5hppercentOn = state.stat5defpercentOn = true;
    state.stat5CRpercentOn = state.stat5CDpercentOn = state.stat5EMOn = true;
    state.stat5ERpercentOn = state.stat5atkOn = state.stat5hpOn = state.stat5defOn = true;
    state.stat5CRpercent = 3.9;
    state.stat5ERpercent = 12.25;
    state.stat5hp = 1794;
    EXPECT_EQ(orr::subStatCardLines(state, 5, english),
              (std::vector<std::string>{"ATK%:0.0", "HP%:0.0", "DEF%:0.0", "Critical Rate%:3.9",
                                        "Critical Damage%:0.0", "Elemental Mastery:0",
                                        "Energy Recharge%:12.25", "ATK:0", "HP:1794", "DEF:0"}));

    // Only the label goes through the lookup; the suffix and the value do not.
    EXPECT_EQ(orr::subStatCardLines(state, 2, bracketed),
              (std::vector<std::string>{"<ATK>%:5.8", "<DEF>:19"}));
}

TEST(SubStatCards, FiveLinesFromAFileAreAllListed) {
    MyHomePageState state;
    std::ostringstream console;
    const auto outcome = orr::importBuildFile(
        orr::texttest::readFile(std::string(ORR_SOURCE_DIR) +
                                "/tests/fixtures/goblet_five_substats_build.txt"),
        state, console, [](int64_t) {});
    ASSERT_EQ(outcome.kind, orr::ImportOutcome::Kind::Applied) << outcome.failure;
    const PanelRow& card = rowOf(column(state, 1), "subStatCard:4");
    EXPECT_EQ(card.texts,
              (std::vector<std::string>{"<ATK>%:12.25", "<Critical Damage>%:50.0",
                                        "<Elemental Mastery>:23", "<ATK>:19", "<HP>:299"}));
    // The import left the counter alone.
    EXPECT_EQ(state.stat4count, 0);
}

TEST(Pickers, TitlesAndTilesOfTheThreePickers) {
    MyHomePageState state;
    state.currentcharacter = "yae";
    const auto pickers = orr::buildPickers(state, contextFor(9));
    ASSERT_EQ(pickers.size(), 3u);
    const PanelView& weapon = pickers[0];
    EXPECT_EQ(weapon.objectName, "weaponPicker");
    EXPECT_EQ(weapon.title, "<Select Weapon:>");
    EXPECT_EQ(keysOf(weapon),
              (std::vector<std::string>{"pickerTile:kagura", "pickerTile:memoryofdust",
                                        "pickerTile:skywardatlas", "pickerTile:lostprayer",
                                        "pickerTile:widsith", "pickerTile:catalyst"}));
    const PanelRow& kagura = weapon.rows.front();
    EXPECT_EQ(kagura.kind, PanelRowKind::pickerTile);
    EXPECT_EQ(kagura.texts,
              (std::vector<std::string>{"<Kagura's Verity>", "qrc:/images/weapon/yaebis.png"}));
    EXPECT_EQ(kagura.field, "kagura");
    // The custom catalyst shows the type's icon.
    EXPECT_EQ(weapon.rows.back().texts,
              (std::vector<std::string>{"<Custom>", "qrc:/images/weapon/Icon_Catalyst.png"}));
    EXPECT_EQ(weapon.rows.back().field, "catalyst");

    EXPECT_EQ(pickers[1].objectName, "setPicker:A");
    EXPECT_EQ(pickers[1].title, "<Select Artifact 2-Set A:>");
    EXPECT_EQ(pickers[2].objectName, "setPicker:B");
    EXPECT_EQ(pickers[2].title, "<Select Artifact 2-Set B:>");
    // Both set pickers list the same 17 tiles in the same order.
    EXPECT_EQ(pickers[1].rows, pickers[2].rows);
    ASSERT_EQ(pickers[1].rows.size(), 17u);
    EXPECT_EQ(pickers[1].rows[8].key, "pickerTile:tsuba");
    EXPECT_EQ(pickers[1].rows[8].texts[0], "<Emblem of Severed Fate>");
    EXPECT_EQ(pickers[1].rows[9].key, "pickerTile:witch");
    EXPECT_EQ(pickers[1].rows[10].texts,
              (std::vector<std::string>{"<Pale Flame>", "qrc:/images/Item_Stainless_Bloom.png"}));
}

TEST(PieceEditors, RowsShowTheStateAsItStands) {
    MyHomePageState state;
    state.stat4atkpercent = 12.25; // from a file, off the grid
    state.stat4atkpercentOn = true;
    state.stat4CDpercent = 50.0; // from a file, above the slider's range
    state.stat4ERpercent = -3.0; // from a file, below it
    state.stat4hp = 299;
    state.stat4hpOn = true;
    const auto editors = orr::buildPieceEditors(state, contextFor(5));
    ASSERT_EQ(editors.size(), 5u);
    const PanelView& goblet = editors[3];
    EXPECT_EQ(goblet.objectName, "pieceEditor:4");
    EXPECT_EQ(goblet.title, "<Set artifact stats:>");
    ASSERT_EQ(goblet.rows.size(), 10u);

    struct Row {
        int64_t row;
        const char* text;
        const char* value;
        double maximum;
        double thumb;
        bool on;
        const char* field;
    };
    const Row rows[] = {
        {1, "<ATK>%:12.25", "12.25", 34.8, 12.25, true, "stat4atkpercent"},
        {2, "<HP>%:0.0", "0.0", 34.8, 0, false, "stat4hppercent"},
        {3, "<DEF>%:0.0", "0.0", 43.8, 0, false, "stat4defpercent"},
        {4, "<Critical Rate>%:0.0", "0.0", 23.4, 0, false, "stat4CRpercent"},
        // Outside the range: the text as it stands, the thumb at the nearer end.
        {5, "<Critical Damage>%:50.0", "50.0", 46.8, 46.8, false, "stat4CDpercent"},
        {6, "<Elemental Mastery>:0", "0", 138, 0, false, "stat4EM"},
        {7, "<Energy Recharge>%:-3.0", "-3.0", 39, 0, false, "stat4ERpercent"},
        {8, "<HP>:299", "299", 1794, 299, true, "stat4hp"},
        {9, "<ATK>:0", "0", 114, 0, false, "stat4atk"},
        {10, "<DEF>:0", "0", 138, 0, false, "stat4def"},
    };
    const orr::Theme& theme = orr::themeFor(5);
    for (const Row& row : rows) {
        const PanelRow& r = goblet.rows[static_cast<size_t>(row.row - 1)];
        EXPECT_EQ(r.key, "editorRow:" + std::to_string(row.row));
        EXPECT_EQ(r.kind, PanelRowKind::editorRow);
        EXPECT_EQ(r.texts, (std::vector<std::string>{row.text, row.value})) << row.row;
        EXPECT_EQ(r.numbers, (std::vector<double>{0, row.maximum, row.thumb})) << row.row;
        EXPECT_EQ(r.selected, row.on) << row.row;
        EXPECT_EQ(r.field, row.field);
        EXPECT_EQ(r.count, row.row);
        EXPECT_EQ(r.colours, (std::vector<orr::Colour>{theme.primary, theme.primaryLight}));
    }
    // With the defaults, row 1 reads ATK%:0.0 and row 9 ATK:0 in English.
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    const PanelView plume = orr::buildPieceEditor(MyHomePageState{}, contextFor(0, english), 2);
    EXPECT_EQ(plume.rows[0].texts[0], "ATK%:0.0");
    EXPECT_EQ(plume.rows[8].texts[0], "ATK:0");
}

TEST(PieceEditors, TheEditorAndTheCardShowTheSameValueAfterEachChange) {
    MyHomePageState state;
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    ASSERT_TRUE(orr::editorCheckbox(state, 5, 1, true));
    ASSERT_TRUE(orr::editorSlider(state, 5, 1, 12.26));
    auto card = rowOf(orr::buildInputColumns(state, contextFor(0, english))[1], "subStatCard:5");
    auto editor = orr::buildPieceEditor(state, contextFor(0, english), 5);
    EXPECT_EQ(card.texts, std::vector<std::string>{"ATK%:12.3"});
    EXPECT_EQ(editor.rows[0].texts[0], "ATK%:12.3");
    ASSERT_TRUE(orr::editorRightArrow(state, 5, 1));
    card = rowOf(orr::buildInputColumns(state, contextFor(0, english))[1], "subStatCard:5");
    editor = orr::buildPieceEditor(state, contextFor(0, english), 5);
    EXPECT_EQ(card.texts, std::vector<std::string>{"ATK%:12.4"});
    EXPECT_EQ(editor.rows[0].texts[0], "ATK%:12.4");
}

} // namespace
