/*
 * Builds the text labels of damage rows from a table entry and the state: every translatable part
 * goes through tr, while numbers and punctuation are concatenated as they are. opening() gives the
 * shared prefix of translated key, optional glued key and ":(", and most builders follow it with a
 * number and closing text. plainLabel is the default label; the other public functions match the
 * LabelBuilder signature so table entries can point at them, which is why some take an entry or
 * state they never read. The two Resolve labels share resolveWith and differ only in which state
 * field supplies the bonus per stack.
 */
#include "views/cards/damage_labels.h"

#include "engine/characters/characters.h"
#include "state/number_text.h"

namespace orr {

namespace {

// The translated key and glued key, then ":(".
std::string opening(const CardEntry& entry, const TextLookup& tr) {
    // The glued key is appended with no separator, so any spacing it needs must be part of its
    // translation; an entry without one adds nothing here.
    std::string text = tr(entry.key);
    if (!entry.gluedKey.empty()) {
        text += tr(entry.gluedKey);
    }
    return text + ":(";
}

std::string percentText(const CardEntry& entry, const MyHomePageState& s) {
    // Entries with a percent field print that field; entries without one fall back to the weapon
    // refinement table, indexed by the state's current weaponref.
    if (entry.percent != nullptr) {
        return plainText(s.*entry.percent);
    }
    return plainText(entry.weaponPercent.at(s.weaponref));
}

std::string danceBonus(const MyHomePageState& s) {
    return plainText(s.teikafiredancebonuspercent);
}

std::string resolveWith(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr,
                        double bonusPerStack) {
    // The bonus is the per-stack amount times the stack count; for example, 0.5 per stack with 60
    // stacks gives 30, printed with two decimals.
    const double bonus = bonusPerStack * static_cast<double>(s.raidenresolvestacks);
    return opening(entry, tr) + plainText(s.*entry.percent) + "%) + " + tr("Resolve Bonus") + ":(" +
           fixedText(bonus, 2) + "%)";
}

} // namespace

std::string plainLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr) {
    return opening(entry, tr) + percentText(entry, s) + std::string(suffixText(entry.suffix));
}

std::string reactionLabel(const ReactionRule& rule, const MyHomePageState& s,
                          const TextLookup& tr) {
    // The factor scales the state's reaction percent before rounding; for example, a factor of 2
    // and a percent of 15.25 give 30.5.
    return tr(rule.key) + ":(" + roundedText(rule.factor * (s.*rule.percent), 1) + "%)";
}

std::string perLoopLabel(const CardEntry&, const MyHomePageState&, const TextLookup& tr) {
    return tr("Normal Attack Damage") + "/" + tr("per loop") + ":(100%)";
}

std::string keyAloneLabel(const CardEntry& entry, const MyHomePageState&, const TextLookup& tr) {
    return tr(entry.key);
}

std::string danceHeadingLabel(const CardEntry&, const MyHomePageState& s, const TextLookup& tr) {
    return tr("Teika Fire Dance") + "/" + tr("per loop") + ":(" + danceBonus(s) + "%)" +
           tr("Normal Attack Damage");
}

std::string danceTwiceLabel(const CardEntry& entry, const MyHomePageState& s,
                            const TextLookup& tr) {
    // The dance bonus appears inside the parentheses here, followed by "× 2", whereas
    // danceTimesLabel puts it after the closing parenthesis.
    return opening(entry, tr) + plainText(s.*entry.percent) + "% × " + danceBonus(s) + "% × 2)";
}

std::string danceTimesLabel(const CardEntry& entry, const MyHomePageState& s,
                            const TextLookup& tr) {
    return opening(entry, tr) + plainText(s.*entry.percent) + "%)×" + danceBonus(s) + "%";
}

std::string transcendenceLabel(const CardEntry& entry, const MyHomePageState& s,
                               const TextLookup& tr) {
    return opening(entry, tr) + plainText(s.*entry.percent) + "%)" + " " +
           plainText(s.transcendenceburstbuff) + tr("% Per energy E-Burst DMG Bonus");
}

std::string resolveHeadingLabel(const CardEntry& entry, const MyHomePageState& s,
                                const TextLookup& tr) {
    return resolveWith(entry, s, tr, s.resolveinitpercent);
}

std::string resolveLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr) {
    return resolveWith(entry, s, tr, s.resolvepercent);
}

std::string roilingRimeLabel(const CardEntry& entry, const MyHomePageState& s,
                             const TextLookup& tr) {
    // Half of the base percent: a base of 150 shows 75.
    return opening(entry, tr) + roundedText(s.lightfallswordbasedmgpercent / 2, 2) + "%)";
}

std::string lightfallSwordLabel(const CardEntry& entry, const MyHomePageState& s,
                                const TextLookup& tr) {
    // Per-stack percent times stacks is added to the base; for example, 20 per stack with 5 stacks
    // gives 100, and with a base of 150 the label shows 250.
    const double perStack =
        s.lighyfallswordperstackdmgpercent * static_cast<double>(s.eulalightfallstacks);
    const double percent = s.lightfallswordbasedmgpercent + perStack;
    return opening(entry, tr) + roundedText(percent, 2) + "%)";
}

std::string spiritSootherLabel(const CardEntry& entry, const MyHomePageState& s,
                               const TextLookup& tr) {
    // The number comes from the engine's spiritSootherMultiplier for this state rather than from
    // the entry's percent field.
    return opening(entry, tr) + plainText(spiritSootherMultiplier(s)) + "%)";
}

} // namespace orr
