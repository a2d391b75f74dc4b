/*
 * Builds the "Panel Analysis" dialog's view from the page state and turns it into a record for the
 * page. buildAnalysisView asks panelAnalysis for the current character's card. Without a card it
 * returns only the title, character and text colour. With a card but no target it adds the size,
 * portrait and a notice. Otherwise it also fills the target, subtitle and one row per gain row
 * through rowView. The toViewValue overloads and analysisRecord hand the structs to the record
 * helpers of view_fields.h.
 */
#include "views/cards/analysis_card.h"

#include "analysis/panel_analysis.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/base/image_url.h"

namespace orr {

namespace {

// The key is the kind's untranslated label key, so it does not change with the language. Both
// labels start with the translated label. The roll part is filled only when the kind has a roll
// text and the gains carry a roll value. Otherwise hasRoll and the roll texts keep their defaults.
AnalysisRowView rowView(const RowGains& gains, const TextLookup& tr, Colour rollColour) {
    const GainRowKindInfo& info = gainRowKind(gains.kind);
    const std::string label = tr(info.labelKey);
    AnalysisRowView row;
    row.key = std::string(info.labelKey);
    row.mainLabel = label + std::string(info.main.text);
    row.mainText = gainText(gains.main, tr);
    row.mainColour = black;
    row.rollColour = rollColour;
    if (info.roll && gains.roll) {
        row.hasRoll = true;
        row.rollLabel = label + std::string(info.roll->text);
        row.rollText = gainText(*gains.roll, tr);
    }
    return row;
}

} // namespace

// For example, a gain of 12.34 gives tr("DMG") followed by "+12.3%", and -2 gives "+-2.0%".
std::string gainText(double gain, const TextLookup& tr) {
    return tr("DMG") + "+" + fixedText(gain, 1) + "%";
}

AnalysisView buildAnalysisView(const MyHomePageState& s, const TextLookup& tr, int64_t themeId) {
    AnalysisView view;
    view.title = tr("Panel Analysis");
    view.character = s.currentcharacter;
    view.textColour = black;
    const PanelAnalysis analysis = panelAnalysis(s);
    if (analysis.card == nullptr) {
        return view;
    }
    const AnalysisCard& card = *analysis.card;
    view.hasCard = true;
    view.width = card.width;
    view.height = card.height;
    if (const auto* info = lookup(s.characterinfo, s.currentcharacter)) {
        view.portrait = imageUrl(info->iconimage);
    }
    if (card.target.empty()) {
        view.notice = tr(noAnalysisNoticeKey);
        return view;
    }
    view.target = tr(analysisTargetKey) + targetText(card, tr);
    view.subtitle = tr(analysisSubtitleKey);
    // Looked up once and shared by every row, since all rows use the same theme.
    const Colour rollColour = themeFor(themeId).primaryDark;
    for (const RowGains& gains : analysis.rows) {
        view.rows.push_back(rowView(gains, tr, rollColour));
    }
    return view;
}

ViewValue toViewValue(std::vector<AnalysisRowView> rows) {
    ViewList list = recordList<AnalysisRowView>();
    list.rows.reserve(rows.size());
    for (AnalysisRowView& row : rows) {
        // The key is copied before the row is moved, so nothing reads row.key after the move. The
        // order in which call arguments are evaluated is unspecified.
        std::string key = row.key;
        addRecordRow(list, std::move(key), std::move(row));
    }
    return list;
}

ViewValue toViewValue(AnalysisCardLook look) {
    return toViewRecord(look);
}

ViewRecord analysisRecord(const AnalysisView& view) {
    return toViewRecord(view);
}

} // namespace orr
