#include "views/cards/stats_cards.h"

#include <algorithm>
#include <string>
#include <utility>

#include "handlers/slider_ranges.h"
#include "state/number_text.h"
#include "style/themes.h"
#include "views/cards/stats_tables.h"
#include "views/elements/bar_elements.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The page's default text colour, for lines that name none.
Colour defaultTextColour() {
    return withOpacity(black, 0.87);
}

// Appends a card's rows in display order.
class CardRows {
public:
    CardRows(const S& state, const PageContext& context, std::string objectName,
             std::string_view titleKey)
        : s(state), tr(context.tr), bars(state.statscale, state.dmgscale, context.tr) {
        view.objectName = std::move(objectName);
        view.title = tr(titleKey);
    }

    void line(std::string key, std::string text, Colour colour = defaultTextColour()) {
        PanelRow& row = add(std::move(key), PanelRowKind::line);
        row.texts = {std::move(text)};
        row.colours = {colour};
    }

    void marker(std::string key, PanelRowKind kind) { add(std::move(key), kind); }

    void gap(std::string key, double height) {
        add(std::move(key), PanelRowKind::gap).numbers = {height};
    }

    // A gap between blocks, counted per card: gap.1, gap.2, ...
    void gap(double height) { gap("gap." + std::to_string(++gaps), height); }

    void legend(std::string key, const LegendItem& item) {
        PanelRow& row = add(std::move(key), PanelRowKind::legend);
        row.texts = {item.label, item.value};
        row.colours = {item.colour};
    }

    void segment(std::string key, const StatSegment& segment) {
        PanelRow& row = add(std::move(key), PanelRowKind::segment);
        row.colours = {segment.colour};
        row.widths = {segment.width};
    }

    PanelRow& add(std::string key, PanelRowKind kind) {
        PanelRow& row = view.rows.emplace_back();
        row.key = std::move(key);
        row.kind = kind;
        return row;
    }

    const S& s;
    const TextLookup& tr;
    const BarElements bars;
    PanelView view;

private:
    int gaps = 0;
};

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
    return {};
}

bool segmentShown(const SourceRow& row, const S& s) {
    if (row.noSegment) {
        return false;
    }
    return row.segmentShown != nullptr ? row.segmentShown(s) : row.shown(s);
}

void addSegment(CardRows& card, const Breakdown& breakdown, const SourceRow& row) {
    if (!segmentShown(row, card.s)) {
        return;
    }
    const Colour colour = row.segmentColour.value_or(row.colour);
    card.segment(std::string(breakdown.name) + ".segment." + std::string(row.id),
                 segmentFor(card.bars, breakdown.segments, colour, row.value(card.s).value()));
}

// The legend row and the bar row of one breakdown, the box around them when `boxed`.
void addBreakdown(CardRows& card, const Breakdown& breakdown, bool boxed) {
    const std::string name(breakdown.name);
    if (boxed) {
        card.marker(name + ".box", PanelRowKind::box);
    }
    card.marker(name + ".legendRow", PanelRowKind::legendRow);
    for (const SourceRow& row : breakdown.rows) {
        if (row.shown(card.s)) {
            card.legend(name + ".legend." + std::string(row.id),
                        card.bars.buildStatRow(row.colour, labelText(row.label, card.s, card.tr),
                                               figureText(row.value(card.s), row.format)));
        }
    }
    card.marker(name + ".barRow", PanelRowKind::barRow);
    if (breakdown.segmentOrder.empty()) {
        for (const SourceRow& row : breakdown.rows) {
            addSegment(card, breakdown, row);
        }
        return;
    }
    for (const std::string_view id : breakdown.segmentOrder) {
        const auto row = std::find_if(breakdown.rows.begin(), breakdown.rows.end(),
                                      [id](const SourceRow& r) { return r.id == id; });
        if (row != breakdown.rows.end()) {
            addSegment(card, breakdown, *row);
        }
    }
}

// A stat's total line and its boxed breakdown.
void addStatBlock(CardRows& card, const TotalLine& total, const Breakdown& breakdown) {
    card.line(std::string(breakdown.name) + ".total", totalText(total, card.s, card.tr));
    addBreakdown(card, breakdown, true);
}

// A headline: the key, ":", the number with one decimal and "%".
std::string headlineText(std::string_view key, double number, const TextLookup& tr) {
    return tr(key) + ":" + fixedText(number, 1) + "%";
}

// A reaction line: its headline while the percent is above 100, the "EM" item while there is
// Elemental Mastery, the sets' items; each segment a fifth of its item's amount.
void addReactionLine(CardRows& card, const ReactionLine& line) {
    const S& s = card.s;
    const std::string name(line.name);
    const double percent = s.*line.percent;
    if (percent > 100) {
        card.line(name + ".headline", headlineText(line.headlineKey, percent - 100, card.tr));
    }
    const Colour emColour = source::shade(Swatch::amber, 400);
    const double emAmount = s.*line.fraction * 100;
    const bool hasEm = s.allEM != 0;
    card.marker(name + ".legendRow", PanelRowKind::legendRow);
    if (hasEm) {
        card.legend(name + ".legend.EM",
                    card.bars.buildStatRow(emColour, card.tr("EM"), fixedText(emAmount, 1)));
    }
    for (const ReactionSetItem& item : line.sets) {
        if (item.term->counts(s)) {
            card.legend(name + ".legend." + std::string(item.flag),
                        card.bars.buildStatRow(item.colour, card.tr(item.key),
                                               plainText(valueOf(*item.term, s))));
        }
    }
    card.marker(name + ".barRow", PanelRowKind::barRow);
    if (hasEm) {
        card.segment(name + ".segment.EM", card.bars.buildstatbarpercent(emColour, emAmount / 5));
    }
    for (const ReactionSetItem& item : line.sets) {
        if (item.term->counts(s)) {
            const double amount = static_cast<double>(valueOf(*item.term, s));
            card.segment(name + ".segment." + std::string(item.flag),
                         card.bars.buildstatbarpercent(item.colour, amount / 5));
        }
    }
}

// An enemy slider: its text and value label, the theme's track colours, and where the thumb
// sits. A stored value outside the range (only a build file brings one) puts the thumb at the
// track's end; the label still shows the stored value.
void addEnemySlider(CardRows& card, std::string_view field, int64_t value, std::string text,
                    const Theme& theme) {
    PanelRow& row = card.add(std::string(field), PanelRowKind::slider);
    row.field = std::string(field);
    row.texts = {std::move(text), plainText(value)};
    row.colours = {theme.primary, theme.primaryLight};
    const SliderRange* range = sliderRangeFor(field, card.s);
    const double from = range != nullptr ? static_cast<double>(range->min) : 0.0;
    const double to = range != nullptr ? static_cast<double>(range->max) : 0.0;
    const double divisions = range != nullptr ? static_cast<double>(range->divisions) : 0.0;
    row.numbers = {from, to, std::clamp(static_cast<double>(value), from, to), divisions};
}

} // namespace

PanelView buildBasicPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "basicPanel", "Basic Panel");
    const auto totals = basicTotalLines();
    addStatBlock(card, totals[0], atkBreakdown());
    card.gap(10);
    addStatBlock(card, totals[1], hpBreakdown());
    addStatBlock(card, totals[2], defBreakdown());
    addStatBlock(card, totals[3], erBreakdown());
    if (state.bonusshieldstrength != 0) {
        card.line("shield.total",
                  card.tr("Shield Strength") + ":" + fixedText(state.bonusshieldstrength, 1) + "%");
        addBreakdown(card, shieldBreakdown(), true);
    }
    return std::move(card.view);
}

PanelView buildCritPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "critPanel", "Crit Panel");
    const auto totals = critTotalLines();
    addStatBlock(card, totals[0], crBreakdown());
    addStatBlock(card, totals[1], cdBreakdown());
    if (state.burstCR > 0) {
        card.line("burstcr",
                  card.tr("Elemental Burst Critical Rate") + ":" + plainText(state.burstCR) + "%");
    }
    // Always there: empty for any weapon but The Catch.
    addBreakdown(card, catchBreakdown(), true);
    return std::move(card.view);
}

PanelView buildDamageplusPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "damageplusPanel", "Damageplus Panel");
    // Every group stands in one box below the title.
    card.marker("groups.box", PanelRowKind::columnBox);
    for (const BonusGroup& group : bonusGroups()) {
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

PanelView buildReactionPanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "reactionPanel", "Reaction Panel");
    const Breakdown& mastery = elementalMasteryBreakdown();
    card.line(std::string(mastery.name) + ".total",
              totalText(elementalMasteryTotalLine(), card.s, card.tr));
    // Below the total, one box holds the Elemental Mastery breakdown and the reaction lines.
    card.marker("reactions.box", PanelRowKind::columnBox);
    addBreakdown(card, mastery, false);
    for (const ReactionLine& line : reactionLines()) {
        addReactionLine(card, line);
    }
    return std::move(card.view);
}

PanelView buildEnemyResistancePanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "enemyResistancePanel", "EnemyResistance Panel");
    PanelRow& enemy = card.add("enemytype", PanelRowKind::dropDown);
    enemy.field = "enemytype";
    enemy.current = -1;
    for (const EnemyType& type : enemyTypes()) {
        if (type.id == state.enemytype) {
            enemy.current = static_cast<int64_t>(enemy.items.size());
        }
        enemy.items.push_back({context.tr(type.name), type.id});
    }
    // A stored id that no item carries (only a build file brings one) shows no item.
    const std::string shown =
        *enemy.current >= 0 ? enemy.items[static_cast<size_t>(*enemy.current)].text : "";
    enemy.texts = {context.tr("Enemytype") + ": ", shown};
    for (const ResistanceColumn& column : resistanceColumns()) {
        PanelRow& row = card.add("res." + std::string(column.name), PanelRowKind::resistance);
        row.texts = {context.tr(column.key), plainText(state.*column.value)};
        row.colours = {column.colour, black};
    }
    return std::move(card.view);
}

PanelView buildEnemyDefencePanel(const MyHomePageState& state, const PageContext& context) {
    CardRows card(state, context, "enemyDefencePanel", "EnemyDefence Panel");
    const Theme& theme = themeFor(context.themeId);
    addEnemySlider(card, "enemylv", state.enemylv,
                   context.tr("EnemyLv") + ": " + plainText(state.enemylv), theme);
    // The text shows the whole reduction, the slider only the user's part of it.
    addEnemySlider(card, "enemydefinput", state.enemydefinput,
                   context.tr("EnemyDefenceDebuff") + "%: " + plainText(state.enemydefdebuff) + "%",
                   theme);
    return std::move(card.view);
}

} // namespace orr
