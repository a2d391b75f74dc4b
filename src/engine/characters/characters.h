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

} // namespace orr
