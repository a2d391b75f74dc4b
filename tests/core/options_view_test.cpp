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
#include "views/page/page_controls.h"

// The Options Panel as the page draws it: the builder's tree of tiles, wrapping rows, units,
// blocks and items, and the records the page's delegates read.

namespace {

using orr::OptionNode;
using orr::PanelRow;
using orr::PanelRowKind;
using orr::PanelView;
using orr::optionstest::OptionsPage;

// The kind a node is drawn as ("tile", "flow", "chip", ...).
std::string kindOf(const OptionNode& node) {
    return std::visit([](const auto& record) { return std::string(record.rowKind); }, node.row);
}

// The nodes a tile or a container holds; none for an item.
const std::vector<OptionNode>& partsOf(const OptionNode& node) {
    static const std::vector<OptionNode> none;
    if (const auto* tile = node.as<orr::OptionTile>()) {
        return tile->parts;
    }
    if (const auto* flow = node.as<orr::OptionFlow>()) {
        return flow->parts;
    }
    if (const auto* unit = node.as<orr::OptionUnit>()) {
        return unit->parts;
    }
    if (const auto* block = node.as<orr::OptionBlock>()) {
        return block->parts;
    }
    return none;
}

bool isContainer(const OptionNode& node) {
    const std::string kind = kindOf(node);
    return kind == "flow" || kind == "unit" || kind == "block";
}

// A node written as the page nests it: "kind key", containers followed by their parts in [].
std::string shape(const OptionNode& node) {
    std::string text = kindOf(node) + " " + node.key;
    const auto& parts = partsOf(node);
    if (!parts.empty()) {
        text += " [";
        for (size_t i = 0; i < parts.size(); ++i) {
            text += (i == 0 ? "" : ", ") + shape(parts[i]);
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

// The items of a node and everything below it, in drawing order.
void itemsBelow(const OptionNode& node, std::vector<std::string>& keys) {
    for (const OptionNode& part : partsOf(node)) {
        if (isContainer(part)) {
            itemsBelow(part, keys);
        } else {
            keys.push_back(part.key);
        }
    }
}

// What every page must hold: the tiles in order, every item once and in the order of the rows
// calc-probe prints, each inside the container its printed group names, keys unique within each
// list, and every container holding something.
void expectWellWrapped(const OptionsPage& page, const std::string& what) {
    SCOPED_TRACE(what);
    const auto& tiles = page.tree.tiles;
    std::vector<std::string> tileKeys;
    for (const OptionNode& tile : tiles) {
        tileKeys.push_back(tile.key);
        EXPECT_EQ(kindOf(tile), "tile");
    }
    EXPECT_EQ(tileKeys,
              (std::vector<std::string>{"character", "weapon", "artifact", "buffs", "manual"}));

    std::vector<std::string> drawn;
    for (const OptionNode& tile : tiles) {
        itemsBelow(tile, drawn);
    }
    std::vector<std::string> built;
    for (const PanelRow& row : page.panel.rows) {
        if (row.kind != PanelRowKind::tile) {
            built.push_back(row.key);
        }
    }
    EXPECT_EQ(drawn, built);

    std::function<void(const OptionNode&, const std::string&)> check =
        [&](const OptionNode& node, const std::string& container) {
            std::set<std::string> keys;
            for (const OptionNode& part : partsOf(node)) {
                EXPECT_TRUE(keys.insert(part.key).second)
                    << "twice in " << node.key << ": " << part.key;
                if (isContainer(part)) {
                    EXPECT_FALSE(partsOf(part).empty()) << part.key;
                    check(part, part.key);
                } else {
                    const PanelRow& row = page.row(part.key);
                    EXPECT_EQ(row.group, container) << part.key;
                    const std::string kind = kindOf(part);
                    EXPECT_EQ(kind == "wrappingSlider" ? "slider" : kind,
                              orr::panelRowKindName(row.kind))
                        << part.key;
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
        expectWellWrapped(page, character);
    }
    OptionsPage page("ganyu");
    for (const std::string& weapon : blockWeapons()) {
        orr::weaponstatcontrol(page.state, weapon);
        page.show();
        expectWellWrapped(page, weapon);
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
            expectWellWrapped(setPage, character + " " + set + " twice");
            orr::artifactstatcontrol(setPage.state, "B", "witch");
            setPage.show();
            expectWellWrapped(setPage, character + " " + set + " and witch");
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
        EXPECT_EQ(shape(tileOf(page.tree.tiles, c.tile)), c.shape);
    }
}

// Each manual row: a chip and its field, then the second pair kept together as one unit.
TEST(OptionsView, TheManualBoxIsAUnitInItsRow) {
    OptionsPage page("ganyu");
    const auto& parts = partsOf(tileOf(page.tree.tiles, "manual"));
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(shape(parts[0]),
              "flow manual.1 [chip manual.manualatkOn, numberField manual.manualatk, "
              "unit manual.1/box [chip manual.manualCRpercentOn, "
              "numberField manual.manualCRpercent]]");
    EXPECT_EQ(shape(parts[3]),
              "flow manual.4 [chip manual.manualresdebuffOn, numberField manual.manualresdebuff, "
              "unit manual.4/box [chip manual.manualbasicatkOn, "
              "numberField manual.manualbasicatk]]");
    EXPECT_EQ(shape(parts[4]), "gap manual.gap.1");
}

// Usual buffs: with raiden current his row is gone and the gap after it stays.
TEST(OptionsView, TheRaidenBuffRowLeavesItsGap) {
    auto buffShape = [](const char* character) {
        OptionsPage page(character);
        std::vector<std::string> parts;
        for (const OptionNode& part : partsOf(tileOf(page.tree.tiles, "buffs"))) {
            parts.push_back(kindOf(part) + " " + part.key);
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

// Items are placed in the containers their groups declare; a group that comes back after another
// at its level is a fault of the tables.
TEST(OptionsView, AGroupThatComesBackIsAFault) {
    static constexpr orr::OptionGroup a = "a";
    static constexpr orr::OptionGroup b = "b";
    static constexpr orr::OptionGroup aBlock = orr::blockIn(a, "a/b");
    static constexpr orr::OptionGroup aBlockRow = orr::rowIn(aBlock, "a/b/c");
    static constexpr orr::OptionGroup aUnit = orr::unitIn(a, "a/c");
    const auto place = [](const std::vector<const orr::OptionGroup*>& groups) {
        std::vector<OptionNode> parts;
        int n = 0;
        for (const orr::OptionGroup* group : groups) {
            orr::placeOptionItem(parts, "weapon", *group,
                                 OptionNode("weapon.X" + std::to_string(++n), orr::OptionGap{10}));
        }
        return parts;
    };
    const auto nested = place({&a, &aBlockRow, &aBlock});
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(shape(nested[0]), "flow weapon.a [gap weapon.X1, block weapon.a/b ["
                                "flow weapon.a/b/c [gap weapon.X2], gap weapon.X3]]");
    EXPECT_THROW(place({&a, &b, &a}), std::logic_error);
    EXPECT_THROW(place({&aBlock, &aUnit, &aBlock}), std::logic_error);
}

// The record the page reads: each level of the tree a node list whose rows hold only their own
// kind's roles, named by their keys; no row carries what its control stores (a field, a family,
// a count): that is found by the key a control hands back.
size_t roleIndex(const orr::ViewList& list, const std::string& role) {
    for (size_t i = 0; i < list.roles.size(); ++i) {
        if (list.roles[i] == role) {
            return i;
        }
    }
    throw std::out_of_range(role);
}

// The row's value of `role`, or nullptr when its kind has none.
const orr::ViewValue* valueOf(const orr::ViewList& list, const orr::ViewRow& row,
                              const std::string& role) {
    const int64_t slot = list.roles.slotOf(row.kind, roleIndex(list, role));
    return slot < 0 ? nullptr : &row.values[static_cast<size_t>(slot)];
}

const orr::ViewValue& roleOf(const orr::ViewList& list, const orr::ViewRow& row,
                             const std::string& role) {
    const orr::ViewValue* value = valueOf(list, row, role);
    if (value == nullptr) {
        throw std::out_of_range(role);
    }
    return *value;
}

std::string rowKindOf(const orr::ViewList& list, const orr::ViewRow& row) {
    return list.roles.kindName(row.kind);
}

// The node of that key: an item, or with `group` set a container (a row and its first chip
// may share a name: "weapon.K1"). The list the row stands in goes to `in`.
const orr::ViewRow* findNode(const orr::ViewList& list, const std::string& key, bool group = false,
                             const orr::ViewList** in = nullptr) {
    for (const orr::ViewRow& row : list.rows) {
        const std::string kind = rowKindOf(list, row);
        const bool container = kind == "flow" || kind == "unit" || kind == "block";
        if (row.key == key && container == group) {
            if (in != nullptr) {
                *in = &list;
            }
            return &row;
        }
        const orr::ViewValue* parts = valueOf(list, row, "parts");
        if (const auto* nested = parts == nullptr ? nullptr : std::get_if<orr::ViewList>(parts)) {
            if (const orr::ViewRow* found = findNode(*nested, key, group, in)) {
                return found;
            }
        }
    }
    return nullptr;
}

TEST(OptionsView, TheRecordCarriesWhatEachRowShowsAndNoBinding) {
    OptionsPage page("yae");
    orr::artifactstatcontrol(page.state, "A", "gladiator");
    orr::artifactstatcontrol(page.state, "B", "witch");
    page.show();
    const orr::ViewRecord record = orr::optionsPanelRecord(std::move(page.tree));
    EXPECT_EQ(std::get<std::string>(record.find("objectName")->value), "optionsPanel");
    EXPECT_EQ(std::get<std::string>(record.find("title")->value), "<Options Panel>");
    const auto& tiles = std::get<orr::ViewList>(record.find("tiles")->value);
    for (const char* binding : {"field", "count", "handler", "chipKind", "kind", "control"}) {
        EXPECT_THROW(roleIndex(tiles, binding), std::out_of_range) << binding;
    }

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
        const orr::ViewList* list = nullptr;
        const orr::ViewRow* row = findNode(tiles, chip.key, false, &list);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(rowKindOf(*list, *row), "chip");
        EXPECT_EQ(std::get<std::string>(roleOf(*list, *row, "rowName")), chip.key);
        const orr::ControlBinding* binding = orr::findPageControl(chip.key);
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->kind, orr::ControlKind::chip);
        EXPECT_EQ(binding->chip.family, chip.kind);
        EXPECT_EQ(valueOf(*list, *row, "from"), nullptr); // a chip's row has no slider's roles
    }

    // A toggling stack row: witch's, with the set in both slots.
    {
        OptionsPage witch("yae");
        orr::artifactstatcontrol(witch.state, "A", "witch");
        orr::artifactstatcontrol(witch.state, "B", "witch");
        witch.show();
        const orr::ViewRecord witchRecord = orr::optionsPanelRecord(std::move(witch.tree));
        const auto& witchTiles = std::get<orr::ViewList>(witchRecord.find("tiles")->value);
        const orr::ViewList* list = nullptr;
        const orr::ViewRow* row = findNode(witchTiles, "artifact.witchstacks:1", false, &list);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::get<std::string>(roleOf(*list, *row, "text")), "1");
        const orr::ControlBinding* binding = orr::findPageControl("artifact.witchstacks:1");
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->chip, (orr::ChipBinding{orr::ChipKind::toggling, nullptr,
                                                   &orr::MyHomePageState::witchstacks, 1}));
    }

    // Sesshou Sakura at level 1 of 1..3, two divisions: stop 0 of the index range 0..2.
    const orr::ViewList* in = nullptr;
    const orr::ViewRow* slider = findNode(tiles, "character.yaesakuralv", false, &in);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(orr::findPageControl("character.yaesakuralv")->field,
              &orr::MyHomePageState::yaesakuralv);
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "from")), 0.0);
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "to")), 2.0);
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "stepSize")), 1.0);
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "position")), 0.0);
    EXPECT_EQ(std::get<std::string>(roleOf(*in, *slider, "valueText")), "1");
    EXPECT_EQ(valueOf(*in, *slider, "selected"), nullptr);

    // Bennet's basic ATK: the holder's "500", three digits.
    const orr::ViewRow* field = findNode(tiles, "buffs.bennetbasicatk", false, &in);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(orr::findPageControl("buffs.bennetbasicatk")->field,
              &orr::MyHomePageState::bennetbasicatk);
    EXPECT_EQ(std::get<std::string>(roleOf(*in, *field, "text")), "500");
    EXPECT_EQ(orr::findNumberField(&orr::MyHomePageState::bennetbasicatk)->maxDigits, 3);

    // Bennet's burst level 8 of 1..13: index 7.
    const orr::ViewRow* drop = findNode(tiles, "buffs.bennetqlv", false, &in);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(orr::findPageControl("buffs.bennetqlv")->field, &orr::MyHomePageState::bennetqlv);
    EXPECT_EQ(std::get<int64_t>(roleOf(*in, *drop, "currentIndex")), 7);
    const auto& items = std::get<orr::ViewList>(roleOf(*in, *drop, "items"));
    ASSERT_EQ(items.rows.size(), 13u);
    EXPECT_EQ(items.rows.front().key, "1");
    EXPECT_EQ(items.rows.back().key, "13");

    // A tile keeps its initial open state; a container carries its group as its key.
    const orr::ViewRow* buffs = findNode(tiles, "buffs", false, &in);
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(std::get<bool>(roleOf(*in, *buffs, "expanded")), false);
    EXPECT_EQ(rowKindOf(*in, *buffs), "tile");
    const orr::ViewRow* box = findNode(tiles, "manual.2/box", true, &in);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(rowKindOf(*in, *box), "unit");
    EXPECT_EQ(std::get<orr::ViewList>(roleOf(*in, *box, "parts")).rows.size(), 2u);
}

// A slider value outside its range (only a probe can set one) stops the thumb at the end: the
// control's position is its last stop, as every slider of the page places it, and the label
// shows the stored value.
TEST(OptionsView, ASliderValueOutsideItsRangeKeepsItsLabel) {
    OptionsPage page("raiden");
    page.state.raidenresolvestacks = 75;
    page.show();
    const orr::ViewRecord record = orr::optionsPanelRecord(std::move(page.tree));
    const auto& tiles = std::get<orr::ViewList>(record.find("tiles")->value);
    const orr::ViewList* in = nullptr;
    const orr::ViewRow* slider = findNode(tiles, "character.raidenresolvestacks", false, &in);
    ASSERT_NE(slider, nullptr);
    // 0..60 over 60 divisions: 75 would sit at stop 75, past the last, stop 60.
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "to")), 60.0);
    EXPECT_EQ(std::get<double>(roleOf(*in, *slider, "position")), 60.0);
    EXPECT_EQ(std::get<std::string>(roleOf(*in, *slider, "valueText")), "75");
}

} // namespace
