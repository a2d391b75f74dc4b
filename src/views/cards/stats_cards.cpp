/*
 * Builds the six cards of the stats column from a state that it only reads and a page context.
 * Each builder creates a CardRows, which holds the translator, bar builders scaled by the state's
 * statscale and dmgscale, and the CardView being filled, and appends keyed rows in display order.
 * Totals and breakdowns come from tables: labelText and figureText turn their figures into text,
 * and addBreakdown turns each source row into a legend item and, when shown, a bar segment. After
 * columnBox is called, every later row goes into that box, so rows meant to stand above it must be
 * added first.
 */
#include "views/cards/stats_cards.h"

#include <algorithm>
#include <string>
#include <utility>

#include "state/field_registry.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/cards/stats_tables.h"
#include "views/elements/bar_elements.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The page's default text colour, for lines that name none.
Colour defaultTextColour() {
    // Black at 0.87 opacity, rebuilt on each call. It is the default for line(), so every line
    // that passes no colour shares it.
    return withOpacity(black, 0.87);
}

// Appends a card's rows in display order: to the card, or, once a column box is opened, into
// that box, which holds every row after it.
class CardRows {
public:
    // The title is translated once here. bars is built from the state's stat and damage scales, so
    // every bar in one card uses the same scale.
    CardRows(const S& state, const PageContext& context, std::string objectName,
             std::string_view titleKey)
        : s(state), tr(context.tr), bars(state.statscale, state.dmgscale, context.tr) {
        view.objectName = std::move(objectName);
        view.title = tr(titleKey);
    }

    template <class Row> Row& add(std::string key, Row row) {
        // Appends a keyed node to the current target, which is the card or the open column box,
        // and returns the stored row through as<Row>. columnBox relies on that returned row to
        // reach the box's own rows.
        return *target_->emplace_back(std::move(key), std::move(row)).template as<Row>();
    }

    void line(std::string key, std::string text, Colour colour = defaultTextColour()) {
        add(std::move(key), TextLine{std::move(text), colour});
    }

    // The overload with an explicit key; the numbered overload builds "gap.<n>" and calls this
    // one.
    void gap(std::string key, double height) { add(std::move(key), Gap{height}); }

    // A gap between blocks, counted per card: gap.1, gap.2, ...
    void gap(double height) { gap("gap." + std::to_string(++gaps), height); }

    // The rest of the card stands in one column inside a box.
    void columnBox(std::string key) { target_ = &add(std::move(key), ColumnBox{}).rows; }

    // Public so the free helpers below can read the state, translator and bars while they add
    // rows.
    const S& s;
    const TextLookup& tr;
    const BarElements bars;
    // The card being built. Each panel builder moves it out at the end, so the CardRows is not
    // used after that.
    CardView view;

private:
    // Points at the card's rows until columnBox points it at a box's rows. Nothing points it back,
    // so a second columnBox call would nest its box inside the first.
    std::vector<CardNode>* target_ = &view.rows;
    // Counts only the numbered gaps of this card, so the first one is "gap.1".
    int gaps = 0;
};

// Built as tr(key), then ":" and tr(joined) when joined is non-empty, then the untranslated open,
// the formatted figure if there is one, and close. E.g. keyPercent("weapon", f), with f giving
// 46.6, yields tr("weapon") + "%(46.6)".
std::string labelText(const Label& label, const S& s, const TextLookup& tr) {
    std::string text = tr(label.key);
    if (!label.joined.empty()) {
        text += ":";
        text += tr(label.joined);
    }
    text += label.open;
    if (label.figure != nullptr) {
        text += figureText(label.figure(s), label.figureFormat);
    }
    text += label.close;
    return text;
}

std::string totalText(const TotalLine& line, const S& s, const TextLookup& tr) {
    const std::string unit(line.unit);
    // Only the base uses the line's own format; bonus and total always get one decimal. E.g. with
    // tr returning the key, base 800 (whole, plain), bonus 352.04, total 1152.04 and an empty unit
    // give "ATK:800 + 352.0 = 1152.0".
    return tr(line.key) + ":" + figureText(line.base(s), line.baseFormat) + unit + " + " +
           figureText(line.bonus(s), Format::dec1) + unit + " = " +
           figureText(line.total(s), Format::dec1) + unit;
}

StatSegment segmentFor(const BarElements& bars, SegmentKind kind, Colour colour, double amount) {
    switch (kind) {
    case SegmentKind::stat:
        return bars.buildstatbar(colour, amount);
    case SegmentKind::hp:
        return bars.buildstatbarhp(colour, amount);
    case SegmentKind::percent:
        return bars.buildstatbarpercent(colour, amount);
    }
    // Reached only if kind holds a value outside the three enumerators; it then gives an empty
    // segment.
    return {};
}

bool segmentShown(const SourceRow& row, const S& s) {
    // A noSegment row never gets a segment. Otherwise the row's own segmentShown test wins,
    // falling back to its legend test.
    if (row.noSegment) {
        return false;
    }
    return row.segmentShown != nullptr ? row.segmentShown(s) : row.shown(s);
}

void addSegment(StatBreakdown& out, const CardRows& card, const Breakdown& breakdown,
                const SourceRow& row) {
    if (!segmentShown(row, card.s)) {
        return;
    }
    // The colour falls back to the legend colour. The amount is the unrounded value, so 46.6 shown
    // as "47" with dec0 still draws 46.6. The key is "<breakdown>.segment.<id>".
    const Colour colour = row.segmentColour.value_or(row.colour);
    out.segments.emplace_back(
        std::string(breakdown.name) + ".segment." + std::string(row.id),
        segmentFor(card.bars, breakdown.segments, colour, row.value(card.s).value()));
}

// One breakdown: its legend items and its segments, in a box of its own when `boxed`.
void addBreakdown(CardRows& card, const Breakdown& breakdown, bool boxed) {
    const std::string name(breakdown.name);
    StatBreakdown out;
    out.name = name;
    // Only a boxed breakdown is inset; an unboxed one inside a column box sits flush.
    out.inset = boxed ? breakdownBoxInset : 0;
    // Legend items follow table order and each row's shown test. Segments are decided separately
    // below, so a row can have a segment without a legend item, or the reverse.
    for (const SourceRow& row : breakdown.rows) {
        if (row.shown(card.s)) {
            out.legend.emplace_back(
                name + ".legend." + std::string(row.id),
                card.bars.buildStatRow(row.colour, labelText(row.label, card.s, card.tr),
                                       figureText(row.value(card.s), row.format)));
        }
    }
    if (breakdown.segmentOrder.empty()) {
        for (const SourceRow& row : breakdown.rows) {
            addSegment(out, card, breakdown, row);
        }
    } else {
        // With an explicit order, segments follow the listed ids. An id matching no row is
        // skipped, a row whose id is not listed gets no segment, and an id listed twice adds that
        // segment twice.
        for (const std::string_view id : breakdown.segmentOrder) {
            const auto row = std::find_if(breakdown.rows.begin(), breakdown.rows.end(),
                                          [id](const SourceRow& r) { return r.id == id; });
            if (row != breakdown.rows.end()) {
                addSegment(out, card, breakdown, *row);
            }
        }
    }
    // The boxed key is "<name>.box"; the unboxed key is "breakdown:<name>.legendRow".
    card.add(boxed ? name + ".box" : "breakdown:" + name + ".legendRow", std::move(out));
}

// A stat's total line and its boxed breakdown.
void addStatBlock(CardRows& card, const TotalLine& total, const Breakdown& breakdown) {
    // The total line goes first so it stands above the breakdown's box.
    card.line(std::string(breakdown.name) + ".total", totalText(total, card.s, card.tr));
    addBreakdown(card, breakdown, true);
}

// A headline: the key, ":", the number with one decimal and "%".
std::string headlineText(std::string_view key, double number, const TextLookup& tr) {
    // E.g. number 46.58 gives tr(key) + ":46.6%". Reaction lines pass their percent minus 100.
    return tr(key) + ":" + fixedText(number, 1) + "%";
}

// A reaction line: its headline while the percent is above 100, the "EM" item while there is
// Elemental Mastery, the sets' items; each segment a fifth of its item's amount.
void addReactionLine(CardRows& card, const ReactionLine& line) {
    const S& s = card.s;
    const std::string name(line.name);
    const double percent = s.*line.percent;
    // A percent of 100 or less shows no headline; 146.5 shows "46.5%".
    if (percent > 100) {
        card.line(name + ".headline", headlineText(line.headlineKey, percent - 100, card.tr));
    }
    const Colour emColour = source::shade(Swatch::amber, 400);
    // The bonus fraction is shown as a percent. A fraction of 0.35 gives "35.0" in the legend and
    // a segment of 7, a fifth of it.
    const double emAmount = s.*line.fraction * 100;
    // Whether EM is shown depends on allEM, not on the fraction. The EM item therefore appears
    // whenever allEM is non-zero, even if the fraction is 0.
    const bool hasEm = s.allEM != 0;
    StatBreakdown out;
    out.name = name;
    if (hasEm) {
        out.legend.emplace_back(
            name + ".legend.EM",
            card.bars.buildStatRow(emColour, card.tr("EM"), fixedText(emAmount, 1)));
    }
    // Legend items (EM first, then each counting set) and segments are added in two passes with
    // the same tests and order, so the legend and the bar line up.
    for (const ReactionSetItem& item : line.sets) {
        if (item.term->counts(s)) {
            out.legend.emplace_back(name + ".legend." + std::string(item.flag),
                                    card.bars.buildStatRow(item.colour, card.tr(item.key),
                                                           plainText(valueOf(*item.term, s))));
        }
    }
    if (hasEm) {
        out.segments.emplace_back(name + ".segment.EM",
                                  card.bars.buildstatbarpercent(emColour, emAmount / 5));
    }
    for (const ReactionSetItem& item : line.sets) {
        if (item.term->counts(s)) {
            // Converting to double before dividing keeps the fraction: 12 draws 2.4, not 2.
            const double amount = static_cast<double>(valueOf(*item.term, s));
            out.segments.emplace_back(name + ".segment." + std::string(item.flag),
                                      card.bars.buildstatbarpercent(item.colour, amount / 5));
        }
    }
    // No box of its own; these breakdowns stand inside the reaction panel's column box.
    card.add("breakdown:" + name + ".legendRow", std::move(out));
}

// An enemy slider under its caption, in the theme's track colours, keyed by its field's name.
void addEnemySlider(CardRows& card, IntegerField field, std::string caption, const Theme& theme) {
    // The key is the field's registered name, matching the field the slider edits. The track uses
    // the theme's primary and light primary colours.
    card.add(std::string(fieldName(field)),
             sliderRow(card.s, field, std::move(caption), {theme.primary, theme.primaryLight}));
}

} // namespace

CardView buildBasicPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "basicPanel", "Basic Panel");
    // The totals are read by index 0 to 3, in ATK, HP, DEF, Energy Recharge order, so that table
    // must hold at least four lines. Only ATK is followed by the numbered gap "gap.1".
    const auto totals = basicTotalLines();
    addStatBlock(card, totals[0], atkBreakdown());
    card.gap(10);
    addStatBlock(card, totals[1], hpBreakdown());
    addStatBlock(card, totals[2], defBreakdown());
    addStatBlock(card, totals[3], erBreakdown());
    // The shield block appears only while bonusshieldstrength is non-zero. Its line reads that
    // field directly rather than a TotalLine.
    if (state.bonusshieldstrength != 0) {
        card.line("shield.total",
                  card.tr("Shield Strength") + ":" + fixedText(state.bonusshieldstrength, 1) + "%");
        addBreakdown(card, shieldBreakdown(), true);
    }
    // The view is moved out rather than copied; card is not used afterwards.
    return std::move(card.view);
}

CardView buildCritPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "critPanel", "Crit Panel");
    // Index 0 is CRIT Rate and index 1 is CRIT DMG; the table must hold both.
    const auto totals = critTotalLines();
    addStatBlock(card, totals[0], crBreakdown());
    addStatBlock(card, totals[1], cdBreakdown());
    // Only a positive burstCR shows the line; zero or negative hides it.
    if (state.burstCR > 0) {
        card.line("burstcr",
                  card.tr("Elemental Burst Critical Rate") + ":" + plainText(state.burstCR) + "%");
    }
    // Always there: empty for any weapon but The Catch.
    addBreakdown(card, catchBreakdown(), true);
    return std::move(card.view);
}

CardView buildDamageplusPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "damageplusPanel", "Damageplus Panel");
    // Every group stands in one box below the title.
    card.columnBox("groups.box");
    for (const BonusGroup& group : bonusGroups()) {
        // E.g. a total of -3 gives the headline "-3.0%", then the breakdown, then "<name>.spacer"
        // for a spacer group. A total of 0 drops the headline, and drops the breakdown too only
        // for rowsOnlyWithTotal groups.
        const double total = state.*group.total;
        const std::string name(group.breakdown.name);
        if (total != 0) {
            card.line(name + ".headline", headlineText(group.headlineKey, total, card.tr));
        }
        if (!group.rowsOnlyWithTotal || total != 0) {
            addBreakdown(card, group.breakdown, false);
        }
        if (group.spacerWhileNegative && total < 0) {
            card.gap(name + ".spacer", 20);
        }
    }
    return std::move(card.view);
}

CardView buildReactionPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "reactionPanel", "Reaction Panel");
    const Breakdown& mastery = elementalMasteryBreakdown();
    // The total line stays above the box. The mastery breakdown goes inside the box, ahead of the
    // reaction lines in table order.
    card.line(std::string(mastery.name) + ".total",
              totalText(elementalMasteryTotalLine(), card.s, card.tr));
    // Below the total, one box holds the Elemental Mastery breakdown and the reaction lines.
    card.columnBox("reactions.box");
    addBreakdown(card, mastery, false);
    for (const ReactionLine& line : reactionLines()) {
        addReactionLine(card, line);
    }
    return std::move(card.view);
}

CardView buildEnemyResistancePanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "enemyResistancePanel", "EnemyResistance Panel");
    std::vector<DropDownItem> enemies;
    // One translated drop-down item per enemy type, in table order, carrying the type's id.
    for (const EnemyType& type : enemyTypes()) {
        enemies.push_back({context.tr(type.name), type.id, 0});
    }
    card.add("enemytype", dropDownRow(state, &MyHomePageState::enemytype,
                                      context.tr("Enemytype") + ": ", std::move(enemies)));
    // All columns go in one Resistances row, each as "res.<name>" with black value text.
    Resistances line;
    for (const ResistanceColumn& column : resistanceColumns()) {
        line.rows.emplace_back("res." + std::string(column.name),
                               Resistance{context.tr(column.key), column.colour,
                                          plainText(state.*column.value), black});
    }
    if (!line.rows.empty()) {
        // The row's key comes from the first column, so reordering the table changes it; with no
        // columns the row is left out.
        std::string key = "resistances:" + line.rows.front().key;
        card.add(std::move(key), std::move(line));
    }
    return std::move(card.view);
}

CardView buildEnemyDefencePanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "enemyDefencePanel", "EnemyDefence Panel");
    // The theme is looked up once and shared by both sliders.
    const Theme& theme = themeFor(context.themeId);
    addEnemySlider(card, &MyHomePageState::enemylv,
                   context.tr("EnemyLv") + ": " + plainText(state.enemylv), theme);
    // The text shows the whole reduction, the slider only the user's part of it.
    addEnemySlider(card, &MyHomePageState::enemydefinput,
                   context.tr("EnemyDefenceDebuff") + "%: " + plainText(state.enemydefdebuff) + "%",
                   theme);
    return std::move(card.view);
}

std::vector<CardView> buildStatsCards(const MyHomePageState& state, const PageContext& context) {
    std::vector<CardView> cards;
    // Six builders follow, so one reservation is enough; their order here is the page order.
    cards.reserve(6);
    cards.push_back(buildBasicPanel(state, context));
    cards.push_back(buildCritPanel(state, context));
    cards.push_back(buildDamageplusPanel(state, context));
    cards.push_back(buildReactionPanel(state, context));
    cards.push_back(buildEnemyResistancePanel(state, context));
    cards.push_back(buildEnemyDefencePanel(state, context));
    return cards;
}

} // namespace orr
