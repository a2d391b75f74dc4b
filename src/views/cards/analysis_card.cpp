#include "views/cards/analysis_card.h"

#include "analysis/panel_analysis.h"
#include "state/lookup.h"
#include "state/my_home_page_state.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/base/image_url.h"

namespace orr {

namespace {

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
    const Colour rollColour = themeFor(themeId).primaryDark;
    for (const RowGains& gains : analysis.rows) {
        view.rows.push_back(rowView(gains, tr, rollColour));
    }
    return view;
}

ViewRecord analysisRecord(const AnalysisView& view) {
    ViewList rows({"key", "mainLabel", "mainText", "hasRoll", "rollLabel", "rollText", "mainColour",
                   "rollColour"});
    for (const AnalysisRowView& row : view.rows) {
        addRow(rows, row.key,
               {row.key, row.mainLabel, row.mainText, row.hasRoll, row.rollLabel, row.rollText,
                row.mainColour, row.rollColour});
    }
    const AnalysisCardLook& look = view.look;
    ViewRecord record;
    record.set("title", view.title)
        .set("hasCard", view.hasCard)
        .set("character", view.character)
        .set("cardWidth", view.width)
        .set("cardHeight", view.height)
        .set("portrait", view.portrait)
        .set("target", view.target)
        .set("subtitle", view.subtitle)
        .set("notice", view.notice)
        .set("textColour", view.textColour)
        .set("rows", std::move(rows))
        .set("portraitSize", look.portraitSize)
        .set("portraitRadius", look.portraitRadius)
        .set("portraitElevation", look.portraitElevation)
        .set("portraitSplash", look.portraitSplash)
        .set("targetFontSize", look.targetFontSize)
        .set("subtitleFontSize", look.subtitleFontSize)
        .set("noticeFontSize", look.noticeFontSize)
        .set("rowFontSize", look.rowFontSize)
        .set("rowGap", look.rowGap);
    return record;
}

} // namespace orr
