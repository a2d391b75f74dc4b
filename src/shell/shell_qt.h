#pragma once

#include "page/layout/page_bridge_qt.h"
#include "shell/banner.h"
#include "shell/deployment.h"
#include "shell/platform.h"
#include "shell/theme_switcher_qt.h"
#include "shell/translation_service_qt.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace orr {

// The deployment settings that QML shows.
class AppConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString makerWebPage READ makerWebPage CONSTANT)

public:
    explicit AppConfig(QObject* parent = nullptr) : QObject(parent) {}

    void setSettings(const DeploymentSettings& deployment) { settings = deployment; }
    QString appTitle() const { return QString::fromStdString(settings.appTitle); }
    QString makerWebPage() const { return QString::fromStdString(settings.makerWebPage); }

private:
    DeploymentSettings settings;
};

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
};

// The stack of services around the one page, and start-up in its fixed order. QML sees them
// as the context properties `translations`, `themeSwitcher` and `appConfig`. The shell owns
// the QML engine and lets it go first, so no binding outlives the services it reads.
class Shell {
public:
    explicit Shell(ShellOptions options = {});
    ~Shell();

    QQmlApplicationEngine& engine() { return *qmlEngine; }

    // Reads the deployment settings, initialises the backend on phones, then the translation
    // service, then hands the root to the engine and starts the read of the saved theme id.
    // Throws std::exception with the reason when any of it fails; no root is shown then.
    void start();

    TranslationService& translations() { return translationService; }
    ThemeSwitcher& themes() { return themeSwitcher; }
    AppConfig& config() { return appConfig; }
    // The banner service the page state's start hook uses: the desktop one unless replaced.
    BannerService& banners() { return *bannerService; }
    // The page, created with the root: it owns the calculator state for the rest of the run.
    PageBridge* page() { return pageBridge.get(); }
    void setBannerService(std::unique_ptr<BannerService> service);

private:
    void loadDeploymentSettings();
    void createPage();
    void showRoot();

    ShellOptions options;
    TranslationService translationService;
    ThemeSwitcher themeSwitcher;
    AppConfig appConfig;
    std::unique_ptr<BannerService> bannerService;
    std::unique_ptr<PageBridge> pageBridge;
    std::unique_ptr<QQmlApplicationEngine> qmlEngine;
};

// The names under which the preferences are kept.
void setApplicationIdentity();

} // namespace orr
