/*
 * Looks up the current character's card by a linear search, then fills one RowGains for each of
 * the card's rows, calling the card's gain function with the main step size and calling it again
 * with the roll size where the kind has one.
 */
#include "analysis/panel_analysis.h"

#include "state/my_home_page_state.h"

namespace orr {

const AnalysisCard* analysisCardFor(std::string_view character) {
    for (const AnalysisCard& card : analysisCards()) {
        if (card.character == character) {
            return &card;
        }
    }
    return nullptr;
}

std::string targetText(const AnalysisCard& card, const TextLookup& tr) {
    std::string text;
    for (const TargetPart& part : card.target) {
        text += part.translated ? tr(part.text) : std::string(part.text);
    }
    return text;
}

PanelAnalysis panelAnalysis(const MyHomePageState& s) {
    PanelAnalysis analysis;
    analysis.card = analysisCardFor(s.currentcharacter);
    // A character without a card gives a null card and an empty row list.
    if (analysis.card == nullptr) {
        return analysis;
    }
    for (const GainRowKind kind : analysis.card->rows) {
        const GainRowKindInfo& info = gainRowKind(kind);
        RowGains gains{kind, analysis.card->gain(s, kind, info.main.size), std::nullopt};
        if (info.roll) {
            gains.roll = analysis.card->gain(s, kind, info.roll->size);
        }
        analysis.rows.push_back(gains);
    }
    return analysis;
}

} // namespace orr
