/*
 * Tests the slider table. Each sliding integer field gets a SliderRange, found through findField
 * and sliderRangeFor with the page state. Sliders with divisions move over an index 0..divisions
 * and store min + (max - min) x k / divisions, truncated. Sliders without divisions move over the
 * value range and store the truncated position. The tests cover every stop, the table's contents,
 * clamping, NaN, and thumb placement.
 */
#include "handlers/slider_ranges.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"

namespace {

using orr::SliderRange;

// The slider of the integer field named `field` in a state whose Sesshou Sakura constellation is
// `yaec2On`.
const SliderRange* rangeFor(std::string_view field, bool yaec2On) {
    // A default state with only yaec2On set, because the yaesakuralv range depends on it.
    orr::MyHomePageState state;
    state.yaec2On = yaec2On;
    const orr::FieldInfo* info = orr::findField(field);
    EXPECT_NE(info, nullptr) << field;
    // Returns null for an unknown name. std::get assumes the field holds an IntegerField and
    // throws bad_variant_access otherwise.
    return info == nullptr ? nullptr
                           : orr::sliderRangeFor(std::get<orr::IntegerField>(info->member), state);
}

// The value stored at each stop k = 0..D, worked out by hand from min + (max - min) x k / D
// truncated toward zero (e.g. level: 1 + 89 x 1 / 9 = 10.89 -> 10).
struct StopRow {
    std::string field;
    bool yaec2On;
    std::vector<int64_t> stored;
};

// Inclusive on both ends: range(0, 6) gives seven values.
std::vector<int64_t> range(int64_t from, int64_t to) {
    std::vector<int64_t> v;
    for (int64_t i = from; i <= to; ++i) {
        v.push_back(i);
    }
    return v;
}

// Takes v by value and appends `times` copies of value, so calls chain: repeat(repeat({}, 1, 30),
// 2, 1) is thirty 1s followed by one 2.
std::vector<int64_t> repeat(std::vector<int64_t> v, int64_t value, int times) {
    v.insert(v.end(), static_cast<size_t>(times), value);
    return v;
}

TEST(SliderStops, EverySliderWithDivisionsStoresTheLevelKeys) {
    const std::vector<int64_t> talent = range(1, 15);
    const std::vector<int64_t> star{4, 5};
    // 1 + 19k/5 = 1, 4.8, 8.6, 12.4, 16.2, 20
    const std::vector<int64_t> pieceLevel{1, 4, 8, 12, 16, 20};
    // 1 + k/30: below 2 until k = 30
    const std::vector<int64_t> grimheart = repeat(repeat({}, 1, 30), 2, 1);
    // 1 + 4k/30: k=7 1.93, k=8 2.07, k=14 2.87, k=15 3, k=22 3.93, k=23 4.07, k=29 4.87, k=30 5
    std::vector<int64_t> resonant = repeat({}, 1, 8);
    // The running counts are 8 ones (k 0..7), 7 twos (8..14), 8 threes (15..22), 7 fours (23..29)
    // and one 5 (k 30), giving 31 stops.
    resonant = repeat(resonant, 2, 7);
    resonant = repeat(resonant, 3, 8);
    resonant = repeat(resonant, 4, 7);
    resonant = repeat(resonant, 5, 1);

    const std::vector<StopRow> rows{
        {"level", false, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"normalatklv", false, talent},
        {"eskilllv", false, talent},
        {"eburstlv", false, talent},
        {"Constellation", false, range(0, 6)},
        // 1 + 89k/18: 5.94, 10.89, 15.83, ..., 85.06, 90
        {"weaponlv",
         false,
         {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
        {"weaponref", false, range(1, 5)},
        {"fstar", false, star},
        {"pstar", false, star},
        {"sstar", false, star},
        {"gstar", false, star},
        {"cstar", false, star},
        {"flv", false, pieceLevel},
        {"plv", false, pieceLevel},
        {"slv", false, pieceLevel},
        {"glv", false, pieceLevel},
        {"clv", false, pieceLevel},
        {"yoimiyatricksstacks", false, range(0, 10)},
        {"raidenresolvestacks", false, range(0, 60)},
        {"eulagrimheartstacks", false, grimheart},
        {"eulalightfallstacks", false, range(0, 30)},
        {"zhongliresonantstacks", false, resonant},
        {"yaesakuralv", false, {1, 2, 3}},
        {"yaesakuralv", true, {2, 3, 4}},
        {"statscale", false, range(1, 10)},
        {"dmgscale", false, range(1, 10)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field + (row.yaec2On ? " (yaec2On)" : ""));
        const SliderRange* slider = rangeFor(row.field, row.yaec2On);
        ASSERT_NE(slider, nullptr);
        // There must be divisions + 1 stops, so a wrong division count fails here before any stop
        // is compared.
        ASSERT_EQ(slider->divisions + 1, static_cast<int64_t>(row.stored.size()));
        for (int64_t k = 0; k <= slider->divisions; ++k) {
            EXPECT_EQ(orr::sliderStoredValue(*slider, static_cast<double>(k)),
                      row.stored[static_cast<size_t>(k)])
                << "stop " << k;
        }
    }
}

TEST(SliderStops, TheInexactStopsTruncateDown) {
    const SliderRange* level = rangeFor("level", false);
    ASSERT_NE(level, nullptr);
    // sliderStop returns the unrounded stop value; only sliderStoredValue truncates it.
    EXPECT_NEAR(orr::sliderStop(*level, 1), 10.888888888888889, 1e-12);
    EXPECT_NEAR(orr::sliderStop(*level, 3), 30.666666666666668, 1e-12); // the fourth stop stores 30
    EXPECT_EQ(orr::sliderStoredValue(*level, 3.0), 30);
    const SliderRange* piece = rangeFor("slv", false);
    ASSERT_NE(piece, nullptr);
    // For slv, 1 + 19 x 4 / 5 = 16.2, which is stored as 16.
    EXPECT_DOUBLE_EQ(orr::sliderStop(*piece, 4), 16.2);
}

TEST(SliderStops, EverySliderIsListedOnce) {
    // 27 sliders on 27 fields; the Sesshou Sakura slider changes only its range.
    EXPECT_EQ(orr::sliderRanges().size(), 27u);
    std::set<std::string_view> fields;
    for (const SliderRange& slider : orr::sliderRanges()) {
        EXPECT_TRUE(fields.insert(orr::fieldName(slider.field)).second)
            << orr::fieldName(slider.field);
    }
    EXPECT_EQ(fields.count(""), 0u);
    // lvlhp must be a registered field, since the EXPECT in rangeFor would fail otherwise, yet it
    // has no slider.
    EXPECT_EQ(rangeFor("lvlhp", false), nullptr);
    // With yaec2On the Sesshou Sakura range starts at 2 instead of 1, matching the stops {2, 3, 4}
    // above.
    EXPECT_EQ(rangeFor("yaesakuralv", true)->min, 2);
    EXPECT_EQ(rangeFor("yaesakuralv", false)->min, 1);
}

TEST(SliderStops, SlidersWithoutDivisionsTruncateThePosition) {
    // enemylv has no divisions, so the control position is the value itself and is truncated
    // rather than mapped through stops.
    const SliderRange* enemy = rangeFor("enemylv", false);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->divisions, 0);
    EXPECT_EQ(orr::sliderStoredValue(*enemy, 57.9), 57);
    EXPECT_EQ(orr::sliderStoredValue(*enemy, 100.0), 100);
    EXPECT_EQ(orr::sliderStoredValue(*enemy, 0.2), 1); // clamped into the range first
    const SliderRange* def = rangeFor("enemydefinput", false);
    ASSERT_NE(def, nullptr);
    // 0.99 stores 0, showing truncation toward zero rather than rounding up to 1.
    EXPECT_EQ(orr::sliderStoredValue(*def, 0.99), 0);
}

TEST(SliderStops, IndexControlRoundsClampsAndRefusesNonNumbers) {
    const SliderRange* level = rangeFor("level", false);
    ASSERT_NE(level, nullptr);
    // For a divided slider the position is an index. 2.9999 rounds to 3 rather than truncating to
    // 2, and out-of-range indices clamp to 0 or divisions.
    EXPECT_EQ(orr::sliderStoredValue(*level, 2.9999), 30); // index 3
    // 80 sits at index 7.988, so one keyboard step gives 8.988, which rounds to index 9.
    EXPECT_EQ(orr::sliderStoredValue(*level, 8.988), 90);  // a keyboard step from 80's position
    EXPECT_EQ(orr::sliderStoredValue(*level, -4.0), 1);
    EXPECT_EQ(orr::sliderStoredValue(*level, 40.0), 90);
    // NaN yields no value at all, so callers must handle nullopt.
    EXPECT_EQ(orr::sliderStoredValue(*level, std::nan("")), std::nullopt);
}

TEST(SliderStops, TheThumbSitsAtTheFieldsExactValue) {
    const SliderRange* level = rangeFor("level", false);
    ASSERT_NE(level, nullptr);
    // 80 lies at (80 - 1) x 9 / 89 = 7.988... of the index range 0..9
    EXPECT_NEAR(orr::sliderControlPosition(*level, 80), 7.98876404494382, 1e-12);
    EXPECT_DOUBLE_EQ(orr::sliderControlPosition(*level, 90), 9.0);
    // The control runs over 0..divisions for divided sliders and over min..max for undivided ones
    // like enemylv.
    EXPECT_DOUBLE_EQ(orr::sliderControlFrom(*level), 0.0);
    EXPECT_DOUBLE_EQ(orr::sliderControlTo(*level), 9.0);
    const SliderRange* enemy = rangeFor("enemylv", false);
    EXPECT_DOUBLE_EQ(orr::sliderControlPosition(*enemy, 80), 80.0);
    EXPECT_DOUBLE_EQ(orr::sliderControlFrom(*enemy), 1.0);
    EXPECT_DOUBLE_EQ(orr::sliderControlTo(*enemy), 100.0);
}

} // namespace
