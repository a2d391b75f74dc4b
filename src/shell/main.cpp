/*
 * Starts the Qt application with the Material style and runs the event loop once the shell has
 * started, or prints the reason and exits with 1. The names are set before the shell is made
 * because the preferences it reads are found by them.
 */
#include "shell/shell.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <exception>
#include <iostream>

Q_IMPORT_QML_PLUGIN(Orr_PagePlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    orr::setApplicationIdentity();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    orr::Shell shell;
    try {
        shell.start();
    } catch (const std::exception& error) {
        // Start-up ends without a window; say why rather than stop silently.
        std::cerr << "orrcalc: start-up failed: " << error.what() << std::endl;
        return 1;
    }
    return app.exec();
}
