/*
 * Checks the order in which orr::runStartUp calls its three start-up steps on each platform. A
 * Recorder hands it callbacks through wire(), and each callback appends its step name to steps
 * before the test compares the lists. Desktop platforms run only "translations" then "root".
 * android and iOS first run the backend step with their own key from the settings. A step that
 * throws stops every later step, and the exception reaches the caller.
 */
#include "services/backend_options.h"
#include "services/deployment.h"
#include "services/startup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records which steps ran, in order, and can make one of them fail.
struct Recorder {
    std::vector<std::string> steps;
    // A prefix of a step name. When it is empty, no step throws.
    std::string failAt;

    // The lambdas capture this, so the returned steps are only usable while this Recorder is
    // alive; each test keeps its Recorder in scope across runStartUp.
    orr::StartUpSteps wire() {
        return orr::StartUpSteps{
            [this](const orr::BackendOptions& options) { record("backend " + options.apiKey); },
            [this] { record("translations"); },
            [this] { record("root"); },
        };
    }

    void record(const std::string& step) {
        steps.push_back(step);
        // rfind(failAt, 0) == 0 is a prefix test, so "backend" matches "backend android-key". An
        // empty failAt would match every step, which is why emptiness is also checked.
        if (step.rfind(failAt, 0) == 0 && !failAt.empty()) {
            throw std::runtime_error(step + " failed");
        }
    }
};

// The settings start-up is given: only the backend keys matter here.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.androidBackend.apiKey = "android-key";
        settings.iosBackend.apiKey = "ios-key";
    }

    orr::DeploymentSettings settings;
};

TEST_F(StartUpTest, DesktopsSkipTheBackend) {
    const orr::Platform desktops[] = {orr::Platform::windows, orr::Platform::linuxDesktop,
                                      orr::Platform::macOS, orr::Platform::fuchsia};
    // Each platform gets a fresh Recorder, so one platform's steps never carry over into the next
    // comparison.
    for (const auto platform : desktops) {
        Recorder recorder;
        orr::runStartUp(platform, settings, recorder.wire());
        EXPECT_EQ(recorder.steps, (std::vector<std::string>{"translations", "root"}))
            << orr::platformName(platform);
    }
}

TEST_F(StartUpTest, PhonesInitialiseTheBackendWithTheirOptionsFirst) {
    Recorder android;
    orr::runStartUp(orr::Platform::android, settings, android.wire());
    EXPECT_EQ(android.steps,
              (std::vector<std::string>{"backend android-key", "translations", "root"}));
    Recorder ios;
    orr::runStartUp(orr::Platform::iOS, settings, ios.wire());
    EXPECT_EQ(ios.steps, (std::vector<std::string>{"backend ios-key", "translations", "root"}));
}

TEST_F(StartUpTest, AFailedInitialisationEndsStartUpBeforeTheRoot) {
    Recorder backendFails;
    backendFails.failAt = "backend";
    EXPECT_THROW(orr::runStartUp(orr::Platform::android, settings, backendFails.wire()),
                 std::runtime_error);
    // The step is recorded before it throws, so the failing backend step itself is the one entry
    // in the list.
    EXPECT_EQ(backendFails.steps, (std::vector<std::string>{"backend android-key"}))
        << "a failed backend also skips the translations";

    Recorder translationsFail;
    translationsFail.failAt = "translations";
    EXPECT_THROW(orr::runStartUp(orr::Platform::linuxDesktop, settings, translationsFail.wire()),
                 std::runtime_error);
    EXPECT_EQ(translationsFail.steps, (std::vector<std::string>{"translations"}));
}

} // namespace
