/*
 * Tests the build-file export, the suggested file name and the import against a hand-written
 * fixture of a new state's defaults. Export writes the 177 members of kBuildFileMembers as one
 * JSON object in their order. The import reads JSON into MyHomePageState in that same order and
 * stops at the first bad member, keeping what it already wrote. Along the way it writes the file's
 * text to the console, then the level, slot A's set and Bennett's base ATK as each is accepted,
 * and it reports each character switch as a theme id. The helpers make variants of the default
 * file by editing one member with a regex, and runImport captures the console and the theme ids of
 * one import.
 */
#include "handlers/build_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rebuild.h"
#include "handlers/build_file_members.h"
#include "rules/weapon_catalogue.h"
#include "state/field_registry.h"
#include "support/text_test_support.h"
#include "views/controls/input_columns.h"

namespace orr {
namespace {

using texttest::lines;

// ORR_SOURCE_DIR is given by the build as the source tree's root, so the fixtures are found
// wherever the tests run from.
std::string readFixture(const std::string& name) {
    return texttest::readFile(std::string(ORR_SOURCE_DIR) + "/tests/fixtures/" + name);
}

// The hand-written build file of a new state (every default of the state record).
const std::string& defaultBuild() {
    // A function-local static reads the file once, on the first call; every later call returns
    // that same text.
    static const std::string text = readFixture("default_build.txt");
    return text;
}

// The file with member `key` given `value` (JSON text) instead.
std::string withMember(const std::string& file, const std::string& key, const std::string& value) {
    // Matches the quoted key, a colon, then either a quoted string with no quote inside or
    // everything up to the next comma or closing brace. With key "level", for example, "level":80
    // in the default file becomes "level":value. Only the first match is replaced. A key missing
    // from the file, or a value equal to the current one, leaves the text as it was and fails the
    // check.
    const std::regex member("\"" + key + "\":(\"[^\"]*\"|[^,}]*)");
    std::string out = std::regex_replace(file, member, "\"" + key + "\":" + value,
                                         std::regex_constants::format_first_only);
    EXPECT_NE(out, file) << key;
    return out;
}

// The file without member `key`.
std::string withoutMember(const std::string& file, const std::string& key) {
    // The pattern needs a comma before the key, so the first member of the object cannot be
    // removed this way. Every match is removed.
    const std::regex member(",\"" + key + "\":(\"[^\"]*\"|[^,}]*)");
    std::string out = std::regex_replace(file, member, "");
    EXPECT_NE(out, file) << key;
    return out;
}

// One import into `state`, recording the console and every theme switch.
struct ImportRun {
    ImportOutcome outcome;
    std::string console;
    std::vector<std::int64_t> themeIds;
};

// The callback passed to importBuildFile appends each theme id in the order it is reported, so a
// test can check both how many switches there were and which ones.
ImportRun runImport(std::string_view bytes, MyHomePageState& state) {
    ImportRun run;
    std::ostringstream console;
    run.outcome = importBuildFile(bytes, state, console,
                                  [&](std::int64_t id) { run.themeIds.push_back(id); });
    run.console = console.str();
    return run;
}

const FieldInfo& field(std::string_view name) {
    // Records a test failure for a name the registry does not know.
    const FieldInfo* info = findField(name);
    EXPECT_NE(info, nullptr) << name;
    return *info;
}

// ---------------------------------------------------------------------------------------------
// Export

TEST(BuildFileExport, NewStateGivesTheDefaultBuildByteForByte) {
    const MyHomePageState state;
    EXPECT_EQ(exportBuildFile(state), defaultBuild());
    // A new state's character is ganyu, and the name is the character key plus ".txt".
    EXPECT_EQ(suggestedFileName(state), "ganyu.txt");
}

TEST(BuildFileExport, SuggestedNameFollowsTheCharacter) {
    MyHomePageState state;
    state.currentcharacter = "hutao";
    EXPECT_EQ(suggestedFileName(state), "hutao.txt");
}

TEST(BuildFileExport, WritesIntegersBareAndRealsAsPlainNumberText) {
    MyHomePageState state;
    state.stat1atkpercent = 5.8;
    state.stat2CDpercent = 0.1 + 0.2; // rounding noise keeps all its digits
    state.stat3ERpercent = 12.0;      // a whole percent keeps its fraction part
    state.stat4hppercent = -0.0;
    state.stat5defpercent = 1e21;
    state.stat5CRpercent = 1.5e-7;
    state.stat4EM = 23;
    state.stat1hp = -7;
    state.enemydefinput = 35;
    state.stat1atkpercentOn = true;
    const std::string file = exportBuildFile(state);
    // Whole reals keep ".0", a large exponent carries a "+" sign and a small one has no zero
    // padding. The switch comes right before its value, which shows the member order as well.
    for (const char* member : {
             R"("stat1atkpercentOn":true,"stat1atkpercent":5.8,)",
             R"("stat2CDpercent":0.30000000000000004,)",
             R"("stat3ERpercent":12.0,)",
             R"("stat4hppercent":-0.0,)",
             R"("stat5defpercent":1e+21,)",
             R"("stat5CRpercent":1.5e-7,)",
             R"("stat4EM":23,)",
             R"("stat1hp":-7,)",
             R"("enemydefinput":35,)",
         }) {
        EXPECT_NE(file.find(member), std::string::npos) << member;
    }
}

TEST(BuildFileExport, FieldsOutsideTheFormatDoNotChangeTheFile) {
    MyHomePageState state;
    // None of these fields is a member of the format, so changing them must leave the exported
    // text as the default fixture.
    state.ganyuc1On = true;
    state.witchstacks = 3;
    state.amosstacks = 5;
    state.blizzard4On = false;
    state.amosOn = false;
    state.yaesakuralv = 3;
    state.statscale = 2;
    state.dmgscale = 4;
    state.stat1count = 4;
    state.lastcharacter = "ganyu";
    state.spoilermode = true;
    EXPECT_EQ(exportBuildFile(state), defaultBuild());
}

TEST(BuildFileExport, ChangesNothingInTheState) {
    MyHomePageState state;
    state.stat3CRpercent = 3.9;
    // Exporting twice gives the same text and leaves the field as it was, so export only reads the
    // state.
    const std::string before = exportBuildFile(state);
    EXPECT_EQ(exportBuildFile(state), before);
    EXPECT_EQ(state.stat3CRpercent, 3.9);
}

// ---------------------------------------------------------------------------------------------
// Round trip

// A value for each member that differs from the default, is valid for its rule, and for the
// sub-stat values and switches stresses the number text: doubles that need every digit,
// signed zero, subnormals, extremes.
std::map<std::string_view, FieldValue> roundTripValues() {
    // Members with a range rule get explicit values that pass their rules. The loop below fills
    // the rest by field kind.
    std::map<std::string_view, FieldValue> values = {
        {"character", std::string("yae")},
        {"level", std::int64_t{90}},
        {"normalatklv", std::int64_t{15}},
        {"eskilllv", std::int64_t{1}},
        {"eburstlv", std::int64_t{13}},
        {"Constellation", std::int64_t{6}},
        {"weapon", std::string("skywardharp")},
        {"weaponlv", std::int64_t{5}},
        {"weaponref", std::int64_t{5}},
        {"artifactAselect", std::string("witch")},
        {"artifactBselect", std::string("tsuba")},
        {"fstar", std::int64_t{4}},
        {"flv", std::int64_t{1}},
        {"pstar", std::int64_t{4}},
        {"plv", std::int64_t{4}},
        {"artifact3mainstatcat", std::int64_t{5}},
        {"sstar", std::int64_t{4}},
        {"slv", std::int64_t{8}},
        {"artifact4mainstatcat", std::int64_t{11}},
        {"gstar", std::int64_t{4}},
        {"glv", std::int64_t{12}},
        {"artifact5mainstatcat", std::int64_t{7}},
        {"cstar", std::int64_t{4}},
        {"clv", std::int64_t{16}},
        {"enemylv", std::int64_t{100}},
        {"enemydefinput", std::int64_t{100}},
        {"enemytype", std::int64_t{82}},
        {"bennetbasicatk", std::int64_t{999}},
        {"kujobasicatk", std::int64_t{7}},
        {"bennetqlv", std::int64_t{13}},
        {"kujoelv", std::int64_t{1}},
        {"kazuhaem", std::int64_t{9999}},
        {"raidenelv", std::int64_t{15}},
        {"gorouelv", std::int64_t{2}},
        {"shenheatk", std::int64_t{0}},
        {"shenheelv", std::int64_t{3}},
        {"shenheqlv", std::int64_t{4}},
        {"yunjinqlv", std::int64_t{5}},
        {"yunjindef", std::int64_t{1234}},
        {"yunjinpartynum", std::int64_t{1}},
        {"monaqlv", std::int64_t{14}},
        {"manualatk", std::int64_t{9999}},
        {"manualbasicatk", std::int64_t{1}},
        {"manualatkpercent", std::int64_t{999}},
        {"manualCRpercent", std::int64_t{99}},
        {"manualCDpercent", std::int64_t{100}},
        {"manualEM", std::int64_t{42}},
        {"manualDMGpercent", std::int64_t{5}},
        {"manualresdebuff", std::int64_t{10}},
    };
    // Cycled through the percent sub-stats by a running index modulo 15. The literal
    // 9007199254740993.0 is stored as the nearest double, 2^53. denorm_min is the smallest
    // subnormal.
    const double reals[] = {
        0.1 + 0.2,
        46.6,
        1.0 / 3.0,
        -0.0,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        1e21,
        1.5e-7,
        123456789.125,
        -7.25,
        9007199254740993.0,
        3.9 + 3.1,
        34.8,
    };
    // Flat sub-stats: whole numbers within 2^53 of zero, the bounds included.
    const std::int64_t integers[] = {
        9007199254740992, -9007199254740992, -1, 1794, 138, 999999,
    };
    // Separate counters, so the reals and the integers each cycle through their own list in member
    // order.
    std::size_t real = 0;
    std::size_t integer = 0;
    const MyHomePageState fresh;
    for (const BuildFileMember& member : kBuildFileMembers) {
        if (values.count(member.key) != 0) {
            continue;
        }
        const FieldInfo& info = field(member.field());
        switch (info.kind) {
        case FieldKind::Switch:
            // The opposite of a fresh state's value, so every switch differs from its default.
            values[member.key] = !std::get<bool>(readField(fresh, info));
            break;
        case FieldKind::Real:
            values[member.key] = reals[real++ % std::size(reals)];
            break;
        case FieldKind::Integer:
            values[member.key] = integers[integer++ % std::size(integers)];
            break;
        default:
            ADD_FAILURE() << member.key << " has no round-trip value";
        }
    }
    return values;
}

// Doubles are compared by bit pattern, because == treats -0.0 and 0.0 as equal and would hide a
// lost sign.
bool sameBits(const FieldValue& a, const FieldValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* x = std::get_if<double>(&a)) {
        return std::bit_cast<std::uint64_t>(*x) ==
               std::bit_cast<std::uint64_t>(std::get<double>(b));
    }
    return a == b;
}

TEST(BuildFileRoundTrip, EveryMemberComesBackBitForBit) {
    const auto values = roundTripValues();
    // 177 values, one per member, so none is left out of the round trip.
    ASSERT_EQ(values.size(), 177u);

    MyHomePageState source;
    for (const BuildFileMember& member : kBuildFileMembers) {
        // writeField reports false for a value its field cannot take; the test stops there, since
        // the export would then show the wrong value.
        ASSERT_TRUE(writeField(source, field(member.field()), values.at(member.key))) << member.key;
    }
    const std::string file = exportBuildFile(source);

    // Another character is shown in the state that imports, with its own default weapon
    // applied by an earlier rebuild.
    auto target = std::make_unique<MyHomePageState>();
    // The target shows ayaka with ayaka's weapon. The import must replace both, and set
    // lastcharacter so the next rebuild does not apply yae's default weapon over the file's.
    target->currentcharacter = "ayaka";
    target->lastcharacter = "ayaka";
    target->weapon = "mistsplitterreforged";
    const ImportRun run = runImport(file, *target);

    // The failure text is streamed so a broken fixture names its member.
    ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << run.outcome.failure;
    for (const BuildFileMember& member : kBuildFileMembers) {
        const FieldValue got = readField(*target, field(member.field()));
        EXPECT_TRUE(sameBits(got, values.at(member.key))) << member.key;
    }
    // Exporting the imported state gives the same bytes, so the round trip holds both ways.
    EXPECT_EQ(exportBuildFile(*target), file);

    // "yae" is theme id 9. The file's weapon is applied and the character recorded, so the
    // next rebuild's character switch keeps it.
    EXPECT_EQ(run.themeIds, std::vector<std::int64_t>{9});
    EXPECT_EQ(target->lastcharacter, "yae");
    EXPECT_EQ(target->weapon, "skywardharp");
    EXPECT_TRUE(target->skywardharpOn);
    EXPECT_FALSE(target->mistsplitterOn);
    const WeaponEntry* harp = findWeapon("skywardharp");
    ASSERT_NE(harp, nullptr);
    // The weapon's ATK table is keyed by the 19 weapon levels 1, 5, 10 ... 90, taken in order from
    // the catalogue's list; index 1 belongs to level 5.
    EXPECT_EQ(target->weaponatkmap, (WeaponIntTable{{1, harp->atk->front()},
                                                    {5, (*harp->atk)[1]},
                                                    {10, (*harp->atk)[2]},
                                                    {15, (*harp->atk)[3]},
                                                    {20, (*harp->atk)[4]},
                                                    {25, (*harp->atk)[5]},
                                                    {30, (*harp->atk)[6]},
                                                    {35, (*harp->atk)[7]},
                                                    {40, (*harp->atk)[8]},
                                                    {45, (*harp->atk)[9]},
                                                    {50, (*harp->atk)[10]},
                                                    {55, (*harp->atk)[11]},
                                                    {60, (*harp->atk)[12]},
                                                    {65, (*harp->atk)[13]},
                                                    {70, (*harp->atk)[14]},
                                                    {75, (*harp->atk)[15]},
                                                    {80, (*harp->atk)[16]},
                                                    {85, (*harp->atk)[17]},
                                                    {90, (*harp->atk)[18]}}));

    // The set flags follow the two slots: witch in A, tsuba in B.
    EXPECT_TRUE(target->witch2On);
    EXPECT_FALSE(target->witch4On);
    EXPECT_TRUE(target->tsuba2On);
    EXPECT_FALSE(target->tsuba4On);
    EXPECT_FALSE(target->blizzard2On);
    EXPECT_FALSE(target->blizzard4frozenOn);

    // Each number field shows its imported value.
    EXPECT_EQ(target->bennetbasicatkcontroller, "999");
    EXPECT_EQ(target->kujobasicatkcontroller, "7");
    EXPECT_EQ(target->kazuhaemcontroller, "9999");
    EXPECT_EQ(target->shenheatkcontroller, "0");
    EXPECT_EQ(target->yunjindefcontroller, "1234");
    EXPECT_EQ(target->manualatkcontroller, "9999");
    EXPECT_EQ(target->manualbasicatkcontroller, "1");
    EXPECT_EQ(target->manualatkpercentcontroller, "999");
    EXPECT_EQ(target->manualCRpercentcontroller, "99");
    EXPECT_EQ(target->manualCDpercentcontroller, "100");
    EXPECT_EQ(target->manualEMcontroller, "42");
    EXPECT_EQ(target->manualDMGpercentcontroller, "5");
    EXPECT_EQ(target->manualresdebuffcontroller, "10");

    // The console: the file's text, then level, artifactAselect and bennetbasicatk.
    EXPECT_EQ(lines(run.console), (std::vector<std::string>{file, "90", "witch", "999"}));

    // The rebuild that follows keeps the file's weapon at the file's level: skywardharp's base
    // ATK at weapon level 5.
    rebuild(*target, 9);
    EXPECT_EQ(target->currentcharacter, "yae");
    EXPECT_EQ(target->weapon, "skywardharp");
    // The file's weaponlv is 5, so the base ATK is the catalogue's level-5 entry, at index 1 of
    // the list.
    EXPECT_EQ(target->weaponatk, (*harp->atk)[1]);
    // The rebuild must not overwrite any imported member, including the reals with unusual bits.
    for (const BuildFileMember& member : kBuildFileMembers) {
        EXPECT_TRUE(sameBits(readField(*target, field(member.field())), values.at(member.key)))
            << member.key << " after the rebuild";
    }
}

// ---------------------------------------------------------------------------------------------
// Import of the default build and of files that differ from it

TEST(BuildFileImport, DefaultBuildWritesItsTextAndThreeValues) {
    auto state = std::make_unique<MyHomePageState>();
    const ImportRun run = runImport(defaultBuild(), *state);
    ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << run.outcome.failure;
    // Each console line ends with a newline: the file text, then the default build's level 80, set
    // blizzard and Bennett ATK 500.
    EXPECT_EQ(run.console, defaultBuild() + "\n80\nblizzard\n500\n");
    EXPECT_EQ(run.themeIds, std::vector<std::int64_t>{0});
    // A successful import records its character as lastcharacter.
    EXPECT_EQ(state->lastcharacter, "ganyu");
    EXPECT_EQ(exportBuildFile(*state), defaultBuild());
}

TEST(BuildFileImport, MemberOrderInTheFileDoesNotMatterAndExtraMembersAreIgnored) {
    // The same members, the last one moved to the front, plus two members the format lacks.
    std::string file = defaultBuild();
    file = withoutMember(file, "manualresdebuff");
    // substr(1) drops the opening brace so the new members go first. statscale and ganyuc1On are
    // not in the format, so statscale stays at its default of 10 and ganyuc1On stays off.
    file = "{\"manualresdebuff\":12,\"statscale\":3,\"ganyuc1On\":true," + file.substr(1);
    auto state = std::make_unique<MyHomePageState>();
    const ImportRun run = runImport(file, *state);
    ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << run.outcome.failure;
    EXPECT_EQ(state->manualresdebuff, 12);
    EXPECT_EQ(state->manualresdebuffcontroller, "12");
    EXPECT_EQ(state->statscale, 10);
    EXPECT_FALSE(state->ganyuc1On);
}

TEST(BuildFileImport, PercentSubStatTakesAnyNumberAsADouble) {
    // A bare integer and a number with an exponent are both read as doubles for a percent
    // sub-stat.
    const std::string file =
        withMember(withMember(defaultBuild(), "stat1atkpercent", "5"), "stat2hppercent", "46.6e0");
    auto state = std::make_unique<MyHomePageState>();
    ASSERT_EQ(runImport(file, *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->stat1atkpercent, 5.0);
    EXPECT_EQ(state->stat2hppercent, 46.6);
    // Values outside the editors' ranges stay: the editors keep such values.
    const std::string wide =
        withMember(withMember(defaultBuild(), "stat3CRpercent", "-12.5"), "stat4atk", "100000");
    // Runs on the same state as the import before it; the negative percent and the large flat
    // value are stored as given.
    ASSERT_EQ(runImport(wide, *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->stat3CRpercent, -12.5);
    EXPECT_EQ(state->stat4atk, 100000);
}

TEST(BuildFileImport, CustomWeaponOfAWeaponTypeIsAccepted) {
    // A weapon type key is taken as a weapon of its own with ATK 0 at level 90, and it switches
    // off the passive of the default weapon, amos.
    const std::string file = withMember(defaultBuild(), "weapon", "\"catalyst\"");
    auto state = std::make_unique<MyHomePageState>();
    ASSERT_EQ(runImport(file, *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->weapon, "catalyst");
    EXPECT_EQ(state->weaponatkmap.at(90), 0);
    EXPECT_FALSE(state->amosOn);
}

// Weapons that no picker offers: a file is the only way to choose one. Each is applied as a
// weapon without stats or passive, shows its own picture on the weapon card and is written back.
TEST(BuildFileImport, WeaponsThatNoPickerOffersAreAppliedWithoutStats) {
    struct Row {
        const char* fixture;
        const char* weapon;
        std::int64_t themeId;
        std::int64_t weaponlv;
        std::int64_t weaponref;
        std::int64_t levelatk; // levelatkmap at the file's character and level
        const char* picture;
    };
    // Each row gives the fixture, the weapon key it holds, the theme id its character reports, and
    // the weapon level and refinement from the file. It also gives the base ATK the rebuild must
    // reach with no weapon ATK, and the card's picture path.
    const Row rows[] = {
        {"alleyhunter_build.txt", "alleyhunter", 0, 90, 5, 295,
         "qrc:/images/weapon/Weapon_Alley_Hunter.png"},
        {"messenger_build.txt", "messenger", 1, 40, 2, 323,
         "qrc:/images/weapon/Weapon_Messenger.png"},
    };
    using S = MyHomePageState;
    const std::map<std::int64_t, double> noLevels;
    const std::map<std::int64_t, std::int64_t> zeroAtEveryLevel{
        {1, 0},  {5, 0},  {10, 0}, {15, 0}, {20, 0}, {25, 0}, {30, 0}, {35, 0}, {40, 0}, {45, 0},
        {50, 0}, {55, 0}, {60, 0}, {65, 0}, {70, 0}, {75, 0}, {80, 0}, {85, 0}, {90, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weapon);
        const std::string file = readFixture(row.fixture);
        auto state = std::make_unique<MyHomePageState>();
        // Switches of catalogued weapons are on; the last four of the switch table are set
        // against their start values, which the weapon must leave as they are.
        state->amosOn = state->skywardharpOn = state->wolfOn = state->brokenpinesOn = true;
        state->deathmatchmultiOn = state->pjwsstackOn = true;
        state->unforgedshieldOn = false;
        state->lowhpOn = true;
        state->amosstacks = 3;

        const ImportRun run = runImport(file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << run.outcome.failure;
        EXPECT_EQ(run.themeIds, std::vector<std::int64_t>{row.themeId});
        EXPECT_EQ(state->weapon, row.weapon);
        EXPECT_EQ(state->weaponlv, row.weaponlv);
        EXPECT_EQ(state->weaponref, row.weaponref);

        // No catalogue entry: base ATK 0 at every level, every secondary table empty.
        EXPECT_EQ(state->weaponatkmap, zeroAtEveryLevel);
        // A pointer to member per secondary table, so one loop checks every table on the same
        // state.
        for (const auto table : {&S::weaponatkpercentmap, &S::weapondefpercentmap,
                                 &S::weaponERpercentmap, &S::weaponPhysicalDMGpercentmap,
                                 &S::weaponPyroDMGpercentmap, &S::weaponHydroDMGpercentmap,
                                 &S::weaponCryoDMGpercentmap, &S::weaponElectroDMGpercentmap,
                                 &S::weaponAnemoDMGpercentmap, &S::weaponGeoDMGpercentmap,
                                 &S::weaponHPpercentmap, &S::weaponCRmap, &S::weaponCDmap}) {
            // Each percent table comes out empty, not filled with zeros like the ATK table.
            EXPECT_EQ((*state).*table, noLevels);
        }
        EXPECT_TRUE(state->weaponEMmap.empty());

        // Every switch of the catalogue off; the four that no weapon changes as they were.
        for (const auto on : {&S::amosOn, &S::amosstackOn, &S::skywardharpOn, &S::wolfOn,
                              &S::brokenpinesOn, &S::deathmatchmultiOn, &S::pjwsstackOn}) {
            EXPECT_FALSE((*state).*on);
        }
        EXPECT_FALSE(state->unforgedshieldOn);
        EXPECT_TRUE(state->vortexshieldOn);
        EXPECT_TRUE(state->hamayumifullOn);
        EXPECT_TRUE(state->lowhpOn);
        EXPECT_EQ(state->amosstacks, 3);

        // The rebuild keeps the file's weapon; it adds nothing to the character's base ATK.
        rebuild(*state, row.themeId);
        EXPECT_EQ(state->weapon, row.weapon);
        EXPECT_EQ(state->weaponatk, 0);
        // With weapon ATK 0, basicatk is the character's own ATK at the file's level.
        EXPECT_EQ(state->basicatk, row.levelatk);
        EXPECT_EQ(state->weaponatkpercent, 0.0);
        EXPECT_EQ(state->weaponatkpercentstat, 0.0);
        EXPECT_EQ(state->weaponCR, 0.0);
        EXPECT_EQ(state->weaponCD, 0.0);
        EXPECT_EQ(state->weaponERpercent, 0.0);
        EXPECT_EQ(state->weaponEM, 0);

        // The weapon card shows the weapon's own picture.
        PageContext context;
        // An identity translator, so card text comes through as its keys.
        context.tr = [](std::string_view key) { return std::string(key); };
        context.themeId = row.themeId;
        const EquipmentColumnView equipment = buildInputColumns(*state, context).equipment;
        // The weapon card is found by its key among the equipment column's cards.
        const auto card =
            std::find_if(equipment.weaponCards.begin(), equipment.weaponCards.end(),
                         [](const ViewNode<ColumnCard>& n) { return n.key == "weaponCard"; });
        ASSERT_NE(card, equipment.weaponCards.end());
        EXPECT_EQ(card->as<ColumnCard>()->picture, row.picture);

        // Export writes the key back: the file comes out byte for byte.
        EXPECT_EQ(exportBuildFile(*state), file);
    }
}

// manualEM is past member 124, so when it is missing or null the field and its box text stay as
// they were. The text stays "007" as well; the value is not rewritten as "7".
TEST(BuildFileImport, MissingOrNullMemberAfter124KeepsFieldAndText) {
    struct Row {
        const char* name;
        std::string file;
    };
    const Row rows[] = {
        {"manualEM missing", withoutMember(defaultBuild(), "manualEM")},
        {"manualEM null", withMember(defaultBuild(), "manualEM", "null")},
    };
    for (const Row& row : rows) {
        auto state = std::make_unique<MyHomePageState>();
        state->manualEM = 7;
        state->manualEMcontroller = "007";
        const ImportRun run = runImport(row.file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << row.name;
        EXPECT_EQ(state->manualEM, 7) << row.name;
        EXPECT_EQ(state->manualEMcontroller, "007") << row.name;
        // The console still gets all three lines, since the failing member comes after them.
        EXPECT_EQ(lines(run.console), (std::vector<std::string>{row.file, "80", "blizzard", "500"}))
            << row.name;
    }
}

// Bennett's base ATK is member 134. When it is missing or null its console line reads "null", and
// its field and box text stay.
TEST(BuildFileImport, MissingBennetBaseAtkWritesNull) {
    for (const std::string& file : {withoutMember(defaultBuild(), "bennetbasicatk"),
                                    withMember(defaultBuild(), "bennetbasicatk", "null")}) {
        auto state = std::make_unique<MyHomePageState>();
        state->bennetbasicatk = 321;
        state->bennetbasicatkcontroller = "321";
        const ImportRun run = runImport(file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied);
        EXPECT_EQ(lines(run.console), (std::vector<std::string>{file, "80", "blizzard", "null"}));
        EXPECT_EQ(state->bennetbasicatk, 321);
        EXPECT_EQ(state->bennetbasicatkcontroller, "321");
    }
}

// Each kind of bad file: the outcome, the notice's text and the console lines that follow the
// file's own text.
struct BadFile {
    const char* name;
    std::string file;
    std::string notice;
    std::vector<std::string> consoleAfterText;
};

// The lines after the file's text show how far the import got. Each of the three values is written
// only once its member is accepted: none if it fails at or before the level, the level alone
// before slot A's set passes, level and set before Bennett's ATK passes, and all three after it.
std::vector<BadFile> badFiles() {
    const std::string& d = defaultBuild();
    const std::vector<std::string> none;
    const std::vector<std::string> level{"80"};
    const std::vector<std::string> levelAndSet{"80", "blizzard"};
    const std::vector<std::string> all{"80", "blizzard", "500"};
    // Errors in the JSON itself, including a number beyond double range, fail before any member.
    // "trailing comma" drops the last character of the file, its closing brace, and adds ",}".
    // "character missing" first puts an "x" member in front, so character has a comma before it
    // and can be removed. 9007199254740993 is 2^53 + 1, one past the allowed bound. A negative
    // number in a digit-limited field gets the digit-count notice.
    return {
        // Not a build file at all.
        {"empty file", "", "Error: the file is not JSON", none},
        {"not JSON", "ganyu", "Error: the file is not JSON", none},
        {"cut short", d.substr(0, 20), "Error: the file is not JSON", none},
        {"trailing comma", d.substr(0, d.size() - 1) + ",}", "Error: the file is not JSON", none},
        {"array", "[]", "Error: the file is not a JSON object", none},
        {"string", "\"ganyu\"", "Error: the file is not a JSON object", none},
        {"number too large", withMember(d, "stat1atkpercent", "1e999"),
         "Error: the file holds a number too large to read", none},
        // The character.
        {"character missing", withoutMember("{\"x\":0," + d.substr(1), "character"),
         "Error: member \"character\" is missing", none},
        {"character null", withMember(d, "character", "null"),
         "Error: member \"character\" is missing", none},
        {"character not a string", withMember(d, "character", "0"),
         "Error: member \"character\" must be a string", none},
        {"character unknown", withMember(d, "character", "\"paimon\""),
         "Error: member \"character\" must be one of the ten character keys", none},
        {"character in capitals", withMember(d, "character", "\"Ganyu\""),
         "Error: member \"character\" must be one of the ten character keys", none},
        // Wrong JSON types among the first 124.
        {"level with a fraction", withMember(d, "level", "80.0"),
         "Error: member \"level\" must be an integer (a number without fraction or exponent)",
         none},
        {"level with an exponent", withMember(d, "level", "8e1"),
         "Error: member \"level\" must be an integer (a number without fraction or exponent)",
         none},
        {"level as text", withMember(d, "level", "\"80\""),
         "Error: member \"level\" must be an integer (a number without fraction or exponent)",
         none},
        {"weapon not a string", withMember(d, "weapon", "[\"amos\"]"),
         "Error: member \"weapon\" must be a string", level},
        {"sub-stat switch as 1", withMember(d, "stat2EMOn", "1"),
         "Error: member \"stat2EMOn\" must be true or false", levelAndSet},
        {"flat sub-stat with a fraction", withMember(d, "stat1atk", "5.0"),
         "Error: member \"stat1atk\" must be an integer (a number without fraction or exponent)",
         levelAndSet},
        {"percent sub-stat as text", withMember(d, "stat5CDpercent", "\"5\""),
         "Error: member \"stat5CDpercent\" must be a number", levelAndSet},
        {"flat sub-stat beyond 64 bits", withMember(d, "stat3hp", "9223372036854775808"),
         "Error: member \"stat3hp\" is too large", levelAndSet},
        {"flat sub-stat beyond 2^53", withMember(d, "stat2EM", "9007199254740993"),
         "Error: member \"stat2EM\" must be a whole number from -9007199254740992 to "
         "9007199254740992",
         levelAndSet},
        {"flat sub-stat below -2^53", withMember(d, "stat5def", "-9007199254740993"),
         "Error: member \"stat5def\" must be a whole number from -9007199254740992 to "
         "9007199254740992",
         levelAndSet},
        // Missing or null among the first 124.
        {"level missing", withoutMember(d, "level"), "Error: member \"level\" is missing", none},
        {"level null", withMember(d, "level", "null"), "Error: member \"level\" is missing", none},
        {"circlet's last sub-stat missing", withoutMember(d, "stat5def"),
         "Error: member \"stat5def\" is missing", levelAndSet},
        {"sands code null", withMember(d, "artifact3mainstatcat", "null"),
         "Error: member \"artifact3mainstatcat\" is missing", levelAndSet},
        // Wrong JSON types after 124.
        {"enemy level as a switch", withMember(d, "enemylv", "true"),
         "Error: member \"enemylv\" must be an integer (a number without fraction or exponent)",
         levelAndSet},
        {"party switch as text", withMember(d, "bennetqOn", "\"true\""),
         "Error: member \"bennetqOn\" must be true or false", all},
        {"manual value with a fraction", withMember(d, "manualresdebuff", "10.5"),
         "Error: member \"manualresdebuff\" must be an integer (a number without fraction or "
         "exponent)",
         all},
        // Values of the right type that the calculator cannot use.
        {"level not a level key", withMember(d, "level", "85"),
         "Error: member \"level\" must be a character level (1, 10, 20 ... 90)", none},
        {"talent level 0", withMember(d, "eskilllv", "0"),
         "Error: member \"eskilllv\" must be a talent level from 1 to 15", level},
        {"talent level 16", withMember(d, "eburstlv", "16"),
         "Error: member \"eburstlv\" must be a talent level from 1 to 15", level},
        {"constellation 7", withMember(d, "Constellation", "7"),
         "Error: member \"Constellation\" must be a constellation count from 0 to 6", level},
        {"weapon unknown", withMember(d, "weapon", "\"excalibur\""),
         "Error: member \"weapon\" must be a weapon key", level},
        {"weapon in capitals", withMember(d, "weapon", "\"Alleyhunter\""),
         "Error: member \"weapon\" must be a weapon key", level},
        {"weapon level 7", withMember(d, "weaponlv", "7"),
         "Error: member \"weaponlv\" must be a weapon level (1, 5, 10 ... 90)", level},
        {"refinement 6", withMember(d, "weaponref", "6"),
         "Error: member \"weaponref\" must be a refinement from 1 to 5", level},
        {"refinement 0", withMember(d, "weaponref", "0"),
         "Error: member \"weaponref\" must be a refinement from 1 to 5", level},
        {"slot A holds the slot name", withMember(d, "artifactAselect", "\"A\""),
         "Error: member \"artifactAselect\" must be an artifact set key", level},
        {"slot B unknown", withMember(d, "artifactBselect", "\"nobless\""),
         "Error: member \"artifactBselect\" must be an artifact set key", levelAndSet},
        {"star 3", withMember(d, "gstar", "3"),
         "Error: member \"gstar\" must be a star rating of 4 or 5", levelAndSet},
        {"piece level 5", withMember(d, "plv", "5"),
         "Error: member \"plv\" must be an artifact level (1, 4, 8, 12, 16 or 20)", levelAndSet},
        {"sands code 6", withMember(d, "artifact3mainstatcat", "6"),
         "Error: member \"artifact3mainstatcat\" must be a sands main-stat code from 1 to 5",
         levelAndSet},
        {"goblet code 12", withMember(d, "artifact4mainstatcat", "12"),
         "Error: member \"artifact4mainstatcat\" must be a goblet main-stat code from 1 to 11",
         levelAndSet},
        {"circlet code 0", withMember(d, "artifact5mainstatcat", "0"),
         "Error: member \"artifact5mainstatcat\" must be a circlet main-stat code from 1 to 7",
         levelAndSet},
        {"enemy level 0", withMember(d, "enemylv", "0"),
         "Error: member \"enemylv\" must be an enemy level from 1 to 100", levelAndSet},
        {"enemy level 101", withMember(d, "enemylv", "101"),
         "Error: member \"enemylv\" must be an enemy level from 1 to 100", levelAndSet},
        {"DEF reduction 200", withMember(d, "enemydefinput", "200"),
         "Error: member \"enemydefinput\" must be a DEF reduction from 0 to 100", levelAndSet},
        {"DEF reduction -1", withMember(d, "enemydefinput", "-1"),
         "Error: member \"enemydefinput\" must be a DEF reduction from 0 to 100", levelAndSet},
        {"enemy type 83", withMember(d, "enemytype", "83"),
         "Error: member \"enemytype\" must be an enemy type from 1 to 82", levelAndSet},
        {"enemy type 0", withMember(d, "enemytype", "0"),
         "Error: member \"enemytype\" must be an enemy type from 1 to 82", levelAndSet},
        {"party-buff level 16", withMember(d, "shenheqlv", "16"),
         "Error: member \"shenheqlv\" must be a level from 1 to 15", all},
        {"party-buff level 0", withMember(d, "bennetqlv", "0"),
         "Error: member \"bennetqlv\" must be a level from 1 to 15", all},
        {"element types 5", withMember(d, "yunjinpartynum", "5"),
         "Error: member \"yunjinpartynum\" must be a number of element types from 1 to 4", all},
        {"three-digit field 1000", withMember(d, "bennetbasicatk", "1000"),
         "Error: member \"bennetbasicatk\" must be a number of at most 3 digits", levelAndSet},
        {"four-digit field 10000", withMember(d, "kazuhaem", "10000"),
         "Error: member \"kazuhaem\" must be a number of at most 4 digits", all},
        {"two-digit field 100", withMember(d, "manualCRpercent", "100"),
         "Error: member \"manualCRpercent\" must be a number of at most 2 digits", all},
        {"number field negative", withMember(d, "manualatk", "-1"),
         "Error: member \"manualatk\" must be a number of at most 4 digits", all},
    };
}

// Each bad file must fail with its notice, and the console must be the file's text followed by the
// expected lines, each ending in a newline.
TEST(BuildFileImport, BadFilesFailAtTheirMemberWithTheNotice) {
    for (const BadFile& bad : badFiles()) {
        auto state = std::make_unique<MyHomePageState>();
        const ImportRun run = runImport(bad.file, *state);
        EXPECT_EQ(run.outcome.kind, ImportOutcome::Kind::Failed) << bad.name;
        EXPECT_EQ(run.outcome.noticeText(), bad.notice) << bad.name;
        std::vector<std::string> expected{bad.file};
        expected.insert(expected.end(), bad.consoleAfterText.begin(), bad.consoleAfterText.end());
        // Builds the console text the import should write, one line per entry of expected.
        EXPECT_EQ(run.console, [&] {
            std::string text;
            for (const std::string& line : expected) {
                text += line + "\n";
            }
            return text;
        }()) << bad.name;
    }
}

TEST(BuildFileImport, BytesThatAreNotUtf8ShowAndChangeNothing) {
    // Four inputs that are not valid UTF-8: a lone 0xE9 byte, the overlong pair C0 AF, the
    // three-byte code of a UTF-16 surrogate, and the UTF-16 little-endian byte order mark. Each
    // gives the Nothing outcome: no failure text, no console output, no theme switch and no change
    // to the state.
    const std::string latin1 = withMember(defaultBuild(), "weapon", "\"caf\xE9\"");
    const std::string overlong = "{\"character\":\"\xC0\xAF\"}";
    const std::string surrogate = withMember(defaultBuild(), "character", "\"\xED\xA0\x80\"");
    for (const std::string& bytes : {latin1, overlong, surrogate, std::string("\xFF\xFE{}")}) {
        auto state = std::make_unique<MyHomePageState>();
        state->currentcharacter = "eula";
        const ImportRun run = runImport(bytes, *state);
        EXPECT_EQ(run.outcome.kind, ImportOutcome::Kind::Nothing);
        EXPECT_EQ(run.outcome.failure, "");
        EXPECT_EQ(run.console, "");
        EXPECT_TRUE(run.themeIds.empty());
        EXPECT_EQ(state->currentcharacter, "eula");
        // After the character is put back to the default, the export matches the default file, so
        // no other field was written.
        state->currentcharacter = "ganyu";
        EXPECT_EQ(exportBuildFile(*state), defaultBuild());
    }
}

TEST(BuildFileImport, FailureKeepsWhatWasAppliedBeforeIt) {
    // A level of 80.0 fails after the character: the character and its theme are switched,
    // the weapon and lastcharacter are not, so the rebuild will apply hutao's default weapon.
    {
        auto state = std::make_unique<MyHomePageState>();
        const std::string file =
            withMember(withMember(defaultBuild(), "character", "\"hutao\""), "level", "80.0");
        const ImportRun run = runImport(file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Failed);
        EXPECT_EQ(state->currentcharacter, "hutao");
        EXPECT_EQ(run.themeIds, std::vector<std::int64_t>{4});
        EXPECT_EQ(state->lastcharacter, "");
        EXPECT_EQ(state->weapon, "amos");
        rebuild(*state, 4);
        EXPECT_EQ(state->weapon, "homa");
        EXPECT_EQ(state->lastcharacter, "hutao");
    }
    // An unknown weapon fails before it is stored: lastcharacter keeps the former character.
    {
        auto state = std::make_unique<MyHomePageState>();
        state->lastcharacter = "ganyu";
        std::string file = withMember(defaultBuild(), "character", "\"xiao\"");
        file = withMember(withMember(file, "level", "40"), "Constellation", "2");
        // Weapon keys are matched case for case, so "Amos" fails. The level and constellation
        // before it are kept, and the weapon keeps its former value.
        file = withMember(file, "weapon", "\"Amos\"");
        const ImportRun run = runImport(file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Failed);
        EXPECT_EQ(state->currentcharacter, "xiao");
        EXPECT_EQ(run.themeIds, std::vector<std::int64_t>{7});
        EXPECT_EQ(state->level, 40);
        EXPECT_EQ(state->Constellation, 2);
        EXPECT_EQ(state->weapon, "amos");
        EXPECT_EQ(state->lastcharacter, "ganyu");
    }
    // A bad sub-stat in the goblet keeps the flower, plume and sands of the file and the set
    // flags derived from its slots, and leaves the goblet's later members alone.
    {
        auto state = std::make_unique<MyHomePageState>();
        std::string file = withMember(defaultBuild(), "artifactAselect", "\"witch\"");
        file = withMember(withMember(file, "artifactBselect", "\"witch\""), "stat3EM", "40");
        // stat4CRpercentOn comes before stat4CRpercent, so the switch is already on when the
        // value, given as true, fails. The earlier value 9.9 stays, and the set flags for two
        // witch slots are already derived.
        file = withMember(withMember(file, "stat4CRpercentOn", "true"), "stat4CRpercent", "true");
        state->stat4CRpercent = 9.9;
        const ImportRun run = runImport(file, *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Failed);
        EXPECT_EQ(run.outcome.noticeText(), "Error: member \"stat4CRpercent\" must be a number");
        EXPECT_EQ(state->stat3EM, 40);
        EXPECT_TRUE(state->stat4CRpercentOn);
        EXPECT_EQ(state->stat4CRpercent, 9.9);
        EXPECT_TRUE(state->witch2On);
        EXPECT_TRUE(state->witch4On);
        EXPECT_FALSE(state->blizzard2On);
        EXPECT_FALSE(state->blizzard4frozenOn);
    }
    // A bad character changes nothing at all.
    {
        auto state = std::make_unique<MyHomePageState>();
        state->currentcharacter = "itto";
        // An empty character key fails at member 1, before any theme switch or write.
        const ImportRun run = runImport(withMember(defaultBuild(), "character", "\"\""), *state);
        ASSERT_EQ(run.outcome.kind, ImportOutcome::Kind::Failed);
        EXPECT_TRUE(run.themeIds.empty());
        EXPECT_EQ(state->currentcharacter, "itto");
    }
}

TEST(BuildFileImport, SetFlagsAreDerivedFromTheSlotsWithoutWritingOne) {
    auto state = std::make_unique<MyHomePageState>();
    // Set flags are derived from the two slots anew on each import, whatever a flag held before.
    state->gladiator2On = true; // a chip the player switched: the import derives anew
    std::string file = withMember(defaultBuild(), "artifactAselect", "\"gladiator\"");
    file = withMember(file, "artifactBselect", "\"blood\"");
    ASSERT_EQ(runImport(file, *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->artifactAselect, "gladiator");
    EXPECT_EQ(state->artifactBselect, "blood");
    EXPECT_TRUE(state->gladiator2On);
    // gladiator is only in one slot, so only its two-piece flag is on. Blood, in the other slot,
    // gets its two-piece flag, and the default blizzard flags are turned off.
    EXPECT_FALSE(state->gladiator4On);
    EXPECT_TRUE(state->blood2On);
    EXPECT_FALSE(state->blizzard2On);
    EXPECT_FALSE(state->blizzard4On);
}

TEST(BuildFileImport, FileKeepsStackCountsOptionsAndScales) {
    auto state = std::make_unique<MyHomePageState>();
    state->witchstacks = 2;
    state->amosstacks = 4;
    state->ganyuc1On = true;
    state->statscale = 3;
    state->dmgscale = 5;
    state->stat2count = 3;
    state->yaesakuralv = 2;
    // None of these fields is in the format, so importing the default file leaves each one as it
    // was set.
    ASSERT_EQ(runImport(defaultBuild(), *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->witchstacks, 2);
    EXPECT_EQ(state->amosstacks, 4);
    EXPECT_TRUE(state->ganyuc1On);
    EXPECT_EQ(state->statscale, 3);
    EXPECT_EQ(state->dmgscale, 5);
    EXPECT_EQ(state->stat2count, 3);
    EXPECT_EQ(state->yaesakuralv, 2);
}

TEST(BuildFileImport, DuplicateMemberTakesItsLastValue) {
    // "level":1 is put first and the default's "level":80 follows it; the import keeps the later
    // one.
    const std::string file = "{\"level\":1," + defaultBuild().substr(1);
    auto state = std::make_unique<MyHomePageState>();
    ASSERT_EQ(runImport(file, *state).outcome.kind, ImportOutcome::Kind::Applied);
    EXPECT_EQ(state->level, 80);
}

TEST(BuildFileImport, ByteOrderMarkIsAccepted) {
    // Starts with the UTF-8 byte order mark. The import accepts it, and the console shows the file
    // including those three bytes.
    const std::string file = "\xEF\xBB\xBF" + defaultBuild();
    auto state = std::make_unique<MyHomePageState>();
    const ImportRun run = runImport(file, *state);
    EXPECT_EQ(run.outcome.kind, ImportOutcome::Kind::Applied) << run.outcome.failure;
    EXPECT_EQ(run.console, file + "\n80\nblizzard\n500\n");
}

} // namespace
} // namespace orr
