#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/text_lookup.h"
#include "style/palette.h"
#include "views/base/view_record.h"

namespace orr {

struct MyHomePageState;

// What the "Panel Analysis" dialog draws, decided here so that the dialog only lays it out:
// its title and at most one card (the current character's), built once when the dialog opens.

// One gain row: the main step's label and gain, and on most rows the roll step's.
struct AnalysisRowView {
    std::string key;       // the label key, unique on its card: "Crit Rate"
    std::string mainLabel; // the translated key and the step text: "Crit Rate+10%"
    std::string mainText;  // the translated "DMG", "+", the gain with one decimal, "%"
    bool hasRoll = false;  // false for the Damage Bonus and RES debuff rows
    std::string rollLabel; // "Crit Rate+3.9%"; empty without a roll step
    std::string rollText;
    Colour mainColour; // black
    Colour rollColour; // the theme's dark primary colour

    friend bool operator==(const AnalysisRowView&, const AnalysisRowView&) = default;
};

// The fixed look of a card, in logical pixels.
struct AnalysisCardLook {
    double portraitSize = 100;               // the portrait box, image fitted inside
    double portraitRadius = 10;              // corners of the raised card and of the image box
    double portraitElevation = 3;            // the raised card's
    Colour portraitSplash{33, 150, 243, 30}; // the toolkit's blue at alpha 30
    double targetFontSize = 20;
    double subtitleFontSize = 10;
    double noticeFontSize = 20;
    double rowFontSize = 15;
    double rowGap = 10; // between the items of a gain row

    friend bool operator==(const AnalysisCardLook&, const AnalysisCardLook&) = default;
};

struct AnalysisView {
    std::string title;     // the translated "Panel Analysis"
    bool hasCard = false;  // false for a character key outside the ten: the title alone
    std::string character; // `currentcharacter`
    double width = 0;      // the card's box, scaled down whole when the dialog is narrower
    double height = 0;
    std::string portrait; // the character's icon as an image URL ("qrc:/images/...")
    std::string target;   // "Analysis Target:" and the target parts, translated; "" for zhongli
    std::string subtitle; // "" for zhongli
    std::string notice;   // zhongli only
    Colour textColour;    // target, subtitle and notice: black
    std::vector<AnalysisRowView> rows;
    AnalysisCardLook look;

    friend bool operator==(const AnalysisView&, const AnalysisView&) = default;
};

// The dialog of the state as it stands, texts through `tr`, roll colours from the theme of
// `themeId` (the current character's).
AnalysisView buildAnalysisView(const MyHomePageState& s, const TextLookup& tr, int64_t themeId);

// The gain text: tr("DMG"), "+" whatever the sign, the gain with one decimal ("NaN",
// "Infinity", "-0.0" included), "%".
std::string gainText(double gain, const TextLookup& tr);

// The view as a record for the page: every member above by name, the rows as a keyed list.
ViewRecord analysisRecord(const AnalysisView& view);

} // namespace orr
