#pragma once

// The checks every view's texts share: which keys a view looks up, and whether the three
// translation tables the app ships hold each of them.

#include <set>
#include <string>

#include "services/translations.h"
#include "state/text_lookup.h"

namespace orr::texttest {

// The table of `tag` ("en", "zh-Hans", "ja-JP") as the app ships it.
TranslationTable readTable(const std::string& tag);

// A lookup that answers every key with the key itself and adds it to `keys`.
TextLookup recordingLookup(std::set<std::string>& keys);

// What the English table must show for the keys.
enum class English {
    anyText,              // any text that is not empty
    keepsEveryKey,        // each key as it stands
    keepsAllButCharacters // each key as it stands, but the character keys (their names)
};

// Each key is in the en, zh-Hans and ja-JP tables with a text that is not empty, and English
// shows it as `english` says.
void expectInAllThreeTables(const std::set<std::string>& keys, English english);

} // namespace orr::texttest
