#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/artifact_sets.h"
#include "rules/weapon_control.h"
#include "support/options_test_support.h"
#include "views/cards/options_tables.h"
#include "views/cards/options_tree.h"

// The Options Panel as the page draws it: the builder's rows wrapped by their groups into
// tiles, wrapping rows, units and blocks, and the records the kit's controls read.

namespace {

using orr::OptionNode;
using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::OptionsPage;

// A node written as the page nests it: "kind key", containers followed by their parts in [].
std::string shape(const OptionNode& node) {
    std::string text = node.kind + " " + node.key;
    if (!node.parts.empty()) {
        text += " [";
        for (size_t i = 0; i < node.parts.size(); ++i) {
            text += (i == 0 ? "" : ", ") + shape(node.parts[i]);
        }
        text += "]";
    }
    return text;
}

const OptionNode& tileOf(const std::vector<OptionNode>& tiles, const std::string& key) {
    for (const OptionNode& tile : tiles) {
        if (tile.key == key) {
            return tile;
        }
    }
    throw std::out_of_range(key);
}

bool isContainer(const OptionNode& node) {
    return node.kind == "flow" || node.kind == "unit" || node.kind == "block";
}

// The items of a node and everything below it, in drawing order.
void itemsBelow(const OptionNode& node, std::vector<std::string>& keys) {
    for (const OptionNode& part : node.parts) {
        if (isContainer(part)) {
            itemsBelow(part, keys);
        } else {
            keys.push_back(part.key);
        }
    }
}

// What every page must hold: the tiles in order, every item once and in the builder's order,
// each inside the container its group names, keys unique within each list, and every container
// a kind the renderer knows, holding something.
void expectWellWrapped(const PanelView& panel, const std::string& what) {
    SCOPED_TRACE(what);
    const auto tiles = orr::optionTiles(panel);
    std::vector<std::string> tileKeys;
    for (const OptionNode& tile : tiles) {
        tileKeys.push_back(tile.key);
        EXPECT_EQ(tile.kind, "tile");
    }
    EXPECT_EQ(tileKeys,
              (std::vector<std::string>{"character", "weapon", "artifact", "buffs", "manual"}));

    std::vector<std::string> drawn;
    for (const OptionNode& tile : tiles) {
        itemsBelow(tile, drawn);
    }
    std::vector<std::string> built;
    for (const PanelRow& row : panel.rows) {
        if (row.kind != PanelRowKind::tile) {
            built.push_back(row.key);
        }
    }
    EXPECT_EQ(drawn, built);

    std::function<void(const OptionNode&, const std::string&)> check =
        [&](const OptionNode& node, const std::string& container) {
            std::set<std::string> keys;
            for (const OptionNode& part : node.parts) {
                EXPECT_TRUE(keys.insert(part.key).second)
                    << "twice in " << node.key << ": " << part.key;
                if (isContainer(part)) {
                    EXPECT_FALSE(part.parts.empty()) << part.key;
                    check(part, part.key);
                } else {
                    EXPECT_EQ(part.row.group, container) << part.key;
                    const std::string_view kind =
                        part.kind == "wrappingSlider" ? "slider" : std::string_view(part.kind);
                    EXPECT_EQ(kind, orr::panelRowKindName(part.row.kind)) << part.key;
                }
            }
        };
    for (const OptionNode& tile : tiles) {
        check(tile, "");
    }
}

// The weapon that shows each block: its key (for a block shown by a switch, the weapon that
// switches it on when applied).
std::vector<std::string> blockWeapons() {
    std::vector<std::string> weapons;
    for (const orr::WeaponBlock& block : orr::weaponBlocks()) {
        weapons.emplace_back(block.key);
    }
    return weapons;
}

TEST(OptionsView, EveryCharacterWeaponAndSetIsWrappedAsItsGroupsSay) {
    const std::vector<std::string> characters{"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                              "eula",  "itto",    "xiao",  "zhongli", "yae"};
    for (const std::string& character : characters) {
        OptionsPage page(character);
        expectWellWrapped(page.panel, character);
    }
    OptionsPage page("ganyu");
    for (const std::string& weapon : blockWeapons()) {
        orr::weaponstatcontrol(page.state, weapon);
        page.show();
        expectWellWrapped(page.panel, weapon);
    }
    std::set<std::string> sets;
    for (const orr::ArtifactOptionRow& row : orr::artifactOptionRows()) {
        sets.insert(std::string(row.set));
    }
    // A ranged and a melee character: the gladiator items differ.
    for (const std::string character : {"ganyu", "eula"}) {
        OptionsPage setPage(character);
        for (const std::string& set : sets) {
            orr::artifactstatcontrol(setPage.state, "A", set);
            orr::artifactstatcontrol(setPage.state, "B", set);
            setPage.show();
            expectWellWrapped(setPage.panel, character + " " + set + " twice");
            orr::artifactstatcontrol(setPage.state, "B", "witch");
            setPage.show();
            expectWellWrapped(setPage.panel, character + " " + set + " and witch");
        }
    }
}

TEST(OptionsView, TilesNestTheirRowsUnitsAndBlocks) {
    struct Case {
        const char* name;
        const char* character;
        const char* weapon; // "" keeps the default weapon
        const char* set;    // in both slots; "" keeps blizzard
        const char* tile;
        std::string shape;
    };
    const std::vector<Case> cases{
        {"eula's chip shares a row with its slider; the gap after Grimheart1 stands alone", "eula",
         "", "", "character",
         "tile character [text character.talents, gap character.gap.1, "
         "flow character.eula.grimheart1 [chip character.eulagrimheart1On], "
         "gap character.gap.2, "
         "flow character.eula.grimheart2 [chip character.eulagrimheart2On, "
         "slider character.eulagrimheartstacks], "
         "flow character.eula.lightfall [slider character.eulalightfallstacks], "
         "text character.constellation, gap character.gap.3, "
         "flow character.eula.constellation [chip character.eulac1On, chip character.eulac4On], "
         "gap character.gap.4]"},
        {"raiden's chip and resolve slider are two rows", "raiden", "", "", "character",
         "tile character [text character.talents, gap character.gap.1, "
         "flow character.raiden [chip character.enlightenedOne], "
         "flow character.raiden.resolve [slider character.raidenresolvestacks], "
         "gap character.gap.2, text character.constellation, gap character.gap.3, "
         "flow character.raiden.constellation [chip character.raidenc2On], "
         "gap character.gap.4]"},
        {"yoimiya's text and slider wrap in their row instead of shrinking", "yoimiya", "", "",
         "character",
         "tile character [text character.talents, gap character.gap.1, "
         "flow character.yoimiya [wrappingSlider character.yoimiyatricksstacks], "
         "gap character.gap.2, text character.constellation, gap character.gap.3, "
         "flow character.yoimiya.constellation [chip character.yoimiyabonfiresOn], "
         "gap character.gap.4]"},
        {"the skyward harp's gap stays inside its one row", "ganyu", "skywardharp", "", "weapon",
         "tile weapon [text weapon.heading, gap weapon.gap.1, "
         "flow weapon.H1 [chip weapon.H1, gap weapon.gap.2, chip weapon.H2], gap weapon.gap.3]"},
        {"amos: a row of two chips, then the stack row", "ganyu", "amos", "", "weapon",
         "tile weapon [text weapon.heading, gap weapon.gap.1, "
         "flow weapon.A1 [chip weapon.A1, chip weapon.A2], gap weapon.gap.2, "
         "flow weapon.amosstacks [chip weapon.amosstacks:1, chip weapon.amosstacks:2, "
         "chip weapon.amosstacks:3, chip weapon.amosstacks:4, chip weapon.amosstacks:5], "
         "gap weapon.gap.3]"},
        {"witch's 4-piece is a block of chips, a gap and its stacks in the tile's one row", "ganyu",
         "", "witch", "artifact",
         "tile artifact [text artifact.heading, gap artifact.gap.1, "
         "flow artifact.bonus [chip artifact.29, block artifact.bonus/30 ["
         "flow artifact.bonus/30/chips [chip artifact.30a, chip artifact.30b, chip artifact.30c], "
         "gap artifact.gap.2, "
         "flow artifact.bonus/30/stacks [chip artifact.witchstacks:1, "
         "chip artifact.witchstacks:2, chip artifact.witchstacks:3]]], "
         "gap artifact.gap.3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsPage page(c.character);
        if (*c.weapon != 0) {
            orr::weaponstatcontrol(page.state, c.weapon);
        }
        if (*c.set != 0) {
            orr::artifactstatcontrol(page.state, "A", c.set);
            orr::artifactstatcontrol(page.state, "B", c.set);
        }
        page.show();
        const auto tiles = orr::optionTiles(page.panel);
        EXPECT_EQ(shape(tileOf(tiles, c.tile)), c.shape);
    }
}

// Each manual row: a chip and its field, then the second pair kept together as one unit.
TEST(OptionsView, TheManualBoxIsAUnitInItsRow) {
    OptionsPage page("ganyu");
    const auto tiles = orr::optionTiles(page.panel);
    const OptionNode& manual = tileOf(tiles, "manual");
    ASSERT_EQ(manual.parts.size(), 5u);
    EXPECT_EQ(shape(manual.parts[0]),
              "flow manual.1 [chip manual.manualatkOn, numberField manual.manualatk, "
              "unit manual.1/box [chip manual.manualCRpercentOn, "
              "numberField manual.manualCRpercent]]");
    EXPECT_EQ(shape(manual.parts[3]),
              "flow manual.4 [chip manual.manualresdebuffOn, numberField manual.manualresdebuff, "
              "unit manual.4/box [chip manual.manualbasicatkOn, "
              "numberField manual.manualbasicatk]]");
    EXPECT_EQ(shape(manual.parts[4]), "gap manual.gap.1");
}

// Usual buffs: with raiden current his row is gone and the gap after it stays.
TEST(OptionsView, TheRaidenBuffRowLeavesItsGap) {
    auto buffShape = [](const char* character) {
        OptionsPage page(character);
        std::vector<std::string> parts;
        const auto tiles = orr::optionTiles(page.panel);
        for (const OptionNode& part : tileOf(tiles, "buffs").parts) {
            parts.push_back(part.kind + " " + part.key);
        }
        return parts;
    };
    const std::vector<std::string> ganyu = buffShape("ganyu");
    const std::vector<std::string> expected{
        "text buffs.resonance", "flow buffs.2",    "gap buffs.gap.1", "text buffs.characterBuffs",
        "flow buffs.4",         "gap buffs.gap.2", "flow buffs.5",    "gap buffs.gap.3",
        "flow buffs.6",         "gap buffs.gap.4", "flow buffs.7",    "gap buffs.gap.5",
        "flow buffs.8",         "gap buffs.gap.6", "flow buffs.9",    "gap buffs.gap.7",
        "flow buffs.10",        "gap buffs.gap.8", "flow buffs.11",   "gap buffs.gap.9",
        "flow buffs.12"};
    EXPECT_EQ(ganyu, expected);
    std::vector<std::string> withoutRaiden = expected;
    withoutRaiden.erase(withoutRaiden.begin() + 14); // "flow buffs.9"
    EXPECT_EQ(buffShape("raiden"), withoutRaiden);
}

// Rows whose groups the renderer cannot draw are a fault of the tables.
TEST(OptionsView, AGroupThatComesBackOrNestsTooDeepIsAFault) {
    auto panelOf = [](std::vector<std::string> groups) {
        PanelView panel;
        PanelRow tile;
        tile.key = "weapon";
        tile.kind = PanelRowKind::tile;
        panel.rows.push_back(tile);
        int n = 0;
        for (const std::string& group : groups) {
            PanelRow row;
            row.key = "weapon.X" + std::to_string(++n);
            row.kind = PanelRowKind::chip;
            row.tile = "weapon";
            row.group = group;
            panel.rows.push_back(row);
        }
        return panel;
    };
    EXPECT_NO_THROW(orr::optionTiles(panelOf({"weapon.a", "weapon.a/b/c", "weapon.a/b"})));
    EXPECT_THROW(orr::optionTiles(panelOf({"weapon.a", "weapon.b", "weapon.a"})), std::logic_error);
    EXPECT_THROW(orr::optionTiles(panelOf({"weapon.a/b", "weapon.a/c", "weapon.a/b"})),
                 std::logic_error);
    EXPECT_THROW(orr::optionTiles(panelOf({"weapon.a/b/c/d"})), std::logic_error);
    PanelView stray = panelOf({"weapon.a"});
    stray.rows[1].tile = "artifact";
    EXPECT_THROW(orr::optionTiles(stray), std::logic_error);
}

// The record the page reads: a node's roles, each chip's family as the ChipKind a tap hands
// back, and the kit controls' records built from the rows' own values.
size_t roleIndex(const orr::ViewList& list, const std::string& role) {
    for (size_t i = 0; i < list.roles.size(); ++i) {
        if (list.roles[i] == role) {
            return i;
        }
    }
    throw std::out_of_range(role);
}

// The node of that key: an item, or with `group` set a container (a row and its first chip
// may share a name: "weapon.K1").
const orr::ViewRow* findNode(const orr::ViewList& list, const std::string& key,
                             bool group = false) {
    const size_t parts = roleIndex(list, "parts");
    const size_t kind = roleIndex(list, "kind");
    for (const orr::ViewRow& row : list.rows) {
        const std::string& rowKind = std::get<std::string>(row.values[kind]);
        const bool container = rowKind == "flow" || rowKind == "unit" || rowKind == "block";
        if (row.key == key && container == group) {
            return &row;
        }
        if (const auto* nested = std::get_if<orr::ViewList>(&row.values[parts])) {
            if (const orr::ViewRow* found = findNode(*nested, key, group)) {
                return found;
            }
        }
    }
    return nullptr;
}

const orr::ViewValue& roleOf(const orr::ViewList& list, const orr::ViewRow& row,
                             const std::string& role) {
    return row.values[roleIndex(list, role)];
}

const orr::ViewValue& fieldOf(const orr::ViewValue& record, const std::string& name) {
    const orr::ViewField* field = std::get<orr::ViewRecord>(record).find(name);
    if (field == nullptr) {
        throw std::out_of_range(name);
    }
    return field->value;
}

TEST(OptionsView, TheRecordCarriesChipKindsAndControlRecords) {
    OptionsPage page("yae");
    orr::artifactstatcontrol(page.state, "A", "gladiator");
    orr::artifactstatcontrol(page.state, "B", "witch");
    page.show();
    const orr::ViewRecord record = orr::optionsPanelRecord(page.panel);
    EXPECT_EQ(std::get<std::string>(record.find("objectName")->value), "optionsPanel");
    EXPECT_EQ(std::get<std::string>(record.find("title")->value), "<Options Panel>");
    const auto& tiles = std::get<orr::ViewList>(record.find("tiles")->value);

    struct Chip {
        const char* key;
        orr::ChipKind kind;
    };
    // yae is ranged: her gladiator 2-piece is the empty-handler item 17.
    for (const Chip& chip :
         {Chip{"character.yaec2On", orr::ChipKind::switching},
          Chip{"character.enlightenedBlessing", orr::ChipKind::displayOnly},
          Chip{"artifact.17", orr::ChipKind::empty}, Chip{"weapon.K1", orr::ChipKind::displayOnly},
          Chip{"weapon.kagurastacks:2", orr::ChipKind::setting}}) {
        SCOPED_TRACE(chip.key);
        const orr::ViewRow* row = findNode(tiles, chip.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::get<int64_t>(roleOf(tiles, *row, "chipKind")),
                  static_cast<int64_t>(chip.kind));
        EXPECT_EQ(std::get<std::string>(roleOf(tiles, *row, "kind")), "chip");
        EXPECT_TRUE(std::holds_alternative<orr::ViewNone>(roleOf(tiles, *row, "control")));
    }

    // A toggling stack row: witch's, with the set in both slots.
    {
        OptionsPage witch("yae");
        orr::artifactstatcontrol(witch.state, "A", "witch");
        orr::artifactstatcontrol(witch.state, "B", "witch");
        witch.show();
        const orr::ViewRecord witchRecord = orr::optionsPanelRecord(witch.panel);
        const auto& witchTiles = std::get<orr::ViewList>(witchRecord.find("tiles")->value);
        const orr::ViewRow* row = findNode(witchTiles, "artifact.witchstacks:1");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::get<int64_t>(roleOf(witchTiles, *row, "chipKind")),
                  static_cast<int64_t>(orr::ChipKind::toggling));
        EXPECT_EQ(std::get<int64_t>(roleOf(witchTiles, *row, "count")), 1);
        EXPECT_EQ(std::get<std::string>(roleOf(witchTiles, *row, "field")), "witchstacks");
    }

    // Sesshou Sakura at level 1 of 1..3, two divisions: stop 0 of the index range 0..2.
    const orr::ViewRow* slider = findNode(tiles, "character.yaesakuralv");
    ASSERT_NE(slider, nullptr);
    const orr::ViewValue& sliderControl = roleOf(tiles, *slider, "control");
    EXPECT_EQ(std::get<std::string>(fieldOf(sliderControl, "field")), "yaesakuralv");
    EXPECT_EQ(std::get<double>(fieldOf(sliderControl, "from")), 0.0);
    EXPECT_EQ(std::get<double>(fieldOf(sliderControl, "to")), 2.0);
    EXPECT_EQ(std::get<double>(fieldOf(sliderControl, "stepSize")), 1.0);
    EXPECT_EQ(std::get<double>(fieldOf(sliderControl, "position")), 0.0);
    EXPECT_EQ(std::get<std::string>(fieldOf(sliderControl, "valueText")), "1");
    EXPECT_TRUE(std::holds_alternative<orr::ViewNone>(roleOf(tiles, *slider, "chipKind")));

    // Bennet's basic ATK: the holder's "500", three digits.
    const orr::ViewRow* field = findNode(tiles, "buffs.bennetbasicatk");
    ASSERT_NE(field, nullptr);
    const orr::ViewValue& fieldControl = roleOf(tiles, *field, "control");
    EXPECT_EQ(std::get<std::string>(fieldOf(fieldControl, "field")), "bennetbasicatk");
    EXPECT_EQ(std::get<std::string>(fieldOf(fieldControl, "text")), "500");
    EXPECT_EQ(std::get<int64_t>(fieldOf(fieldControl, "maxDigits")), 3);

    // Bennet's burst level 8 of 1..13: index 7; the items stand in the control only.
    const orr::ViewRow* drop = findNode(tiles, "buffs.bennetqlv");
    ASSERT_NE(drop, nullptr);
    const orr::ViewValue& dropControl = roleOf(tiles, *drop, "control");
    EXPECT_EQ(std::get<std::string>(fieldOf(dropControl, "field")), "bennetqlv");
    EXPECT_EQ(std::get<int64_t>(fieldOf(dropControl, "currentIndex")), 7);
    const auto& items = std::get<orr::ViewList>(fieldOf(dropControl, "items"));
    ASSERT_EQ(items.rows.size(), 13u);
    EXPECT_EQ(items.rows.front().key, "1");
    EXPECT_EQ(items.rows.back().key, "13");
    EXPECT_TRUE(std::holds_alternative<orr::ViewNone>(roleOf(tiles, *drop, "items")));

    // A tile keeps its initial open state; a container carries its group as its key.
    const orr::ViewRow* buffs = findNode(tiles, "buffs");
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(std::get<bool>(roleOf(tiles, *buffs, "expanded")), false);
    EXPECT_EQ(std::get<std::string>(roleOf(tiles, *buffs, "kind")), "tile");
    const orr::ViewRow* box = findNode(tiles, "manual.2/box", true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::get<std::string>(roleOf(tiles, *box, "kind")), "unit");
    EXPECT_EQ(std::get<orr::ViewList>(roleOf(tiles, *box, "parts")).rows.size(), 2u);
}

// A slider value outside its range (only a probe can set one) stops the thumb at the end: the
// control's position lies beyond its last stop and the label shows the stored value.
TEST(OptionsView, ASliderValueOutsideItsRangeKeepsItsLabel) {
    OptionsPage page("raiden");
    page.state.raidenresolvestacks = 75;
    page.show();
    const orr::ViewRecord record = orr::optionsPanelRecord(page.panel);
    const auto& tiles = std::get<orr::ViewList>(record.find("tiles")->value);
    const orr::ViewRow* slider = findNode(tiles, "character.raidenresolvestacks");
    ASSERT_NE(slider, nullptr);
    const orr::ViewValue& control = roleOf(tiles, *slider, "control");
    // 0..60 over 60 divisions: 75 sits at stop 75.
    EXPECT_EQ(std::get<double>(fieldOf(control, "to")), 60.0);
    EXPECT_EQ(std::get<double>(fieldOf(control, "position")), 75.0);
    EXPECT_EQ(std::get<std::string>(fieldOf(control, "valueText")), "75");
}

} // namespace
