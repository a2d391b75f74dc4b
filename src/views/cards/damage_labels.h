#pragma once

#include <string>

#include "views/cards/damage_tables.h"

namespace orr {

// The labels of damage rows, each as the cards spell it. Punctuation and numbers are appended
// untranslated; every key goes through the lookup.

// The plain label: key, glued key, ":(", the percent (the field as plain number text, or a
// weapon row's integer from the refinement), the suffix.
std::string plainLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);

// A reaction row: key, ":(", factor × percent rounded to one decimal, "%)".
std::string reactionLabel(const ReactionRule& rule, const MyHomePageState& s, const TextLookup& tr);

// The spelt-out labels.

// "Normal Attack Damage" "/" "per loop" ":(100%)": the headline of a whole sequence of hits.
std::string perLoopLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);
// The key alone ("Frostflake Arrow All").
std::string keyAloneLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);
// "Teika Fire Dance" "/" "per loop" ":(" b "%)" "Normal Attack Damage", b the dance's bonus.
std::string danceHeadingLabel(const CardEntry& entry, const MyHomePageState& s,
                              const TextLookup& tr);
// Dance hits 1 and 4: key ":(" hit percent "% × " b "% × 2)".
std::string danceTwiceLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);
// Dance hits 2, 3 and 5: key ":(" hit percent "%)×" b "%".
std::string danceTimesLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);
// key ":(" percent "%)" " " `transcendenceburstbuff` "% Per energy E-Burst DMG Bonus".
std::string transcendenceLabel(const CardEntry& entry, const MyHomePageState& s,
                               const TextLookup& tr);
// key ":(" percent "%) + " "Resolve Bonus" ":(" bonus × stacks with two decimals "%)", the
// heading's bonus per stack `resolveinitpercent`, the other rows' `resolvepercent`.
std::string resolveHeadingLabel(const CardEntry& entry, const MyHomePageState& s,
                                const TextLookup& tr);
std::string resolveLabel(const CardEntry& entry, const MyHomePageState& s, const TextLookup& tr);
// key ":(" half of `lightfallswordbasedmgpercent`, rounded to two decimals, "%)".
std::string roilingRimeLabel(const CardEntry& entry, const MyHomePageState& s,
                             const TextLookup& tr);
// key ":(" base + per stack × `eulalightfallstacks`, rounded to two decimals, "%)".
std::string lightfallSwordLabel(const CardEntry& entry, const MyHomePageState& s,
                                const TextLookup& tr);
// key ":(" the low-HP percent while `lowhpOn`, else the plain one, "%)".
std::string spiritSootherLabel(const CardEntry& entry, const MyHomePageState& s,
                               const TextLookup& tr);

} // namespace orr
