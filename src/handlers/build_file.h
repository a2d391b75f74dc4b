#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"

namespace orr {

// Build files: the inputs that define one build (character, levels, weapon, set slots, the five
// artifact pieces, enemy, party buffs, manual adjustments) as one compact UTF-8 JSON object of
// 177 members in fixed order (the member table in handlers/build_file_members.h).

// The build file of the state's current inputs, as the bytes to write: no spaces, no line
// breaks, no trailing newline, integers without and reals always with a fraction part.
std::string exportBuildFile(const MyHomePageState& state);

// Why the state's inputs cannot be written as a build file, or nothing when they can: a real
// that JSON cannot hold (NaN or an infinity), which the export would write as bare text that the
// import then refuses as no JSON. Names the member: member "stat1atkpercent" holds NaN, ...
std::optional<std::string> exportRefusal(const MyHomePageState& state);

// Why the integer `value` must not be stored in `field`, or nothing when it may. An integer
// field that a member of the build file holds takes what the import takes for that member,
// checked against the state as it stands (the current character's levels, the current weapon's),
// and the refusal names the member as the import's notice does. Any other integer field takes a
// whole number within +-2^53, the bound of the flat sub-stats: the engine adds such fields and
// multiplies them by its small table numbers, in integers and in doubles, which stay exact and
// far from overflow there. Texts and reals are never refused here: a key that no table holds
// reads as missing wherever it is looked up, and a real is checked where it is written.
std::optional<std::string> storeRefusal(const FieldInfo& field, const FieldValue& value,
                                        const MyHomePageState& state);

// The most bytes an import reads: far above any file the export writes (3,359 bytes for the
// defaults, under 6 KB with every number at its longest), so that a file with extra members
// still imports, and small enough that reading and checking it never keeps the page waiting.
// A larger file is refused unread.
constexpr std::size_t kBuildFileSizeLimit = 256 * 1024;

// The name offered when saving: the current character's key and ".txt" ("ganyu.txt").
std::string suggestedFileName(const MyHomePageState& state);

// Switches the theme switcher to a theme id (0 to 9, the selected character) and remembers it;
// the import calls it right after storing the file's character.
using SetThemeId = std::function<void(std::int64_t themeId)>;

struct ImportOutcome {
    enum class Kind {
        Nothing, // the bytes are not UTF-8: nothing written, nothing changed, nothing shown
        Applied, // every member applied
        Failed,  // the members before the failing one applied; the notice shows
    };
    Kind kind = Kind::Nothing;
    // Failed: what went wrong. The notice shows "Error" followed directly by it.
    std::string failure;

    // The notice's text, "Error" followed by the failure, to be shown as plain text.
    std::string noticeText() const { return "Error" + failure; }
};

// Applies the bytes of a chosen build file to the state, step by step: writes the decoded text
// and then the values of `level`, `artifactAselect` and `bennetbasicatk` to `console`, one line
// each; stores the character and switches the theme first; applies the weapon right after
// storing it and records the character in `lastcharacter`; derives the set flags after the
// second set slot; stores every other member in file order, setting the text holder of each
// number field with its value. A member that is missing (among the first 124), null there, of
// the wrong JSON type or of a value the calculator cannot use stops the import at that member.
// The caller requests one rebuild after an outcome of Applied or Failed, and shows the notice
// for Failed; a cancelled or unreadable file never reaches this function.
ImportOutcome importBuildFile(std::string_view bytes, MyHomePageState& state, std::ostream& console,
                              const SetThemeId& setThemeId);

} // namespace orr
