#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/language_table.h"

namespace orr {

// Which of the page's languages (supportedLanguages, state/language_table.h) a run speaks.

inline constexpr std::string_view fallbackLanguageTag = "en";

// The language of a run with nothing saved: the first supported language whose language
// subtag equals the device language's; the fallback when none does. `deviceLocale` is a
// locale name such as "zh_Hant_TW", "ja-JP" or "fr".
std::string matchDeviceLanguage(std::string_view deviceLocale);

// True when `tag` names one of the supported tables.
bool isSupportedLanguageTag(std::string_view tag);

// The language a run starts in: the saved tag wins; with nothing saved, the device language
// matched as above. A saved text that names no supported table counts as nothing saved, since
// its table could never load and the app would never start again.
std::string startLanguage(const std::optional<std::string>& savedTag,
                          std::string_view deviceLocale);

} // namespace orr
