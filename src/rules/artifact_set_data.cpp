#include "rules/artifact_sets.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;
using enum SetFlagRule;

// The 32 set flags by set, in the order of the set list: set key, flag, rule.
// clang-format off
constexpr SetFlag flags[] = {
    {"blizzard", &S::blizzard2On, either},
    {"blizzard", &S::blizzard4On, both},
    {"blizzard", &S::blizzard4frozenOn, both},
    {"troupe", &S::troupe2On, either},
    {"troupe", &S::troupe4On, both},
    {"royal", &S::royal2On, either},
    {"royal", &S::royal4On, both},
    {"gladiator", &S::gladiator2On, either},
    {"gladiator", &S::gladiator4On, both},
    {"maiden", &S::maiden2On, never}, // intended: never on, nothing reads the maiden flags
    {"maiden", &S::maiden4On, never},
    {"thunderbird", &S::thunderbird2On, either},
    {"thunderbird", &S::thunderbird4On, both},
    {"thundersoother", &S::thundersoother2On, never}, // intended: never on, only the 4-piece counts
    {"thundersoother", &S::thundersoother4On, both},
    {"reminiscenceofshime", &S::reminiscenceofshime2On, either},
    {"reminiscenceofshime", &S::reminiscenceofshime4On, both},
    {"tsuba", &S::tsuba2On, either},
    {"tsuba", &S::tsuba4On, both},
    {"witch", &S::witch2On, either},
    {"witch", &S::witch4On, both},
    {"pale", &S::pale2On, either},
    {"pale", &S::pale4On, both},
    {"husk", &S::husk2On, either},
    {"husk", &S::husk4On, both},
    {"blood", &S::blood2On, either},
    {"viridescent", &S::viridescent2On, either},
    {"archaic", &S::archaic2On, either},
    {"tenacity", &S::tenacity2On, either},
    {"tenacity", &S::tenacity4On, both},
    {"bolide", &S::bolide2On, either},
    {"bolide", &S::bolide4On, both},
};
// clang-format on

} // namespace

std::span<const SetFlag> setFlags() {
    return flags;
}

} // namespace orr
