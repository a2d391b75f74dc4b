#include "shell/preferences.h"

#include "handlers/file_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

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

using Clock = std::chrono::steady_clock;

// How often the saving thread looks at a lock that stands in its way, and how long it keeps
// looking before it drops what waits. QLockFile counts a lock file that names no running process
// as stale 30 s after its last change (before it, if it lies in the future, as far after it), so
// two minutes see off what a crash leaves.
constexpr auto lockCheckInterval = std::chrono::milliseconds(250);
constexpr auto lockGiveUpTime = std::chrono::minutes(2);
// How long the end of the application waits for a save.
constexpr auto endOfRunBound = std::chrono::seconds(1);

enum class SaveLock {
    Free,     // QSettings takes the lock at once
    Held,     // a lock file stands that QLockFile does not count as stale (yet)
    Unusable, // the files break the rules of Preferences: nothing is saved
};

// What a save would meet now. The probe takes the lock as QSettings would, removing a stale
// lock file as it does, and lets it go at once.
SaveLock saveLockNow() {
    if (!Preferences().usable()) {
        return SaveLock::Unusable;
    }
    // QSettings() saves into the first file, the user's own file of the application.
    const QString file = preferenceFiles().value(0);
    if (file.isEmpty()) {
        return SaveLock::Free;
    }
    QLockFile probe(file + QStringLiteral(".lock"));
    if (probe.tryLock(0)) {
        probe.unlock();
        return SaveLock::Free;
    }
    // Any other failure (a folder not made yet, one that cannot be written) leaves no lock to
    // wait on: QSettings makes the folder or reports the failure itself.
    return probe.error() == QLockFile::LockFailedError ? SaveLock::Held : SaveLock::Free;
}

// The saving thread and what it shares with its callers. It is made with the first save and
// ended as the application ends; it is never destroyed, so that a thread left inside a save
// that does not return keeps what it uses.
class Saver {
public:
    void save(const QString& key, const QVariant& value) {
        {
            const std::lock_guard guard(shared->mutex);
            shared->queued.insert_or_assign(key, value);
            shared->dropWaiting = false;
        }
        shared->changed.notify_all();
        if (!thread.joinable()) {
            thread = std::thread(run, shared);
            qAddPostRoutine([] { saver().end(); });
        }
    }

    bool finish(std::chrono::milliseconds bound) {
        std::unique_lock guard(shared->mutex);
        const auto settled = [this] { return shared->queued.empty() && !shared->busy; };
        const int givenUpBefore = shared->givenUp;
        if (!shared->changed.wait_for(guard, bound, settled)) {
            shared->dropWaiting = true;
            shared->changed.notify_all();
            // Dropping takes the thread a moment; a save under way is not waited for longer.
            if (!shared->changed.wait_for(guard, lockCheckInterval, settled)) {
                return false;
            }
        }
        return shared->givenUp == givenUpBefore;
    }

    // Saves what waits if the lock lets it within the bound and stops the thread. A thread
    // still inside a save is left to end with the process.
    void end() {
        if (!thread.joinable()) {
            return;
        }
        finish(endOfRunBound);
        bool settled = false;
        {
            const std::lock_guard guard(shared->mutex);
            shared->stopping = true;
            settled = shared->queued.empty() && !shared->busy;
        }
        shared->changed.notify_all();
        if (settled) {
            thread.join();
        } else {
            thread.detach();
        }
        shared = std::make_shared<Shared>();
    }

    static Saver& saver() {
        static auto* const one = new Saver;
        return *one;
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<QString, QVariant> queued; // the latest value of each key not yet saved
        bool busy = false;                  // the thread is looking at the lock or saving
        bool dropWaiting = false;           // what waits for the lock is to be dropped
        bool stopping = false;
        int givenUp = 0; // how often values were dropped for a lock that did not clear
    };

    static void run(const std::shared_ptr<Shared>& shared) {
        Shared& s = *shared;
        std::unique_lock guard(s.mutex);
        for (;;) {
            s.changed.wait(guard, [&] { return s.stopping || !s.queued.empty(); });
            if (s.queued.empty()) {
                return;
            }
            s.busy = true;
            const auto since = Clock::now();
            SaveLock lock = SaveLock::Held;
            for (;;) {
                guard.unlock();
                lock = saveLockNow();
                guard.lock();
                if (lock != SaveLock::Held || s.dropWaiting || s.stopping ||
                    Clock::now() - since >= lockGiveUpTime) {
                    break;
                }
                s.changed.wait_for(guard, lockCheckInterval,
                                   [&] { return s.dropWaiting || s.stopping; });
            }
            const std::map<QString, QVariant> values = std::exchange(s.queued, {});
            if (lock == SaveLock::Free) {
                guard.unlock();
                {
                    Preferences preferences;
                    for (const auto& [key, value] : values) {
                        preferences.setValue(key, value);
                    }
                }
                guard.lock();
            } else if (lock == SaveLock::Held) {
                ++s.givenUp;
            }
            s.busy = false;
            s.changed.notify_all();
        }
    }

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::thread thread;
};

} // namespace

void savePreferenceLater(const QString& key, const QVariant& value) {
    Saver::saver().save(key, value);
}

bool finishPreferenceSaves(std::chrono::milliseconds bound) {
    return Saver::saver().finish(bound);
}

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
