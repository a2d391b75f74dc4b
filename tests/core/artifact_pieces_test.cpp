#include <gtest/gtest.h>

#include <string>

#include "state/field_registry.h"
#include "support/engine_test_support.h"

namespace orr {
namespace {

using namespace enginetest;

// Ganyu 80 with "amos" 80, the default pieces: base HP 8643, base DEF 556, base ATK 295 + 532
// = 827. One sub-stat of one piece switched on moves one total by what it is worth:
//   flat HP, DEF, ATK, Elemental Mastery 100          -> + 100 (the plume's flat ATK: + 0)
//   HP % 10 -> + 864.3; DEF % 10 -> + 55.6; ATK % 10 -> + 82.7
//   ER %, CRIT Rate %, CRIT DMG % 10                   -> + 10
// Each sub-stat is set by its field name, so a piece that reads another piece's member fails.
TEST(ArtifactPieces, EachSubStatOfEachPieceReachesItsTotal) {
    struct SubStat {
        const char* name; // the field is stat<piece><name>, its switch stat<piece><name>On
        double value;
        double MyHomePageState::*realTotal;
        int64_t MyHomePageState::*integerTotal;
        double worth;
    };
    using S = MyHomePageState;
    const SubStat subStats[] = {
        {"hp", 100, &S::allHP, nullptr, 100.0},
        {"def", 100, &S::alldef, nullptr, 100.0},
        {"atk", 100, &S::allatk, nullptr, 100.0},
        {"EM", 100, nullptr, &S::allEM, 100.0},
        {"hppercent", 10, &S::allHP, nullptr, 864.3},
        {"defpercent", 10, &S::alldef, nullptr, 55.6},
        {"atkpercent", 10, &S::allatk, nullptr, 82.7},
        {"ERpercent", 10, &S::allER, nullptr, 10.0},
        {"CRpercent", 10, &S::allCR, nullptr, 10.0},
        {"CDpercent", 10, &S::allCD, nullptr, 10.0},
    };
    const S before = rebuiltWith(kGanyu);
    for (int piece = 1; piece <= 5; ++piece) {
        for (const SubStat& sub : subStats) {
            const std::string name = "stat" + std::to_string(piece) + sub.name;
            const FieldInfo* value = findField(name);
            const FieldInfo* on = findField(name + "On");
            ASSERT_TRUE(value != nullptr && on != nullptr) << name;
            const S after = rebuiltWith(kGanyu, [&](S& s) {
                writeField(s, *on, FieldValue{true});
                if (value->kind == FieldKind::Integer) {
                    writeField(s, *value, FieldValue{static_cast<int64_t>(sub.value)});
                } else {
                    writeField(s, *value, FieldValue{sub.value});
                }
            });
            const bool plumeFlatAtk = piece == 2 && std::string(sub.name) == "atk";
            const double worth = plumeFlatAtk ? 0.0 : sub.worth;
            if (sub.realTotal != nullptr) {
                expectNear(after.*sub.realTotal - before.*sub.realTotal, worth, name);
            } else {
                EXPECT_EQ(after.*sub.integerTotal - before.*sub.integerTotal,
                          static_cast<int64_t>(worth))
                    << name;
            }
        }
    }
}

} // namespace
} // namespace orr
