/*
 * Builds the JSON of the probe's analysis step from one panelAnalysis of the state. A card with an
 * empty target adds the notice key, a card with a target adds its text, and no card adds neither.
 * Each row gives its gain as a number and as one-decimal text, and adds the roll values only when
 * the row has a roll.
 */
#include "probe/probe_analysis.h"

#include <cmath>
#include <string>

#include "analysis/panel_analysis.h"
#include "state/number_text.h"

namespace orr::probe {
namespace {

// A gain as a JSON number with round-trip digits; non-finite gains have no JSON number.
Json gainJson(double gain) {
    return std::isfinite(gain) ? Json(gain) : Json(plainText(gain));
}

// Handed to targetText as its translator, so the target parts stay as their keys.
std::string untranslated(std::string_view key) {
    return std::string(key);
}

} // namespace

Json analysisJson(const MyHomePageState& s) {
    Json out = Json::object();
    out["character"] = s.currentcharacter;
    const PanelAnalysis analysis = panelAnalysis(s);
    if (analysis.card != nullptr && analysis.card->target.empty()) {
        out["notice"] = std::string(noAnalysisNoticeKey);
    } else if (analysis.card != nullptr) {
        out["target"] = targetText(*analysis.card, untranslated);
    }
    Json rows = Json::array();
    for (const RowGains& gains : analysis.rows) {
        Json row = Json::object();
        row["row"] = std::string(gainRowKind(gains.kind).labelKey);
        row["main"] = gainJson(gains.main);
        row["main_text"] = fixedText(gains.main, 1);
        if (gains.roll) {
            row["roll"] = gainJson(*gains.roll);
            row["roll_text"] = fixedText(*gains.roll, 1);
        }
        rows.push_back(row);
    }
    out["rows"] = rows;
    return out;
}

} // namespace orr::probe
