#pragma once

#include <cstdint>
#include <span>

#include "state/my_home_page_state.h"

namespace orr {

// A sub-stat of a piece: its value and the switch that counts it.
template <class T> struct PieceSubStat {
    T MyHomePageState::*value = nullptr;
    bool MyHomePageState::*on = nullptr;
};

// A main stat a piece can carry: the main-stat table (star -> piece level -> value), the
// field that holds the table's value, and the field that holds what the stat adds to its
// total while the piece's main-stat code is `code` (the flower's HP and the plume's ATK have
// no code and no share: their value counts as it is).
template <class T> struct PieceMainStat {
    const NumberTable<NumberTable<T>> ReferenceTables::*table = nullptr;
    T MyHomePageState::*value = nullptr;
    T MyHomePageState::*share = nullptr;
    int64_t code = 0;
};

// The members of one artifact piece that the stat totals read and write. A member left null
// is one the piece does not have.
struct ArtifactPiece {
    int64_t MyHomePageState::*star = nullptr;
    int64_t MyHomePageState::*level = nullptr;
    int64_t MyHomePageState::*mainStatCode = nullptr; // null for the flower and the plume

    // Percent sub-stats; the HP, DEF and ATK ones also store their share of the base stat.
    PieceSubStat<double> hpPercent = {};
    double MyHomePageState::*hpPercentShare = nullptr;
    PieceSubStat<double> defPercent = {};
    double MyHomePageState::*defPercentShare = nullptr;
    PieceSubStat<double> atkPercent = {};
    double MyHomePageState::*atkPercentShare = nullptr;
    PieceSubStat<double> energyRecharge = {};
    PieceSubStat<double> critRate = {};
    PieceSubStat<double> critDamage = {};

    // Flat sub-stats. The plume's flat ATK is null: the ATK total leaves it out, by design.
    PieceSubStat<int64_t> hp = {};
    PieceSubStat<int64_t> def = {};
    PieceSubStat<int64_t> atk = {};
    PieceSubStat<int64_t> elementalMastery = {};

    // Main stats.
    PieceMainStat<int64_t> flatHp = {};
    PieceMainStat<int64_t> flatAtk = {};
    PieceMainStat<double> hpPercentMain = {};
    PieceMainStat<double> defPercentMain = {};
    PieceMainStat<double> atkPercentMain = {};
    PieceMainStat<double> energyRechargeMain = {};
    PieceMainStat<int64_t> elementalMasteryMain = {};
    PieceMainStat<double> critRateMain = {};
    PieceMainStat<double> critDamageMain = {};
};

// The five pieces: flower, plume, sands, goblet, circlet.
extern const std::span<const ArtifactPiece> artifactPieces;

} // namespace orr
