/*
 * Builds the options panel view from the page state. buildOptionsPanel walks five fixed tiles, and
 * for each one fills a fresh TileBuilder through that tile's add function. Each add function
 * filters its table rows against the state (current character, weapon, artifact sets, weapon type)
 * and passes the chosen items to the builder. The builder turns each item into a display node and
 * hands it to placeOptionItem, which nests it inside the containers named by its group chain.
 * optionsPanelRecord then moves the finished panel into a generic record.
 */
#include "views/cards/options_card.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "handlers/handler_bindings.h"
#include "state/field_registry.h"
#include "state/number_text.h"
#include "views/cards/options_tables.h"
#include "views/controls/control_views.h"

namespace orr {

// Only the switching, toggling and setting families are enabled; any other ChipKind gives false.
bool chipFamilyEnabled(ChipKind family) {
    return family == ChipKind::switching || family == ChipKind::toggling ||
           family == ChipKind::setting;
}

// A theme tint uses the theme's chip-selected colour. Any other tint uses the same colour its
// track would get.
Colour selectedColour(const Tint& tint, const Theme& theme) {
    return tint.from == Tint::From::theme ? theme.chipSelected : trackColour(tint, theme);
}

Colour backgroundColour(const Tint& tint, const Theme& theme) {
    return tint.from == Tint::From::theme ? theme.chipBackground : trackColour(tint, theme);
}

// A theme tint, or any value the switch does not cover, falls back to the theme's primary colour.
Colour trackColour(const Tint& tint, const Theme& theme) {
    switch (tint.from) {
    case Tint::From::swatch:
        return palette(tint.swatch, tint.shade);
    case Tint::From::accent:
        return accent(tint.accentSwatch);
    case Tint::From::rgb:
        return tint.rgb;
    case Tint::From::theme:
        break;
    }
    return theme.primary;
}

namespace {

// A node counts as a container only if it holds a flow, unit or block; partsOf depends on this
// test.
bool isContainer(const OptionNode& node) {
    return node.as<OptionFlow>() != nullptr || node.as<OptionUnit>() != nullptr ||
           node.as<OptionBlock>() != nullptr;
}

// Callers pass only nodes that isContainer accepted, because the block case is taken without a
// check.
std::vector<OptionNode>& partsOf(OptionNode& node) {
    if (auto* flow = node.as<OptionFlow>()) {
        return flow->parts;
    }
    if (auto* unit = node.as<OptionUnit>()) {
        return unit->parts;
    }
    return node.as<OptionBlock>()->parts;
}

// Any group kind other than unit or block, flow included, becomes an OptionFlow under the given
// key.
OptionNode container(const OptionGroup& group, std::string key) {
    switch (group.kind) {
    case GroupKind::unit:
        return OptionNode(std::move(key), OptionUnit{});
    case GroupKind::block:
        return OptionNode(std::move(key), OptionBlock{});
    case GroupKind::flow:
        break;
    }
    return OptionNode(std::move(key), OptionFlow{});
}

// One tile: its title and open state, then its items as the tables give them, each placed in
// the containers its group declares.
class TileBuilder {
public:
    // The builder keeps references to the state, label input and theme, so it must not outlive
    // them. The tile name is copied because it prefixes every item key.
    TileBuilder(const MyHomePageState& state, const LabelInput& in, const Theme& theme,
                std::string_view tile)
        : state_(state), in_(in), theme_(theme), tile_(tile) {}

    // Every kind ends in placeOptionItem under the item's own group. A stack row may place several
    // chips, and a gap item uses the item's group.
    void add(const OptionItem& item) {
        switch (item.kind) {
        case OptionKind::text:
            place(item, OptionHeading{label(item), black});
            break;
        case OptionKind::chip:
            addChip(item);
            break;
        case OptionKind::stackRow:
            addStackChips(item);
            break;
        case OptionKind::slider:
            place(item, slider(item));
            break;
        case OptionKind::wrappingSlider:
            place(item, OptionWrappingSlider{slider(item)});
            break;
        case OptionKind::numberField:
            addNumberField(item);
            break;
        case OptionKind::dropDown:
            addDropDown(item);
            break;
        case OptionKind::gap:
            addGap(item.group);
            break;
        }
    }

    // A 10-high gap, inside `group` or (none) standing alone.
    void addGap(const OptionGroup& group = {}) {
        // The counter is per builder, so a tile's first gap is keyed tile_ + ".gap." +
        // plainText(1), the next uses 2, and gap keys never repeat within a tile.
        placeOptionItem(parts_, tile_, group,
                        OptionNode(tile_ + ".gap." + plainText(++gaps_), OptionGap{10}));
    }

    // Moves the collected parts out, so finish is meant to be called once, after all items are
    // added.
    OptionNode finish(std::string_view titleKey, bool expanded) {
        return OptionNode(tile_, OptionTile{in_.t(titleKey), expanded, std::move(parts_)});
    }

private:
    // Forwarding lets a temporary record be moved into the node rather than copied.
    template <class Record> void place(const OptionItem& item, Record&& record) {
        placeOptionItem(parts_, tile_, item.group,
                        OptionNode(optionItemKey(tile_, item), std::forward<Record>(record)));
    }

    // A label function on the item takes precedence over translating its key.
    std::string label(const OptionItem& item) const {
        return item.label != nullptr ? item.label(in_) : in_.t(item.key);
    }

    // The tooltip defaults to the label. A shown predicate decides selection if present; otherwise
    // the flag field's value does, and an item with neither is unselected.
    void addChip(const OptionItem& item) {
        std::string text = label(item);
        std::string tooltip = item.tooltip != nullptr ? item.tooltip(in_) : text;
        const bool selected = item.shown != nullptr ? item.shown(state_)
                                                    : item.flag != nullptr && state_.*(item.flag);
        place(item,
              OptionChipRow{std::move(text), std::move(tooltip), selected,
                            selectedColour(item.on, theme_), backgroundColour(item.off, theme_)});
    }

    // One chip per count of the field's row in the binding tables, labelled with the count
    // (or the item's own labels), selected while the field holds that count.
    void addStackChips(const OptionItem& item) {
        // Toggling tables are searched before setting tables. A field found in neither produces no
        // chips at all.
        const StackChipRow* stacks = findTogglingStackRow(item.field);
        if (stacks == nullptr) {
            stacks = findSettingStackRow(item.field);
        }
        if (stacks == nullptr) {
            return;
        }
        const int64_t current = state_.*(item.field);
        // For example, counts {0, 1, 2} with the field at 1 give three chips with only the middle
        // one selected. Custom labels cover only the first chipLabels.size() counts, and later
        // counts show their number.
        for (size_t i = 0; i < stacks->counts.size(); ++i) {
            const int64_t count = stacks->counts[i];
            std::string text =
                i < item.chipLabels.size() ? item.chipLabels[i](in_) : plainText(count);
            std::string tooltip = text;
            placeOptionItem(
                parts_, tile_, item.group,
                OptionNode(stackChipItemKey(tile_, item, count),
                           OptionChipRow{std::move(text), std::move(tooltip), current == count,
                                         selectedColour(item.on, theme_),
                                         backgroundColour(item.off, theme_)}));
        }
    }

    // The caption, the slider on the item's field, the track's colours.
    SliderRow slider(const OptionItem& item) const {
        // Both colours come from trackColour, so a theme tint gives the theme's primary colour on
        // either side.
        return sliderRow(state_, item.field, label(item),
                         {trackColour(item.on, theme_), trackColour(item.off, theme_)});
    }

    // The caption and the text holder's text.
    void addNumberField(const OptionItem& item) {
        // With no number-field binding for the field, the box shows an empty string.
        const NumberFieldBinding* binding = findNumberField(item.field);
        place(item,
              OptionNumberField{label(item), binding != nullptr ? state_.*(binding->controller)
                                                                : std::string()});
    }

    // The caption; items ascending, each shown as its number; current the index of the field's
    // value, -1 when no item holds it.
    void addDropDown(const OptionItem& item) {
        // Items run from first to last inclusive, each valued and labelled with its number; first
        // 1 and last 5 give five items. With no binding the list stays empty.
        std::vector<DropDownItem> items;
        if (const DropDownBinding* binding = findDropDown(item.field)) {
            for (int64_t v = binding->first; v <= binding->last; ++v) {
                items.push_back(DropDownItem{plainText(v), v, 0});
            }
        }
        place(item, dropDownRow(state_, item.field, label(item), std::move(items)));
    }

    const MyHomePageState& state_;
    const LabelInput& in_;
    const Theme& theme_;
    std::string tile_;
    std::vector<OptionNode> parts_;
    int64_t gaps_ = 0;
};

// A row with an empty character applies to everyone; any other row applies only while that
// character is current.
void addCharacterItems(TileBuilder& tile, const MyHomePageState& state) {
    for (const CharacterOptionRow& row : characterOptionRows()) {
        if (row.character.empty() || row.character == state.currentcharacter) {
            tile.add(row.item);
        }
    }
}

// A flag on the block decides on its own. Otherwise the block shows when the weapon equals its
// key, or equals its alternate key when that key is non-empty.
bool blockShown(const WeaponBlock& block, const MyHomePageState& state) {
    if (block.flag != nullptr) {
        return state.*(block.flag);
    }
    return state.weapon == block.key ||
           (!block.otherWeapon.empty() && state.weapon == block.otherWeapon);
}

// Every row of a block (the items of one group) is followed by a gap.
void addWeaponItems(TileBuilder& tile, const MyHomePageState& state) {
    tile.add(heading("heading", "Weapon bonus"));
    tile.addGap();
    const auto rows = weaponOptionRows();
    for (const WeaponBlock& block : weaponBlocks()) {
        if (!blockShown(block, state)) {
            continue;
        }
        // Each shown block rescans the whole row table in order. A gap follows a row when the
        // table ends, or when the next row is in another block or group, so rows of one group
        // share one trailing gap.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].block != block.key) {
                continue;
            }
            tile.add(rows[i].item);
            const bool rowEnds = i + 1 == rows.size() || rows[i + 1].block != block.key ||
                                 rows[i + 1].item.group != rows[i].item.group;
            if (rowEnds) {
                tile.addGap();
            }
        }
    }
}

// A two-piece row needs the set in either slot; any other piece count needs it in both. Past that,
// bows and catalysts count as ranged, and a character missing from characterinfo counts as not
// ranged.
bool artifactShown(const ArtifactOptionRow& row, const MyHomePageState& state) {
    const bool inA = state.artifactAselect == row.set;
    const bool inB = state.artifactBselect == row.set;
    const bool slots = row.pieces == SetPieces::two ? inA || inB : inA && inB;
    if (!slots || row.reach == WeaponReach::any) {
        return slots;
    }
    const auto info = state.characterinfo.find(state.currentcharacter);
    const std::string wtype = info == state.characterinfo.end() ? "" : info->second.wtype;
    const bool ranged = wtype == "bow" || wtype == "catalyst";
    return ranged == (row.reach == WeaponReach::ranged);
}

void addArtifactItems(TileBuilder& tile, const MyHomePageState& state) {
    tile.add(heading("heading", "Artifact Bonus"));
    tile.addGap();
    for (const ArtifactOptionRow& row : artifactOptionRows()) {
        if (artifactShown(row, state)) {
            tile.add(row.item);
        }
    }
    tile.addGap();
}

// A row with an empty hiddenFor is shown for everyone; otherwise it is hidden only for that one
// character.
void addUsualBuffItems(TileBuilder& tile, const MyHomePageState& state) {
    for (const BuffOptionRow& row : usualBuffRows()) {
        if (row.hiddenFor.empty() || row.hiddenFor != state.currentcharacter) {
            tile.add(row.item);
        }
    }
}

// Every manual adjust row is added unfiltered; the state parameter is unused.
void addManualAdjustItems(TileBuilder& tile, const MyHomePageState&) {
    for (const OptionItem& item : manualAdjustRows()) {
        tile.add(item);
    }
}

// The panel's tiles in order: what each holds, its title and whether it starts open.
struct PanelTile {
    std::string_view tile;
    void (*addItems)(TileBuilder&, const MyHomePageState&);
    std::string_view titleKey;
    bool expanded;
};
// This array's order is the tile order in the panel, and expanded sets whether a tile starts open.
constexpr PanelTile panelTiles[] = {
    {characterTile, addCharacterItems, "Character", true},
    {weaponTile, addWeaponItems, "Weapon", true},
    {artifactTile, addArtifactItems, "Artifact", true},
    {buffsTile, addUsualBuffItems, "Usual Buffs", false},
    {manualTile, addManualAdjustItems, "Manual Adjusts", false},
};

} // namespace

// Walks the parent pointers and builds the chain outermost first; an empty group places the item
// directly in the tile. At each level a container keyed "tile.name" is reused only if it is the
// last node there. If that key appears earlier, the group was interrupted and logic_error is
// thrown. For example, items in groups a, a, b, a make the fourth throw.
void placeOptionItem(std::vector<OptionNode>& tileParts, std::string_view tile,
                     const OptionGroup& group, OptionNode item) {
    // The group's containers, outermost first.
    std::vector<const OptionGroup*> chain;
    for (const OptionGroup* g = group.empty() ? nullptr : &group; g != nullptr; g = g->parent) {
        chain.insert(chain.begin(), g);
    }
    std::vector<OptionNode>* level = &tileParts;
    for (const OptionGroup* g : chain) {
        std::string key;
        key.reserve(tile.size() + 1 + g->name.size());
        key.append(tile).append(".").append(g->name);
        const bool open = !level->empty() && isContainer(level->back()) && level->back().key == key;
        if (!open) {
            for (const OptionNode& earlier : *level) {
                if (isContainer(earlier) && earlier.key == key) {
                    throw std::logic_error("option group comes back after another: " + key);
                }
            }
            level->push_back(container(*g, std::move(key)));
        }
        level = &partsOf(level->back());
    }
    level->push_back(std::move(item));
}

OptionsPanelView buildOptionsPanel(const MyHomePageState& state, const PageContext& context) {
    // With no lookup supplied, every label and title shows its raw key.
    const TextLookup tr =
        context.tr ? context.tr : TextLookup([](std::string_view key) { return std::string(key); });
    const LabelInput in{state, tr, state.weaponref};
    const Theme& theme = themeFor(context.themeId);

    OptionsPanelView panel;
    panel.objectName = "optionsPanel";
    panel.title = tr("Options Panel");
    panel.tiles.reserve(std::size(panelTiles));
    for (const PanelTile& t : panelTiles) {
        TileBuilder tile(state, in, theme, t.tile);
        t.addItems(tile, state);
        panel.tiles.push_back(tile.finish(t.titleKey, t.expanded));
    }
    return panel;
}

// Moves the strings and tiles out of the panel, leaving it in a moved-from state. The tiles are
// passed to nodeList with an empty string.
ViewRecord optionsPanelRecord(OptionsPanelView&& panel) {
    ViewRecord record;
    record.set("objectName", std::move(panel.objectName))
        .set("title", std::move(panel.title))
        .set("tiles", nodeList(std::move(panel.tiles), ""));
    return record;
}

} // namespace orr
