#include "views/cards/damage_card_rows.h"

#include <optional>
#include <utility>

#include "state/number_text.h"
#include "views/cards/damage_labels.h"

namespace orr {

double hpBarWidth(double value) {
    return value / 500;
}

namespace {

Colour reactionTitleColour() {
    return palette(Swatch::red, Shade::s500);
}

// The HP bars and the shield's bar.
Colour hpColour() {
    return palette(Swatch::grey, Shade::s900);
}

std::string joinKey(std::string_view ref, std::string_view name) {
    if (ref.empty()) {
        return std::string(name);
    }
    std::string key(ref);
    key += '.';
    key += name;
    return key;
}

// The attack a tile's reaction rows are worked out from: its headline row.
struct HeadlineAttack {
    std::string key;
    Shades shades;
    double nc = 0;
    double expected = 0;
    double c = 0;
};

// Writes the rows of one card: keys, the piece's tile and heading marks, the gap count.
class CardWriter {
public:
    CardWriter(PanelView& view, const MyHomePageState& s, const BarElements& bars,
               const TextLookup& tr)
        : view_(view), s_(s), bars_(bars), tr_(tr) {}

    void piece(const CardPiece& piece) {
        if (!piece.character.empty() && piece.character != s_.currentcharacter) {
            return;
        }
        ref_ = piece.ref;
        tile_ = piece.isTile ? piece.ref : std::string_view();
        headline_.reset();
        if (piece.isTile) {
            PanelRow tileRow;
            tileRow.key = std::string(piece.ref);
            tileRow.kind = PanelRowKind::tile;
            tileRow.expanded = false;
            view_.rows.push_back(std::move(tileRow));
        }
        for (std::size_t i = 0; i < piece.entries.size(); ++i) {
            inHeading_ = piece.isTile && i < piece.headingEntries;
            entry(piece.entries[i]);
        }
    }

private:
    void entry(const CardEntry& e) {
        if (!shows(s_, e.shown)) {
            return;
        }
        switch (e.kind) {
        case EntryKind::row:
            damageRow(e, e.stem, e.label != nullptr ? e.label(e, s_, tr_) : plainLabel(e, s_, tr_));
            break;
        case EntryKind::hits:
            for (std::size_t i = 0; i < e.stems.size(); ++i) {
                const KeyedPercent& hit = hitRowKeys()[i];
                CardEntry one = e;
                one.key = hit.key;
                one.percent = hit.percent;
                one.suffix = e.hitSuffixes[i];
                damageRow(one, e.stems[i], plainLabel(one, s_, tr_));
            }
            break;
        case EntryKind::plunges:
            for (std::size_t i = 0; i < e.stems.size(); ++i) {
                const KeyedPercent& plunge = plungeRowKeys()[i];
                CardEntry one = e;
                one.key = plunge.key;
                one.percent = plunge.percent;
                one.suffix = Suffix::once;
                damageRow(one, e.stems[i], plainLabel(one, s_, tr_));
            }
            break;
        case EntryKind::reactions:
            if (headline_) {
                for (const ReactionRule& rule : reactionRules(e.reactionsOf)) {
                    reactionRow(rule, *headline_);
                }
            }
            break;
        case EntryKind::gap:
            gapRow(e.height);
            break;
        case EntryKind::valueLine: {
            PanelRow& r = add(joinKey(ref_, e.value.name), PanelRowKind::line);
            r.texts = {tr_(e.key) + ":(" + plainText(s_.*e.value.member) + ")"};
            r.colours = {black};
            break;
        }
        case EntryKind::hpBar: {
            PanelRow& r = add(joinKey(ref_, e.value.name) + ".bar", PanelRowKind::hpBar);
            r.colours = {hpColour()};
            r.widths = {hpBarWidth(s_.*e.value.member)};
            break;
        }
        case EntryKind::shieldRow: {
            const double value = s_.*e.value.member;
            const LabelledBar bar = bars_.buildstatbarwithstat(
                tr_(e.key) + ":(" + roundedText(value, 1) + ")", hpColour(), value);
            PanelRow& r = add(joinKey(ref_, e.value.name), PanelRowKind::labelledBar);
            r.texts = {bar.label};
            r.colours = {bar.colour};
            r.widths = {bar.width};
            break;
        }
        }
    }

    PanelRow& add(std::string key, PanelRowKind kind) {
        PanelRow& r = view_.rows.emplace_back();
        r.key = std::move(key);
        r.kind = kind;
        r.tile = std::string(tile_);
        if (inHeading_) {
            r.heading = true;
        }
        return r;
    }

    // Every damage row of the cards: black title, the row's shades, its stem's three values.
    void damageRow(const CardEntry& e, const Stem& stem, std::string label) {
        const Shades shades = shadesFor(s_, e.shades);
        const double nc = s_.*stem.fields.nc;
        const double expected = s_.*stem.fields.expected;
        const double c = s_.*stem.fields.c;
        std::string key = joinKey(ref_, stem.name);
        if (!headline_) {
            headline_ = HeadlineAttack{key, shades, nc, expected, c};
        }
        entryRow(std::move(key), black, std::move(label), shades, nc, expected, c);
    }

    // A reaction row: red title, the attack's shades, each value × factor × percent / 100.
    void reactionRow(const ReactionRule& rule, const HeadlineAttack& attack) {
        const double percent = s_.*rule.percent;
        const auto times = [&](double v) { return v * rule.factor * percent / 100; };
        entryRow(joinKey(attack.key, rule.keyPart), reactionTitleColour(),
                 reactionLabel(rule, s_, tr_), attack.shades, times(attack.nc),
                 times(attack.expected), times(attack.c));
    }

    void entryRow(std::string key, Colour titleColour, std::string label, const Shades& shades,
                  double nc, double expected, double c) {
        const DamageEntry d =
            bars_.builddamagebarwithcrit(titleColour, std::move(label), shades.nonCrit,
                                         shades.expected, shades.crit, nc, expected, c);
        PanelRow& r = add(std::move(key), PanelRowKind::damage);
        r.texts = {d.title,        d.nonCritLabel, d.nonCritText, d.expectedLabel,
                   d.expectedText, d.critLabel,    d.critText};
        r.colours = {d.titleColour, d.nonCritColour, d.expectedColour, d.critColour};
        r.widths = {d.nonCritWidth, d.expectedWidth, d.critWidth};
    }

    void gapRow(double height) {
        PanelRow& r = add("gap." + std::to_string(++gaps_), PanelRowKind::gap);
        r.numbers = {height};
    }

    PanelView& view_;
    const MyHomePageState& s_;
    const BarElements& bars_;
    const TextLookup& tr_;
    std::string_view ref_;
    std::string_view tile_;
    bool inHeading_ = false;
    std::optional<HeadlineAttack> headline_;
    int gaps_ = 0;
};

} // namespace

void renderCard(PanelView& view, std::span<const CardPiece> pieces, const MyHomePageState& s,
                const BarElements& bars, const TextLookup& tr) {
    CardWriter writer(view, s, bars, tr);
    for (const CardPiece& piece : pieces) {
        writer.piece(piece);
    }
}

} // namespace orr
