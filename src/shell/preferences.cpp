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

// The largest preferences file that is used. The application writes two short keys, a file of
// well under a hundred bytes, and a person editing it by hand stays far below a megabyte. QSettings
// reads the whole file into memory when it is made and again before it saves, so a larger one
// (a sparse file of a gigabyte reads as a gigabyte of zeros) would hold the window back for
// seconds and take its size in memory: it reads as no preferences instead.
constexpr qint64 largestPreferencesFile = 1024 * 1024;

// Whether QSettings may read and save `file` without stalling: a regular file within the bound,
// or nothing.
bool usableAsPreferences(const QString& file) {
    switch (fileKind(QFile::encodeName(file).toStdString())) {
    case FileKind::Missing:
    // A file that cannot even be looked at fails to open in QSettings, which reports it.
    case FileKind::Unknown:
        return true;
    case FileKind::Regular:
        return QFileInfo(file).size() <= largestPreferencesFile;
    case FileKind::Folder:
    case FileKind::NamedPipe:
    case FileKind::Device:
    case FileKind::Socket:
        break;
    }
    return false;
}

// Whether the lock file that QSettings takes while it saves `file` (a QLockFile at FILE.lock)
// lets it save at once. QLockFile creates the lock exclusively and, while something stands
// there, reads who holds it and waits until that counts as stale, without end: reading a named
// pipe waits for a writer that never comes, and a folder, a link that leads nowhere or a loop
// of links is never removed as stale, so the first save of a language or theme would block the
// window for good. Only a regular lock file (one left behind, which QLockFile removes once its
// process has ended) or none at all is let through.
bool usableAsLockFile(const QString& file) {
    switch (fileKind(QFile::encodeName(file).toStdString())) {
    case FileKind::Missing:
        return !QFileInfo(file).isSymLink();
    case FileKind::Regular:
        // QLockFile reads a lock file by lines, a line of a huge one whole.
        return QFileInfo(file).size() <= largestPreferencesFile;
    case FileKind::Unknown:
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
        if (!usableAsPreferences(file) || !usableAsLockFile(file + QStringLiteral(".lock"))) {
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
