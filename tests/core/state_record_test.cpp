/*
 * Tests check the field registry against MyHomePageState: the starting values of a new record, how
 * many fields and integers each family holds, exact name spelling, unique names, lookup by name
 * and by member pointer, declaration order, and typed reads and writes. The helpers positionOf and
 * expectConsecutive turn the order of allFields() into index checks. nonZeroDefaults and zeroOf
 * together give the expected starting value of every field. Each test builds its own state, so no
 * test depends on another's writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"

namespace orr {
namespace {

using namespace std::string_literals;

// Searches allFields() from the front and returns the index of the first field with this name. On
// an unknown name it records a non-fatal failure and returns fields.size(), an index no field has,
// so the caller's comparison fails too instead of the test stopping.
std::size_t positionOf(std::string_view name) {
    const auto fields = allFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) {
            return i;
        }
    }
    ADD_FAILURE() << "no field " << name;
    return fields.size();
}

// The names stand one right after the other in declaration order.
void expectConsecutive(const std::vector<std::string>& names) {
    // Needs a non-empty list, since front() of an empty vector is undefined. Each name is checked
    // against first + i rather than its neighbour, so one misplaced name fails on its own. For
    // {"slv", "artifact3mainstatcat", "stat3atkpercent"} with slv at index k, the others must sit
    // at k+1 and k+2.
    const std::size_t first = positionOf(names.front());
    for (std::size_t i = 1; i < names.size(); ++i) {
        EXPECT_EQ(positionOf(names[i]), first + i) << names[i] << " after " << names[i - 1];
    }
}

// Reads the members of a default-constructed record directly, without the registry. The banner
// object starts null and its ready switch off.
TEST(StateRecord, NewStateHoldsTheStartingBuild) {
    const MyHomePageState s;
    EXPECT_EQ(s.currentcharacter, "ganyu");
    EXPECT_EQ(s.lastcharacter, "");
    EXPECT_EQ(s.level, 80);
    EXPECT_EQ(s.Constellation, 0);
    EXPECT_EQ(s.normalatklv, 8);
    EXPECT_EQ(s.eskilllv, 8);
    EXPECT_EQ(s.eburstlv, 8);
    EXPECT_EQ(s.weapon, "amos");
    EXPECT_EQ(s.weaponlv, 80);
    EXPECT_EQ(s.weaponref, 1);
    EXPECT_EQ(s.artifactAselect, "blizzard");
    EXPECT_EQ(s.artifactBselect, "blizzard");
    EXPECT_EQ(s.fstar, 5);
    EXPECT_EQ(s.clv, 20);
    EXPECT_EQ(s.artifact3mainstatcat, 2);
    EXPECT_EQ(s.artifact4mainstatcat, 8);
    EXPECT_EQ(s.artifact5mainstatcat, 6);
    EXPECT_EQ(s.enemytype, 1);
    EXPECT_EQ(s.enemylv, 80);
    EXPECT_EQ(s.enemydefinput, 0);
    EXPECT_EQ(s.dmgscale, 10);
    EXPECT_EQ(s.statscale, 10);
    EXPECT_EQ(s.bannerad, nullptr);
    EXPECT_FALSE(s.banneradready);
}

// Field counts of each family, as the record's family tables give them; for the computed
// families also how many of them are integers (27 of the 587). The page fields are eleven
// with the banner advertisement object, which is a member of its own and not a scalar field.
// The 73 reference tables live in the record's bases.
TEST(StateRecord, EveryFamilyHasItsCount) {
    // One expected row per family; name is only the label printed when a check fails.
    struct FamilyCount {
        const char* name;
        FieldFamily family;
        int fields;
        int integers;
    };
    const FamilyCount expected[] = {
        {"character selection", FieldFamily::Selection, 2, 0},
        {"core inputs", FieldFamily::CoreInput, 26, 23},
        {"sub-stats", FieldFamily::SubStat, 100, 20},
        {"page fields besides the banner object", FieldFamily::PageField, 10, 7},
        {"party-buff inputs", FieldFamily::PartyBuff, 34, 14},
        {"manual adjustments", FieldFamily::ManualAdjustment, 16, 8},
        {"text controllers", FieldFamily::TextController, 13, 0},
        {"character options", FieldFamily::CharacterOption, 31, 8},
        {"set flags and set stack counts", FieldFamily::SetFlag, 35, 3},
        {"weapon switches and stack counts", FieldFamily::WeaponSwitch, 42, 12},
        {"character base values", FieldFamily::BaseValue, 14, 4},
        {"weapon values", FieldFamily::WeaponValue, 18, 2},
        {"artifact piece values", FieldFamily::PieceValue, 61, 8},
        {"stat totals", FieldFamily::StatTotal, 17, 3},
        {"attack-kind and all-damage bonuses", FieldFamily::KindBonus, 7, 0},
        {"element and Physical bonuses", FieldFamily::ElementBonus, 7, 0},
        {"enemy values", FieldFamily::EnemyValue, 16, 9},
        {"reaction values", FieldFamily::ReactionValue, 17, 0},
        {"talent multipliers", FieldFamily::TalentMultiplier, 55, 0},
        {"other talent-derived values", FieldFamily::TalentValue, 18, 1},
        {"damage triples", FieldFamily::DamageTriple, 357, 0},
    };
    // results and resultIntegers count only the families isResultFamily accepts, while total
    // counts every listed family. The 587 matches the eleven rows from BaseValue to DamageTriple:
    // 14+18+61+17+7+7+16+17+55+18+357.
    int results = 0;
    int resultIntegers = 0;
    int total = 0;
    for (const auto& e : expected) {
        int fields = 0;
        int integers = 0;
        // Scans the whole registry once per family; a field whose family has no row here is never
        // counted.
        for (const FieldInfo& f : allFields()) {
            if (f.family == e.family) {
                ++fields;
                // The comparison gives a bool, which adds 0 or 1.
                integers += f.kind == FieldKind::Integer;
            }
        }
        EXPECT_EQ(fields, e.fields) << e.name;
        EXPECT_EQ(integers, e.integers) << e.name;
        total += fields;
        if (isResultFamily(e.family)) {
            results += fields;
            resultIntegers += integers;
        }
    }
    EXPECT_EQ(results, 587);
    EXPECT_EQ(resultIntegers, 27);
    // 309 fields in the ten input rows plus the 587 result fields give 896. Because this must also
    // equal the registry size, every field has to belong to one of the 21 listed families.
    EXPECT_EQ(total, 896);
    EXPECT_EQ(allFields().size(), 896u);
    // 896 scalar fields + the banner object + 73 tables make up the whole record.
    EXPECT_EQ(allFields().size() + 1 + 73, 970u);
}

// Names that differ only in case or by one letter count as different names. bannerad is absent
// because the banner object is not a registered scalar field, and the empty string must find
// nothing.
TEST(StateRecord, NamesKeepTheirExactSpelling) {
    const std::map<std::string, FieldKind> present = {
        {"Constellation", FieldKind::Integer},
        {"levelatk", FieldKind::Integer},
        {"lvlhp", FieldKind::Integer},
        {"lvldef", FieldKind::Integer},
        {"a3HPpercentMain", FieldKind::Real},
        {"a3atkpercentMain", FieldKind::Real},
        {"a3percentERMain", FieldKind::Real},
        {"a3ERpercentMain", FieldKind::Real},
        {"a3percentHPMain", FieldKind::Real},
        {"a1percenthp", FieldKind::Real},
        {"a3percentHP", FieldKind::Real},
        {"a5CRmain", FieldKind::Real},
        {"a5HPpercentMain", FieldKind::Real},
        {"a3EMmain", FieldKind::Integer},
        {"lighyfallswordperstackdmgpercent", FieldKind::Real},
        {"cyrohit1dmgnc", FieldKind::Real},
        {"kindlingdmgpercent", FieldKind::Real},
        {"kindlingarrowdmgnc", FieldKind::Real},
        {"chargedattackdmgpercent", FieldKind::Real},
        {"chargedatkdmgnc", FieldKind::Real},
        {"dragonspinenc", FieldKind::Real},
        {"dragonspineicec", FieldKind::Real},
        {"crescentpikeexp", FieldKind::Real},
        {"icetideresdecreasepercent", FieldKind::Integer},
        {"weapondefpercent", FieldKind::OptionalReal},
        {"enemyDendroresv", FieldKind::Integer},
        {"stat4EM", FieldKind::Integer},
        {"stat4CRpercent", FieldKind::Real},
        {"stat4CRpercentOn", FieldKind::Switch},
        {"manualatkcontroller", FieldKind::Text},
        {"banneradready", FieldKind::Switch},
    };
    for (const auto& [name, kind] : present) {
        const FieldInfo* f = findField(name);
        // ASSERT stops the test on a missing name, so f is never dereferenced when it is null.
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->name, name);
        EXPECT_EQ(f->kind, kind) << name;
    }
    const char* absent[] = {
        "constellation",
        "levelhp",
        "lvlatk",
        "a3hppercentMain",
        "a3percentERmain",
        "a3ERpercentmain",
        "lightfallswordperstackdmgpercent",
        "cryohit1dmgnc",
        "dragonspinedmgnc",
        "crescentpikedmgexp",
        "a1percentHP",
        "a3percenthp",
        "a5CRMain",
        "enemyDendrores",
        "bannerad",
        "levelatkmap",
        "",
    };
    for (const char* name : absent) {
        EXPECT_EQ(findField(name), nullptr) << name;
    }
}

TEST(StateRecord, NamesAreUniqueAndFoundByName) {
    std::set<std::string_view> seen;
    for (const FieldInfo& f : allFields()) {
        // insert reports false for a name already seen. findField must also return the address of
        // this very entry, so name lookup points into the same storage that allFields() walks.
        EXPECT_TRUE(seen.insert(f.name).second) << f.name;
        EXPECT_EQ(findField(f.name), &f) << f.name;
    }
}

// A control binds its field by member; the registry finds the field, and so its name, by it.
TEST(StateRecord, EveryFieldIsFoundByItsMember) {
    for (const FieldInfo& f : allFields()) {
        // FieldMember wraps a typed pointer to member, and lookup by it must land on the same
        // entry as lookup by name.
        EXPECT_EQ(findField(f.member), &f) << f.name;
    }
    EXPECT_EQ(orr::fieldName(&orr::MyHomePageState::huskstacks), "huskstacks");
    EXPECT_EQ(orr::fieldName(&orr::MyHomePageState::zhonglieOn), "zhonglieOn");
    EXPECT_EQ(orr::fieldName(&orr::MyHomePageState::manualatkcontroller), "manualatkcontroller");
    // A null member pointer, wrapped or passed straight to fieldName, gives no field and an empty
    // name.
    EXPECT_EQ(findField(orr::FieldMember(static_cast<bool orr::MyHomePageState::*>(nullptr))),
              nullptr);
    EXPECT_EQ(orr::fieldName(static_cast<int64_t orr::MyHomePageState::*>(nullptr)), "");
}

// Fixes both ends of the registry order. Several runs cross family boundaries, such as levelatk
// and baseCR, or the enemy values flowing into hit1dmgpercent.
TEST(StateRecord, DeclarationOrder) {
    EXPECT_EQ(allFields().front().name, "banneradready");
    EXPECT_EQ(allFields().back().name, "statscale");
    expectConsecutive({"level", "Constellation", "normalatklv", "eskilllv", "eburstlv", "weaponlv",
                       "weaponref", "currentcharacter", "lastcharacter", "spoilermode", "levelatk",
                       "baseCR"});
    expectConsecutive({"bonusshieldstrength", "weaponatk", "basicatk", "weapon", "artifactAselect",
                       "artifactBselect", "fstar", "flv", "stat1atkpercent"});
    // Each piece: star, level, main-stat code, then value and switch of each sub-stat.
    expectConsecutive({"slv", "artifact3mainstatcat", "stat3atkpercent"});
    expectConsecutive({"stat4atkpercent", "stat4atkpercentOn", "stat4hppercent", "stat4hppercentOn",
                       "stat4defpercent", "stat4defpercentOn", "stat4EM",        "stat4EMOn",
                       "stat4ERpercent",  "stat4ERpercentOn",  "stat4CRpercent", "stat4CRpercentOn",
                       "stat4CDpercent",  "stat4CDpercentOn",  "stat4atk",       "stat4atkOn",
                       "stat4hp",         "stat4hpOn",         "stat4def",       "stat4defOn",
                       "stat4count",      "a4HPpercentMain"});
    expectConsecutive(
        {"a5CD", "enemylv", "enemydefdebuff", "enemydefinput", "enemytype", "enemyPhysicalres"});
    expectConsecutive({"enemyGeores", "enemyPhysicalresv"});
    expectConsecutive({"enemyGeoresv", "hit1dmgpercent"});
    // A triple stands non-critical, expected, critical.
    expectConsecutive({"hit1dmgnc", "hit1dmgexp", "hit1dmgc", "hit2dmgnc"});
    expectConsecutive({"dragonspinec", "dragonspineicenc", "dragonspineiceexp", "dragonspineicec",
                       "crescentpikenc"});
    expectConsecutive({"swirlDMGonElectro", "ganyuundividedheartOn"});
    expectConsecutive({"yaesakuralv", "blizzard2On"});
    expectConsecutive({"bolide4On", "amosOn"});
    expectConsecutive({"lowhpOn", "vsetOn"});
    expectConsecutive({"bennetbasicatk", "bennetbasicatkcontroller", "kujobasicatk",
                       "kujobasicatkcontroller", "bennetqlv"});
    expectConsecutive({"yunjindef", "yunjindefcontroller", "yunjinpartynum"});
    expectConsecutive(
        {"monaqOn", "manualatkOn", "manualatk", "manualatkcontroller", "manualbasicatkOn"});
    expectConsecutive({"manualresdebuffOn", "manualresdebuff", "manualresdebuffcontroller",
                       "dialoglabel", "dmgscale", "statscale"});
}

// Every field whose initial value is not the zero of its kind (0, 0.0, off, empty text).
const std::map<std::string, FieldValue>& nonZeroDefaults() {
    // The immediately invoked lambda fills the map on the first call only; later calls return the
    // same map. Each helper picks a FieldValue alternative through its argument type: int64_t,
    // double, bool or std::string. A repeated name would overwrite the earlier value.
    static const std::map<std::string, FieldValue> defaults = [] {
        std::map<std::string, FieldValue> d;
        auto integer = [&](const char* name, std::int64_t v) { d[name] = v; };
        auto real = [&](const char* name, double v) { d[name] = v; };
        auto on = [&](const char* name) { d[name] = true; };
        // Converting to std::string makes the text alternative explicit instead of leaving it to
        // conversion from const char*.
        auto text = [&](const char* name, const char* v) { d[name] = std::string(v); };
        // Core inputs and selection.
        for (const char* n : {"level", "weaponlv", "enemylv"}) {
            integer(n, 80);
        }
        for (const char* n : {"normalatklv", "eskilllv", "eburstlv"}) {
            integer(n, 8);
        }
        integer("weaponref", 1);
        text("currentcharacter", "ganyu");
        text("weapon", "amos");
        text("artifactAselect", "blizzard");
        text("artifactBselect", "blizzard");
        for (const char* n : {"fstar", "pstar", "sstar", "gstar", "cstar"}) {
            integer(n, 5);
        }
        for (const char* n : {"flv", "plv", "slv", "glv", "clv"}) {
            integer(n, 20);
        }
        integer("artifact3mainstatcat", 2);
        integer("artifact4mainstatcat", 8);
        integer("artifact5mainstatcat", 6);
        integer("enemytype", 1);
        // Page fields.
        integer("dmgscale", 10);
        integer("statscale", 10);
        // Computed fields with a starting value of their own.
        real("baseCR", 5.0);
        real("baseCD", 50.0);
        // The real resistances list no Dendro entry, while the integer resistances below do,
        // matching enemyDendrores being absent and enemyDendroresv present.
        for (const char* n : {"enemyPhysicalres", "enemyPyrores", "enemyHydrores",
                              "enemyElectrores", "enemyAnemores", "enemyCryores", "enemyGeores"}) {
            real(n, 10.0);
        }
        for (const char* n :
             {"enemyPhysicalresv", "enemyPyroresv", "enemyHydroresv", "enemyDendroresv",
              "enemyElectroresv", "enemyAnemoresv", "enemyCryoresv", "enemyGeoresv"}) {
            integer(n, 10);
        }
        // Character options.
        integer("eulagrimheartstacks", 1);
        integer("xiaoconquerorpercent", 25);
        integer("zhongliresonantstacks", 1);
        integer("yaesakuralv", 1);
        // Set flags and counts.
        on("blizzard2On");
        on("blizzard4On");
        on("blizzard4frozenOn");
        integer("palestacks", 2);
        integer("huskstacks", 4);
        // Weapon switches and counts.
        for (const char* n : {"amosOn", "amosstackOn", "unforgedshieldOn", "vortexshieldOn",
                              "hamayumifullOn", "brokenpinesOn"}) {
            on(n);
        }
        integer("amosstacks", 1);
        integer("thunderingpulsestacks", 2);
        integer("mistsplitterstacks", 3);
        integer("blackcliffstacks", 1);
        integer("widsithsong", 1);
        integer("serpentstacks", 5);
        integer("kagurastacks", 3);
        integer("pjwsstacks", 1);
        integer("unforgedstacks", 5);
        integer("vortexstacks", 5);
        integer("polarstarstacks", 4);
        integer("lostprayerstacks", 4);
        // Party buffs and their editable texts.
        integer("bennetbasicatk", 500);
        text("bennetbasicatkcontroller", "500");
        integer("kujobasicatk", 869);
        text("kujobasicatkcontroller", "869");
        integer("kazuhaem", 800);
        text("kazuhaemcontroller", "800");
        integer("shenheatk", 2700);
        text("shenheatkcontroller", "2700");
        integer("yunjindef", 2000);
        text("yunjindefcontroller", "2000");
        for (const char* n : {"bennetqlv", "kujoelv", "gorouelv", "shenheelv", "shenheqlv",
                              "yunjinqlv", "monaqlv"}) {
            integer(n, 8);
        }
        integer("raidenelv", 9);
        integer("yunjinpartynum", 3);
        // Manual adjustments start at 0 with the text "0".
        for (const char* n :
             {"manualatkcontroller", "manualbasicatkcontroller", "manualatkpercentcontroller",
              "manualCRpercentcontroller", "manualCDpercentcontroller", "manualEMcontroller",
              "manualDMGpercentcontroller", "manualresdebuffcontroller"}) {
            text(n, "0");
        }
        return d;
    }();
    return defaults;
}

// The zero of each kind. For OptionalReal it is an optional that holds 0.0, not an empty one, so a
// new record's optional field compares equal to a filled optional.
FieldValue zeroOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer:
        return std::int64_t{0};
    case FieldKind::Real:
        return 0.0;
    case FieldKind::Switch:
        return false;
    case FieldKind::Text:
        return std::string();
    case FieldKind::OptionalReal:
        // The one optional field starts holding 0.0, like every computed real.
        return std::optional<double>(0.0);
    }
    // Reached only for a kind value outside the listed enumerators.
    return {};
}

TEST(StateRecord, EveryFieldStartsAtItsDefault) {
    const MyHomePageState s;
    const auto& defaults = nonZeroDefaults();
    // Every default must name a real field, so a misspelled entry fails here instead of being
    // skipped by the loop below.
    for (const auto& [name, value] : defaults) {
        EXPECT_NE(findField(name), nullptr) << name;
    }
    for (const FieldInfo& f : allFields()) {
        const auto it = defaults.find(std::string(f.name));
        // Example: huskstacks is in the map, so 4 is expected; allCR is not, and as a Real it is
        // expected to read 0.0.
        const FieldValue expected = it == defaults.end() ? zeroOf(f.kind) : it->second;
        EXPECT_EQ(readField(s, f), expected) << f.name;
    }
}

// writeField returns true and stores the value only when the value's alternative matches the
// field's kind. Otherwise it returns false and leaves the member as it was.
TEST(StateRecord, FieldsAreReadAndWrittenByName) {
    MyHomePageState s;

    const FieldInfo* allCR = findField("allCR");
    ASSERT_NE(allCR, nullptr);
    // 150 is stored as given; writing does not clamp values.
    EXPECT_TRUE(writeField(s, *allCR, 150.0));
    EXPECT_EQ(s.allCR, 150.0); // stored unchanged, no cap
    EXPECT_EQ(std::get<double>(readField(s, *allCR)), 150.0);

    const FieldInfo* level = findField("level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(writeField(s, *level, std::int64_t{90}));
    EXPECT_EQ(s.level, 90);
    // A value of another kind is refused and changes nothing.
    EXPECT_FALSE(writeField(s, *level, 90.0));
    EXPECT_FALSE(writeField(s, *level, true));
    EXPECT_EQ(s.level, 90);

    const FieldInfo* weapon = findField("weapon");
    EXPECT_TRUE(writeField(s, *weapon, "homa"s));
    EXPECT_EQ(s.weapon, "homa");
    EXPECT_FALSE(writeField(s, *weapon, std::int64_t{1}));

    const FieldInfo* controller = findField("kazuhaemcontroller");
    // Writing the controller text does not update kazuhaem, so text and number can drift apart
    // until some other code syncs them.
    EXPECT_TRUE(writeField(s, *controller, ""s));
    EXPECT_EQ(s.kazuhaemcontroller, ""); // an emptied input keeps its empty text
    EXPECT_EQ(s.kazuhaem, 800);          // while its integer is stored separately

    const FieldInfo* defPercent = findField("weapondefpercent");
    // An empty optional is accepted because the field's kind is OptionalReal. A plain double is
    // refused for that field.
    EXPECT_TRUE(writeField(s, *defPercent, std::optional<double>()));
    EXPECT_FALSE(s.weapondefpercent.has_value());
    EXPECT_FALSE(writeField(s, *defPercent, 1.0)); // a plain real is another kind

    const FieldInfo* on = findField("stat2CDpercentOn");
    EXPECT_TRUE(writeField(s, *on, true));
    EXPECT_TRUE(s.stat2CDpercentOn);

    // Typed pointers reach the member itself, and only with the member's type.
    std::int64_t* levelPointer = fieldPointer<std::int64_t>(s, *level);
    ASSERT_EQ(levelPointer, &s.level);
    *levelPointer = 10;
    EXPECT_EQ(s.level, 10);
    EXPECT_EQ(fieldPointer<double>(s, *level), nullptr);
    // The const overload accepts a const view and returns a pointer to the same member.
    const MyHomePageState& view = s;
    EXPECT_EQ(fieldPointer<double>(view, *allCR), &s.allCR);
}

} // namespace
} // namespace orr
