#include "shell/preferences.h"

#include "handlers/file_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace orr {

namespace {

// An organisation that no one has: a QSettings of it works out the folders QSettings() uses
// without opening a file that exists.
const QString locatorOrganisation = QStringLiteral("orrcalc-preferences-locator");

// The folder of the preference files of `scope`: QSettings keeps the application's as
// FOLDER/ORGANISATION/APPLICATION.conf and the organisation's as FOLDER/ORGANISATION.conf.
QString preferencesFolder(QSettings::Scope scope) {
    const QSettings locator(QSettings::NativeFormat, scope, locatorOrganisation,
                            QStringLiteral("locator"));
    return QFileInfo(QFileInfo(locator.fileName()).path()).path();
}

bool readableAsPreferences(const QString& file) {
    switch (fileKind(QFile::encodeName(file).toStdString())) {
    case FileKind::Missing:
    case FileKind::Regular:
    // A file that cannot even be looked at fails to open in QSettings, which reports it.
    case FileKind::Unknown:
        return true;
    case FileKind::Folder:
    case FileKind::NamedPipe:
    case FileKind::Device:
    case FileKind::Socket:
        break;
    }
    return false;
}

} // namespace

QStringList preferenceFiles() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return {};
#else
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QStringList files;
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QString folder = preferencesFolder(scope);
        files << folder + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                     QStringLiteral(".conf")
              << folder + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    }
    return files;
#endif
}

Preferences::Preferences() {
    for (const QString& file : preferenceFiles()) {
        if (!readableAsPreferences(file)) {
            return;
        }
    }
    settings = std::make_unique<QSettings>();
}

QSettings::Status Preferences::status() const {
    return settings ? settings->status() : QSettings::NoError;
}

QVariant Preferences::value(const QString& key) const {
    return settings ? settings->value(key) : QVariant();
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (settings) {
        settings->setValue(key, value);
    }
}

} // namespace orr
