/*
 * Builds a window view from a title, a language tag and a theme id, then reads back its fields.
 * Title and language come back as given, and the theme id chooses the primary and accent colours.
 * An id outside the table gets the default blue.
 */
#include "services/window_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "style/palette.h"

namespace {

// Reads the field named name as type T. A missing field or another variant fails the test and
// returns T{}, so the caller's comparison still runs.
template <class T> T get(const orr::ViewRecord& record, std::string_view name) {
    const orr::ViewField* f = record.find(name);
    EXPECT_NE(f, nullptr) << name;
    const T* v = f == nullptr ? nullptr : std::get_if<T>(&f->value);
    EXPECT_NE(v, nullptr) << name;
    return v == nullptr ? T{} : *v;
}

TEST(WindowView, TitleLanguageAndTheThemesColours) {
    struct Row {
        const char* shows;
        int64_t themeId;
        const char* primary; // the swatch's shade 500, also its accent
    };
    const std::vector<Row> rows{
        {"ganyu's blue", 0, "#FF2196F3"},
        {"xiao's green", 7, "#FF4CAF50"},
        {"an id outside the table gets the default blue", 12, "#FF2196F3"},
    };
    for (const Row& row : rows) {
        const auto window = orr::windowView("Orrindel Damage Calculator", "ja-JP", row.themeId);
        EXPECT_EQ(get<std::string>(window, "title"), "Orrindel Damage Calculator") << row.shows;
        EXPECT_EQ(get<std::string>(window, "language"), "ja-JP") << row.shows;
        // colourText turns the Colour into the "#FF…" text the rows hold.
        EXPECT_EQ(orr::colourText(get<orr::Colour>(window, "primary")), row.primary) << row.shows;
        EXPECT_EQ(orr::colourText(get<orr::Colour>(window, "accent")), row.primary) << row.shows;
    }
}

} // namespace
