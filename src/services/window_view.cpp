/*
 * Builds the page view's "window" part from the title, the language tag and the two colours of the
 * theme chosen by id.
 */
#include "services/window_view.h"

#include "style/themes.h"

namespace orr {

ViewRecord windowView(std::string_view appTitle, std::string_view languageTag, int64_t themeId) {
    const Theme& theme = themeFor(themeId);
    ViewRecord window;
    window.set("title", appTitle)
        .set("language", languageTag)
        .set("primary", theme.primary)
        .set("accent", theme.accent);
    return window;
}

} // namespace orr
