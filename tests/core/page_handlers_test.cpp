/*
 * Tests the handlers that write MyHomePageState and the tables that bind them. The binding tables
 * are checked against the field registry. The tests cover slider positions turned into stored
 * stops, the number-field filter and store, drop-down values, switch chips and their companion
 * writes, and the toggling and setting stack chips. They also cover chipHandler's dispatch on
 * ChipKind, ChipKind names, and the character tiles. A handler returns Rebuild when it stores, and
 * also for a display-only chip. It returns None and leaves the state alone when the field is not
 * bound to that kind of control. Each test checks both the effect and the state.
 */
#include "handlers/page_handlers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handlers/build_file.h"
#include "handlers/chip_kind.h"
#include "handlers/handler_bindings.h"
#include "handlers/number_field.h"
#include "handlers/slider_ranges.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "support/options_test_support.h"
#include "views/cards/options_tables.h"
#include "views/page/page_controls.h"

namespace {

using orr::HandlerEffect;
using orr::MyHomePageState;
using S = orr::MyHomePageState;

// The kind of the field whose member that is; the member's type says it, the registry must too.
template <class T> orr::FieldKind kindOf(T MyHomePageState::*member) {
    // A member missing from the registry fails here and returns OptionalReal, a kind no binding
    // table expects, so the caller's comparison fails as well.
    const orr::FieldInfo* info = orr::findField(orr::FieldMember(member));
    EXPECT_NE(info, nullptr);
    return info == nullptr ? orr::FieldKind::OptionalReal : info->kind;
}

TEST(HandlerBindings, EveryBoundFieldExistsWithItsKind) {
    for (const auto& s : orr::sliderRanges()) {
        EXPECT_EQ(kindOf(s.field), orr::FieldKind::Integer) << orr::fieldName(s.field);
    }
    for (const auto& n : orr::numberFieldBindings()) {
        EXPECT_EQ(kindOf(n.field), orr::FieldKind::Integer) << orr::fieldName(n.field);
        EXPECT_EQ(kindOf(n.controller), orr::FieldKind::Text) << orr::fieldName(n.controller);
        // Each number field's text holder is named after its field plus "controller", e.g.
        // manualatk and manualatkcontroller.
        EXPECT_EQ(std::string(orr::fieldName(n.controller)),
                  std::string(orr::fieldName(n.field)) + "controller");
    }
    for (const auto& d : orr::dropDownBindings()) {
        EXPECT_EQ(kindOf(d.field), orr::FieldKind::Integer) << orr::fieldName(d.field);
    }
    for (const auto& f : orr::switchChipFlags()) {
        EXPECT_EQ(kindOf(f), orr::FieldKind::Switch) << orr::fieldName(f);
    }
    size_t toggling = 0;
    for (const auto& r : orr::togglingStackRows()) {
        EXPECT_EQ(kindOf(r.field), orr::FieldKind::Integer) << orr::fieldName(r.field);
        // Summing each row's counts gives the number of chips the table yields, not the number of
        // rows.
        toggling += r.counts.size();
    }
    size_t setting = 0;
    for (const auto& r : orr::settingStackRows()) {
        EXPECT_EQ(kindOf(r.field), orr::FieldKind::Integer) << orr::fieldName(r.field);
        setting += r.counts.size();
    }
    // 9 rows of 35 toggling chips, 8 rows of 33 setting chips, 13 number fields, 13 drop-downs.
    EXPECT_EQ(orr::togglingStackRows().size(), 9u);
    EXPECT_EQ(toggling, 35u);
    EXPECT_EQ(orr::settingStackRows().size(), 8u);
    EXPECT_EQ(setting, 33u);
    EXPECT_EQ(orr::numberFieldBindings().size(), 13u);
    EXPECT_EQ(orr::dropDownBindings().size(), 13u);
}

TEST(SliderHandler, StoresTheTruncatedStop) {
    MyHomePageState state;
    EXPECT_EQ(orr::sliderHandler(state, &S::level, 3.0), HandlerEffect::Rebuild);
    // Positions map to fractional stops that are truncated before storing, e.g. position 3 on
    // level is stop 30.67, which stores 30.
    EXPECT_EQ(state.level, 30); // fourth stop 30.67
    EXPECT_EQ(orr::sliderHandler(state, &S::weaponlv, 1.0), HandlerEffect::Rebuild);
    EXPECT_EQ(state.weaponlv, 5); // 5.94
    // enemylv has no divisions, so the position itself is truncated, and 57.9 stores 57.
    EXPECT_EQ(orr::sliderHandler(state, &S::enemylv, 57.9), HandlerEffect::Rebuild);
    EXPECT_EQ(state.enemylv, 57);
    EXPECT_EQ(orr::sliderHandler(state, &S::dmgscale, 2.0), HandlerEffect::Rebuild);
    EXPECT_EQ(state.dmgscale, 3); // "Dmg scale" dragged to 3
    EXPECT_EQ(orr::sliderHandler(state, &S::slv, 4.0), HandlerEffect::Rebuild);
    EXPECT_EQ(state.slv, 16); // 16.2
}

TEST(SliderHandler, SesshouSakuraRangeFollowsTheSecondConstellation) {
    MyHomePageState state;
    // Without the second constellation, stop 0 stores 1. With it, the range shifts up by one, so
    // stop 0 stores 2 and stop 2 stores 4.
    orr::sliderHandler(state, &S::yaesakuralv, 0.0);
    EXPECT_EQ(state.yaesakuralv, 1);
    state.yaec2On = true;
    orr::sliderHandler(state, &S::yaesakuralv, 0.0);
    EXPECT_EQ(state.yaesakuralv, 2);
    orr::sliderHandler(state, &S::yaesakuralv, 2.0);
    EXPECT_EQ(state.yaesakuralv, 4);
}

TEST(SliderHandler, RefusesFieldsThatNoSliderEdits) {
    MyHomePageState state;
    const MyHomePageState before = state;
    // lvlhp is in no slider table; the state copy taken before shows it stays untouched.
    EXPECT_EQ(orr::sliderHandler(state, &S::lvlhp, 3.0), HandlerEffect::None);
    // A key that no slider hands back reaches no field at all.
    EXPECT_EQ(orr::moveSlider(state, "slider:nosuchfield", 3.0), HandlerEffect::None);
    // A NaN position is refused with None rather than converted into a stop.
    EXPECT_EQ(orr::sliderHandler(state, &S::level, std::numeric_limits<double>::quiet_NaN()),
              HandlerEffect::None);
    EXPECT_EQ(state.lvlhp, before.lvlhp);
    EXPECT_EQ(state.level, before.level);
}

// Typing into a number field: the control keeps the filtered text, the handler stores its number.
std::string type(MyHomePageState& state, orr::IntegerField field, std::string_view edited) {
    // Keeps the filtered text and stores it as the control does. The kept text is returned, and an
    // empty string if nothing was kept, after the failure is reported.
    const auto kept = orr::keepNumberFieldText(state, field, edited);
    EXPECT_TRUE(kept.has_value());
    orr::numberFieldHandler(state, field, kept.value_or(""));
    return kept.value_or("");
}

TEST(NumberFieldHandler, DigitsLeadingZerosAndAnEmptyField) {
    MyHomePageState state;
    EXPECT_EQ(type(state, &S::manualatk, ""), "");
    EXPECT_EQ(state.manualatk, 0);
    EXPECT_EQ(type(state, &S::manualatk, "0"), "0");
    // Leading zeros stay in the kept text while the field stores the number, so "007" stores 7
    // with "007" shown.
    EXPECT_EQ(type(state, &S::manualatk, "00"), "00");
    EXPECT_EQ(type(state, &S::manualatk, "007"), "007");
    EXPECT_EQ(state.manualatk, 7);
    EXPECT_EQ(state.manualatkcontroller, "007");
    EXPECT_EQ(type(state, &S::manualatk, ""), "");
    EXPECT_EQ(state.manualatk, 0);
    EXPECT_EQ(state.manualatkcontroller, ""); // an emptied field shows nothing while it holds 0
}

TEST(NumberFieldHandler, LimitAndFilter) {
    MyHomePageState state;
    // With "8001" already held, a five-digit edit returns the held "8001" whether the new digit is
    // at the end or the front.
    type(state, &S::kazuhaem, "8001");                     // 4 digits
    EXPECT_EQ(type(state, &S::kazuhaem, "80019"), "8001"); // a fifth digit is refused
    EXPECT_EQ(state.kazuhaem, 8001);
    EXPECT_EQ(type(state, &S::kazuhaem, "98001"), "8001"); // wherever it is typed
    // Each longer test first empties the holder, because the result depends on the text already
    // held.
    type(state, &S::kazuhaem, "");
    EXPECT_EQ(type(state, &S::kazuhaem, "a1-2 3x"), "123"); // other characters are dropped
    EXPECT_EQ(state.kazuhaem, 123);
    type(state, &S::kazuhaem, "");
    // From an empty holder, a six-digit paste is cut to its first four digits, giving "1234".
    EXPECT_EQ(type(state, &S::kazuhaem, "123456"), "1234"); // a longer paste is cut
    EXPECT_EQ(state.kazuhaem, 1234);
    type(state, &S::manualCRpercent, "");
    EXPECT_EQ(type(state, &S::manualCRpercent, "100"), "10"); // 2 digits
    EXPECT_EQ(state.manualCRpercent, 10);
}

TEST(NumberFieldHandler, EveryFieldStartsFromItsHolderText) {
    MyHomePageState state;
    // shenheatk's holder already starts at "2700", so "27001" is a fifth digit refused against it.
    EXPECT_EQ(type(state, &S::shenheatk, "27001"), "2700"); // holder starts full at "2700"
    EXPECT_EQ(type(state, &S::bennetbasicatk, "5001"), "500");
    EXPECT_EQ(type(state, &S::bennetbasicatk, "50"), "50");
    EXPECT_EQ(state.bennetbasicatk, 50);
}

TEST(NumberFieldHandler, RefusesFieldsThatAreNoNumberField) {
    MyHomePageState state;
    // level is not a number field, so nothing is kept and nothing is stored. level keeps its
    // default of 80.
    EXPECT_EQ(orr::keepNumberFieldText(state, &S::level, "12"), std::nullopt);
    EXPECT_EQ(orr::numberFieldHandler(state, &S::level, "12"), HandlerEffect::None);
    EXPECT_EQ(state.level, 80);
}

TEST(NumberFieldText, ReadsDecimalIntegersOrZero) {
    // Empty text, a stray character, a sign, or a value too large all read as 0.
    EXPECT_EQ(orr::readNumberText(""), 0);
    EXPECT_EQ(orr::readNumberText("0042"), 42);
    EXPECT_EQ(orr::readNumberText("12a"), 0);
    EXPECT_EQ(orr::readNumberText("-3"), 0);
    EXPECT_EQ(orr::readNumberText("99999999999999999999999"), 0);
}

TEST(DropDownHandler, StoresTheItemsInteger) {
    MyHomePageState state;
    // Bound drop-down fields store the given value as it is; level is not one and is refused.
    EXPECT_EQ(orr::dropDownHandler(state, &S::artifact4mainstatcat, 8), HandlerEffect::Rebuild);
    EXPECT_EQ(state.artifact4mainstatcat, 8);
    EXPECT_EQ(orr::dropDownHandler(state, &S::enemytype, 82), HandlerEffect::Rebuild);
    EXPECT_EQ(state.enemytype, 82);
    EXPECT_EQ(orr::dropDownHandler(state, &S::yunjinpartynum, 4), HandlerEffect::Rebuild);
    EXPECT_EQ(state.yunjinpartynum, 4);
    EXPECT_EQ(orr::dropDownHandler(state, &S::level, 4), HandlerEffect::None);
    EXPECT_EQ(state.level, 80);
}

TEST(SwitchChipHandler, EveryFlagTakesTheNewState) {
    for (const orr::SwitchField flag : orr::switchChipFlags()) {
        SCOPED_TRACE(orr::fieldName(flag));
        MyHomePageState state;
        // Each flag on a fresh state must store true and then false, both with Rebuild.
        EXPECT_EQ(orr::switchChipHandler(state, flag, true), HandlerEffect::Rebuild);
        EXPECT_TRUE(state.*flag);
        EXPECT_EQ(orr::switchChipHandler(state, flag, false), HandlerEffect::Rebuild);
        EXPECT_FALSE(state.*flag);
    }
}

TEST(SwitchChipHandler, CompanionWrites) {
    MyHomePageState state;
    // Turning goroue3On on also turns goroue1On on. Turning it off leaves goroue1On as it was.
    orr::switchChipHandler(state, &S::goroue3On, true);
    EXPECT_TRUE(state.goroue3On);
    EXPECT_TRUE(state.goroue1On);
    orr::switchChipHandler(state, &S::goroue3On, false);
    EXPECT_FALSE(state.goroue3On);
    EXPECT_TRUE(state.goroue1On); // left on

    // The deathmatch pair keeps exactly one flag on: clearing either sets the other, and setting
    // single clears multi.
    orr::switchChipHandler(state, &S::deathmatchsingleOn, false);
    EXPECT_FALSE(state.deathmatchsingleOn);
    EXPECT_TRUE(state.deathmatchmultiOn);
    orr::switchChipHandler(state, &S::deathmatchmultiOn, false);
    EXPECT_FALSE(state.deathmatchmultiOn);
    EXPECT_TRUE(state.deathmatchsingleOn);
    orr::switchChipHandler(state, &S::deathmatchsingleOn, true);
    EXPECT_TRUE(state.deathmatchsingleOn);
    EXPECT_FALSE(state.deathmatchmultiOn);

    // Switching yaec2On moves a held yaesakuralv, as the rows show: 1 becomes 3 when turned on,
    // and 4 becomes 3 when turned off.
    state.yaesakuralv = 1;
    orr::switchChipHandler(state, &S::yaec2On, true);
    EXPECT_TRUE(state.yaec2On);
    EXPECT_EQ(state.yaesakuralv, 3);
    state.yaesakuralv = 4;
    orr::switchChipHandler(state, &S::yaec2On, false);
    EXPECT_FALSE(state.yaec2On);
    EXPECT_EQ(state.yaesakuralv, 3);
}

// A switch chip stores only into the flag its row binds; no control of the page hands back a key
// that reaches these flags, and a tap on the display-only chip that shows one stores nothing.
TEST(SwitchChipHandler, RefusesFlagsThatNoSwitchChipEdits) {
    MyHomePageState state;
    const auto flags = orr::switchChipFlags();
    // The weapon's own on-selection switches are shown by display-only chips.
    for (const orr::SwitchField flag : {&S::amosOn, &S::spoilermode}) {
        EXPECT_EQ(std::find(flags.begin(), flags.end(), flag), flags.end()) << orr::fieldName(flag);
    }
    // amosOn has no switch chip key, so the tap is refused. The display-only chip A1 rebuilds yet
    // stores nothing, and amosOn keeps its default true.
    EXPECT_EQ(orr::tapChip(state, "weapon.amosOn", false), HandlerEffect::None);
    EXPECT_EQ(orr::tapChip(state, "weapon.A1", false), HandlerEffect::Rebuild); // display only
    EXPECT_TRUE(state.amosOn);
    EXPECT_EQ(orr::tapChip(state, "character.spoilermode", true), HandlerEffect::None);
    EXPECT_FALSE(state.spoilermode);
    // A slider key tapped as a chip is refused, and level keeps 80.
    EXPECT_EQ(orr::tapChip(state, "slider:level", true), HandlerEffect::None);
    EXPECT_EQ(state.level, 80);
}

TEST(StackChips, EveryTogglingRowTogglesBackToZero) {
    for (const auto& row : orr::togglingStackRows()) {
        SCOPED_TRACE(orr::fieldName(row.field));
        MyHomePageState state;
        int64_t* count = &(state.*row.field);
        for (const int64_t n : row.counts) {
            *count = n == 1 ? 2 : 1;
            EXPECT_EQ(orr::togglingStackChip(state, row.field, n), HandlerEffect::Rebuild);
            EXPECT_EQ(*count, n);
            EXPECT_EQ(orr::togglingStackChip(state, row.field, n), HandlerEffect::Rebuild);
            EXPECT_EQ(*count, 0);
            orr::togglingStackChip(state, row.field, n);
            EXPECT_EQ(*count, n);
        }
    }
}

TEST(StackChips, HuskSequence) {
    MyHomePageState state;
    ASSERT_EQ(state.huskstacks, 4);
    // husk starts at 4, so tapping 4 clears it and tapping 4 again restores it. Tapping 2 replaces
    // whatever is held.
    orr::togglingStackChip(state, &S::huskstacks, 4);
    EXPECT_EQ(state.huskstacks, 0);
    orr::togglingStackChip(state, &S::huskstacks, 4);
    EXPECT_EQ(state.huskstacks, 4);
    orr::togglingStackChip(state, &S::huskstacks, 2);
    EXPECT_EQ(state.huskstacks, 2);
}

TEST(StackChips, SettingRowsCannotBeCleared) {
    for (const auto& row : orr::settingStackRows()) {
        SCOPED_TRACE(orr::fieldName(row.field));
        MyHomePageState state;
        int64_t* count = &(state.*row.field);
        for (const int64_t n : row.counts) {
            // A setting chip stores n whether or not n is already held; repeating it never clears.
            EXPECT_EQ(orr::settingStackChip(state, row.field, n), HandlerEffect::Rebuild);
            EXPECT_EQ(*count, n);
            orr::settingStackChip(state, row.field, n);
            EXPECT_EQ(*count, n);
        }
    }
    MyHomePageState state;
    ASSERT_EQ(state.kagurastacks, 3);
    // kagura starts at 3, and tapping 3 leaves it at 3.
    orr::settingStackChip(state, &S::kagurastacks, 3);
    EXPECT_EQ(state.kagurastacks, 3);
}

TEST(StackChips, PjwsChipSevenSetsTheFullFlag) {
    MyHomePageState state;
    // Count 7 sets pjwsfullOn, and any other count such as 6 clears it.
    orr::settingStackChip(state, &S::pjwsstacks, 7);
    EXPECT_EQ(state.pjwsstacks, 7);
    EXPECT_TRUE(state.pjwsfullOn);
    orr::settingStackChip(state, &S::pjwsstacks, 6);
    EXPECT_EQ(state.pjwsstacks, 6);
    EXPECT_FALSE(state.pjwsfullOn);
}

TEST(StackChips, TheTwoFamiliesDoNotCrossRows) {
    MyHomePageState state;
    // kagurastacks is a setting row and huskstacks a toggling row. Each handler refuses the other
    // family's field, and both keep their defaults.
    EXPECT_EQ(orr::togglingStackChip(state, &S::kagurastacks, 3), HandlerEffect::None);
    EXPECT_EQ(orr::settingStackChip(state, &S::huskstacks, 4), HandlerEffect::None);
    EXPECT_EQ(state.kagurastacks, 3);
    EXPECT_EQ(state.huskstacks, 4);
}

TEST(OtherHandlers, DisplayOnlyRebuildsEmptyDoesNothing) {
    EXPECT_EQ(orr::displayOnlyChip(), HandlerEffect::Rebuild);
    EXPECT_EQ(orr::emptyHandler(), HandlerEffect::None);
}

TEST(ChipHandler, OneEntryPointReachesEveryFamily) {
    using orr::ChipKind;
    struct Row {
        const char* shows;
        orr::ChipBinding chip;
        bool selected;
        HandlerEffect effect;
        std::function<bool(const MyHomePageState&)> stored;
    };
    // The build file holds every input, so an equal file means nothing was stored.
    const std::string untouched = orr::exportBuildFile(MyHomePageState{});
    auto nothingChanged = [&untouched](const MyHomePageState& s) {
        return orr::exportBuildFile(s) == untouched;
    };
    const std::vector<Row> rows{
        {"a switch chip's flag takes the new selected state",
         {ChipKind::switching, &S::zhonglieOn, nullptr, 0},
         true,
         HandlerEffect::Rebuild,
         [](const MyHomePageState& s) { return s.zhonglieOn; }},
        {"a toggling chip on the count it holds clears it (husk starts at 4)",
         {ChipKind::toggling, nullptr, &S::huskstacks, 4},
         false,
         HandlerEffect::Rebuild,
         [](const MyHomePageState& s) { return s.huskstacks == 0; }},
        {"a setting chip stores its count",
         {ChipKind::setting, nullptr, &S::kagurastacks, 2},
         false,
         HandlerEffect::Rebuild,
         [](const MyHomePageState& s) { return s.kagurastacks == 2; }},
        {"a setting chip 7 on pjwsstacks also sets the full flag",
         {ChipKind::setting, nullptr, &S::pjwsstacks, 7},
         false,
         HandlerEffect::Rebuild,
         [](const MyHomePageState& s) { return s.pjwsstacks == 7 && s.pjwsfullOn; }},
        {"a display-only chip stores nothing and rebuilds",
         {ChipKind::displayOnly, &S::zhonglieOn, nullptr, 0},
         true,
         HandlerEffect::Rebuild,
         nothingChanged},
        {"an empty chip does nothing at all",
         {ChipKind::empty, &S::zhonglieOn, nullptr, 0},
         true,
         HandlerEffect::None,
         nothingChanged},
        {"a family's handler refuses a field of another family",
         {ChipKind::toggling, nullptr, &S::kagurastacks, 1},
         false,
         HandlerEffect::None,
         nothingChanged},
    };
    for (const Row& row : rows) {
        MyHomePageState state;
        EXPECT_EQ(orr::chipHandler(state, row.chip, row.selected), row.effect) << row.shows;
        EXPECT_TRUE(row.stored(state)) << row.shows;
    }
}

TEST(ChipHandler, AFamilyOutsideTheEnumerationIsAProgrammingError) {
    MyHomePageState state;
    // Family values 5 and -1 lie outside ChipKind. They throw logic_error before anything is
    // written, as the unchanged zhonglieOn and huskstacks show.
    EXPECT_THROW(
        orr::chipHandler(state, {static_cast<orr::ChipKind>(5), &S::zhonglieOn, nullptr, 0}, true),
        std::logic_error);
    EXPECT_THROW(
        orr::chipHandler(state, {static_cast<orr::ChipKind>(-1), nullptr, &S::huskstacks, 1}, true),
        std::logic_error);
    EXPECT_FALSE(state.zhonglieOn);
    EXPECT_EQ(state.huskstacks, 4);
}

TEST(ChipKinds, NamesAsRowsSpellThem) {
    using orr::ChipKind;
    // Names and families map both ways; chipKindNamed must invert chipKindName for all five
    // families.
    const std::vector<std::pair<ChipKind, std::string_view>> names{
        {ChipKind::switching, "switch"}, {ChipKind::toggling, "toggling"},
        {ChipKind::setting, "setting"},  {ChipKind::displayOnly, "displayOnly"},
        {ChipKind::empty, "empty"},
    };
    for (const auto& [kind, name] : names) {
        EXPECT_EQ(orr::chipKindName(kind), name);
        EXPECT_EQ(orr::chipKindNamed(name), kind) << name;
    }
    // A misspelt family never falls silently to the empty handler.
    for (const std::string_view bad : {"Switch", "", "toggle", "display only"}) {
        // Matching is exact: a different case, an empty string, a shorter form or an added space
        // all throw.
        EXPECT_THROW(orr::chipKindNamed(bad), std::logic_error) << bad;
    }
    // An out-of-range family also throws when it is named.
    EXPECT_THROW(orr::chipKindName(static_cast<ChipKind>(9)), std::logic_error);
    // The option chips' rows, as calc-probe prints them, spell their families with these names.
    orr::optionstest::OptionsPage xiao("xiao");
    // Real rows spell their family with chipKindName, so the handler string on a row can be parsed
    // back with chipKindNamed.
    EXPECT_EQ(xiao.row("character.xiaoqOn").handler, orr::chipKindName(ChipKind::switching));
    EXPECT_EQ(xiao.row("character.xiaoconquerorpercent:5").handler,
              orr::chipKindName(ChipKind::setting));
    EXPECT_EQ(xiao.row("character.conqueror").handler, orr::chipKindName(ChipKind::displayOnly));
    orr::optionstest::OptionsPage raiden("raiden");
    EXPECT_EQ(raiden.row("character.enlightenedOne").handler, orr::chipKindName(ChipKind::empty));
    orr::optionstest::OptionsPage ganyu("ganyu");
    // Polarstar's chips appear only once the weapon is applied and the panel rebuilt.
    orr::weaponstatcontrol(ganyu.state, "polarstar");
    ganyu.show();
    EXPECT_EQ(ganyu.row("weapon.polarstarstacks:1").handler, orr::chipKindName(ChipKind::toggling));
}

TEST(ChipKinds, EveryOptionChipOfEveryCharacterNamesAFamily) {
    for (const orr::CharacterTile& tile : orr::characterTiles()) {
        const orr::optionstest::OptionsPage page(tile.key);
        int chips = 0;
        for (const orr::PanelRow& row : page.panel.rows) {
            if (row.kind == orr::PanelRowKind::chip) {
                ++chips;
                // Each chip's handler string must parse, so an unknown spelling fails here instead
                // of falling to the empty family.
                EXPECT_NO_THROW(orr::chipKindNamed(row.handler)) << tile.key << " " << row.key;
            }
        }
        // Each character's panel must show at least one chip, so the loop above is never empty.
        EXPECT_GT(chips, 0) << tile.key;
    }
}

TEST(CharacterTiles, StoreTheKeyAndGiveTheThemeId) {
    const std::vector<std::pair<std::string, int64_t>> expected{
        {"ganyu", 0}, {"yoimiya", 1}, {"ayaka", 2}, {"raiden", 3},  {"hutao", 4},
        {"eula", 5},  {"itto", 6},    {"xiao", 7},  {"zhongli", 8}, {"yae", 9}};
    ASSERT_EQ(orr::characterTiles().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(orr::characterTiles()[i].key, expected[i].first);
        MyHomePageState state;
        // Each tile's handler stores the key and returns the theme id, which equals the tile's
        // index in this order.
        EXPECT_EQ(orr::characterTileHandler(state, expected[i].first), expected[i].second);
        EXPECT_EQ(state.currentcharacter, expected[i].first);
    }
    MyHomePageState state;
    // An unknown key returns nullopt and leaves currentcharacter at its default "ganyu".
    EXPECT_EQ(orr::characterTileHandler(state, "nobody"), std::nullopt);
    EXPECT_EQ(state.currentcharacter, "ganyu");
}

} // namespace
