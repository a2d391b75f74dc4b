/*
 * Builds the records that slider and number-field controls read, fetching field values by name
 * through the field registry. A name with no slider spec or no number-field binding still yields a
 * record that holds just the field, so the control stays bound but gets no range or text.
 */
#include "page/layout/control_views.h"

#include "handlers/handler_bindings.h"
#include "handlers/slider_specs.h"
#include "state/field_registry.h"
#include "state/number_text.h"

namespace orr {

namespace {

// An unknown name, or a null pointer for an int64_t field, reads as 0 instead of failing.
int64_t intField(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const int64_t* value = info == nullptr ? nullptr : fieldPointer<int64_t>(state, *info);
    return value == nullptr ? 0 : *value;
}

std::string textField(const MyHomePageState& state, std::string_view name) {
    const FieldInfo* info = findField(name);
    const std::string* value = info == nullptr ? nullptr : fieldPointer<std::string>(state, *info);
    return value == nullptr ? std::string() : *value;
}

} // namespace

ViewRecord sliderView(const MyHomePageState& state, std::string_view field) {
    ViewRecord view;
    view.set("field", field);
    // The spec is chosen from the field together with yaec2On, so the same field's range can
    // follow that flag.
    const SliderSpec* spec = sliderSpecFor(field, state.yaec2On);
    if (spec == nullptr) {
        return view;
    }
    const int64_t value = intField(state, field);
    view.set("from", sliderControlFrom(*spec))
        .set("to", sliderControlTo(*spec))
        .set("stepSize", spec->divisions > 0 ? 1.0 : 0.0)
        .set("position", sliderControlPosition(*spec, static_cast<double>(value)))
        .set("valueText", plainText(value));
    return view;
}

ViewRecord numberFieldView(const MyHomePageState& state, std::string_view field) {
    ViewRecord view;
    view.set("field", field);
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        return view;
    }
    // The text is read from the binding's controller field, not from the named field itself.
    view.set("text", textField(state, binding->controller))
        .set("maxDigits", static_cast<int64_t>(binding->maxDigits));
    return view;
}

} // namespace orr
