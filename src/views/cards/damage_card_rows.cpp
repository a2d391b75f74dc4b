/*
 * Fills a card view's rows from a list of card pieces, reading values from the page state and
 * drawing bars through BarElements. renderCard makes one CardWriter and passes it each piece in
 * order. Within a piece the writer keeps its key prefix, the tile being filled and the first
 * damage row written, and reaction entries scale that first row's values. Each entry becomes zero
 * or more keyed rows in the card, in a tile's heading or in a tile's body.
 */
#include "views/cards/damage_card_rows.h"

#include <optional>
#include <utility>

#include "state/number_text.h"
#include "views/cards/damage_labels.h"

namespace orr {

// Width is one unit per 500 points, so 20000 HP gives a bar of width 40 and 0 gives 0.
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

// An empty prefix leaves the name alone. ("tile", "hp") gives "tile.hp".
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

// Writes the rows of one card: keys, each row into the tile it stands in (its heading or its
// body) or into the card, the gap count.
class CardWriter {
public:
    CardWriter(CardView& view, const MyHomePageState& s, const BarElements& bars,
               const TextLookup& tr)
        : view_(view), s_(s), bars_(bars), tr_(tr) {}

    // Pieces for another character are skipped whole. The prefix, headline and tile are reset for
    // every piece, so reaction rows never scale an attack from an earlier piece.
    void piece(const CardPiece& piece) {
        if (!piece.character.empty() && piece.character != s_.currentcharacter) {
            return;
        }
        ref_ = piece.ref;
        headline_.reset();
        tile_ = nullptr;
        if (piece.isTile) {
            // The tile is appended as the card's last row and a pointer to it is kept. While it is
            // set, add writes into the tile's vectors, not into view_.rows, so the card's vector
            // never grows and the pointer stays valid.
            tile_ = view_.rows.emplace_back(std::string(piece.ref), Tile{}).as<Tile>();
        }
        for (std::size_t i = 0; i < piece.entries.size(); ++i) {
            // The first headingEntries entries of a tile piece go to its heading, the rest to its
            // body.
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
                // The i-th stem pairs with the i-th hit key, percent and suffix, so stems must not
                // outnumber hitRowKeys or hitSuffixes.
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
            // With no damage row written yet in this piece, reaction entries add nothing.
            if (headline_) {
                for (const ReactionRule& rule : reactionRules(e.reactionsOf)) {
                    reactionRow(rule, *headline_);
                }
            }
            break;
        case EntryKind::gap:
            gapRow(e.height);
            break;
        case EntryKind::valueLine:
            add(joinKey(ref_, e.value.name),
                TextLine{tr_(e.key) + ":(" + plainText(s_.*e.value.member) + ")", black});
            break;
        case EntryKind::hpBar:
            add(joinKey(ref_, e.value.name) + ".bar",
                StatSegment{hpColour(), hpBarWidth(s_.*e.value.member)});
            break;
        case EntryKind::shieldRow: {
            const double value = s_.*e.value.member;
            add(joinKey(ref_, e.value.name),
                bars_.buildstatbarwithstat(tr_(e.key) + ":(" + roundedText(value, 1) + ")",
                                           hpColour(), value));
            break;
        }
        }
    }

    // Appends a row to the tile's heading or body while a tile's rows are written, else to the
    // card.
    template <class Row> void add(std::string key, Row row) {
        std::vector<CardNode>& rows =
            tile_ == nullptr ? view_.rows : (inHeading_ ? tile_->headingRows : tile_->rows);
        rows.emplace_back(std::move(key), std::move(row));
    }

    // Every damage row of the cards: black title, the row's shades, its stem's three values.
    void damageRow(const CardEntry& e, const Stem& stem, std::string label) {
        const Shades shades = shadesFor(s_, e.shades);
        const double nc = s_.*stem.fields.nc;
        const double expected = s_.*stem.fields.expected;
        const double c = s_.*stem.fields.c;
        std::string key = joinKey(ref_, stem.name);
        // Only the piece's first damage row becomes the headline. Later rows do not replace it.
        if (!headline_) {
            headline_ = HeadlineAttack{key, shades, nc, expected, c};
        }
        entryRow(std::move(key), black, std::move(label), shades, nc, expected, c);
    }

    // A reaction row: red title, the attack's shades, each value × factor × percent / 100.
    void reactionRow(const ReactionRule& rule, const HeadlineAttack& attack) {
        const double percent = s_.*rule.percent;
        // For example, v 1000, factor 1.5 and percent 120 give 1000 × 1.5 × 120 / 100 = 1800.
        const auto times = [&](double v) { return v * rule.factor * percent / 100; };
        entryRow(joinKey(attack.key, rule.keyPart), reactionTitleColour(),
                 reactionLabel(rule, s_, tr_), attack.shades, times(attack.nc),
                 times(attack.expected), times(attack.c));
    }

    void entryRow(std::string key, Colour titleColour, std::string label, const Shades& shades,
                  double nc, double expected, double c) {
        add(std::move(key),
            bars_.builddamagebarwithcrit(titleColour, std::move(label), shades.nonCrit,
                                         shades.expected, shades.crit, nc, expected, c));
    }

    // The counter is never reset between pieces and the key has no prefix, so gap keys run
    // "gap.1", "gap.2" and so on across the whole card and stay unique.
    void gapRow(double height) { add("gap." + std::to_string(++gaps_), Gap{height}); }

    CardView& view_;
    const MyHomePageState& s_;
    const BarElements& bars_;
    const TextLookup& tr_;
    std::string_view ref_;
    Tile* tile_ = nullptr; // the tile whose rows are written, in the card's last row
    bool inHeading_ = false;
    std::optional<HeadlineAttack> headline_;
    int gaps_ = 0;
};

} // namespace

void renderCard(CardView& view, std::span<const CardPiece> pieces, const MyHomePageState& s,
                const BarElements& bars, const TextLookup& tr) {
    CardWriter writer(view, s, bars, tr);
    for (const CardPiece& piece : pieces) {
        writer.piece(piece);
    }
}

} // namespace orr
