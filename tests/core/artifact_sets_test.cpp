/*
 * Tests artifactstatcontrol and recomputeSetFlags, which derive the 32 boolean set flags of
 * MyHomePageState from the two slot texts artifactAselect and artifactBselect. The local flags map
 * reaches every flag through a pointer-to-member, so setAll and flagsOn can write and read them
 * all by name, and results compare as sets of names. artifactstatcontrol stores a key only for
 * slot "A" or "B", then rebuilds the flags from both slots; recomputeSetFlags only rebuilds. The
 * tests pin which flags each pair of keys turns on and show that hand-set flags are overwritten.
 * They also show that stack counts and slot texts are left alone.
 */
#include "rules/artifact_sets.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "state/lookup.h"
#include "state/my_home_page_state.h"
#include "state/reference_tables.h"

namespace {

using orr::MyHomePageState;
using S = MyHomePageState;

// The 32 set flags, by name.
const std::map<std::string, bool S::*> flags{
    {"blizzard2On", &S::blizzard2On},
    {"blizzard4On", &S::blizzard4On},
    {"blizzard4frozenOn", &S::blizzard4frozenOn},
    {"troupe2On", &S::troupe2On},
    {"troupe4On", &S::troupe4On},
    {"royal2On", &S::royal2On},
    {"royal4On", &S::royal4On},
    {"gladiator2On", &S::gladiator2On},
    {"gladiator4On", &S::gladiator4On},
    {"maiden2On", &S::maiden2On},
    {"maiden4On", &S::maiden4On},
    {"thunderbird2On", &S::thunderbird2On},
    {"thunderbird4On", &S::thunderbird4On},
    {"thundersoother2On", &S::thundersoother2On},
    {"thundersoother4On", &S::thundersoother4On},
    {"reminiscenceofshime2On", &S::reminiscenceofshime2On},
    {"reminiscenceofshime4On", &S::reminiscenceofshime4On},
    {"witch2On", &S::witch2On},
    {"witch4On", &S::witch4On},
    {"tsuba2On", &S::tsuba2On},
    {"tsuba4On", &S::tsuba4On},
    {"pale2On", &S::pale2On},
    {"pale4On", &S::pale4On},
    {"husk2On", &S::husk2On},
    {"husk4On", &S::husk4On},
    {"blood2On", &S::blood2On},
    {"viridescent2On", &S::viridescent2On},
    {"tenacity2On", &S::tenacity2On},
    {"tenacity4On", &S::tenacity4On},
    {"archaic2On", &S::archaic2On},
    {"bolide2On", &S::bolide2On},
    {"bolide4On", &S::bolide4On},
};

// Writes one value into all 32 flags. A test that starts from all-on will see any flag the code
// fails to write still true in flagsOn.
void setAll(MyHomePageState& s, bool value) {
    for (const auto& [name, field] : flags) {
        s.*field = value;
    }
}

// Collects the names of the true flags into a std::set, so comparisons ignore order.
std::set<std::string> flagsOn(const MyHomePageState& s) {
    std::set<std::string> on;
    for (const auto& [name, field] : flags) {
        if (s.*field) {
            on.insert(name);
        }
    }
    return on;
}

// Only the two counts are compared here; the entries are not matched one by one.
TEST(ArtifactSets, TableCoversThirtyTwoFlags) {
    EXPECT_EQ(flags.size(), 32u);
    EXPECT_EQ(orr::setFlags().size(), 32u);
}

// The set keys the flags are compared against are the catalogue's: a misspelt key would leave
// its flags off for good.
TEST(ArtifactSets, EveryFlagsSetIsACataloguedSet) {
    // A fresh ReferenceTables supplies the catalogue. The keys of artifactsetimages are the set
    // keys each flag's set must match.
    const orr::ReferenceTables tables;
    for (const orr::SetFlag& flag : orr::setFlags()) {
        EXPECT_NE(orr::lookup(tables.artifactsetimages, flag.set), nullptr) << flag.set;
    }
}

// Slots picked through the two pickers, from a state where every flag was on, so that a
// flag left unwritten would show.
TEST(ArtifactSets, FlagsFollowTheTwoSlots) {
    // on lists exactly the flag names expected to be true after a is picked into slot A and b into
    // slot B.
    struct Row {
        const char* name;
        const char* a;
        const char* b;
        std::set<std::string> on;
    };
    // Two different sets give each set's 2-piece flag, and the same set in both slots adds its
    // 4-piece flags; blizzard adds both blizzard4On and blizzard4frozenOn. Blood, viridescent and
    // archaic in both slots still give only their 2-piece flag. Thundersoother in both gives only
    // its 4-piece flag, and maiden gives no flag in either slot. Keys match case-sensitively:
    // "Pale" is unknown and adds nothing, and "" and "frostbite" add no flag.
    const Row rows[] = {
        {"different sets", "tsuba", "witch", {"tsuba2On", "witch2On"}},
        {"blizzard in both",
         "blizzard",
         "blizzard",
         {"blizzard2On", "blizzard4On", "blizzard4frozenOn"}},
        {"troupe in both", "troupe", "troupe", {"troupe2On", "troupe4On"}},
        {"royal and gladiator", "royal", "gladiator", {"royal2On", "gladiator2On"}},
        {"thunderbird in both", "thunderbird", "thunderbird", {"thunderbird2On", "thunderbird4On"}},
        {"thundersoother in both", "thundersoother", "thundersoother", {"thundersoother4On"}},
        {"thundersoother in one slot", "thundersoother", "husk", {"husk2On"}},
        {"maiden in both", "maiden", "maiden", {}},
        {"maiden in one slot", "pale", "maiden", {"pale2On"}},
        {"shime in both",
         "reminiscenceofshime",
         "reminiscenceofshime",
         {"reminiscenceofshime2On", "reminiscenceofshime4On"}},
        {"pale in both", "pale", "pale", {"pale2On", "pale4On"}},
        {"husk in both", "husk", "husk", {"husk2On", "husk4On"}},
        {"witch in both", "witch", "witch", {"witch2On", "witch4On"}},
        {"tsuba in both", "tsuba", "tsuba", {"tsuba2On", "tsuba4On"}},
        {"blood in both", "blood", "blood", {"blood2On"}},
        {"viridescent in both", "viridescent", "viridescent", {"viridescent2On"}},
        {"archaic in both", "archaic", "archaic", {"archaic2On"}},
        {"archaic and blood", "archaic", "blood", {"archaic2On", "blood2On"}},
        {"tenacity and bolide", "tenacity", "bolide", {"tenacity2On", "bolide2On"}},
        {"tenacity in both", "tenacity", "tenacity", {"tenacity2On", "tenacity4On"}},
        {"bolide in both", "bolide", "bolide", {"bolide2On", "bolide4On"}},
        {"gladiator in both", "gladiator", "gladiator", {"gladiator2On", "gladiator4On"}},
        {"unknown key counts as no set", "Pale", "pale", {"pale2On"}},
        {"two unknown keys", "", "frostbite", {}},
    };
    // Each row starts from a new state with every flag forced on, so every flag left true must
    // come from the two keys.
    for (const Row& row : rows) {
        MyHomePageState s;
        setAll(s, true);
        orr::artifactstatcontrol(s, "A", row.a);
        orr::artifactstatcontrol(s, "B", row.b);
        // The key is stored as given, even when it is not a catalogued set, as with "Pale" and
        // "frostbite".
        EXPECT_EQ(s.artifactAselect, row.a) << row.name;
        EXPECT_EQ(s.artifactBselect, row.b) << row.name;
        EXPECT_EQ(flagsOn(s), row.on) << row.name;
    }
}

// A new state starts with blizzard in both slots, so picking troupe into A leaves B on blizzard:
// troupe2On plus blizzard2On.
TEST(ArtifactSets, ChangingSlotBMovesTheFourPieceFlag) {
    MyHomePageState s;
    orr::artifactstatcontrol(s, "A", "troupe");
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"troupe2On", "blizzard2On"}));
    orr::artifactstatcontrol(s, "B", "troupe");
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"troupe2On", "troupe4On"}));
    // Replacing B drops troupe4On, which shows the flags are rebuilt from both slots rather than
    // patched.
    orr::artifactstatcontrol(s, "B", "witch");
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"troupe2On", "witch2On"}));
    EXPECT_EQ(s.artifactAselect, "troupe");
    EXPECT_EQ(s.artifactBselect, "witch");
}

// Slot names match exactly, so "C", lowercase "a" and "b", and the empty text store nothing. The
// flags are still rebuilt from the unchanged royal/royal slots.
TEST(ArtifactSets, OtherSlotsStoreNothingButStillRecompute) {
    for (const char* slot : {"C", "a", "b", ""}) {
        MyHomePageState s;
        s.artifactAselect = "royal";
        s.artifactBselect = "royal";
        orr::artifactstatcontrol(s, slot, "witch");
        EXPECT_EQ(s.artifactAselect, "royal") << slot;
        EXPECT_EQ(s.artifactBselect, "royal") << slot;
        // The default blizzard flags are gone, which shows the rebuild ran even though nothing was
        // stored.
        EXPECT_EQ(flagsOn(s), (std::set<std::string>{"royal2On", "royal4On"})) << slot;
    }
}

// Any pick overwrites flags set by hand: blizzard4frozenOn comes back on and gladiator2On goes
// off.
TEST(ArtifactSets, PickingASetDiscardsTheChipsChanges) {
    MyHomePageState s; // blizzard in both slots
    s.blizzard4frozenOn = false;
    s.gladiator2On = true;
    orr::artifactstatcontrol(s, "A", "blizzard");
    EXPECT_TRUE(s.blizzard4frozenOn);
    EXPECT_FALSE(s.gladiator2On);
}

// witchstacks, palestacks and huskstacks are not among the 32 flags, and a pick leaves them at the
// values set here.
TEST(ArtifactSets, StackCountsAreLeftAlone) {
    MyHomePageState s;
    s.witchstacks = 3;
    s.palestacks = 0;
    s.huskstacks = 1;
    orr::artifactstatcontrol(s, "A", "witch");
    orr::artifactstatcontrol(s, "B", "witch");
    EXPECT_EQ(s.witchstacks, 3);
    EXPECT_EQ(s.palestacks, 0);
    EXPECT_EQ(s.huskstacks, 1);
}

// The defaults agree with each other: rebuilding from the default blizzard/blizzard slots gives
// back the default flags.
TEST(ArtifactSets, NewStateFlagsAgreeWithItsSlots) {
    MyHomePageState s;
    const std::set<std::string> before = flagsOn(s);
    EXPECT_EQ(before, (std::set<std::string>{"blizzard2On", "blizzard4On", "blizzard4frozenOn"}));
    orr::recomputeSetFlags(s);
    EXPECT_EQ(flagsOn(s), before);
}

// What the build-file import does after it has stored both slots.
TEST(ArtifactSets, RecomputeOnlyDerivesTheFlagsFromTheStoredSlots) {
    MyHomePageState s;
    s.artifactAselect = "pale";
    s.artifactBselect = "pale";
    orr::recomputeSetFlags(s);
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"pale2On", "pale4On"}));

    // A slot reading "A" stays as it is; the flags follow the two texts.
    s.artifactAselect = "A";
    s.artifactBselect = "husk";
    orr::recomputeSetFlags(s);
    EXPECT_EQ(s.artifactAselect, "A");
    EXPECT_EQ(s.artifactBselect, "husk");
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"husk2On"}));
}

// The stored slot fields themselves as slot and key: with set keys in the slots the call
// stores nothing and only recomputes.
TEST(ArtifactSets, AcceptsTheStoredSlotFieldsAsArguments) {
    MyHomePageState s;
    s.artifactAselect = "gladiator";
    s.artifactBselect = "gladiator";
    // The arguments are the slot fields themselves. With "gladiator" as the slot name nothing is
    // stored, so the shared storage cannot change the outcome.
    orr::artifactstatcontrol(s, s.artifactAselect, s.artifactBselect);
    EXPECT_EQ(s.artifactAselect, "gladiator");
    EXPECT_EQ(s.artifactBselect, "gladiator");
    EXPECT_EQ(flagsOn(s), (std::set<std::string>{"gladiator2On", "gladiator4On"}));
}

} // namespace
