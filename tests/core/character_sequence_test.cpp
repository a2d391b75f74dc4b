#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rebuild.h"
#include "rules/weapon_control.h"
#include "state/field_registry.h"
#include "state/my_home_page_state.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;

// Who writes a result: one character's block (only while that character is current), every
// rebuild, or a weapon's extra hit (only while that weapon is held).
constexpr std::string_view kEveryRebuild = "every rebuild";
constexpr std::string_view kGatedWeaponHit = "weapon hit";

struct Owner {
    std::string_view stem; // the beginning of the field names
    std::string_view owner;
};

// The attack results, talent values and talent multipliers of the rebuild, by the beginning
// of their names.
const Owner owners[] = {
    {"teikafiredance", "yoimiya"},
    {"yoimiyacaim", "yoimiya"},
    {"kindling", "yoimiya"},
    {"ryukinsaxifrage", "yoimiya"},
    {"aurousblaze", "yoimiya"},
    {"ganyucaim", "ganyu"},
    {"frostflake", "ganyu"},
    {"trailoftheqilin", "ganyu"},
    {"celestialshower", "ganyu"},
    {"cyro", "ayaka"},
    {"hyouka", "ayaka"},
    {"soumetsu", "ayaka"},
    {"transcendence", "raiden"},
    {"musou", "raiden"},
    {"resolve", "raiden"},
    {"hutao", "hutao"},
    {"bloodblossom", "hutao"},
    {"spiritsoother", "hutao"},
    {"icetide", "eula"},
    {"icewhirlbrand", "eula"},
    {"glacialillumination", "eula"},
    {"roilingrime", "eula"},
    {"lightfallsword", "eula"},
    {"lighyfallsword", "eula"},
    {"itto", "itto"},
    {"arataki", "itto"},
    {"saichimonji", "itto"},
    {"masatsuzetsugi", "itto"},
    {"xiao", "xiao"},
    {"lemniscaticwindcycling", "xiao"},
    {"stonestele", "zhongli"},
    {"resonance", "zhongli"},
    {"zhongli", "zhongli"},
    {"planetbefall", "zhongli"},
    {"jadeshield", "zhongli"},
    {"yae", "yae"},
    {"sesshousakura", "yae"},
    {"tenko", "yae"},
    // The generic attacks, their totals, the prelude's talent values and three weapon hits.
    {"hit", kEveryRebuild},
    {"chargedat", kEveryRebuild},
    {"aim", kEveryRebuild},
    {"plunge", kEveryRebuild},
    {"lplunge", kEveryRebuild},
    {"hplunge", kEveryRebuild},
    {"natkall", kEveryRebuild},
    {"royaldescent", kEveryRebuild},
    {"baneofallevil", kEveryRebuild},
    {"echoingballad", kEveryRebuild},
    {"skypiercingfang", kEveryRebuild},
    {"blackwing", kEveryRebuild},
    {"vacuumblade", kGatedWeaponHit},
    {"atlas", kGatedWeaponHit},
    {"tuna", kGatedWeaponHit},
    {"crescentpike", kGatedWeaponHit},
    {"dragonspine", kGatedWeaponHit},
    {"everfrost", kGatedWeaponHit},
};

std::string_view ownerOf(std::string_view field) {
    for (const auto& o : owners) {
        if (field.starts_with(o.stem)) {
            return o.owner;
        }
    }
    return {};
}

bool isResultField(const FieldInfo& f) {
    return f.family == FieldFamily::DamageTriple || f.family == FieldFamily::TalentValue ||
           f.family == FieldFamily::TalentMultiplier;
}

// The exact value of a result field (bits for reals, so that no rounding hides a change).
using Snapshot = std::map<std::string_view, uint64_t>;

Snapshot resultsOf(const MyHomePageState& s) {
    Snapshot snap;
    for (const auto& f : allFields()) {
        if (!isResultField(f)) {
            continue;
        }
        if (const double* real = fieldPointer<double>(s, f)) {
            snap[f.name] = std::bit_cast<uint64_t>(*real);
        } else if (const int64_t* integer = fieldPointer<int64_t>(s, f)) {
            snap[f.name] = static_cast<uint64_t>(*integer);
        }
    }
    return snap;
}

constexpr const char* characterOf[] = {"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                       "eula",  "itto",    "xiao",  "zhongli", "yae"};

TEST(CharacterSequence, EveryResultFieldHasAnOwner) {
    for (const auto& f : allFields()) {
        if (isResultField(f)) {
            EXPECT_FALSE(ownerOf(f.name).empty()) << f.name;
        }
    }
}

// Going through the ten characters, with inputs changed between the steps, each rebuild may
// change only the current character's results and those of every rebuild; the results of
// the other characters, and the hits of weapons not held, stay exactly as they were.
TEST(CharacterSequence, SwitchingLeavesTheOtherCharactersResults) {
    const std::vector<int64_t> order = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 3, 9, 8};
    MyHomePageState s;
    s.yunjinqOn = s.zhonglieOn = true;
    for (std::size_t step = 0; step < order.size(); ++step) {
        // Different levels, talents and options at every step, so stale values would show.
        s.level = step % 2 == 0 ? 80 : 90;
        s.normalatklv = 1 + static_cast<int64_t>(step % 15);
        s.eskilllv = 15 - static_cast<int64_t>(step % 15);
        s.eburstlv = 1 + static_cast<int64_t>((step * 7) % 15);
        s.enemylv = 70 + static_cast<int64_t>(step);
        s.yaec6On = step % 3 == 0;
        s.yaesakuralv = 1 + static_cast<int64_t>(step % 3);

        const Snapshot before = resultsOf(s);
        const int64_t id = order[step];
        rebuild(s, id);
        const std::string_view current = characterOf[id];
        for (const auto& [name, value] : resultsOf(s)) {
            const std::string_view owner = ownerOf(name);
            if (owner == current || owner == kEveryRebuild) {
                continue;
            }
            EXPECT_EQ(value, before.at(name))
                << name << " changed while " << current << " is current (step " << step << ")";
        }
    }
}

// Zhongli's and Yae's results stay while the other is current, and the hits of a weapon no
// longer held stay with them; coming back recomputes them from the new inputs.
TEST(CharacterSequence, ZhongliAndYaeKeepTheirValuesAcrossASwitch) {
    MyHomePageState s =
        shownThenRebuilt(kZhongli, [](auto& s) { weaponstatcontrol(s, "crescentpike"); });
    const MyHomePageState zhongli = s;
    ASSERT_GT(zhongli.planetbefalldmgexp, 0.0);
    ASSERT_GT(zhongli.jadeshieldabsorption, 0.0);
    ASSERT_GT(zhongli.crescentpikeexp, 0.0);

    s.eskilllv = 3;
    s.eburstlv = 12;
    rebuild(s, kYae);
    ASSERT_EQ(s.weapon, "kagura");
    const MyHomePageState yae = s;
    ASSERT_GT(yae.sesshousakuradmgexp, 0.0);
    using S = MyHomePageState;
    for (const auto field :
         {&S::stonestelepressdmgnc, &S::stonesteleholddmgexp, &S::resonancedmgc,
          &S::planetbefalldmgnc, &S::planetbefalldmgexp, &S::planetbefalldmgc,
          &S::jadeshieldabsorption, &S::crescentpikenc, &S::crescentpikeexp, &S::crescentpikec}) {
        EXPECT_EQ(s.*field, zhongli.*field);
    }
    // The hits of every rebuild follow Yae's totals.
    EXPECT_NE(s.echoingballaddmgexp, zhongli.echoingballaddmgexp);

    s.normalatklv = 4;
    s.enemylv = 90;
    rebuild(s, kZhongli);
    for (const auto field :
         {&S::yaehit1dmgnc, &S::yaechargedatkdmgexp, &S::yaehplungedmgc, &S::sesshousakuradmgnc,
          &S::tenkokenshindmgexp, &S::tenkothunderboltdmgc}) {
        EXPECT_EQ(s.*field, yae.*field);
    }
    // Zhongli is computed again, with his skill and burst levels now 3 and 12.
    EXPECT_NE(s.planetbefalldmgnc, zhongli.planetbefalldmgnc);
    EXPECT_NE(s.jadeshieldabsorption, zhongli.jadeshieldabsorption);
    // "homa" replaced "crescentpike" with the change of character: its hit keeps its value.
    EXPECT_EQ(s.weapon, "homa");
    EXPECT_EQ(s.crescentpikeexp, zhongli.crescentpikeexp);
}

} // namespace
} // namespace orr
