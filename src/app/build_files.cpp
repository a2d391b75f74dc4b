#include "app/build_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sstream>
#include <utility>

#include "handlers/build_file.h"

namespace orr {

namespace {

QString localPath(const QUrl& file) {
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

} // namespace

BuildFiles::BuildFiles(MyHomePageState& state, Hooks hooks, QObject* parent)
    : QObject(parent), state_(state), hooks_(std::move(hooks)) {}

void BuildFiles::exportData() {
    pendingExport_ = exportBuildFile(state_);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QString::fromStdString(suggestedFileName(state_));
    emit exportRequested(QUrl::fromLocalFile(QDir(folder).filePath(name)));
}

void BuildFiles::saveExport(const QUrl& file) {
    QSaveFile out(localPath(file));
    const auto size = static_cast<qint64>(pendingExport_.size());
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(pendingExport_.data(), size) == size && out.commit();
    if (!written) {
        emit noticeRequested(QStringLiteral("Error") + out.errorString());
    }
}

void BuildFiles::importData() {
    emit importRequested();
}

void BuildFiles::importFile(const QUrl& file) {
    QFile in(localPath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        return;
    }
    std::ostringstream console;
    const ImportOutcome outcome =
        importBuildFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                        state_, console, hooks_.setThemeId);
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
