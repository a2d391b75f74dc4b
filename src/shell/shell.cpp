/*
 * Builds the services around the page and starts them in a fixed order. Construction makes the
 * translation and banner services, makes file-size overruns fail, then makes the engine. start
 * reads the deployment file and hands the backend, translation and root steps to runStartUp. The
 * root step creates the page bridge from callbacks that capture the shell, links language and
 * theme changes to page rebuilds, loads the QML and queues the read of the saved theme. On
 * destruction the engine goes before the bridge.
 */
#include "shell/shell.h"

#include "engine/rebuild.h"
#include "handlers/file_access.h"
#include "services/ad_helper.h"
#include "services/page_banner.h"
#include "services/startup.h"
#include "services/window_view.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <stdexcept>

namespace orr {

Shell::Shell(ShellOptions shellOptions)
    : options(std::move(shellOptions)),
      translationService(options.tablesPath, options.deviceLocale),
      bannerService(std::make_unique<DesktopBannerService>()) {
    // Before the engine, whose script stack is a file in memory: under a file-size limit it
    // fails and falls back instead of ending the app, and so does an export, with the notice.
    ignoreFileSizeSignal();
    qmlEngine = std::make_unique<QQmlApplicationEngine>();
    translationService.setEngine(qmlEngine.get());
}

Shell::~Shell() {
    // Dropping the engine first removes the QML bindings before the bridge they read, and the
    // bridge before the services its callbacks capture.
    qmlEngine.reset();
    pageBridge.reset();
}

void Shell::setBannerService(std::unique_ptr<BannerService> service) {
    bannerService = std::move(service);
}

void Shell::start() {
    loadDeploymentSettings();
    StartUpSteps steps;
    steps.initialiseBackend = [this](const BackendOptions& backendOptions) {
        // An empty callback turns a backend step into an exception, which main prints before it
        // exits.
        if (!options.initialiseBackend) {
            throw std::runtime_error("this build has no mobile app backend");
        }
        options.initialiseBackend(backendOptions);
    };
    steps.initialiseTranslations = [this] { translationService.initialise(); };
    steps.showRoot = [this] { showRoot(); };
    // runStartUp picks from the platform and the settings which steps run; desktop start-up never
    // reaches the backend step.
    runStartUp(options.platform, deploymentSettings, steps);
}

void Shell::loadDeploymentSettings() {
    QFile file(options.deploymentFile);
    // An unreadable file stops start-up, with its name in the error.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the deployment settings " +
                                 file.fileName().toStdString());
    }
    const QByteArray bytes = file.readAll();
    deploymentSettings = parseDeploymentSettings(std::string_view(bytes.constData(), bytes.size()));
}

void Shell::createPage() {
    PageServices services;
    // Every callback captures this, so the page may use them only while the shell lives, which the
    // destructor's order ensures.
    services.translate = [this](std::string_view key) { return translationService.text(key); };
    services.themeId = [this] { return static_cast<int64_t>(themeSwitcher.themeId()); };
    // Ids cross to the page as int64_t and reach the switcher narrowed to int.
    services.setThemeId = [this](int64_t id) { themeSwitcher.setThemeId(static_cast<int>(id)); };
    services.setLanguage = [this](const QString& tag) { translationService.setLanguage(tag); };
    services.language = [this] { return translationService.language().toStdString(); };
    services.openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    services.makerWebPage = deploymentSettings.makerWebPage;
    services.recompute = rebuild;
    // Every view the page builds gets the window part, built from the current language and theme,
    // so the rebuilds connected below refresh the window too.
    services.extendView = [this](const MyHomePageState&, ViewRecord& view) {
        view.set("window",
                 windowView(deploymentSettings.appTitle,
                            translationService.language().toStdString(), themeSwitcher.themeId()));
    };
    services.start = [this](MyHomePageState& state, std::function<void()> requestRebuild) {
        startBannerAd(*bannerService, state,
                      AdHelper::bannerAdUnitId(options.platform, deploymentSettings),
                      std::move(requestRebuild));
    };
    services.console = options.console;
    pageBridge = std::make_unique<PageBridge>(std::move(services));
    PageBridge* page = pageBridge.get();
    // A language or theme change asks the page to rebuild, which reads translate, language and
    // themeId again.
    QObject::connect(&translationService, &TranslationService::languageChanged, page,
                     &PageBridge::requestRebuild);
    QObject::connect(&themeSwitcher, &ThemeSwitcher::themeChanged, page,
                     &PageBridge::requestRebuild);
    page->attach(*qmlEngine);
}

void Shell::showRoot() {
    // The page is attached before the load so that Main.qml finds the Calc singleton as it is
    // built.
    createPage();
    qmlEngine->load(options.rootUrl);
    // A failed load shows only as an empty list of root objects.
    if (qmlEngine->rootObjects().isEmpty()) {
        throw std::runtime_error("the main window could not be created from " +
                                 options.rootUrl.toString().toStdString());
    }
    // The first root is cast to a window; a root that is not a QQuickWindow yields null.
    pageBridge->attachWindow(qobject_cast<QQuickWindow*>(qmlEngine->rootObjects().value(0)));
    // The first build above used theme 0; the saved id follows on the event loop.
    themeSwitcher.startReadingSavedId();
}

void setApplicationIdentity() {
    // Preferences finds its QSettings files under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("orrcalc"));
    QCoreApplication::setApplicationName(QStringLiteral("orrcalc"));
}

} // namespace orr
