#pragma once

namespace orr {

struct MyHomePageState;

// The attacks of one character, run only while that character is current. Each stores its
// own result fields, which keep their values while another character is current.
void ayakaAttacks(MyHomePageState& s);
void ganyuAttacks(MyHomePageState& s);
void yoimiyaAttacks(MyHomePageState& s);
void raidenAttacks(MyHomePageState& s);
void hutaoAttacks(MyHomePageState& s);
void eulaAttacks(MyHomePageState& s);
void ittoAttacks(MyHomePageState& s);
void xiaoAttacks(MyHomePageState& s);
void zhongliAttacks(MyHomePageState& s);
void yaeAttacks(MyHomePageState& s);

// One loop of Yoimiya's Teika Fire Dance from one value per hit, hits 1 and 4 counted twice:
// 2 × h1 + h2 + h3 + 2 × h4 + h5. The engine totals the loop's damages with it, the panel
// analysis its multipliers.
double teikaFireDanceLoop(double h1, double h2, double h3, double h4, double h5);

// Hu Tao's Spirit Soother multiplier in percent: the low-HP row replaces the ordinary one while
// `lowhpOn`, the switch that also raises her Pyro bonus, so both effects come together. The
// burst card's label shows it.
double spiritSootherMultiplier(const MyHomePageState& s);

} // namespace orr
