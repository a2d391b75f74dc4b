#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/chip_kind.h"
#include "state/my_home_page_state.h"
#include "views/base/view_fields.h"
#include "views/base/view_record.h"
#include "views/rows/panel_rows.h"

namespace orr {

// What a control of the page shows, as records for the page's controls. Each carries the field
// it is bound to, which the control hands back with the user's input.

// The records of the sliders, number fields and drop-downs (SliderView, NumberFieldView,
// DropDownItem, DropDownView), declared in control_records.def.
#define ORR_VIEW_RECORD ORR_VIEW_STRUCT_BEGIN
#define ORR_VIEW_FIELD ORR_VIEW_STRUCT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_STRUCT_END
#include "views/controls/control_records.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

#define ORR_VIEW_RECORD ORR_VIEW_VISIT_BEGIN
#define ORR_VIEW_FIELD ORR_VIEW_VISIT_FIELD
#define ORR_VIEW_RECORD_END ORR_VIEW_VISIT_END
#include "views/controls/control_records.def"
#undef ORR_VIEW_RECORD
#undef ORR_VIEW_FIELD
#undef ORR_VIEW_RECORD_END

// The slider on `field`; only the field when no slider stores into it.
ViewRecord sliderView(const MyHomePageState& state, std::string_view field);

// The number field on `field`; only the field when no number field stores into it.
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

// The drop-down on `field` with `items`.
ViewRecord dropDownView(const MyHomePageState& state, std::string_view field,
                        const std::vector<DropDownItem>& items);

// A drop-down's items as a list keyed by their values.
ViewValue toViewValue(std::vector<DropDownItem> items);

// The kit control's record of a panel row, built from the row's own values: a slider's
// (SliderView: its range, divisions and value among the row's numbers, its value label the
// row's second text), a number field's (NumberFieldView) or a drop-down's (DropDownView, whose
// items are moved out of the row); no value for a row of another kind.
ViewValue controlOf(PanelRow& row);

} // namespace orr
