#include "app/build_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sstream>
#include <utility>

#include "app/file_choice.h"
#include "handlers/build_file.h"
#include "handlers/file_access.h"

namespace orr {

namespace {

// A path as the file system spells it.
std::string encodedPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Where both dialogs start: the player's documents, or their home where there is no documents
// folder (a dialog given a missing folder would show the folder the app was started in).
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString noticeText(const std::string& failure) {
    return QStringLiteral("Error: ") + QString::fromStdString(failure);
}

// A failure to touch a file: its path shortened in its middle when long, the reason whole.
QString noticeText(const FileFailure& failure) {
    return noticeText(failure.noticeText());
}

} // namespace

BuildFiles::BuildFiles(MyHomePageState& state, Hooks hooks, QObject* parent)
    : QObject(parent), state_(state), hooks_(std::move(hooks)) {}

void BuildFiles::exportData() {
    // A file the import would refuse is never written: the player hears why before choosing.
    if (const auto why = exportRefusal(state_)) {
        emit noticeRequested(noticeText("cannot export: " + *why));
        return;
    }
    pendingExport_ = exportBuildFile(state_);
    const QString name = QString::fromStdString(suggestedFileName(state_));
    emit exportRequested(QUrl::fromLocalFile(QDir(documentsFolder()).filePath(name)));
}

void BuildFiles::saveExport(const QUrl& file, const QUrl& folder, bool fromQtsOwnDialog) {
    if (!pendingReplace_.isEmpty()) {
        // One question at a time: while the player has not answered, a name confirmed again
        // (the dialog beneath reacting to the same key) neither asks nor writes.
        return;
    }
    const QString path = chosenFilePath(file, folder);
    if (path.isEmpty()) {
        emit noticeRequested(
            noticeText("cannot write " + file.toString().toStdString() + ": not a local file"));
        return;
    }
    if (!fromQtsOwnDialog) {
        writeExport(path);
        return;
    }
    const QString named = withDefaultSuffix(path, QStringLiteral("txt"));
    const QFileInfo existing(named);
    if (existing.exists() && !existing.isDir()) {
        pendingReplace_ = named;
        emit replacePendingChanged();
        // Named as the dialog shows it, so that the question never reads as if it spoke of a
        // file of the folder shown when the player named one elsewhere.
        emit replaceAsked(QUrl::fromLocalFile(named), pathAsShown(folder, named));
        return;
    }
    writeExport(named);
}

void BuildFiles::answerReplace(bool replace) {
    if (pendingReplace_.isEmpty()) {
        return;
    }
    const QString path = std::exchange(pendingReplace_, QString());
    emit replacePendingChanged();
    if (replace) {
        writeExport(path);
    }
}

void BuildFiles::writeExport(const QString& path) {
    const WriteOutcome outcome = writeFileReplacing(encodedPath(path), pendingExport_);
    if (!outcome.written) {
        emit noticeRequested(noticeText(outcome.failure));
    }
}

void BuildFiles::importData() {
    emit importRequested(QUrl::fromLocalFile(documentsFolder()));
}

void BuildFiles::importFile(const QUrl& file, const QUrl& folder) {
    const QString path = chosenFilePath(file, folder);
    if (path.isEmpty()) {
        return;
    }
    const ReadOutcome read = readRegularFile(encodedPath(path), kBuildFileSizeLimit);
    switch (read.status) {
    case ReadOutcome::Status::Read:
        break;
    case ReadOutcome::Status::Unreadable:
        return;
    case ReadOutcome::Status::NotRegularFile:
    case ReadOutcome::Status::TooLarge:
        emit noticeRequested(noticeText(read.failure));
        return;
    }
    std::ostringstream console;
    const ImportOutcome outcome = importBuildFile(read.bytes, state_, console, hooks_.setThemeId);
    if (hooks_.console && !console.view().empty()) {
        hooks_.console(console.view());
    }
    if (outcome.kind == ImportOutcome::Kind::Nothing) {
        return;
    }
    hooks_.requestRebuild();
    if (outcome.kind == ImportOutcome::Kind::Failed) {
        emit noticeRequested(QString::fromStdString(outcome.noticeText()));
    }
}

} // namespace orr
