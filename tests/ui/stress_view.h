#pragma once

// The page at the size it will have when every panel is there, for measuring (ui-stress and
// bench-page_view): 220 damage entries (660 bars), 110 legend items with their stat segments,
// and 150 controls (100 chips, 20 sliders, 15 drop-downs, 15 number fields), as rows built from
// the state the way the view-models build theirs: the bars' records as the cards' rows are, the
// controls as calc-probe's flat panel rows (probe/panel_rows.h). Every figure follows the level,
// so one level change alters all of them. Test support only: the texts are placeholders.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "handlers/handler_bindings.h"
#include "handlers/slider_ranges.h"
#include "probe/panel_rows.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"
#include "state/text_lookup.h"
#include "views/base/view_fields.h"
#include "views/elements/bar_elements.h"
#include "views/page/page_controls.h"
#include "views/page/view_parts.h"

namespace orr::stress {

inline constexpr int damageEntries = 220;
inline constexpr int legendItems = 110;
inline constexpr int chips = 100;
inline constexpr int sliders = 20;
inline constexpr int dropDowns = 15;
inline constexpr int numberFields = 15;

inline const std::array<Colour, 6>& swatches() {
    static const std::array<Colour, 6> colours{palette(Swatch::red),    palette(Swatch::blue),
                                               palette(Swatch::green),  palette(Swatch::amber),
                                               palette(Swatch::purple), palette(Swatch::teal)};
    return colours;
}

// Damage entries from the ATK total and the critical stats, each with a factor of its own, as
// the damage cards' rows are: one record per entry.
inline ViewList damageList(const MyHomePageState& s, const TextLookup& tr) {
    const BarElements bars(s.statscale, s.dmgscale, tr);
    const Colour g5 = palette(Swatch::grey, Shade::s500);
    const Colour g7 = palette(Swatch::grey, Shade::s700);
    const Colour g9 = palette(Swatch::grey, Shade::s900);
    ViewList list = recordList<DamageEntry>();
    list.rows.reserve(damageEntries);
    for (int i = 0; i < damageEntries; ++i) {
        const double nonCrit = s.allatk * (1.0 + (i % 37) / 10.0);
        const double crit = nonCrit * (1 + s.allCD / 100);
        const double expected = nonCrit * (1 + s.allCR / 100 * s.allCD / 100);
        addRecordRow(list, "attack" + std::to_string(i),
                     bars.builddamagebarwithcrit(black, "Attack " + std::to_string(i), g5, g7, g9,
                                                 nonCrit, expected, crit));
    }
    return list;
}

// Legend items and the segments they name, from the stat totals.
inline ViewList legendList(const MyHomePageState& s, const TextLookup& tr) {
    const BarElements bars(s.statscale, s.dmgscale, tr);
    const std::array<double, 5> totals{s.allatk, s.allHP, s.alldef, static_cast<double>(s.allEM),
                                       s.allER};
    ViewList list = recordList<LegendItem>();
    list.rows.reserve(legendItems);
    for (int i = 0; i < legendItems; ++i) {
        const Colour colour = swatches()[static_cast<size_t>(i) % swatches().size()];
        const double value = totals[static_cast<size_t>(i) % totals.size()] * (1 + i / 100.0);
        addRecordRow(
            list, "legend" + std::to_string(i),
            bars.buildStatRow(colour, tr("ATK") + " " + std::to_string(i), roundedText(value, 1)));
    }
    return list;
}

inline ViewList segmentList(const MyHomePageState& s, const TextLookup& tr) {
    const BarElements bars(s.statscale, s.dmgscale, tr);
    ViewList list = recordList<StatSegment>();
    list.rows.reserve(legendItems);
    for (int i = 0; i < legendItems; ++i) {
        const Colour colour = swatches()[static_cast<size_t>(i) % swatches().size()];
        addRecordRow(list, "segment" + std::to_string(i),
                     bars.buildstatbar(colour, s.allatk / 20 * (1 + i % 7)));
    }
    return list;
}

// The keys of the page's controls of one kind (views/page/page_controls.h), in the order the page
// lists them; a row of the stress page hands back the key of the control it stands for.
inline std::vector<const std::pair<std::string, ControlBinding>*> controlsOf(ControlKind kind) {
    std::vector<const std::pair<std::string, ControlBinding>*> found;
    for (const auto& entry : pageControls().entries()) {
        if (entry.second.kind == kind &&
            (kind != ControlKind::chip || entry.second.chip.family == ChipKind::switching)) {
            found.push_back(&entry);
        }
    }
    return found;
}

// Switch chips of the page; `field` holds the chip's key.
inline PanelView chipPanel(const MyHomePageState& s, const TextLookup& tr) {
    const auto controls = controlsOf(ControlKind::chip);
    PanelView panel;
    panel.objectName = "stressChips";
    panel.rows.reserve(chips);
    for (int i = 0; i < chips; ++i) {
        const auto& [key, binding] = *controls[static_cast<size_t>(i) % controls.size()];
        const std::string_view flag = fieldName(binding.chip.flag);
        PanelRow row;
        row.key = "chip" + std::to_string(i);
        row.kind = PanelRowKind::chip;
        row.texts = {tr(flag), tr(flag)};
        row.colours = {palette(Swatch::amber), palette(Swatch::amber, Shade::s200)};
        row.selected = s.*(binding.chip.flag);
        row.enabled = true;
        row.handler = "switch";
        row.field = key;
        row.group = "chips" + std::to_string(i / 8);
        panel.rows.push_back(std::move(row));
    }
    return panel;
}

// Sliders, drop-downs and number fields of the page; `field` holds the control's key.
inline PanelView sliderPanel(const MyHomePageState& s, const TextLookup& tr) {
    PanelView panel;
    panel.objectName = "stressSliders";
    const auto controls = controlsOf(ControlKind::slider);
    for (int i = 0; i < sliders; ++i) {
        const auto& [key, binding] = *controls[static_cast<size_t>(i) % controls.size()];
        const std::string_view field = fieldName(binding.field);
        const SliderRange& range = *sliderRangeFor(binding.field, s);
        const int64_t value = s.*(binding.field);
        PanelRow row;
        row.key = "slider" + std::to_string(i);
        row.kind = PanelRowKind::slider;
        row.texts = {tr(field), plainText(value)};
        row.colours = {palette(Swatch::blue), palette(Swatch::blue, Shade::s100)};
        row.numbers = {sliderControlFrom(range), sliderControlTo(range),
                       sliderControlPosition(range, static_cast<double>(value)),
                       static_cast<double>(range.divisions)};
        row.field = key;
        panel.rows.push_back(std::move(row));
    }
    return panel;
}

inline PanelView dropDownPanel(const MyHomePageState& s, const TextLookup& tr) {
    PanelView panel;
    panel.objectName = "stressDropDowns";
    const auto controls = controlsOf(ControlKind::dropDown);
    for (int i = 0; i < dropDowns; ++i) {
        const auto& [key, binding] = *controls[static_cast<size_t>(i) % controls.size()];
        const DropDownBinding& drop = *findDropDown(binding.field);
        const int64_t value = s.*(drop.field);
        PanelRow row;
        row.key = "drop" + std::to_string(i);
        row.kind = PanelRowKind::dropDown;
        row.texts = {tr(fieldName(drop.field)), plainText(value)};
        row.current = -1;
        for (int64_t v = drop.first; v <= drop.last; ++v) {
            if (v == value) {
                row.current = static_cast<int64_t>(row.items.size());
            }
            row.items.push_back({plainText(v), v});
        }
        row.field = key;
        panel.rows.push_back(std::move(row));
    }
    return panel;
}

inline PanelView numberFieldPanel(const MyHomePageState& s, const TextLookup& tr) {
    PanelView panel;
    panel.objectName = "stressNumberFields";
    const auto controls = controlsOf(ControlKind::numberField);
    for (int i = 0; i < numberFields; ++i) {
        const auto& [key, control] = *controls[static_cast<size_t>(i) % controls.size()];
        const NumberFieldBinding& binding = *findNumberField(control.field);
        PanelRow row;
        row.key = "number" + std::to_string(i);
        row.kind = PanelRowKind::numberField;
        row.texts = {tr(fieldName(binding.field)), s.*(binding.controller)};
        row.numbers = {static_cast<double>(binding.maxDigits)};
        row.field = key;
        panel.rows.push_back(std::move(row));
    }
    return panel;
}

// The full-size panels as parts of the page's view, each rebuilt only when the state changed.
inline std::vector<ViewPart> stressParts() {
    const auto part = [](const char* name,
                         PanelView (*build)(const MyHomePageState&, const TextLookup&)) {
        return ViewPart{name, ViewInputs::state,
                        [build](const MyHomePageState& s, const PageContext& c) -> ViewValue {
                            return panelRowsList(build(s, c.tr));
                        }};
    };
    const auto list = [](const char* name,
                         ViewList (*build)(const MyHomePageState&, const TextLookup&)) {
        return ViewPart{name, ViewInputs::state,
                        [build](const MyHomePageState& s, const PageContext& c) -> ViewValue {
                            return build(s, c.tr);
                        }};
    };
    return {list("damage", damageList),
            list("legend", legendList),
            list("segments", segmentList),
            part("chips", chipPanel),
            part("sliders", sliderPanel),
            part("dropDowns", dropDownPanel),
            part("numberFields", numberFieldPanel)};
}

} // namespace orr::stress
