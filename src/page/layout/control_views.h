#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/chip_kind.h"
#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"

namespace orr {

// What a control of the page shows, as records for the page's controls. Each carries the field
// it is bound to, which the control hands back with the user's input.

// An index slider (or, without divisions, a plain one) on an integer field:
// field, from, to, stepSize (1 for an index slider, 0 without divisions), position (where the
// thumb sits: the field's exact value), valueText (the field's value as its label).
ViewRecord sliderView(const MyHomePageState& state, std::string_view field);

// A number field: field, text (its text holder), maxDigits.
ViewRecord numberFieldView(const MyHomePageState& state, std::string_view field);

// One chip of the page. `kind` is its handler family; `field` and `count` are what the handler
// stores into.
struct ChipEntry {
    std::string key;
    ChipKind kind = ChipKind::empty;
    std::string field;
    int64_t count = 0;
    std::string label;
    std::string tooltip;
    bool selected = false;
    Colour selectedColour;
    Colour backgroundColour;
};

// The chips of one wrapping row, as the chip row draws them (roles: label, tooltip, selected,
// selectedColour, backgroundColour, kind, field, count; kind is the ChipKind's integer, which a
// tap hands back).
ViewList chipList(const std::vector<ChipEntry>& chips);

// The key of the stack chip for `count` on `field`: "huskstacks:2".
std::string stackChipKey(std::string_view field, int64_t count);

// A row of stack chips on `field`, one per count of its row in the binding tables, labelled with
// the count (or with `labels`, one per chip, when given) and shown selected while the field
// equals the chip's count. An empty list for a field that no row of stack chips edits.
ViewList stackChipRow(const MyHomePageState& state, std::string_view field, Colour selected,
                      Colour background, const std::vector<std::string>& labels = {});

// A drop-down: field, items (text, value), currentIndex (the item whose value the field holds;
// -1 when none does).
struct DropDownItem {
    std::string text;
    int64_t value = 0;
};
ViewRecord dropDownView(const MyHomePageState& state, std::string_view field,
                        const std::vector<DropDownItem>& items);

} // namespace orr
