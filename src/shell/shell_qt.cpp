/*
 * Builds a shell whose QML reads the translations, the theme switcher and the deployment settings
 * as context properties. Construction makes the services and the engine together. start reads the
 * deployment file, installs the parsed settings and copies them into AppConfig, then runs the
 * start-up steps. Its root step registers the three properties, loads the root and queues the read
 * of the saved theme id. The engine is released first on destruction.
 */
#include "shell/shell_qt.h"

#include "shell/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <stdexcept>

namespace orr {

Shell::Shell(ShellOptions shellOptions)
    : options(std::move(shellOptions)),
      translationService(options.tablesPath, options.deviceLocale),
      bannerService(std::make_unique<DesktopBannerService>()),
      qmlEngine(std::make_unique<QQmlApplicationEngine>()) {
    translationService.setEngine(qmlEngine.get());
}

Shell::~Shell() {
    qmlEngine.reset();
}

void Shell::setBannerService(std::unique_ptr<BannerService> service) {
    bannerService = std::move(service);
}

void Shell::start() {
    loadDeploymentSettings();
    StartUpSteps steps;
    steps.initialiseBackend = [this](const BackendOptions& backendOptions) {
        if (!options.initialiseBackend) {
            throw std::runtime_error("this build has no mobile app backend");
        }
        options.initialiseBackend(backendOptions);
    };
    steps.initialiseTranslations = [this] { translationService.initialise(); };
    steps.showRoot = [this] { showRoot(); };
    runStartUp(options.platform, steps);
}

void Shell::loadDeploymentSettings() {
    QFile file(options.deploymentFile);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the deployment settings " +
                                 file.fileName().toStdString());
    }
    const QByteArray bytes = file.readAll();
    installDeploymentSettings(
        parseDeploymentSettings(std::string_view(bytes.constData(), bytes.size())));
    // AppConfig keeps its own copy, and its properties are CONSTANT, so this copy must be made
    // before showRoot exposes it to QML.
    appConfig.setSettings(deploymentSettings());
}

void Shell::showRoot() {
    QQmlContext* context = qmlEngine->rootContext();
    // The properties are set before the load so that the first evaluation of Main.qml's bindings
    // already finds them.
    context->setContextProperty(QStringLiteral("translations"), &translationService);
    context->setContextProperty(QStringLiteral("themeSwitcher"), &themeSwitcher);
    context->setContextProperty(QStringLiteral("appConfig"), &appConfig);
    qmlEngine->load(options.rootUrl);
    if (qmlEngine->rootObjects().isEmpty()) {
        throw std::runtime_error("the main window could not be created from " +
                                 options.rootUrl.toString().toStdString());
    }
    // The first build above used theme 0; the saved id follows on the event loop.
    themeSwitcher.startReadingSavedId();
}

void setApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("orrcalc"));
    QCoreApplication::setApplicationName(QStringLiteral("orrcalc"));
}

} // namespace orr
