#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/text_lookup.h"

namespace orr {

struct MyHomePageState;

// The panel analysis: for the current character's headline attack, by how much its expected
// damage would rise for one step of each stat. Computed from what the last rebuild stored in
// the state and from a few inputs and tables; it never runs the engine and writes nothing.

// The translation keys of the card's own texts (the notice's spelling is the key's).
inline constexpr std::string_view analysisTargetKey = "Analysis Target:";
inline constexpr std::string_view analysisSubtitleKey = "DMG EXP plus when getting following bonus";
inline constexpr std::string_view noAnalysisNoticeKey =
    "There is no panel analysis for current charater";

// The kinds of gain row, in the order a card lists them.
enum class GainRowKind {
    atk,
    critRate,
    critDamage,
    damageBonus,
    resDebuff,
    em,
    energyRecharge,
    hp,
    def
};

// One step of a row: the text shown after the label and the size the rule adds.
struct GainStep {
    std::string_view text; // "+10%", "+3.9%", "+100"
    double size;           // 0.1 of base ATK, 3.9 points of CRIT Rate, 23 points of EM, ...
};

// A row kind: its label key, its main step and, for most kinds, one typical sub-stat roll.
struct GainRowKindInfo {
    GainRowKind kind;
    std::string_view labelKey;
    GainStep main;
    std::optional<GainStep> roll;
};

// The row kinds, in kind order (row_kinds_data.cpp).
std::span<const GainRowKindInfo> gainRowKinds();
const GainRowKindInfo& gainRowKind(GainRowKind kind);

// One gain of a card: the rise in percent for row kind `kind` and step size `step`.
using CardGain = double (*)(const MyHomePageState& s, GainRowKind kind, double step);

// One part of a card's target line: a translation key, or a text shown as it stands ("/").
struct TargetPart {
    std::string_view text;
    bool translated = true;
};

// One character's analysis card.
struct AnalysisCard {
    std::string_view character;
    std::vector<TargetPart> target; // none: the card holds the notice instead
    double width;
    double height;
    std::vector<GainRowKind> rows; // top to bottom
    CardGain gain;                 // none for the card without rows
};

// The cards in the order the dialog tests for them (analysis_cards_data.cpp).
const std::vector<AnalysisCard>& analysisCards();

// The card of `character`, or none for a key outside the ten.
const AnalysisCard* analysisCardFor(std::string_view character);

// The target parts joined as on the target line, each key passed through `tr`.
std::string targetText(const AnalysisCard& card, const TextLookup& tr);

// The gains of one row: the main step's and, where the kind has one, the roll step's.
struct RowGains {
    GainRowKind kind;
    double main;
    std::optional<double> roll;
};

// What the dialog shows for the current character: its card (none for a key outside the ten)
// and the gains of the card's rows, every one computed anew.
struct PanelAnalysis {
    const AnalysisCard* card = nullptr;
    std::vector<RowGains> rows;
};

PanelAnalysis panelAnalysis(const MyHomePageState& s);

} // namespace orr
