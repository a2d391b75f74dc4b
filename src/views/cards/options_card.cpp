#include "views/cards/options_card.h"

#include <string>

#include "handlers/handler_bindings.h"
#include "handlers/slider_ranges.h"
#include "state/field_registry.h"
#include "state/number_text.h"
#include "views/cards/options_tables.h"
#include "views/controls/control_views.h"

namespace orr {

bool chipFamilyEnabled(std::string_view family) {
    return family == switchFamily || family == togglingFamily || family == settingFamily;
}

Colour selectedColour(const Tint& tint, const Theme& theme) {
    return tint.from == Tint::From::theme ? theme.chipSelected : trackColour(tint, theme);
}

Colour backgroundColour(const Tint& tint, const Theme& theme) {
    return tint.from == Tint::From::theme ? theme.chipBackground : trackColour(tint, theme);
}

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

bool flagOf(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const bool* value = info == nullptr ? nullptr : fieldPointer<bool>(state, *info);
    return value != nullptr && *value;
}

int64_t countOf(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const int64_t* value = info == nullptr ? nullptr : fieldPointer<int64_t>(state, *info);
    return value == nullptr ? 0 : *value;
}

std::string textOf(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const std::string* value = info == nullptr ? nullptr : fieldPointer<std::string>(state, *info);
    return value == nullptr ? std::string() : *value;
}

// Appends the rows of one tile: its heading row, then its items as the tables give them.
class TileRows {
public:
    TileRows(std::vector<PanelRow>& rows, const MyHomePageState& state, const LabelInput& in,
             const Theme& theme, std::string_view tile, std::string_view titleKey, bool expanded)
        : rows_(rows), state_(state), in_(in), theme_(theme), tile_(tile) {
        PanelRow row;
        row.key = tile_;
        row.kind = PanelRowKind::tile;
        row.texts = {in_.t(titleKey)};
        row.expanded = expanded;
        rows_.push_back(std::move(row));
    }

    void add(const OptionItem& item) {
        switch (item.kind) {
        case OptionKind::text:
            addText(item);
            break;
        case OptionKind::chip:
            addChip(item);
            break;
        case OptionKind::stackRow:
            addStackRow(item);
            break;
        case OptionKind::slider:
            addSlider(item);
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

    // A 10-high gap, inside `group` or (empty) standing alone.
    void addGap(std::string_view group = {}) {
        PanelRow& row = start(PanelRowKind::gap, "gap." + plainText(++gaps_), group);
        row.numbers = {10};
    }

private:
    PanelRow& start(PanelRowKind kind, std::string_view id, std::string_view group) {
        PanelRow row;
        row.key = tile_ + "." + std::string(id);
        row.kind = kind;
        row.tile = tile_;
        if (!group.empty()) {
            row.group = tile_ + "." + std::string(group);
        }
        rows_.push_back(std::move(row));
        return rows_.back();
    }

    std::string label(const OptionItem& item) const {
        return item.label != nullptr ? item.label(in_) : in_.t(item.key);
    }

    void addText(const OptionItem& item) {
        PanelRow& row = start(PanelRowKind::text, item.id, item.group);
        row.texts = {label(item)};
        row.colours = {black};
    }

    void addChip(const OptionItem& item) {
        PanelRow& row =
            start(PanelRowKind::chip, item.id.empty() ? item.field : item.id, item.group);
        const std::string text = label(item);
        row.texts = {text, item.tooltip != nullptr ? item.tooltip(in_) : text};
        row.colours = {selectedColour(item.on, theme_), backgroundColour(item.off, theme_)};
        row.selected = item.shown != nullptr ? item.shown(state_) : flagOf(state_, item.field);
        row.handler = std::string(item.family);
        row.enabled = chipFamilyEnabled(item.family);
        row.field = std::string(item.field);
    }

    // One chip per count of the field's row in the binding tables, labelled with the count
    // (or the item's own labels), selected while the field holds that count.
    void addStackRow(const OptionItem& item) {
        const StackChipRow* stacks = findTogglingStackRow(item.field);
        std::string_view family = togglingFamily;
        if (stacks == nullptr) {
            stacks = findSettingStackRow(item.field);
            family = settingFamily;
        }
        if (stacks == nullptr) {
            return;
        }
        const int64_t current = countOf(state_, item.field);
        for (size_t i = 0; i < stacks->counts.size(); ++i) {
            const int64_t count = stacks->counts[i];
            PanelRow& row = start(PanelRowKind::chip, stackChipKey(item.field, count), item.group);
            const std::string text =
                i < item.chipLabels.size() ? item.chipLabels[i](in_) : plainText(count);
            row.texts = {text, text};
            row.colours = {selectedColour(item.on, theme_), backgroundColour(item.off, theme_)};
            row.selected = current == count;
            row.handler = std::string(family);
            row.enabled = chipFamilyEnabled(family);
            row.field = std::string(item.field);
            row.count = count;
        }
    }

    // Texts [text, value label]; numbers [from, to, value, divisions] in the field's own units,
    // the value as stored (a value outside the range is the control's to stop at the end).
    void addSlider(const OptionItem& item) {
        PanelRow& row = start(PanelRowKind::slider, item.field, item.group);
        const int64_t value = countOf(state_, item.field);
        row.texts = {label(item), plainText(value)};
        row.colours = {trackColour(item.on, theme_), trackColour(item.off, theme_)};
        if (const SliderRange* range = sliderRangeFor(item.field, state_)) {
            row.numbers = {static_cast<double>(range->min), static_cast<double>(range->max),
                           static_cast<double>(value), static_cast<double>(range->divisions)};
        }
        row.field = std::string(item.field);
    }

    // Texts [caption, the text holder's text]; numbers [max digits].
    void addNumberField(const OptionItem& item) {
        PanelRow& row = start(PanelRowKind::numberField, item.field, item.group);
        const NumberFieldBinding* binding = findNumberField(item.field);
        row.texts = {label(item),
                     binding != nullptr ? textOf(state_, binding->controller) : std::string()};
        if (binding != nullptr) {
            row.numbers = {static_cast<double>(binding->maxDigits)};
        }
        row.field = std::string(item.field);
    }

    // Texts [caption, the shown item's text]; items ascending, each shown as its number;
    // current the index of the field's value, -1 (and no text) when no item holds it.
    void addDropDown(const OptionItem& item) {
        PanelRow& row = start(PanelRowKind::dropDown, item.field, item.group);
        const int64_t value = countOf(state_, item.field);
        int64_t current = -1;
        std::string shown;
        if (const DropDownBinding* binding = findDropDown(item.field)) {
            for (int64_t v = binding->first; v <= binding->last; ++v) {
                if (v == value) {
                    current = static_cast<int64_t>(row.items.size());
                    shown = plainText(v);
                }
                row.items.push_back(PanelItem{plainText(v), v});
            }
        }
        row.texts = {label(item), shown};
        row.current = current;
        row.field = std::string(item.field);
    }

    std::vector<PanelRow>& rows_;
    const MyHomePageState& state_;
    const LabelInput& in_;
    const Theme& theme_;
    std::string tile_;
    int64_t gaps_ = 0;
};

void characterTile(TileRows& tile, const MyHomePageState& state) {
    for (const CharacterOptionRow& row : characterOptionRows()) {
        if (row.character.empty() || row.character == state.currentcharacter) {
            tile.add(row.item);
        }
    }
}

bool blockShown(const WeaponBlock& block, const MyHomePageState& state) {
    if (!block.flag.empty()) {
        return flagOf(state, block.flag);
    }
    return state.weapon == block.key ||
           (!block.otherWeapon.empty() && state.weapon == block.otherWeapon);
}

// Every row of a block (the items of one group) is followed by a gap.
void weaponTile(TileRows& tile, const MyHomePageState& state) {
    tile.add(heading("heading", "Weapon bonus"));
    tile.addGap();
    const auto rows = weaponOptionRows();
    for (const WeaponBlock& block : weaponBlocks()) {
        if (!blockShown(block, state)) {
            continue;
        }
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

void artifactTile(TileRows& tile, const MyHomePageState& state) {
    tile.add(heading("heading", "Artifact Bonus"));
    tile.addGap();
    for (const ArtifactOptionRow& row : artifactOptionRows()) {
        if (artifactShown(row, state)) {
            tile.add(row.item);
        }
    }
    tile.addGap();
}

void usualBuffTile(TileRows& tile, const MyHomePageState& state) {
    for (const BuffOptionRow& row : usualBuffRows()) {
        if (row.hiddenFor.empty() || row.hiddenFor != state.currentcharacter) {
            tile.add(row.item);
        }
    }
}

void manualAdjustTile(TileRows& tile) {
    for (const OptionItem& item : manualAdjustRows()) {
        tile.add(item);
    }
}

} // namespace

PanelView buildOptionsPanel(const MyHomePageState& state, const PageContext& context) {
    const TextLookup tr =
        context.tr ? context.tr : TextLookup([](std::string_view key) { return std::string(key); });
    const LabelInput in{state, tr, state.weaponref};
    const Theme& theme = themeFor(context.themeId);

    PanelView panel;
    panel.objectName = "optionsPanel";
    panel.title = tr("Options Panel");
    std::vector<PanelRow>& rows = panel.rows;

    TileRows character(rows, state, in, theme, "character", "Character", true);
    characterTile(character, state);
    TileRows weapon(rows, state, in, theme, "weapon", "Weapon", true);
    weaponTile(weapon, state);
    TileRows artifact(rows, state, in, theme, "artifact", "Artifact", true);
    artifactTile(artifact, state);
    TileRows buffs(rows, state, in, theme, "buffs", "Usual Buffs", false);
    usualBuffTile(buffs, state);
    TileRows manual(rows, state, in, theme, "manual", "Manual Adjusts", false);
    manualAdjustTile(manual);
    return panel;
}

} // namespace orr
