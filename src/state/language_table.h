#pragma once

#include <array>
#include <string_view>

namespace orr {

// One interface language of the page: the label of its drawer tile (shown untranslated, in its
// own language), the language subtag a device locale is matched by, and the tag that names its
// table (the language subtag with its script or region: "zh-Hans", "ja-JP").
struct SupportedLanguage {
    std::string_view label;
    std::string_view languageCode;
    std::string_view tag; // also the table's file name under langs/
};

// The page's languages, in the drawer's order, which is also the order the translation service
// matches a device language in and hands the tags on.
inline constexpr auto supportedLanguages = std::to_array<SupportedLanguage>({
    {"English", "en", "en"},
    {"简体中文", "zh", "zh-Hans"},
    {"日本語", "ja", "ja-JP"},
});

} // namespace orr
