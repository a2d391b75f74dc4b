/*
 * Tests the deployment settings reader and the two static readers built on it.
 * parseDeploymentSettings turns JSON text into DeploymentSettings and throws a std::runtime_error
 * whose message names the offending member or problem. DefaultBackendOptions::currentPlatform and
 * AdHelper::bannerAdUnitId then choose the record for a Platform value. Android and iOS each get
 * their own record and ad unit; every other platform gets UnsupportedOperation or no ad unit. The
 * shipped assets/config/deployment.json is also parsed, and its values are checked for form only.
 */
#include "services/ad_helper.h"
#include "services/backend_options.h"
#include "services/deployment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Reads the whole file through rdbuf. ORR_SOURCE_DIR must be defined at build time as the source
// root for the path to resolve.
std::string shippedDeploymentText() {
    std::ifstream in(std::string(ORR_SOURCE_DIR) + "/assets/config/deployment.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A deployment written for the tests, so that each value shows where it came from.
orr::DeploymentSettings sampleDeployment() {
    // Most fields get a value unique to their platform and field, so a mix-up between Android and
    // iOS, or between fields, shows up. messagingSenderId, projectId and storageBucket are shared,
    // as the shipped checks expect them to be.
    return orr::parseDeploymentSettings(R"({
        "appTitle": "Sample Title",
        "makerWebPage": "https://example.org/maker",
        "bannerAdUnitId": {"android": "android-unit", "ios": "ios-unit"},
        "backendOptions": {
            "android": {"apiKey": "a-key", "appId": "a-app", "messagingSenderId": "111",
                        "projectId": "proj", "storageBucket": "bucket"},
            "ios": {"apiKey": "i-key", "appId": "i-app", "messagingSenderId": "111",
                    "projectId": "proj", "storageBucket": "bucket",
                    "iosClientId": "client", "iosBundleId": "org.example.app"}
        }
    })");
}

// Returns the UnsupportedOperation message, or "no error" if the call returns normally. Any other
// exception type escapes and fails the test.
std::string errorMessageOf(orr::Platform platform, const orr::DeploymentSettings& settings) {
    try {
        orr::DefaultBackendOptions::currentPlatform(platform, settings);
    } catch (const orr::UnsupportedOperation& error) {
        return error.what();
    }
    return "no error";
}

TEST(DefaultBackendOptions, PhonesGetTheirOwnRecord) {
    const auto settings = sampleDeployment();
    const auto android =
        orr::DefaultBackendOptions::currentPlatform(orr::Platform::android, settings);
    EXPECT_EQ(android.apiKey, "a-key");
    EXPECT_EQ(android.appId, "a-app");
    EXPECT_EQ(android.messagingSenderId, "111");
    EXPECT_EQ(android.projectId, "proj");
    EXPECT_EQ(android.storageBucket, "bucket");
    // The Android record has no iOS members, so those come back as empty strings.
    EXPECT_EQ(android.iosClientId, "") << "Android leaves the iOS options empty";
    EXPECT_EQ(android.iosBundleId, "");
    const auto ios = orr::DefaultBackendOptions::currentPlatform(orr::Platform::iOS, settings);
    EXPECT_EQ(ios.apiKey, "i-key");
    EXPECT_EQ(ios.appId, "i-app");
    EXPECT_EQ(ios.iosClientId, "client");
    EXPECT_EQ(ios.iosBundleId, "org.example.app");
}

TEST(DefaultBackendOptions, OtherPlatformsRaiseUnsupportedOperation) {
    const auto settings = sampleDeployment();
    // macOS gets its own message saying the options were never configured for it; the other
    // platforms are told they are not supported at all.
    EXPECT_EQ(errorMessageOf(orr::Platform::macOS, settings),
              "DefaultBackendOptions have not been configured for macos - you can reconfigure "
              "this by running the backend configuration tool again.");
    const orr::Platform others[] = {orr::Platform::windows, orr::Platform::linuxDesktop,
                                    orr::Platform::fuchsia};
    for (const auto platform : others) {
        EXPECT_EQ(errorMessageOf(platform, settings),
                  "DefaultBackendOptions are not supported for this platform.")
            << orr::platformName(platform);
    }
}

// Only android and iOS map to an ad unit. Every other platform gets std::nullopt instead of an
// exception.
TEST(AdHelper, OnlyPhonesHaveABannerAdUnitId) {
    const auto settings = sampleDeployment();
    EXPECT_EQ(orr::AdHelper::bannerAdUnitId(orr::Platform::android, settings), "android-unit");
    EXPECT_EQ(orr::AdHelper::bannerAdUnitId(orr::Platform::iOS, settings), "ios-unit");
    const orr::Platform others[] = {orr::Platform::macOS, orr::Platform::windows,
                                    orr::Platform::linuxDesktop, orr::Platform::fuchsia};
    for (const auto platform : others) {
        EXPECT_EQ(orr::AdHelper::bannerAdUnitId(platform, settings), std::nullopt)
            << orr::platformName(platform);
    }
}

// Each case checks only that the message contains messagePart, so the wording around it is free to
// change. An input with several problems needs to name just the one listed.
TEST(DeploymentSettings, RejectsMissingOrMistypedMembers) {
    const struct {
        const char* name;
        const char* json;
        const char* messagePart;
    } cases[] = {
        {"not json", "{", "not valid JSON"},
        {"not an object", "[]", "not a JSON object"},
        {"no title", R"({"makerWebPage": "x"})", "appTitle"},
        {"title a number",
         R"({"appTitle": 1, "makerWebPage": "x", "bannerAdUnitId": {"android": "a", "ios": "i"},
             "backendOptions": {"android": {}, "ios": {}}})",
         "appTitle"},
        {"no ios unit",
         R"({"appTitle": "t", "makerWebPage": "x", "bannerAdUnitId": {"android": "a"},
             "backendOptions": {"android": {}, "ios": {}}})",
         "bannerAdUnitId.ios"},
        {"api key a number",
         R"({"appTitle": "t", "makerWebPage": "x", "bannerAdUnitId": {"android": "a", "ios": "i"},
             "backendOptions": {"android": {"apiKey": 5}, "ios": {}}})",
         "backendOptions.android.apiKey"},
        // The reader's own refusals beyond syntax come out as the same exception.
        {"number beyond a double", R"({"appTitle": "t", "makerWebPage": 1e400})", "cannot be read"},
        {"api key beyond a double",
         R"({"appTitle": "t", "makerWebPage": "x", "bannerAdUnitId": {"android": "a", "ios": "i"},
             "backendOptions": {"android": {"apiKey": -2e308}, "ios": {}}})",
         "cannot be read"},
    };
    for (const auto& c : cases) {
        try {
            orr::parseDeploymentSettings(c.json);
            // This line is reached only if parsing succeeded, which no case may do.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

// A member missing from a backend record defaults to an empty string instead of raising; only
// mistyped members are rejected. apiKey is the first of the seven BackendOptions members.
TEST(DeploymentSettings, OmittedBackendOptionsStayEmpty) {
    const auto settings = orr::parseDeploymentSettings(
        R"({"appTitle": "t", "makerWebPage": "x", "bannerAdUnitId": {"android": "a", "ios": "i"},
            "backendOptions": {"android": {"apiKey": "k"}, "ios": {}}})");
    EXPECT_EQ(settings.androidBackend, (orr::BackendOptions{"k", "", "", "", "", "", ""}));
    EXPECT_EQ(settings.iosBackend, orr::BackendOptions{});
}

// The shipped deployment holds values of the forms the ad network and the backend expect;
// the Android and backend values are placeholders, iOS uses the network's published test unit.
TEST(ShippedDeployment, ValuesHaveTheExpectedForms) {
    const auto settings = orr::parseDeploymentSettings(shippedDeploymentText());
    const std::regex adUnit(R"(ca-app-pub-[0-9]{16}/[0-9]{10})");
    // 38 characters is 11 for "ca-app-pub-", 16 digits, one "/" and 10 digits.
    EXPECT_EQ(settings.androidBannerAdUnitId.size(), 38u);
    EXPECT_TRUE(std::regex_match(settings.androidBannerAdUnitId, adUnit));
    EXPECT_EQ(settings.iosBannerAdUnitId, "ca-app-pub-3940256099942544/2934735716");
    EXPECT_FALSE(settings.appTitle.empty());
    EXPECT_FALSE(settings.makerWebPage.empty());

    const auto& android = settings.androidBackend;
    const auto& ios = settings.iosBackend;
    EXPECT_EQ(android.apiKey.size(), 39u);
    EXPECT_EQ(ios.apiKey.size(), 39u);
    EXPECT_NE(android.apiKey, ios.apiKey);
    EXPECT_TRUE(std::regex_match(android.messagingSenderId, std::regex("[0-9]{12}")));
    EXPECT_EQ(ios.messagingSenderId, android.messagingSenderId);
    // appId is "1:" followed by the 12-digit sender id, so substr(2, 12) is exactly the sender id.
    EXPECT_EQ(android.appId.substr(2, 12), android.messagingSenderId);
    EXPECT_EQ(ios.appId.substr(2, 12), android.messagingSenderId);
    EXPECT_TRUE(std::regex_match(android.appId, std::regex("1:[0-9]{12}:android:[0-9a-f]{22}")));
    // Android: 2 + 12 + 9 for ":android:" + 22 hex digits = 45. iOS: 2 + 12 + 5 for ":ios:" + 22 =
    // 41.
    EXPECT_EQ(android.appId.size(), 45u);
    EXPECT_TRUE(std::regex_match(ios.appId, std::regex("1:[0-9]{12}:ios:[0-9a-f]{22}")));
    EXPECT_EQ(ios.appId.size(), 41u);
    // substr(23) and substr(19) are each record's 22 trailing hex digits, which must differ
    // between the two platforms.
    EXPECT_NE(android.appId.substr(23), ios.appId.substr(19));
    EXPECT_EQ(ios.projectId, android.projectId);
    EXPECT_EQ(ios.storageBucket, android.storageBucket);
    EXPECT_FALSE(android.projectId.empty());
    EXPECT_FALSE(android.storageBucket.empty());
    // The first 13 characters are the sender id plus "-", followed by 32 lowercase letters or
    // digits at positions 13 to 44.
    EXPECT_EQ(ios.iosClientId.size(), 72u);
    EXPECT_EQ(ios.iosClientId.substr(0, 13), android.messagingSenderId + "-");
    EXPECT_TRUE(std::regex_match(ios.iosClientId.substr(13, 32), std::regex("[0-9a-z]{32}")));
    EXPECT_FALSE(ios.iosBundleId.empty());
    EXPECT_TRUE(android.iosClientId.empty());
    EXPECT_TRUE(android.iosBundleId.empty());
}

// The shipped settings feed the static readers exactly as the sample does, including the exception
// for a desktop platform.
TEST(ShippedDeployment, SettingsServeTheStaticReads) {
    const auto shipped = orr::parseDeploymentSettings(shippedDeploymentText());
    EXPECT_EQ(orr::AdHelper::bannerAdUnitId(orr::Platform::iOS, shipped),
              "ca-app-pub-3940256099942544/2934735716");
    EXPECT_EQ(orr::DefaultBackendOptions::currentPlatform(orr::Platform::android, shipped),
              shipped.androidBackend);
    EXPECT_THROW(orr::DefaultBackendOptions::currentPlatform(orr::Platform::linuxDesktop, shipped),
                 orr::UnsupportedOperation);
}

} // namespace
