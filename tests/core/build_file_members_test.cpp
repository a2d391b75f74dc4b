/*
 * Checks the kBuildFileMembers table that defines the build-file format. It holds 177 members with
 * unique keys in the format's numbering. Each member's field() names an input field in the field
 * registry, and together those fields cover four value kinds. Each member with a digit-count rule
 * also has a matching "controller" text field. Only the first 124 members are required.
 */
#include "handlers/build_file_members.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "state/field_registry.h"

namespace orr {
namespace {

TEST(BuildFileMembers, HoldsTheFormatsMembersInOrder) {
    // Every other check indexes into this table, so the count is asserted first.
    ASSERT_EQ(kBuildFileMembers.size(), 177u);
    // Spot checks of the format's numbering (member N at index N - 1).
    const std::map<std::size_t, std::string_view> byNumber = {
        {1, "character"},
        {2, "level"},
        {6, "Constellation"},
        {7, "weapon"},
        {10, "artifactAselect"},
        {11, "artifactBselect"},
        {12, "fstar"},
        {13, "flv"},
        {14, "stat1atkpercentOn"},
        {20, "stat1CDpercentOn"},
        {22, "stat1CRpercentOn"},
        {33, "stat1def"},
        {34, "pstar"},
        {56, "artifact3mainstatcat"},
        {57, "sstar"},
        {79, "artifact4mainstatcat"},
        {102, "artifact5mainstatcat"},
        {124, "stat5def"},
        {125, "enemylv"},
        {126, "enemydefinput"},
        {127, "enemytype"},
        {128, "vsetOn"},
        {134, "bennetbasicatk"},
        {141, "kazuhaem"},
        {144, "raidenelv"},
        {158, "yunjinpartynum"},
        {161, "monaqOn"},
        {162, "manualatkOn"},
        {163, "manualatk"},
        {177, "manualresdebuff"},
    };
    // Member numbers start at 1, so member N is at index N - 1; member 125, for example, is read
    // at index 124.
    for (const auto& [number, key] : byNumber) {
        EXPECT_EQ(kBuildFileMembers[number - 1].key, key) << "member " << number;
    }
    std::set<std::string_view> keys;
    for (const BuildFileMember& member : kBuildFileMembers) {
        // std::set::insert returns false in .second when the key is already there, so each
        // duplicate key fails once.
        EXPECT_TRUE(keys.insert(member.key).second) << member.key << " twice";
    }
}

TEST(BuildFileMembers, EveryMemberIsAnInputFieldOfTheFormatsType) {
    // The format's types: 4 strings, 65 integers, 30 doubles (the percent sub-stats) and 78
    // booleans.
    std::map<FieldKind, int> kinds;
    int holders = 0;
    for (const BuildFileMember& member : kBuildFileMembers) {
        // The lookup uses field(), which can differ from the file's key: member 1 has key
        // "character" but field "currentcharacter".
        const FieldInfo* info = findField(member.field());
        ASSERT_NE(info, nullptr) << member.key;
        // Members may not name computed results or the text shown in a number box; only the input
        // values themselves are written to the file.
        EXPECT_FALSE(isResultFamily(info->family)) << member.key;
        EXPECT_NE(info->family, FieldFamily::TextController) << member.key;
        ++kinds[info->kind];
        const bool numberField = member.rule == MemberRule::TwoDigits ||
                                 member.rule == MemberRule::ThreeDigits ||
                                 member.rule == MemberRule::FourDigits;
        if (numberField) {
            // A digit-limited member also has its number box text, named by its key plus
            // "controller", which the import fills with the value it reads.
            ASSERT_NE(findField(std::string(member.key) + "controller"), nullptr) << member.key;
            ++holders;
        }
    }
    // The four counts add to 177 (4 + 65 + 30 + 78), so each member falls into one of these kinds.
    EXPECT_EQ(kinds[FieldKind::Text], 4);
    EXPECT_EQ(kinds[FieldKind::Integer], 65);
    EXPECT_EQ(kinds[FieldKind::Real], 30);
    EXPECT_EQ(kinds[FieldKind::Switch], 78);
    EXPECT_EQ(holders, 13);
    EXPECT_EQ(kBuildFileMembers[0].field(), "currentcharacter");
}

TEST(BuildFileMembers, OnlyTheFirst124AreRequired) {
    // Members 1 to 124 fail the import when missing; from member 125 on a missing member leaves
    // the field as it was.
    for (std::size_t i = 0; i < kBuildFileMembers.size(); ++i) {
        EXPECT_EQ(kBuildFileMembers[i].missing,
                  i < 124 ? WhenMissing::Fails : WhenMissing::KeepsValue)
            << kBuildFileMembers[i].key;
    }
}

} // namespace
} // namespace orr
