#pragma once

// The pieces from which ReferenceTables' constructor builds its tables. Each fill function
// lives beside its literal data in a *_data.cpp file.

#include "state/reference_tables.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orr::data {

void fillCharacterTables(ReferenceTables& tables);
void fillImageCatalogues(ReferenceTables& tables);
void fillArtifactMainStatTables(ReferenceTables& tables);
void fillEnemyResistanceTable(ReferenceTables& tables);
void fillPartyBuffTables(ReferenceTables& tables);
void fillTalentTables(ReferenceTables& tables);

// Talent data. Most rows grow with the talent level in proportion to one of five scaling
// sequences; fillTalentTables (talent_scaling.cpp) turns the rows below into tables.

using TalentTableField = TalentTable ReferenceTables::*;

// A scaling sequence ('A', 'P', 'B', 'C' or 'D'): the factor at each talent level 1 to 15, in
// percent of the level-1 value.
struct TalentSequence {
    char name;
    std::array<double, TalentRow::levelCount> factors;
};

// A row given by its level-1 value and its sequence.
struct TalentSequenceRow {
    TalentTableField table;
    std::string_view name;
    double level1;
    char sequence;
};

// A value stated for every row that shares the level-1 value and the sequence.
struct TalentSharedValue {
    double level1;
    char sequence;
    int64_t level;
    double value;
};

// A value of one row that leaves its sequence.
struct TalentOffSequenceValue {
    TalentTableField table;
    std::string_view name;
    int64_t level;
    double value;
};

// A row given in full, levels 1 to 15.
struct TalentFullRow {
    TalentTableField table;
    std::string_view name;
    std::array<double, TalentRow::levelCount> values;
    bool integers;
};

std::span<const TalentSequence> talentSequences();
std::span<const TalentSequenceRow> talentSequenceRows();
std::span<const TalentSharedValue> talentSharedValues();
std::span<const TalentOffSequenceValue> talentOffSequenceValues();
std::span<const TalentFullRow> talentFullRows();

} // namespace orr::data
