/*
 * Resolves a control's key to the binding that says what it stores, and sends taps, slider moves,
 * number-field edits and drop-down choices to the matching handler. The key table is built once,
 * on first use, from the input columns, editors, options and tools, plus the three enemy-card
 * controls listed here. Each entry point looks up the key and checks the binding's kind, so a key
 * of the wrong kind is treated like an unknown key and changes nothing.
 */
#include "views/page/page_controls.h"

#include <array>

#include "views/cards/options_card.h"
#include "views/controls/input_columns.h"
#include "views/controls/input_dialogs.h"
#include "views/page/frame_view.h"

namespace orr {

namespace {

// The enemy cards' controls, by the names the cards give their rows.
struct CardControl {
    std::string_view key;
    ControlKind kind;
    IntegerField field;
};
// The enemy cards are keyed by their rows' names; each entry becomes a binding with this kind and
// state field.
constexpr auto cardControls = std::to_array<CardControl>({
    {"enemyResistancePanel/enemytype", ControlKind::dropDown, &MyHomePageState::enemytype},
    {"enemyDefencePanel/enemylv", ControlKind::slider, &MyHomePageState::enemylv},
    {"enemyDefencePanel/enemydefinput", ControlKind::slider, &MyHomePageState::enemydefinput},
});

// Returns the binding only when the key is known and its kind matches; a slider's key passed to
// tapChip, for example, gives nullptr and so no effect.
const ControlBinding* controlOfKind(std::string_view key, ControlKind kind) {
    const ControlBinding* binding = findPageControl(key);
    return binding != nullptr && binding->kind == kind ? binding : nullptr;
}

} // namespace

const ControlIndex& pageControls() {
    // A function-local static, built on the first call and returned by every later call, so all
    // lookups share one index.
    static const ControlIndex index = [] {
        ControlIndex made;
        addColumnControls(made);
        addEditorControls(made);
        addOptionControls(made);
        addToolControls(made);
        for (const CardControl& control : cardControls) {
            made.add(std::string(control.key), ControlBinding{control.kind, {}, control.field});
        }
        return made;
    }();
    return index;
}

const ControlBinding* findPageControl(std::string_view key) {
    return pageControls().find(key);
}

const ControlBinding* findEditorRow(std::string_view key) {
    return controlOfKind(key, ControlKind::editorRow);
}

const ControlBinding* findCard(std::string_view key) {
    return controlOfKind(key, ControlKind::card);
}

HandlerEffect tapChip(MyHomePageState& state, std::string_view key, bool newSelected) {
    const ControlBinding* chip = controlOfKind(key, ControlKind::chip);
    return chip == nullptr ? HandlerEffect::None : chipHandler(state, chip->chip, newSelected);
}

HandlerEffect moveSlider(MyHomePageState& state, std::string_view key, double controlValue) {
    const ControlBinding* slider = controlOfKind(key, ControlKind::slider);
    return slider == nullptr ? HandlerEffect::None
                             : sliderHandler(state, slider->field, controlValue);
}

std::optional<std::string> editNumberField(MyHomePageState& state, std::string_view key,
                                           std::string_view edited, HandlerEffect& effect) {
    // Set first so the caller sees None when the key is no number field's or nothing is kept.
    effect = HandlerEffect::None;
    const ControlBinding* field = controlOfKind(key, ControlKind::numberField);
    if (field == nullptr) {
        return std::nullopt;
    }
    // When keepNumberFieldText keeps nothing, its empty result is returned as it is and no handler
    // runs.
    auto kept = keepNumberFieldText(state, field->field, edited);
    if (kept) {
        effect = numberFieldHandler(state, field->field, *kept);
    }
    return kept;
}

HandlerEffect chooseItem(MyHomePageState& state, std::string_view key, int64_t value) {
    const ControlBinding* dropDown = controlOfKind(key, ControlKind::dropDown);
    return dropDown == nullptr ? HandlerEffect::None
                               : dropDownHandler(state, dropDown->field, value);
}

} // namespace orr
