/*
 * Checks how a device locale is reduced to one of three supported language tags, and which tags
 * count as supported.
 */
#include "services/languages.h"

#include <gtest/gtest.h>

namespace {

struct DeviceCase {
    const char* name;
    const char* deviceLocale;
    const char* expectedTag;
};

// Only the language subtag counts, with _ or - as separator. So zh_CN, zh_Hant_TW and zh-HK all
// give zh-Hans, while any other language, the POSIX C locale or an empty string gives en.
TEST(Languages, DeviceLanguageIsMatchedByItsLanguageSubtag) {
    const DeviceCase cases[] = {
        {"english", "en_US", "en"},
        {"simplified chinese", "zh_CN", "zh-Hans"},
        {"traditional chinese", "zh_Hant_TW", "zh-Hans"},
        {"hong kong chinese", "zh-HK", "zh-Hans"},
        {"japanese", "ja_JP", "ja-JP"},
        {"bare japanese", "ja", "ja-JP"},
        {"french falls back", "fr_FR", "en"},
        {"posix locale falls back", "C", "en"},
        {"empty falls back", "", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orr::matchDeviceLanguage(c.deviceLocale), c.expectedTag) << c.name;
    }
}

// Bare ja and zh are refused, so only the full tags that matchDeviceLanguage returns pass this
// check.
TEST(Languages, OnlyTheThreeTagsAreSupported) {
    EXPECT_TRUE(orr::isSupportedLanguageTag("en"));
    EXPECT_TRUE(orr::isSupportedLanguageTag("zh-Hans"));
    EXPECT_TRUE(orr::isSupportedLanguageTag("ja-JP"));
    EXPECT_FALSE(orr::isSupportedLanguageTag("ja"));
    EXPECT_FALSE(orr::isSupportedLanguageTag("zh"));
    EXPECT_FALSE(orr::isSupportedLanguageTag(""));
}

} // namespace
