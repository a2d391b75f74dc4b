#include "app/file_choice.h"

#include <QDir>
#include <QFileInfo>

namespace orr {

QString typedFilePath(const QUrl& folder, const QString& typed) {
    if (typed.isEmpty()) {
        return {};
    }
    // "~" and "~/..." are the home folder, as every desktop's dialog and shell reads them; "~x"
    // is a name like any other.
    if (typed == u"~" || typed.startsWith(QStringLiteral("~/"))) {
        return QDir::cleanPath(QDir::homePath() + typed.mid(1));
    }
    if (QDir::isAbsolutePath(typed) || !folder.isLocalFile()) {
        return QDir::cleanPath(typed);
    }
    return QDir::cleanPath(folder.toLocalFile() + u'/' + typed);
}

QString pathAsShown(const QUrl& folder, const QString& path) {
    if (folder.isLocalFile()) {
        const QString within = QDir(folder.toLocalFile()).relativeFilePath(path);
        if (within != u"." && within != u".." && !within.startsWith(QStringLiteral("../")) &&
            !QDir::isAbsolutePath(within)) {
            return QDir::toNativeSeparators(within);
        }
    }
    return QDir::toNativeSeparators(path);
}

QString chosenFilePath(const QUrl& chosen, const QUrl& folder) {
    if (chosen.isLocalFile()) {
        return typedFilePath(folder, chosen.toLocalFile());
    }
    if (!chosen.scheme().isEmpty() || chosen.isEmpty()) {
        return {};
    }
    // The URL's own text, so that a "#" or "?" the player typed is read back as part of the name.
    const QString text = chosen.toString();
    const QString folderPrefix = folder.path() + u'/';
    if (folder.isLocalFile() && text.startsWith(folderPrefix)) {
        return typedFilePath(folder, text.mid(folderPrefix.size()));
    }
    return typedFilePath(folder, text);
}

bool namesAFolder(const QString& typed) {
    return typed == u"~" || typed.endsWith(u'/');
}

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.suffix().isEmpty() || file.isDir()) {
        return path;
    }
    return path.endsWith(u'.') ? path + suffix : path + u'.' + suffix;
}

} // namespace orr
