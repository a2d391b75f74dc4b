#include <array>

#include "engine/attack_rows.h"
#include "engine/characters/characters.h"
#include "engine/damage.h"
#include "state/my_home_page_state.h"

namespace orr {

namespace {

using S = MyHomePageState;

// Yoimiya's attacks, all Pyro. Only her Teika Fire Dance hits take a flat addition (Yun
// Jin's); none takes the quill addition.
// clang-format off
// triple, multiplier, flat additions, element, group, group place, CRIT Rate
const auto arrowRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(yoimiyacaim), &S::yoimiyacaimdmgpercent, NoAdditions, pyroElement, &S::bonusChargedATKDMGpercent},
    {ORR_TRIPLE(kindlingarrow), &S::kindlingdmgpercent, NoAdditions, pyroElement, &S::bonusChargedATKDMGpercent},
});

// The normal hits under Teika Fire Dance: the generic hit multipliers, scaled by the skill's
// factor.
const auto teikaFireDanceRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(teikafiredancehit1), &S::hit1dmgpercent, YunJinAdded, pyroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(teikafiredancehit2), &S::hit2dmgpercent, YunJinAdded, pyroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(teikafiredancehit3), &S::hit3dmgpercent, YunJinAdded, pyroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(teikafiredancehit4), &S::hit4dmgpercent, YunJinAdded, pyroElement, &S::bonusNormalATKDMGpercent},
    {ORR_TRIPLE(teikafiredancehit5), &S::hit5dmgpercent, YunJinAdded, pyroElement, &S::bonusNormalATKDMGpercent},
});

const auto burstRows = std::to_array<AttackRow>({
    {ORR_TRIPLE(ryukinsaxifrage), &S::ryukinsaxifragedmgpercent, NoAdditions, pyroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst},
    {ORR_TRIPLE(aurousblaze), &S::aurousblazedmgpercent, NoAdditions, pyroElement, &S::bonusBurstDMGpercent, GroupPlace::BeforeAll, CritRateOf::Burst},
});
// clang-format on

// The scaled part of a Teika Fire Dance hit: `allatk` × (m / 100) ×
// (`teikafiredancebonuspercent` / 100). The factor scales the ATK part only, not the Yun Jin
// addition.
double teikaFireDanceScaledPart(const S& s, const AttackRow& row) {
    return s.allatk * (s.*row.multiplier / 100.0) * (s.teikafiredancebonuspercent / 100.0);
}

void teikaFireDanceAllHit(S& s) {
    s.teikafiredanceallhitdmgnc = teikaFireDanceLoop(
        s.teikafiredancehit1dmgnc, s.teikafiredancehit2dmgnc, s.teikafiredancehit3dmgnc,
        s.teikafiredancehit4dmgnc, s.teikafiredancehit5dmgnc);
    s.teikafiredanceallhitdmgexp = teikaFireDanceLoop(
        s.teikafiredancehit1dmgexp, s.teikafiredancehit2dmgexp, s.teikafiredancehit3dmgexp,
        s.teikafiredancehit4dmgexp, s.teikafiredancehit5dmgexp);
    s.teikafiredanceallhitdmgc = teikaFireDanceLoop(
        s.teikafiredancehit1dmgc, s.teikafiredancehit2dmgc, s.teikafiredancehit3dmgc,
        s.teikafiredancehit4dmgc, s.teikafiredancehit5dmgc);
}

} // namespace

double teikaFireDanceLoop(double h1, double h2, double h3, double h4, double h5) {
    return 2.0 * h1 + h2 + h3 + 2.0 * h4 + h5;
}

// Yoimiya's charged aimed shot, Kindling Arrow, Teika Fire Dance hits and burst hits.
void yoimiyaAttacks(MyHomePageState& s) {
    for (const auto& row : arrowRows) {
        computeAttack(s, row);
    }
    for (const auto& row : teikaFireDanceRows) {
        computeAttack(s, row, teikaFireDanceScaledPart(s, row));
    }
    teikaFireDanceAllHit(s);
    for (const auto& row : burstRows) {
        computeAttack(s, row);
    }
}

} // namespace orr
