#pragma once

// A number field's view as the tests show one on its own (the Options Panel builds its own rows):
// the text its text holder keeps and the most digits it takes.

#include <cstdint>

#include "handlers/handler_bindings.h"
#include "state/my_home_page_state.h"
#include "views/base/view_record.h"

namespace orr::controltest {

// The number field on `field`: "text" and "maxDigits"; an empty record when it is no number
// field.
inline ViewRecord numberFieldView(const MyHomePageState& state, IntegerField field) {
    const NumberFieldBinding* binding = findNumberField(field);
    if (binding == nullptr) {
        return {};
    }
    ViewRecord view;
    view.set("text", state.*(binding->controller))
        .set("maxDigits", static_cast<int64_t>(binding->maxDigits));
    return view;
}

} // namespace orr::controltest
