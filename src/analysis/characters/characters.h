#pragma once

#include "analysis/panel_analysis.h"

namespace orr {

// Each character's gains: the rise in percent of its analysed attack's expected damage for one
// step of a row kind. Rows a character computes in its own way are in its file; the others
// follow the shared rows with the character's C, D, bonus terms and RES.
double ganyuGain(const MyHomePageState& s, GainRowKind kind, double step);
double yoimiyaGain(const MyHomePageState& s, GainRowKind kind, double step);
double ayakaGain(const MyHomePageState& s, GainRowKind kind, double step);
double raidenGain(const MyHomePageState& s, GainRowKind kind, double step);
double hutaoGain(const MyHomePageState& s, GainRowKind kind, double step);
double eulaGain(const MyHomePageState& s, GainRowKind kind, double step);
double ittoGain(const MyHomePageState& s, GainRowKind kind, double step);
double xiaoGain(const MyHomePageState& s, GainRowKind kind, double step);
double yaeGain(const MyHomePageState& s, GainRowKind kind, double step);

} // namespace orr
