/*
 * Chooses the run's language tag from the saved choice or the device locale, matching only the
 * language subtag against supportedLanguages.
 */
#include "services/languages.h"

#include <algorithm>
#include <cctype>

namespace orr {

std::string matchDeviceLanguage(std::string_view deviceLocale) {
    // The subtag ends at the first '_', '-' or '.' and is then lower-cased, so "zh_Hant_TW" gives
    // "zh", "ja-JP" gives "ja" and "FR.UTF-8" gives "fr".
    const auto end = std::find_if(deviceLocale.begin(), deviceLocale.end(),
                                  [](char c) { return c == '_' || c == '-' || c == '.'; });
    std::string subtag(deviceLocale.begin(), end);
    std::transform(subtag.begin(), subtag.end(), subtag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& language : supportedLanguages) {
        // Table order settles ties: the first language with this code wins, whatever its region or
        // script.
        if (language.languageCode == subtag) {
            return std::string(language.tag);
        }
    }
    return std::string(fallbackLanguageTag);
}

bool isSupportedLanguageTag(std::string_view tag) {
    return std::any_of(supportedLanguages.begin(), supportedLanguages.end(),
                       [tag](const SupportedLanguage& l) { return l.tag == tag; });
}

std::string startLanguage(const std::optional<std::string>& savedTag,
                          std::string_view deviceLocale) {
    if (savedTag && isSupportedLanguageTag(*savedTag)) {
        return *savedTag;
    }
    return matchDeviceLanguage(deviceLocale);
}

} // namespace orr
