/*
 * Checks the page's control index against the controls the page actually shows. For each character
 * tile, the option panel is walked once as built and again after each catalogue weapon and each
 * artifact set is applied. Each control row's key is looked up with findPageControl and its kind
 * and field are checked. The input columns, the piece editors and the enemy cards are walked the
 * same way, and the keys seen must equal the index's entries exactly. Further tests pin the
 * switch-chip flags and chip counts, drive each entry point by key on a fresh state, and check
 * that ControlIndex rejects a key re-added with a different binding.
 */
#include "views/page/page_controls.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "probe/probe_page_rows.h"
#include "rules/artifact_sets.h"
#include "rules/weapon_catalogue.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "support/options_test_support.h"
#include "views/cards/stats_cards.h"
#include "views/controls/input_columns.h"
#include "views/controls/input_dialogs.h"

// The page's controls by the keys they hand back: every control the page shows finds what it
// stores by its key, the flags of the switch chips are the option rows', and each entry point
// stores through the key as the control's handler does.

namespace {

using orr::ControlKind;
using orr::HandlerEffect;
using orr::MyHomePageState;
using orr::PanelRow;
using orr::PanelRowKind;
using S = orr::MyHomePageState;

// The kind of control a row of that kind hands back a key for; none for other rows.
std::optional<ControlKind> controlKindOf(PanelRowKind kind) {
    // Only the four control row kinds carry a key. Any other kind falls to nullopt, so
    // expectEveryControlBound skips that row and never adds its key to seen.
    switch (kind) {
    case PanelRowKind::chip:
        return ControlKind::chip;
    case PanelRowKind::slider:
        return ControlKind::slider;
    case PanelRowKind::numberField:
        return ControlKind::numberField;
    case PanelRowKind::dropDown:
        return ControlKind::dropDown;
    default:
        return std::nullopt;
    }
}

// Every control row of `rows` names a key whose binding is of its kind and stores into the field
// the row names (the flat rows take it from the binding, so this reads both ways: a row without
// a binding names no field and no family).
void expectEveryControlBound(const std::vector<PanelRow>& rows, std::set<std::string>& seen,
                             const std::string& what) {
    for (const PanelRow& row : rows) {
        const auto kind = controlKindOf(row.kind);
        if (!kind) {
            continue;
        }
        // The key is recorded before the lookup. An ASSERT failure in this void helper returns
        // from the helper only, so the remaining rows of this call go unchecked while the test
        // itself goes on.
        seen.insert(row.key);
        const orr::ControlBinding* binding = orr::findPageControl(row.key);
        ASSERT_NE(binding, nullptr) << what << ": " << row.key;
        EXPECT_EQ(binding->kind, *kind) << what << ": " << row.key;
        // A chip binding holds either a switch flag or a stack count field, and a non-null flag
        // wins. Every other kind keeps its member in binding->field. The name found here must
        // match the field string the row reports.
        const std::string_view field =
            binding->kind == ControlKind::chip
                ? (binding->chip.flag != nullptr ? orr::fieldName(binding->chip.flag)
                                                 : orr::fieldName(binding->chip.field))
                : orr::fieldName(binding->field);
        EXPECT_EQ(field, row.field) << what << ": " << row.key;
    }
}

// The same for the sliders and drop-downs of an input column (and of its pieces); its cards
// are bound as cards.
template <class Column>
void expectEveryColumnControlBound(const Column& column, std::set<std::string>& seen,
                                   const std::string& what) {
    // visitViewFields hands over every named field of the column. The constexpr test compiles the
    // loop only for node lists, so other field types are passed over without a compile error.
    orr::visitViewFields(column, [&](std::string_view, const auto& nodes) {
        if constexpr (orr::IsNodeList<std::remove_cvref_t<decltype(nodes)>>::value) {
            for (const auto& node : nodes) {
                std::visit(
                    [&](const auto& row) {
                        using Row = std::remove_cvref_t<decltype(row)>;
                        // Pieces nest their own node lists. Recursing with the same seen set
                        // counts their keys alongside the column's own.
                        if constexpr (std::is_same_v<Row, orr::PieceParts>) {
                            expectEveryColumnControlBound(row, seen, what);
                        } else if constexpr (std::is_same_v<Row, orr::ColumnCard> ||
                                             std::is_same_v<Row, orr::ColumnSubStats>) {
                            // Cards and sub-stat blocks are looked up in the card table with
                            // findCard, not in the control index.
                            seen.insert(node.key);
                            EXPECT_NE(orr::findCard(node.key), nullptr) << what << ": " << node.key;
                        } else if constexpr (std::is_same_v<Row, orr::SliderRow> ||
                                             std::is_same_v<Row, orr::DropDownRow>) {
                            seen.insert(node.key);
                            const orr::ControlBinding* binding = orr::findPageControl(node.key);
                            ASSERT_NE(binding, nullptr) << what << ": " << node.key;
                            const ControlKind kind = std::is_same_v<Row, orr::SliderRow>
                                                         ? ControlKind::slider
                                                         : ControlKind::dropDown;
                            EXPECT_EQ(binding->kind, kind) << what << ": " << node.key;
                            // A row names no field; its key is its field's.
                            const std::string key = std::is_same_v<Row, orr::SliderRow>
                                                        ? orr::sliderKey(binding->field)
                                                        : orr::dropDownKey(binding->field);
                            EXPECT_EQ(key, node.key) << what;
                        }
                    },
                    node.row);
            }
        }
    });
}

TEST(PageControls, EveryControlThePageShowsFindsItsBindingByItsKey) {
    std::set<std::string> seen;
    // The weapon keys are copied once, because every character page below applies each of them.
    std::vector<std::string> weapons;
    for (const auto& weapon : orr::weaponCatalogue()) {
        weapons.emplace_back(weapon.key);
    }
    // A std::set, so a set that appears in several flag entries is applied only once.
    std::set<std::string> sets;
    for (const auto& flag : orr::setFlags()) {
        sets.insert(std::string(flag.set));
    }
    for (const orr::CharacterTile& tile : orr::characterTiles()) {
        // The panel is checked as built for the tile before any weapon or set choice changes the
        // state.
        orr::optionstest::OptionsPage page(tile.key);
        expectEveryControlBound(page.panel.rows, seen, std::string(tile.key));
        for (const std::string& weapon : weapons) {
            // weaponstatcontrol changes the state only; show() must run before the rows reflect
            // the new weapon. The same page is reused across all weapons of this tile.
            orr::weaponstatcontrol(page.state, weapon);
            page.show();
            expectEveryControlBound(page.panel.rows, seen, weapon);
        }
        for (const std::string& set : sets) {
            // Both slots A and B take the same set before the panel is rebuilt.
            orr::artifactstatcontrol(page.state, "A", set);
            orr::artifactstatcontrol(page.state, "B", set);
            page.show();
            expectEveryControlBound(page.panel.rows, seen, set);
        }
    }
    orr::PageContext context;
    context.tr = orr::optionstest::bracketed;
    // The columns are built once from a default state with the bracketing translator. Their keys
    // join the panel keys already in seen.
    const orr::InputColumns columns = orr::buildInputColumns(MyHomePageState{}, context);
    expectEveryColumnControlBound(columns.character, seen, "characterColumn");
    expectEveryColumnControlBound(columns.equipment, seen, "equipmentColumn");
    // Each piece editor's rows hand back their keys, bound to their piece and row.
    const std::vector<orr::PieceEditorView> editors =
        orr::buildPieceEditors(MyHomePageState{}, context);
    // Piece and row count from 0 here, while the bindings count from 1. For example,
    // editors[0].rows[2] must bind piece 1 and row 3.
    for (size_t piece = 0; piece < editors.size(); ++piece) {
        for (size_t row = 0; row < editors[piece].rows.size(); ++row) {
            // Each editor row is taken as an EditorLine and dereferenced directly, so every editor
            // row is expected to be one.
            const std::string& key = editors[piece].rows[row].as<orr::EditorLine>()->key;
            // insert().second is false when the key was already seen, from a panel or an earlier
            // editor line. This makes editor keys unique across the whole page.
            EXPECT_TRUE(seen.insert(key).second) << key;
            const orr::ControlBinding* binding = orr::findEditorRow(key);
            ASSERT_NE(binding, nullptr) << key;
            EXPECT_EQ(binding->piece, static_cast<int64_t>(piece + 1)) << key;
            EXPECT_EQ(binding->row, static_cast<int64_t>(row + 1)) << key;
        }
    }
    // The page's index holds these and the tools column's and enemy cards' controls, no more.
    std::set<std::string> indexed;
    for (const auto& [key, binding] : orr::pageControls().entries()) {
        indexed.insert(key);
    }
    // These five keys belong to the tools column and the enemy cards, which the walk above does
    // not visit. The count check first proves none of them already turned up in a panel or column,
    // and only then are they added by hand.
    for (const char* other :
         {"slider:statscale", "slider:dmgscale", "enemyDefencePanel/enemylv",
          "enemyDefencePanel/enemydefinput", "enemyResistancePanel/enemytype"}) {
        EXPECT_EQ(seen.count(other), 0u) << other;
        seen.insert(other);
    }
    // Set equality fails both ways: on an indexed key that no control shows, and on a shown key
    // missing from the index.
    EXPECT_EQ(indexed, seen);
}

// The enemy cards name their controls' rows so, and those rows show the fields the keys store.
TEST(PageControls, TheEnemyCardsControlsAreTheirRowsByName) {
    orr::PageContext context;
    context.tr = orr::optionstest::bracketed;
    const MyHomePageState state;
    // Each entry pairs a built enemy card with a row key, the full key the index holds, and the
    // expected kind as an enum and as the probe's spelling.
    struct Row {
        orr::CardView card;
        const char* key;
        const char* name;
        ControlKind kind;
        const char* kindName;
    };
    const std::vector<Row> rows{
        {orr::buildEnemyResistancePanel(state, context), "enemytype",
         "enemyResistancePanel/enemytype", ControlKind::dropDown, "dropDown"},
        {orr::buildEnemyDefencePanel(state, context), "enemylv", "enemyDefencePanel/enemylv",
         ControlKind::slider, "slider"},
        {orr::buildEnemyDefencePanel(state, context), "enemydefinput",
         "enemyDefencePanel/enemydefinput", ControlKind::slider, "slider"},
    };
    for (const Row& row : rows) {
        // The index key is the card's objectName, a slash, and the row key, e.g.
        // "enemyDefencePanel" + "/" + "enemylv".
        EXPECT_EQ(row.card.objectName + "/" + row.key, row.name);
        // The probe flattens the card into rows that carry key, kind name and field strings, the
        // same shape the option panel rows use.
        const orr::probe::PagePanel card = orr::probe::pagePanel(row.card);
        const auto shown = std::find_if(card.rows.begin(), card.rows.end(),
                                        [&](const auto& r) { return r.key == row.key; });
        ASSERT_NE(shown, card.rows.end()) << row.name;
        EXPECT_EQ(shown->kind, row.kindName) << row.name;
        const orr::ControlBinding* binding = orr::findPageControl(row.name);
        ASSERT_NE(binding, nullptr) << row.name;
        EXPECT_EQ(binding->kind, row.kind) << row.name;
        // The bound member's name must match the field the shown row reports, so the row displays
        // the field its key stores into.
        EXPECT_EQ(orr::fieldName(binding->field), shown->field) << row.name;
    }
}

// The flags of the switch chips, read from the option rows, are the 80 flags of the 83 switch
// chips, by group: manual adjusts, usual buffs, artifact sets, weapon passives, constellations,
// character talents (shared flags once).
TEST(PageControls, TheSwitchChipFlagsAreTheOptionRowsEighty) {
    const std::set<std::string_view> expected{
        "manualatkOn",
        "manualbasicatkOn",
        "manualatkpercentOn",
        "manualCRpercentOn",
        "manualCDpercentOn",
        "manualEMOn",
        "manualDMGpercentOn",
        "manualresdebuffOn",
        "pyro2On",
        "cryo2On",
        "geo2On",
        "zhonglieOn",
        "vsetOn",
        "dragonslayerOn",
        "superconductOn",
        "bennetqOn",
        "kujoeOn",
        "kazuhatOn",
        "monaqOn",
        "raideneOn",
        "goroue1On",
        "goroue3On",
        "goroutalentOn",
        "yunjinqOn",
        "yunjinc2On",
        "shenheepressOn",
        "shenheeholdOn",
        "shenheqOn",
        "blizzard2On",
        "blizzard4On",
        "blizzard4frozenOn",
        "troupe2On",
        "troupe4On",
        "royal2On",
        "royal4On",
        "gladiator2On",
        "gladiator4On",
        "thunderbird2On",
        "thunderbird4On",
        "thundersoother4On",
        "reminiscenceofshime4On",
        "prototypecrescentOn",
        "rustOn",
        "thunderingpulsestackOn",
        "mistsplitterstackOn",
        "hamayumifullOn",
        "lowhpOn",
        "blackcliffOn",
        "engulfingerOn",
        "deathmatchmultiOn",
        "deathmatchsingleOn",
        "dragonsbaneOn",
        "pjwsstackOn",
        "brokenpinesOn",
        "wolfOn",
        "unforgedshieldOn",
        "vortexshieldOn",
        "ganyuc1On",
        "yoimiyabonfiresOn",
        "ayakac4On",
        "ayakac6On",
        "raidenc2On",
        "hutaoc2On",
        "hutaoc6On",
        "eulac1On",
        "eulac4On",
        "ittoc6On",
        "yaec2On",
        "yaec4On",
        "yaec6On",
        "ganyuundividedheartOn",
        "ganyuharmonyOn",
        "ayakaamatsumiOn",
        "ayakakantenOn",
        "hutaoeOn",
        "eulagrimheart1On",
        "eulagrimheart2On",
        "ittoqOn",
        "ittotalentOn",
        "xiaoqOn",
    };
    // Guards the literal list itself: a name typed twice would collapse in the set and leave fewer
    // than 80 entries.
    ASSERT_EQ(expected.size(), 80u);
    std::set<std::string_view> derived;
    for (const orr::SwitchField flag : orr::switchChipFlags()) {
        // switchChipFlags must list each flag only once; a repeat makes insert() return false and
        // names the flag.
        EXPECT_TRUE(derived.insert(orr::fieldName(flag)).second) << orr::fieldName(flag);
    }
    EXPECT_EQ(derived, expected);

    // 83 chips: zhonglieOn has three, lowhpOn two.
    int chips = 0;
    std::map<std::string_view, int> perFlag;
    // Counts only switching chips across the whole index and tallies them per flag name, so a flag
    // shared by several chips is counted per chip.
    for (const auto& [key, binding] : orr::pageControls().entries()) {
        if (binding.kind == ControlKind::chip && binding.chip.family == orr::ChipKind::switching) {
            ++chips;
            ++perFlag[orr::fieldName(binding.chip.flag)];
        }
    }
    // 83 is the 80 flags plus two extra chips on zhonglieOn (three in all) and one extra on
    // lowhpOn (two in all).
    EXPECT_EQ(chips, 83);
    EXPECT_EQ(perFlag["zhonglieOn"], 3);
    EXPECT_EQ(perFlag["lowhpOn"], 2);
}

// Each entry point, by key, as the page's controls call them.
TEST(PageControls, EachEntryPointStoresThroughTheKey) {
    // Each row holds a description, an action by key, the effect the action must return, and a
    // predicate on the resulting state.
    struct Row {
        const char* shows;
        std::function<HandlerEffect(MyHomePageState&)> act;
        HandlerEffect effect;
        std::function<bool(const MyHomePageState&)> stored;
    };
    // Compares only these six fields with a default-constructed state. A row using it shows that
    // none of those six moved.
    const auto unchanged = [](const MyHomePageState& s) {
        const MyHomePageState fresh;
        return s.level == fresh.level && s.zhonglieOn == fresh.zhonglieOn &&
               s.huskstacks == fresh.huskstacks && s.bennetqlv == fresh.bennetqlv &&
               s.manualatk == fresh.manualatk && s.enemylv == fresh.enemylv;
    };
    const std::vector<Row> rows{
        {"a switch chip stores the new state it hands back",
         [](MyHomePageState& s) { return orr::tapChip(s, "buffs.zhonglieOn", true); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.zhonglieOn; }},
        {"a second chip on a shared flag stores into the same flag",
         [](MyHomePageState& s) { return orr::tapChip(s, "character.zhonglieOn:2", true); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.zhonglieOn; }},
        {"a toggling stack chip on the count it holds clears it (husk starts at 4)",
         [](MyHomePageState& s) { return orr::tapChip(s, "artifact.huskstacks:4", false); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.huskstacks == 0; }},
        {"a display-only chip rebuilds and stores nothing",
         [](MyHomePageState& s) { return orr::tapChip(s, "character.dominance", true); },
         HandlerEffect::Rebuild, unchanged},
        {"an empty chip does nothing",
         [](MyHomePageState& s) { return orr::tapChip(s, "character.enlightenedOne", true); },
         HandlerEffect::None, unchanged},
        {"a column slider stores its stop: the fourth of the level is 30",
         [](MyHomePageState& s) { return orr::moveSlider(s, "slider:level", 3.0); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.level == 30; }},
        {"an enemy slider without divisions stores its position truncated",
         [](MyHomePageState& s) { return orr::moveSlider(s, "enemyDefencePanel/enemylv", 57.9); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.enemylv == 57; }},
        {"a drop-down stores the chosen item's value",
         [](MyHomePageState& s) { return orr::chooseItem(s, "buffs.bennetqlv", 12); },
         HandlerEffect::Rebuild, [](const MyHomePageState& s) { return s.bennetqlv == 12; }},
        {"a number field stores the kept text's number",
         [](MyHomePageState& s) {
             // The lambda passes the effect on only if "0a07" was filtered to "007". A wrong
             // filter therefore shows up as a None that fails the Rebuild expectation.
             HandlerEffect effect = HandlerEffect::None;
             const auto kept = orr::editNumberField(s, "manual.manualatk", "0a07", effect);
             return kept == std::optional<std::string>("007") ? effect : HandlerEffect::None;
         },
         HandlerEffect::Rebuild,
         [](const MyHomePageState& s) {
             return s.manualatk == 7 && s.manualatkcontroller == "007";
         }},
        {"a key that no control hands back stores nothing",
         [](MyHomePageState& s) { return orr::tapChip(s, "buffs.nothing", true); },
         HandlerEffect::None, unchanged},
        {"a slider's key tapped as a chip stores nothing",
         [](MyHomePageState& s) { return orr::tapChip(s, "slider:level", true); },
         HandlerEffect::None, unchanged},
        {"a chip's key moved as a slider stores nothing",
         [](MyHomePageState& s) { return orr::moveSlider(s, "buffs.zhonglieOn", 1.0); },
         HandlerEffect::None, unchanged},
        {"a slider's key chosen as a drop-down stores nothing",
         [](MyHomePageState& s) { return orr::chooseItem(s, "slider:level", 1); },
         HandlerEffect::None, unchanged},
        {"a drop-down's key edited as a number field keeps nothing",
         [](MyHomePageState& s) {
             // The effect starts at Rebuild, and any kept text is turned into Rebuild, so keeping
             // text fails the row. The row passes only when nothing is kept and editNumberField
             // itself writes None into effect.
             HandlerEffect effect = HandlerEffect::Rebuild;
             const auto kept = orr::editNumberField(s, "buffs.bennetqlv", "5", effect);
             return kept ? HandlerEffect::Rebuild : effect;
         },
         HandlerEffect::None, unchanged},
    };
    // Each row acts on its own fresh state, so no row sees another row's writes.
    for (const Row& row : rows) {
        MyHomePageState state;
        EXPECT_EQ(row.act(state), row.effect) << row.shows;
        EXPECT_TRUE(row.stored(state)) << row.shows;
    }
}

// A key stands for one binding; the same key with another binding is a fault of the tables.
TEST(PageControls, AKeyAddedAgainWithAnotherBindingIsAFault) {
    orr::ControlIndex index;
    // The slider binding has an empty chip part and stores into level.
    const orr::ControlBinding level{ControlKind::slider, {}, &S::level};
    index.add("slider:level", level);
    // Re-adding an identical binding is accepted and stored once, as the size check after it
    // shows.
    EXPECT_NO_THROW(index.add("slider:level", level)); // the same control listed twice
    EXPECT_EQ(index.entries().size(), 1u);
    // A different binding under the same key throws logic_error, and the binding already held is
    // kept.
    EXPECT_THROW(index.add("slider:level", orr::ControlBinding{ControlKind::slider, {}, &S::flv}),
                 std::logic_error);
    EXPECT_EQ(index.find("slider:level")->field, &S::level);
    EXPECT_EQ(index.find("slider:flv"), nullptr);
}

} // namespace
