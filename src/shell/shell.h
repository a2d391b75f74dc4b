#pragma once

#include "app/page_bridge.h"
#include "services/banner.h"
#include "services/deployment.h"
#include "services/platform.h"
#include "shell/theme_switcher.h"
#include "shell/translation_service.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace orr {

struct ShellOptions {
    Platform platform = runningPlatform();
    // The device language matched when no language is saved; empty: the system's.
    QString deviceLocale;
    QString tablesPath = QStringLiteral(":/langs");
    QString deploymentFile = QStringLiteral(":/config/deployment.json");
    QUrl rootUrl = QUrl(QStringLiteral("qrc:/qml/shell/Main.qml"));
    // The mobile app backend's initialisation, which phone builds provide; waits until done and
    // throws on failure. Desktop start-up never calls it.
    std::function<void(const BackendOptions&)> initialiseBackend;
    // Where the page's console lines go.
    ConsoleSink console = writeToStandardOutput;
};

// The stack of services around the one page, and start-up in its fixed order. QML sees the
// page's bridge as the singleton "Calc" of the module Orr.Page; the window reads its title,
// locale and theme from the part "window" that the shell adds to the page's view. The shell owns
// the QML engine and lets it go first, so no binding outlives the services it reads.
class Shell {
public:
    // Makes writes past the file-size limit fail instead of ending the process
    // (ignoreFileSizeSignal), then the engine.
    explicit Shell(ShellOptions options = {});
    ~Shell();

    QQmlApplicationEngine& engine() { return *qmlEngine; }

    // Reads the deployment settings, initialises the backend on phones, then the translation
    // service, then hands the root to the engine and starts the read of the saved theme id.
    // Throws std::exception with the reason when any of it fails; no root is shown then.
    void start();

    TranslationService& translations() { return translationService; }
    ThemeSwitcher& themes() { return themeSwitcher; }
    // The deployment settings that start() read.
    const DeploymentSettings& deployment() const { return deploymentSettings; }
    // The page, created with the root: it owns the calculator state for the rest of the run.
    PageBridge* page() { return pageBridge.get(); }
    void setBannerService(std::unique_ptr<BannerService> service);

private:
    void loadDeploymentSettings();
    void createPage();
    void showRoot();

    ShellOptions options;
    DeploymentSettings deploymentSettings;
    TranslationService translationService;
    ThemeSwitcher themeSwitcher;
    std::unique_ptr<BannerService> bannerService;
    std::unique_ptr<PageBridge> pageBridge;
    std::unique_ptr<QQmlApplicationEngine> qmlEngine;
};

// The names under which the preferences are kept.
void setApplicationIdentity();

} // namespace orr
