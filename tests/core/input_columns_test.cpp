/*
 * Tests the input columns built from MyHomePageState. These are the character column's header and
 * sliders, the equipment column's weapon card, set cards and five piece rows, the main-stat
 * drop-downs, the sub-stat card lines, the three pickers and the piece editors. eachNode walks a
 * column's node lists in layout order, and rowOf pulls a typed record out by its key, so each test
 * builds a view from the state and reads it back. Keys are resolved through findPageControl,
 * findCard and findEditorRow. Handlers such as moveSlider, chooseItem and the editor calls change
 * the state, and the view is then rebuilt and checked again.
 */
#include "views/controls/input_columns.h"
#include "views/page/page_controls.h"

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "editors/piece_editor.h"
#include "handlers/build_file.h"
#include "handlers/page_handlers.h"
#include "handlers/slider_ranges.h"
#include "style/themes.h"
#include "support/piece_keys_test_support.h"
#include "support/text_test_support.h"
#include "views/controls/input_dialogs.h"
#include "views/page/frame_view.h"

namespace {

using orr::ColumnCard;
using orr::ColumnLine;
using orr::ColumnSubStats;
using orr::DropDownRow;
using orr::EditorLine;
using orr::MyHomePageState;
using orr::PickerTile;
using orr::SliderRow;

// Marks every translated piece, so a test sees what went through the lookup.
std::string bracketed(std::string_view key) {
    // Translated text comes out wrapped, e.g. "ganyu" as "<ganyu>", while text that skipped the
    // lookup stays bare.
    return "<" + std::string(key) + ">";
}

// The window is fixed at 1280 × 1000, so the sizes in every view are the same across tests; only
// the theme and the lookup vary.
orr::PageContext contextFor(int64_t themeId, orr::TextLookup tr = bracketed) {
    orr::PageContext context;
    context.tr = std::move(tr);
    context.windowWidth = 1280;
    context.windowHeight = 1000;
    context.themeId = themeId;
    return context;
}

// Calls visit(key, record) for every node of a column's parts, in the order the column lays
// them out, a piece's parts inside it.
template <class Column, class Visit> void eachNode(Column& column, Visit&& visit) {
    // visitViewFields hands over every field of the column. Only node lists are walked; other
    // fields are dropped at compile time by the if constexpr.
    orr::visitViewFields(column, [&visit](std::string_view, auto& nodes) {
        if constexpr (orr::IsNodeList<std::remove_cvref_t<decltype(nodes)>>::value) {
            for (auto& node : nodes) {
                // Each node holds a variant row. The generic lambda receives the concrete record,
                // so visit gets the key together with the typed record.
                std::visit(
                    [&](auto& record) {
                        visit(node.key, record);
                        // A PieceParts record is itself a column of parts. The walk recurses into
                        // it right after reporting the piece's own key, so "piece:N" comes before
                        // that piece's rows.
                        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record)>,
                                                     orr::PieceParts>) {
                            eachNode(record, visit);
                        }
                    },
                    node.row);
            }
        }
    });
}

// The record of kind R keyed `key` in a column (a copy, so that it outlives a column built in
// the same expression).
template <class R, class Column> R rowOf(const Column& column, const std::string& key) {
    // The optional tells "not found" apart from a default record. If several nodes of type R share
    // the key, the last one visited wins.
    std::optional<R> found;
    eachNode(column, [&](const std::string& at, const auto& record) {
        // Only records of type R are compared, so when two kinds share a key the kind asked for is
        // the one returned.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record)>, R>) {
            if (at == key) {
                found = record;
            }
        }
    });
    // A missing row records a failure but still returns a default R, so the test goes on and
    // reports its other mismatches.
    if (!found) {
        ADD_FAILURE() << "no row " << key << " of that kind";
        return R{};
    }
    return *found;
}

// Gives every key of the column in layout order, including each piece's key followed by its nested
// rows.
template <class Column> std::vector<std::string> keysOf(const Column& column) {
    std::vector<std::string> keys;
    eachNode(column, [&keys](const std::string& key, const auto&) { keys.push_back(key); });
    return keys;
}

// This overload takes a single node list and gives only its direct keys, without descending into
// pieces.
template <class R> std::vector<std::string> keysOf(const std::vector<orr::ViewNode<R>>& nodes) {
    std::vector<std::string> keys;
    for (const auto& node : nodes) {
        keys.push_back(node.key);
    }
    return keys;
}

// Both columns are built but only the character column is kept; it is returned by value, so it
// outlives the temporary InputColumns.
orr::CharacterColumnView characterColumn(const MyHomePageState& state, int64_t themeId = 0) {
    return orr::buildInputColumns(state, contextFor(themeId)).character;
}

orr::EquipmentColumnView equipmentColumn(const MyHomePageState& state, int64_t themeId = 0) {
    return orr::buildInputColumns(state, contextFor(themeId)).equipment;
}

// The picture the character's cell shows behind the column.
std::string splashOf(const MyHomePageState& state) {
    // The splash picture is a field of the frame view, not of the column, so it is read there. The
    // result of find is dereferenced without a check, so the frame must carry a splashImage field.
    const orr::ViewRecord frame = orr::buildFrameView(state, contextFor(0));
    return std::get<std::string>(frame.find("splashImage")->value);
}

// A picker's tile and an editor's row by their place.
PickerTile tileOf(const orr::PickerView& picker, size_t at) {
    // The tile is dereferenced unchecked, so the tile at that place must be a PickerTile. at()
    // throws for a place past the end.
    return *picker.tiles.at(at).as<PickerTile>();
}

EditorLine lineOf(const orr::PieceEditorView& editor, size_t at) {
    return *editor.rows.at(at).as<EditorLine>();
}

// The text a drop-down shows: its current item's, none without one.
std::string shownText(const DropDownRow& drop) {
    // A negative index, or one at or past the item count, means nothing is shown. A code from a
    // file with no matching item, for example, gives index -1 and therefore an empty string.
    if (drop.currentIndex < 0 || static_cast<size_t>(drop.currentIndex) >= drop.items.size()) {
        return "";
    }
    return drop.items[static_cast<size_t>(drop.currentIndex)].text;
}

// What a tap on the card `key` opens, and for which piece.
void expectCardOpens(const std::string& key, orr::CardTap tap, int64_t piece) {
    // An ASSERT here returns from this helper only; the calling test carries on with its next
    // check.
    const orr::ControlBinding* card = orr::findCard(key);
    ASSERT_NE(card, nullptr) << key;
    EXPECT_EQ(card->tap, tap) << key;
    EXPECT_EQ(card->piece, piece) << key;
}

// A column slider's kit slider for the field's range min..max with `divisions` at `value`: an
// index slider over its stops. `what` is its key, which stores into the field.
void expectSliderOver(const SliderRow& slider, int64_t min, int64_t max, int64_t value,
                      int64_t divisions, const std::string& what) {
    const orr::ControlBinding* stores = orr::findPageControl(what);
    ASSERT_NE(stores, nullptr) << what;
    EXPECT_EQ(stores->kind, orr::ControlKind::slider) << what;
    const orr::IntegerField field = stores->field;
    // The expected range is rebuilt from the test's own min, max and divisions. The slider's from,
    // to and position are then checked against the range functions applied to it.
    const orr::SliderRange range{field, min, max, divisions};
    // The field must have a registered range for a default state; the dereference of own below
    // depends on this.
    ASSERT_NE(orr::sliderRangeFor(field, MyHomePageState{}), nullptr) << what;
    EXPECT_EQ(slider.from, orr::sliderControlFrom(range)) << what;
    EXPECT_EQ(slider.to, orr::sliderControlTo(range)) << what;
    EXPECT_EQ(slider.stepSize, 1.0) << what;
    // The thumb position follows from the value. For example, level 80 in 1..90 with 9 divisions
    // sits at (80 - 1) × 9 / 89 = 711 / 89, just short of stop 8.
    EXPECT_EQ(slider.position, orr::sliderControlPosition(range, static_cast<double>(value)))
        << what;
    EXPECT_EQ(slider.divisions, static_cast<double>(divisions)) << what;
    // The registered range is checked directly as well. This way a disagreement between the test's
    // numbers and the field's own range fails here, not only through the derived slider values.
    const orr::SliderRange* own = orr::sliderRangeFor(field, MyHomePageState{});
    EXPECT_EQ(own->min, min) << what;
    EXPECT_EQ(own->max, max) << what;
    EXPECT_EQ(own->divisions, divisions) << what;
}

TEST(CharacterColumn, HeaderAndFiveLabelledSliders) {
    MyHomePageState state; // ganyu, level 80, talents 8, constellation 0
    const orr::CharacterColumnView view = characterColumn(state);
    // The layout is the element icon, the name, one gap, then the five sliders in the order level,
    // three talents, constellation.
    EXPECT_EQ(keysOf(view),
              (std::vector<std::string>{"elementIcon", "name", "gap.1", "slider:level",
                                        "slider:normalatklv", "slider:eskilllv", "slider:eburstlv",
                                        "slider:Constellation"}));
    EXPECT_EQ(splashOf(state), "qrc:/images/2021010519290354247.png");
    // Ganyu's element is cryo; the icon and the name make the header.
    EXPECT_EQ(keysOf(view.headerIcons), std::vector<std::string>{"elementIcon"});
    EXPECT_EQ(rowOf<orr::ColumnPicture>(view, "elementIcon").picture,
              "qrc:/images/2020060220525531988.png");
    EXPECT_EQ(keysOf(view.headerNames), std::vector<std::string>{"name"});
    const ColumnLine name = rowOf<ColumnLine>(view, "name");
    EXPECT_EQ(name.text, "<ganyu>");
    EXPECT_EQ(name.colour, orr::white);
    EXPECT_EQ(rowOf<orr::ColumnGap>(view, "gap.1").height, 200);

    struct Row {
        const char* key;
        const char* text;
        const char* valueLabel;
        int64_t min, max, value, divisions;
    };
    // Talents run over 1..15 with 14 divisions, one stop per level. Level uses 9 divisions over
    // 1..90, so its stops fall roughly ten levels apart.
    const Row rows[] = {
        {"slider:level", "<Lv>: 80", "80", 1, 90, 80, 9},
        {"slider:normalatklv", "<Normal Attack Lv>: 8", "8", 1, 15, 8, 14},
        {"slider:eskilllv", "<Elemental Skill Lv>: 8", "8", 1, 15, 8, 14},
        {"slider:eburstlv", "<Elemental Burst Lv>: 8", "8", 1, 15, 8, 14},
        {"slider:Constellation", "<Constellation>: 0", "0", 0, 6, 0, 6},
    };
    // Theme 0 is the default that characterColumn builds with, so the slider colours must come
    // from it.
    const orr::Theme& theme = orr::themeFor(0);
    for (const Row& row : rows) {
        const SliderRow slider = rowOf<SliderRow>(view, row.key);
        EXPECT_EQ(slider.caption, row.text) << row.key;
        EXPECT_EQ(slider.valueText, row.valueLabel) << row.key;
        expectSliderOver(slider, row.min, row.max, row.value, row.divisions, row.key);
        EXPECT_EQ(slider.activeColour, theme.primary);
        EXPECT_EQ(slider.inactiveColour, theme.primaryLight);
        // Each key is "slider:" followed by the field's name, so a key and its field can be mapped
        // each way.
        EXPECT_EQ("slider:" + std::string(orr::fieldName(orr::findPageControl(row.key)->field)),
                  row.key);
    }
}

TEST(CharacterColumn, FollowsTheCurrentCharacterAndTheme) {
    MyHomePageState state;
    state.currentcharacter = "raiden";
    state.level = 90;
    state.Constellation = 2;
    // The column is built with theme 3, so the active colour below must be that theme's primary.
    const orr::CharacterColumnView view = characterColumn(state, 3);
    EXPECT_EQ(rowOf<ColumnLine>(view, "name").text, "<raiden>");
    EXPECT_EQ(splashOf(state), "qrc:/images/Character_Raiden_Shogun_Portrait.png");
    EXPECT_EQ(rowOf<SliderRow>(view, "slider:level").caption, "<Lv>: 90");
    EXPECT_EQ(rowOf<SliderRow>(view, "slider:Constellation").valueText, "2");
    const orr::Theme& purple = orr::themeFor(3);
    EXPECT_EQ(rowOf<SliderRow>(view, "slider:level").activeColour, purple.primary);

    // A character without a record: no pictures, nothing fails.
    state.currentcharacter = "nobody";
    EXPECT_EQ(splashOf(state), "");
    // An unknown character gives an empty element picture, and its splash above is empty too.
    EXPECT_EQ(rowOf<orr::ColumnPicture>(characterColumn(state), "elementIcon").picture, "");
}

TEST(EquipmentColumn, WeaponCardSetCardsAndFivePieceRows) {
    MyHomePageState state;
    const orr::EquipmentColumnView view = equipmentColumn(state);
    // The expected order is the weapon card, its two sliders and the two set cards. After them,
    // each piece's key is followed by the keys pieceRowKeys gives for it.
    std::vector<std::string> keys{"weaponCard", "slider:weaponlv", "slider:weaponref", "setCard:A",
                                  "setCard:B"};
    std::vector<std::string> pieceKeys;
    for (int n = 1; n <= 5; ++n) {
        const std::string N = std::to_string(n);
        pieceKeys.push_back("piece:" + N);
        keys.push_back("piece:" + N);
        // The fixed main stat is the piece's second line, the drop-down comes after the lines.
        const std::vector<std::string> piece = orr::columntest::pieceRowKeys(n);
        keys.insert(keys.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(keysOf(view), keys);
    // The weapon's box holds its card and sliders; the sets' box the set cards, then the pieces.
    EXPECT_EQ(keysOf(view.weaponCards), std::vector<std::string>{"weaponCard"});
    EXPECT_EQ(keysOf(view.weaponSliders),
              (std::vector<std::string>{"slider:weaponlv", "slider:weaponref"}));
    EXPECT_EQ(keysOf(view.setCards), (std::vector<std::string>{"setCard:A", "setCard:B"}));
    // view.pieces holds only the five piece nodes; their rows sit inside each PieceParts and are
    // reached by the full walk above.
    EXPECT_EQ(keysOf(view.pieces), pieceKeys);

    const ColumnCard weapon = rowOf<ColumnCard>(view, "weaponCard");
    EXPECT_EQ(weapon.picture, "qrc:/images/weapon/Weapon_Amos.png");
    EXPECT_EQ(weapon.caption, "");
    // The weapon card and the set cards carry piece 0, while the piece icons and sub-stat cards
    // below carry pieces 1 to 5.
    expectCardOpens("weaponCard", orr::CardTap::weaponPicker, 0);
    const SliderRow weaponLevel = rowOf<SliderRow>(view, "slider:weaponlv");
    EXPECT_EQ(weaponLevel.caption, "<Lv>: 80");
    EXPECT_EQ(weaponLevel.valueText, "80");
    // Weapon level has 18 divisions over 1..90, so its stops come about every five levels.
    expectSliderOver(weaponLevel, 1, 90, 80, 18, "slider:weaponlv");
    const SliderRow refinement = rowOf<SliderRow>(view, "slider:weaponref");
    EXPECT_EQ(refinement.caption, "<Refinement>: 1");
    EXPECT_EQ(refinement.valueText, "1");
    // Refinement runs 1..5 with 4 divisions, one stop per refinement.
    expectSliderOver(refinement, 1, 5, 1, 4, "slider:weaponref");
    EXPECT_EQ(rowOf<ColumnCard>(view, "setCard:A").picture,
              "qrc:/images/Item_Snowswept_Memory.png");
    EXPECT_EQ(rowOf<ColumnCard>(view, "setCard:A").caption, "<2 set>");
    expectCardOpens("setCard:A", orr::CardTap::setPickerA, 0);
    expectCardOpens("setCard:B", orr::CardTap::setPickerB, 0);

    struct Piece {
        int n;
        const char* icon;
        const char* name;
    };
    const Piece pieces[] = {
        {1, "qrc:/images/Icon_Flower_of_Life.png", "<Flower:>"},
        {2, "qrc:/images/Icon_Plume_of_Death.png", "<Plume:>"},
        {3, "qrc:/images/Icon_Sands_of_Eon.png", "<Sands:>"},
        {4, "qrc:/images/Icon_Goblet_of_Eonothem.png", "<Goblet:>"},
        {5, "qrc:/images/Icon_Circlet_of_Logos.png", "<Circlet:>"},
    };
    for (const Piece& piece : pieces) {
        const std::string N = std::to_string(piece.n);
        const orr::PieceParts& parts =
            *view.pieces.at(static_cast<size_t>(piece.n - 1)).as<orr::PieceParts>();
        const ColumnCard icon = rowOf<ColumnCard>(parts, "pieceIcon:" + N);
        EXPECT_EQ(icon.picture, piece.icon);
        EXPECT_EQ(icon.caption, "");
        expectCardOpens("pieceIcon:" + N, orr::CardTap::pieceIcon, piece.n);
        EXPECT_EQ(rowOf<ColumnLine>(parts, "pieceName:" + N).text, piece.name);
        EXPECT_EQ(rowOf<ColumnLine>(parts, "pieceName:" + N).colour, orr::black);
        const ColumnSubStats card = rowOf<ColumnSubStats>(parts, "subStatCard:" + N);
        expectCardOpens("subStatCard:" + N, orr::CardTap::pieceEditor, piece.n);
        EXPECT_EQ(card.lines, std::vector<std::string>{"<Please click to set stats>"});
        // The star field's first letter is picked from "fpsgc" by piece number. For example, piece
        // 3 gives 's' and so "sstar".
        const std::string star = std::string(1, "fpsgc"[piece.n - 1]) + "star";
        const SliderRow stars = rowOf<SliderRow>(parts, "slider:" + star);
        EXPECT_EQ(stars.caption, "<Star>: 5");
        EXPECT_EQ(stars.valueText, "5");
        // Stars run 4..5 with one division, which makes two stops.
        expectSliderOver(stars, 4, 5, 5, 1, "slider:" + star);
    }
    const SliderRow circletLevel = rowOf<SliderRow>(view, "slider:clv");
    EXPECT_EQ(circletLevel.caption, "<Lv>: 20");
    EXPECT_EQ(circletLevel.valueText, "20");
    // Piece level runs 1..20 with 5 divisions. The slider test below shows which values the six
    // stops store.
    expectSliderOver(circletLevel, 1, 20, 20, 5, "slider:clv");
    // The flower's and the plume's main stats are fixed.
    EXPECT_EQ(rowOf<ColumnLine>(view, "mainStat:1").text, "<HP>");
    EXPECT_EQ(rowOf<ColumnLine>(view, "mainStat:2").text, "<ATK>");
    EXPECT_EQ(rowOf<ColumnLine>(view, "mainStat:2").colour, orr::black);
}

TEST(EquipmentColumn, PicturesComeFromTheTablesOrAreLeftEmpty) {
    MyHomePageState state;
    state.weapon = "sword"; // the custom sword shows the type icon
    state.artifactAselect = "witch";
    state.artifactBselect = "tsuba";
    orr::EquipmentColumnView view = equipmentColumn(state);
    EXPECT_EQ(rowOf<ColumnCard>(view, "weaponCard").picture, "qrc:/images/weapon/Icon_Sword.png");
    EXPECT_EQ(rowOf<ColumnCard>(view, "setCard:A").picture,
              "qrc:/images/Item_Witch's_Flower_of_Blaze.png");
    EXPECT_EQ(rowOf<ColumnCard>(view, "setCard:B").picture,
              "qrc:/images/Item_Magnificent_Tsuba.png");

    // Keys without a picture (only a file could bring them): the cards stay, empty, and still
    // open their pickers.
    state.weapon = "Amos";
    state.artifactBselect = "nothing";
    view = equipmentColumn(state);
    // With no picture found, the weapon card shows an empty picture and, as always, no caption.
    EXPECT_EQ(rowOf<ColumnCard>(view, "weaponCard"), (ColumnCard{"", ""}));
    // The set card loses only its picture; its caption stays.
    EXPECT_EQ(rowOf<ColumnCard>(view, "setCard:B"), (ColumnCard{"", "<2 set>"}));
    expectCardOpens("weaponCard", orr::CardTap::weaponPicker, 0);
    expectCardOpens("setCard:B", orr::CardTap::setPickerB, 0);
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
    // All three main-stat drop-downs open with the same four items, and with() appends the piece's
    // own items after them.
    const std::vector<std::string> firstFour{"<HP>%", "<ATK>%", "<DEF>%", "<Elemental Mastery>"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = firstFour;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Codes are the 1-based item values while currentIndex is 0-based, so code 2 shows index 1 and
    // code 8 shows index 7.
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
        // Each row starts from valid codes on all three pieces and changes only the field under
        // test, so the other drop-downs hold codes with items.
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
        const DropDownRow drop = rowOf<DropDownRow>(equipmentColumn(state), "dropDown:" + field);
        // No caption: the piece's card names the piece.
        EXPECT_EQ(drop.caption, "") << field;
        std::vector<std::string> texts;
        std::vector<int64_t> values;
        std::vector<double> sizes;
        for (const orr::DropDownItem& item : drop.items) {
            texts.push_back(item.text);
            values.push_back(item.value);
            sizes.push_back(item.textSize);
        }
        EXPECT_EQ(texts, row.texts) << field << " " << row.code;
        // Item values run 1, 2, 3, … in item order; these are the codes the field stores.
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], static_cast<int64_t>(i + 1)) << field;
        }
        EXPECT_EQ(sizes, row.sizes) << field;
        EXPECT_EQ(drop.currentIndex, row.current) << field << " " << row.code;
        EXPECT_EQ(shownText(drop), row.shown) << field;
        // The shown text is drawn at the shown item's size; at the row's own (0) when none shows.
        EXPECT_EQ(drop.shownTextSize,
                  row.current < 0 ? 0.0 : row.sizes[static_cast<size_t>(row.current)])
            << field;
        // What the drop-down stores into is found by its key, as the page finds it.
        const orr::ControlBinding* stores = orr::findPageControl("dropDown:" + field);
        ASSERT_NE(stores, nullptr) << field;
        EXPECT_EQ(stores->kind, orr::ControlKind::dropDown) << field;
        EXPECT_EQ(orr::fieldName(stores->field), field);
    }
}

TEST(MainStatDropDowns, ChoosingAnItemStoresItsCodeAndTheDropDownShowsIt) {
    for (const char* field :
         {"artifact3mainstatcat", "artifact4mainstatcat", "artifact5mainstatcat"}) {
        MyHomePageState state;
        const std::string key = "dropDown:" + std::string(field);
        const DropDownRow drop = rowOf<DropDownRow>(equipmentColumn(state), key);
        // Every item is chosen in turn on the same state. Each choice must rebuild, and the
        // rebuilt drop-down must point at that item's index and show its text and size.
        for (size_t i = 0; i < drop.items.size(); ++i) {
            const orr::DropDownItem& item = drop.items[i];
            // The drop-down hands back its row's key and the item's value.
            EXPECT_EQ(orr::chooseItem(state, key, item.value), orr::HandlerEffect::Rebuild);
            const DropDownRow after = rowOf<DropDownRow>(equipmentColumn(state), key);
            EXPECT_EQ(after.currentIndex, static_cast<int64_t>(i)) << field;
            EXPECT_EQ(shownText(after), item.text) << field;
            EXPECT_EQ(after.shownTextSize, item.textSize) << field;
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
    // Each list holds divisions + 1 entries: the value stored at each stop, in stop order.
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
    // everySlider walks a column and, for each slider, drives moveSlider through every stop. After
    // each move it rebuilds the column with columnOf to read the stored value back.
    const auto everySlider = [&](const auto& column, auto columnOf) {
        eachNode(column, [&](const std::string& key, const auto& record) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record)>, SliderRow>) {
                ++sliders;
                const orr::ControlBinding* stores = orr::findPageControl(key);
                // These ASSERTs return from the visiting lambda only, so one bad slider skips its
                // stops while the walk goes on to the next.
                ASSERT_NE(stores, nullptr) << key;
                const std::string field(orr::fieldName(stores->field));
                const auto it = expected.find(field);
                ASSERT_NE(it, expected.end()) << field;
                // The row's division count is compared with the length of the expected list. A
                // changed count therefore fails before any stop is checked.
                const auto divisions = static_cast<int64_t>(record.divisions);
                ASSERT_EQ(static_cast<size_t>(divisions + 1), it->second.size()) << field;
                for (int64_t k = 0; k <= divisions; ++k) {
                    // Each stop starts from a fresh state, so the value read back comes from that
                    // stop alone.
                    MyHomePageState state;
                    // The column's index slider hands back its row's key and its stop index.
                    EXPECT_EQ(orr::moveSlider(state, key, static_cast<double>(k)),
                              orr::HandlerEffect::Rebuild);
                    const SliderRow after = rowOf<SliderRow>(columnOf(state), key);
                    // The value text is the stored integer in decimal. For example, weapon level
                    // stop 1 lies at 5.94 and reads "5" once truncated.
                    EXPECT_EQ(after.valueText, std::to_string(it->second[static_cast<size_t>(k)]))
                        << field << " stop " << k;
                }
            }
        });
    };
    const orr::InputColumns columns = orr::buildInputColumns(fresh, contextFor(0));
    everySlider(columns.character, [](const MyHomePageState& s) { return characterColumn(s); });
    everySlider(columns.equipment, [](const MyHomePageState& s) { return equipmentColumn(s); });
    // The count of sliders seen must equal the map's 17 fields. Together with the lookup above,
    // this shows each field was reached once and no slider lies outside the map.
    EXPECT_EQ(sliders, expected.size());
}

TEST(SubStatCards, LinesInTheCardsOrder) {
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    MyHomePageState state;
    // With no sub-stat switched on, the card shows only the prompt.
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
    // Values left unset still print, as "0.0" for percentages and "0" for mastery and flat stats.
    // A percentage such as 12.25 keeps both of its decimals.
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
    // The fixture gives the goblet five sub-stats. The int64_t callback passed to the import does
    // nothing here.
    const auto outcome = orr::importBuildFile(
        orr::texttest::readFile(std::string(ORR_SOURCE_DIR) +
                                "/tests/fixtures/goblet_five_substats_build.txt"),
        state, console, [](int64_t) {});
    // outcome.failure is streamed so that a rejected file shows why.
    ASSERT_EQ(outcome.kind, orr::ImportOutcome::Kind::Applied) << outcome.failure;
    const ColumnSubStats card = rowOf<ColumnSubStats>(equipmentColumn(state), "subStatCard:4");
    // All five lines appear, in the same order the ten-line case above uses: ATK%, Critical
    // Damage%, mastery, flat ATK, flat HP.
    EXPECT_EQ(card.lines,
              (std::vector<std::string>{"<ATK>%:12.25", "<Critical Damage>%:50.0",
                                        "<Elemental Mastery>:23", "<ATK>:19", "<HP>:299"}));
    // The import left the counter alone.
    EXPECT_EQ(state.stat4count, 0);
}

TEST(Pickers, TitlesAndTilesOfTheThreePickers) {
    MyHomePageState state;
    state.currentcharacter = "yae";
    // With "yae" as the character, the weapon picker lists five named weapons and then the custom
    // catalyst. Each tile is keyed "pickerTile:" plus its choice.
    const auto pickers = orr::buildPickers(state, contextFor(9));
    ASSERT_EQ(pickers.size(), 3u);
    const orr::PickerView& weapon = pickers[0];
    EXPECT_EQ(weapon.objectName, "weaponPicker");
    EXPECT_EQ(weapon.title, "<Select Weapon:>");
    EXPECT_EQ(keysOf(weapon.tiles),
              (std::vector<std::string>{"pickerTile:kagura", "pickerTile:memoryofdust",
                                        "pickerTile:skywardatlas", "pickerTile:lostprayer",
                                        "pickerTile:widsith", "pickerTile:catalyst"}));
    // A tile is its translated name, its picture and its choice; the choice equals the suffix of
    // the tile's key.
    EXPECT_EQ(tileOf(weapon, 0),
              (PickerTile{"<Kagura's Verity>", "qrc:/images/weapon/yaebis.png", "kagura"}));
    // The custom catalyst shows the type's icon.
    EXPECT_EQ(tileOf(weapon, weapon.tiles.size() - 1),
              (PickerTile{"<Custom>", "qrc:/images/weapon/Icon_Catalyst.png", "catalyst"}));

    EXPECT_EQ(pickers[1].objectName, "setPicker:A");
    EXPECT_EQ(pickers[1].title, "<Select Artifact 2-Set A:>");
    EXPECT_EQ(pickers[2].objectName, "setPicker:B");
    EXPECT_EQ(pickers[2].title, "<Select Artifact 2-Set B:>");
    // Both set pickers list the same 17 tiles in the same order.
    EXPECT_EQ(pickers[1].tiles, pickers[2].tiles);
    ASSERT_EQ(pickers[1].tiles.size(), 17u);
    // Tiles 8, 9 and 10 pin part of the shared order: "tsuba", then "witch", then a tile named
    // Pale Flame.
    EXPECT_EQ(pickers[1].tiles[8].key, "pickerTile:tsuba");
    EXPECT_EQ(tileOf(pickers[1], 8).name, "<Emblem of Severed Fate>");
    EXPECT_EQ(tileOf(pickers[1], 8).choice, "tsuba");
    EXPECT_EQ(pickers[1].tiles[9].key, "pickerTile:witch");
    EXPECT_EQ(tileOf(pickers[1], 10).name, "<Pale Flame>");
    EXPECT_EQ(tileOf(pickers[1], 10).picture, "qrc:/images/Item_Stainless_Bloom.png");

    // Weapon tiles 400 x 150, a picture of 140, a name 200 wide; set tiles 400 x 110, a picture
    // of 100 in a card of 108, a gap of 10 and the name in the 282 left.
    const auto sizes = [](const orr::PickerView& p) {
        return std::vector<double>{p.tileHeight, p.pictureSize, p.nameWidth};
    };
    EXPECT_EQ(sizes(weapon), (std::vector<double>{150, 140, 200}));
    EXPECT_EQ(sizes(pickers[1]), (std::vector<double>{110, 100, 282}));
    EXPECT_EQ(sizes(pickers[2]), (std::vector<double>{110, 100, 282}));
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
    const orr::PieceEditorView& goblet = editors[3];
    EXPECT_EQ(goblet.objectName, "pieceEditor:4");
    EXPECT_EQ(goblet.title, "<Set artifact stats:>");
    // Each editor has ten rows, one per sub-stat, in the card's order.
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
    // maximum is the slider's upper end for that sub-stat, and thumb is the value clamped into
    // 0..maximum. For example, 50.0 against 46.8 gives 46.8 and -3.0 gives 0, while the text keeps
    // the value as stored.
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
        const size_t at = static_cast<size_t>(row.row - 1);
        EXPECT_EQ(goblet.rows[at].key, "editorRow:" + std::to_string(row.row));
        const EditorLine r = lineOf(goblet, at);
        EXPECT_EQ(r.caption, row.text) << row.row;
        EXPECT_EQ(r.valueText, row.value) << row.row;
        // Editor sliders all start at 0, whatever the sub-stat's maximum.
        EXPECT_EQ(r.from, 0) << row.row;
        EXPECT_EQ(r.to, row.maximum) << row.row;
        EXPECT_EQ(r.position, row.thumb) << row.row;
        EXPECT_EQ(r.selected, row.on) << row.row;
        // The editor sliders have a step size of 0, while the column sliders use 1.
        EXPECT_EQ(r.stepSize, 0) << row.row;
        EXPECT_EQ(r.key, "subStat:" + std::string(row.field));
        // The row's key resolves back to piece 4 and to the row's number, so the key alone
        // identifies the field.
        const orr::ControlBinding* stores = orr::findEditorRow(r.key);
        ASSERT_NE(stores, nullptr) << r.key;
        EXPECT_EQ(stores->piece, 4) << r.key;
        EXPECT_EQ(stores->row, row.row) << r.key;
        EXPECT_EQ(r.activeColour, theme.primary);
        EXPECT_EQ(r.inactiveColour, theme.primaryLight);
    }
    // With the defaults, row 1 reads ATK%:0.0 and row 9 ATK:0 in English.
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    // The editor is built for piece 2 directly with the English lookup; the piece number is
    // 1-based, as in editors[3] being piece 4.
    const orr::PieceEditorView plume =
        orr::buildPieceEditor(MyHomePageState{}, contextFor(0, english), 2);
    EXPECT_EQ(lineOf(plume, 0).caption, "ATK%:0.0");
    EXPECT_EQ(lineOf(plume, 8).caption, "ATK:0");
}

TEST(PieceEditors, TheEditorAndTheCardShowTheSameValueAfterEachChange) {
    MyHomePageState state;
    const orr::TextLookup english = [](std::string_view key) { return std::string(key); };
    // Row 1 of piece 5, ATK%, is switched on and set to 12.26, and both handlers must report
    // success.
    ASSERT_TRUE(orr::editorCheckbox(state, 5, 1, true));
    ASSERT_TRUE(orr::editorSlider(state, 5, 1, 12.26));
    const auto cardOf = [&english](const MyHomePageState& s) {
        return rowOf<ColumnSubStats>(orr::buildInputColumns(s, contextFor(0, english)).equipment,
                                     "subStatCard:5");
    };
    auto card = cardOf(state);
    auto editor = orr::buildPieceEditor(state, contextFor(0, english), 5);
    // The card and the editor print 12.26 the same way, as "12.3".
    EXPECT_EQ(card.lines, std::vector<std::string>{"ATK%:12.3"});
    EXPECT_EQ(lineOf(editor, 0).caption, "ATK%:12.3");
    // After the right arrow, both read "12.4", so the card and the editor agree after this change
    // too.
    ASSERT_TRUE(orr::editorRightArrow(state, 5, 1));
    card = cardOf(state);
    editor = orr::buildPieceEditor(state, contextFor(0, english), 5);
    EXPECT_EQ(card.lines, std::vector<std::string>{"ATK%:12.4"});
    EXPECT_EQ(lineOf(editor, 0).caption, "ATK%:12.4");
}

} // namespace
