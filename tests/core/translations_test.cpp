/*
 * Tests the translation service. TranslationTable parses a JSON object of key-to-text pairs and
 * falls back to the key itself for a missing key, while startLanguage picks the starting tag from
 * a saved tag and the device locale. The shipped tables under assets/langs are read from the
 * source tree and checked against each other, so adding a tag to supportedLanguages without its
 * file, or letting a table's keys drift from English, fails here.
 */
#include "services/languages.h"
#include "services/translations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// ORR_SOURCE_DIR must be defined by the build. A file that cannot be opened throws instead of
// yielding empty text, so the test fails naming the file rather than failing on a parse of
// nothing.
std::string readAsset(const std::string& relative) {
    // Binary mode keeps every byte, so the UTF-8 text is parsed exactly as shipped.
    std::ifstream in(std::string(ORR_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + relative);
    }
    std::ostringstream text;
    // Streaming the whole buffer copies the file in one step.
    text << in.rdbuf();
    return text.str();
}

// A missing key comes back unchanged, so an untranslated text still shows readable words; the
// empty key and a key with a trailing space are looked up literally, with no trimming.
TEST(TranslationTable, LooksKeysUpAndShowsAMissingKeyUnchanged) {
    const auto japanese =
        orr::TranslationTable::fromJson(R"({"title": "計算機", "Stat scale": "ステータス倍率"})");
    EXPECT_EQ(japanese.lookup("title"), "計算機");
    EXPECT_EQ(japanese.lookup("Stat scale"), "ステータス倍率");
    EXPECT_EQ(japanese.lookup("Dmg scale"), "Dmg scale");
    EXPECT_EQ(japanese.lookup(""), "");
    EXPECT_EQ(japanese.lookup("title "), "title ") << "keys match exactly";
}

// The cases cover broken syntax, a top-level array, non-text values, numbers beyond the range of a
// double, a value built from 100,000 opening then closing brackets, and a byte that is not valid
// UTF-8; each must end as std::runtime_error.
TEST(TranslationTable, RejectsFilesThatAreNotATableOfTexts) {
    // Every refusal is the one documented exception, whatever part of the reader refuses.
    const std::string deep =
        R"({"title": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"broken json", R"({"title": )"},
        {"array", R"(["title"])"},
        {"number value", R"({"title": 3})"},
        {"nested object", R"({"title": {"en": "x"}})"},
        {"empty text", ""},
        {"number beyond a double", R"({"title": "x", "Stat scale": 1e400})"},
        {"negative number beyond a double", R"({"title": -1e400})"},
        {"value nested 100,000 deep", deep},
        {"text that is not UTF-8", "{\"title\": \"caf\xE9\"}"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(orr::TranslationTable::fromJson(c.json), std::runtime_error) << c.name;
    }
    // An empty object is a valid table with no entries.
    EXPECT_EQ(orr::TranslationTable::fromJson("{}").size(), 0u);
}

// A saved tag is used only when it names a shipped table exactly; an unknown, bare ("ja") or empty
// saved tag is ignored. The device locale then decides: any Chinese locale, whether simplified,
// traditional or Taiwanese, gives zh-Hans, a Japanese one gives ja-JP, and anything else gives en.
TEST(StartLanguage, SavedTagWinsAndDeviceLanguageDecidesOtherwise) {
    const struct {
        const char* name;
        std::optional<std::string> saved;
        const char* device;
        const char* expected;
    } cases[] = {
        {"saved japanese on an english device", "ja-JP", "en_US", "ja-JP"},
        {"saved english on a chinese device", "en", "zh_CN", "en"},
        {"saved chinese on a french device", "zh-Hans", "fr_FR", "zh-Hans"},
        {"nothing saved, simplified chinese", std::nullopt, "zh_Hans_CN", "zh-Hans"},
        {"nothing saved, traditional chinese", std::nullopt, "zh_Hant_TW", "zh-Hans"},
        {"nothing saved, taiwan chinese", std::nullopt, "zh_TW", "zh-Hans"},
        {"nothing saved, japanese", std::nullopt, "ja_JP", "ja-JP"},
        {"nothing saved, french", std::nullopt, "fr_FR", "en"},
        {"unknown saved tag counts as nothing saved", "fr", "ja_JP", "ja-JP"},
        {"bare language subtag is not a table", "ja", "de_DE", "en"},
        {"empty saved text counts as nothing saved", "", "zh_CN", "zh-Hans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orr::startLanguage(c.saved, c.device), c.expected) << c.name;
    }
}

// The shipped tables: every supported tag has a readable table, and all of them translate the
// same keys, so switching language never leaves a text untranslated in only one language.
TEST(ShippedTranslations, EveryLanguageHasATableWithTheSameKeys) {
    // The English key set is the reference that every other table is compared with.
    const auto english = orr::TranslationTable::fromJson(readAsset("langs/en.json"));
    std::set<std::string> englishKeys;
    for (const auto& [key, text] : english.all()) {
        englishKeys.insert(key);
    }
    for (const auto& language : orr::supportedLanguages) {
        // Each tag's file is named after the tag, so "ja-JP" is read from langs/ja-JP.json.
        const std::string tag(language.tag);
        const auto table = orr::TranslationTable::fromJson(readAsset("langs/" + tag + ".json"));
        std::set<std::string> keys;
        for (const auto& [key, text] : table.all()) {
            keys.insert(key);
            // A present key with an empty text counts as a failure, since it would show nothing at
            // all.
            EXPECT_FALSE(text.empty()) << tag << ": " << key;
        }
        // Comparing sets ignores the order of keys but catches keys that are missing as well as
        // keys that are extra.
        EXPECT_EQ(keys, englishKeys) << tag;
    }
}

// The keys are the English texts: the English table shows every key exactly as it is spelled,
// except the title and the character names.
TEST(ShippedTranslations, EnglishShowsEveryOtherKeyAsItIs) {
    // Only these eleven keys, the title and the ten character ids, may map to other text in
    // English; every other key must map to itself.
    const auto english = orr::TranslationTable::fromJson(readAsset("langs/en.json"));
    const std::set<std::string> translated{"title",  "ganyu",   "yoimiya", "ayaka",
                                           "raiden", "hutao",   "eula",    "itto",
                                           "xiao",   "zhongli", "yae"};
    for (const auto& [key, text] : english.all()) {
        if (!translated.contains(key)) {
            EXPECT_EQ(text, key);
        }
    }
}

// Every key in this list must be present in English and translated to something other than itself,
// and a few texts are pinned in each language.
TEST(ShippedTranslations, TitleAndCharacterNamesAreTranslated) {
    const auto english = orr::TranslationTable::fromJson(readAsset("langs/en.json"));
    const auto chinese = orr::TranslationTable::fromJson(readAsset("langs/zh-Hans.json"));
    const auto japanese = orr::TranslationTable::fromJson(readAsset("langs/ja-JP.json"));
    const char* keys[] = {"title", "ganyu", "yoimiya", "ayaka",   "raiden", "hutao",
                          "eula",  "itto",  "xiao",    "zhongli", "yae"};
    for (const char* key : keys) {
        // Checking contains first tells a missing key apart from one whose text equals the key,
        // because lookup returns the key in both cases.
        EXPECT_TRUE(english.contains(key)) << key;
        EXPECT_NE(english.lookup(key), key) << key;
    }
    EXPECT_EQ(english.lookup("title"), "Orrindel Damage Calculator");
    EXPECT_EQ(chinese.lookup("title"), "Orrindel 伤害计算器");
    EXPECT_EQ(japanese.lookup("title"), "Orrindel ダメージ計算機");
    EXPECT_EQ(chinese.lookup("xiao"), "魈");
    EXPECT_EQ(japanese.lookup("eula"), "エウルア");
}

} // namespace
