#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <memory>

namespace orr {

// The application's preferences: the QSettings of its organisation and application, which hold
// the saved language and theme id. QSettings opens their files when it is made and again when it
// saves, reading each whole, and saves through a lock file beside each (FILE.lock): a named pipe
// in a file's place would block the window for good (nothing writes to it), a device could feed
// it without end, a huge file would take seconds and its size in memory, and a lock file that is
// no regular file is waited on for ever. So they are used only while each file is a regular file
// within a bound far above what the application writes, or absent, and each lock file a regular
// file or absent; anything else reads as no preferences, and nothing is saved there. A
// Preferences is made for each access, so that it looks at the files as they are then.
class Preferences {
public:
    Preferences();

    // False when a file of the preferences or its lock file breaks that rule: nothing is read or
    // saved.
    bool usable() const { return settings != nullptr; }
    // QSettings' status, NoError when the preferences are not used.
    QSettings::Status status() const;
    // The saved value, or an invalid one when none is saved or the preferences are not used.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

private:
    std::unique_ptr<QSettings> settings;
};

// Saves `value` under `key` on a thread of its own and returns at once. QSettings saves through
// a QLockFile that waits without end while a regular lock file stands that names no process (what
// a crash or another program leaves) and is younger than its stale time, or is touched again and
// again: the window would wait with it. The saving thread waits instead, checking the lock every
// quarter second, and saves once it is free; the latest value of each key is what it saves. A
// lock that has not cleared within two minutes drops the waiting values unsaved, so that the
// preferences keep what was saved before. The rules of Preferences hold for every save.
void savePreferenceLater(const QString& key, const QVariant& value);

// Waits up to `bound` for the values given to savePreferenceLater to be saved; those still
// waiting for the lock then are dropped unsaved. True when nothing is left waiting or being
// saved. The application calls it as it ends, so that a choice made just before closing is saved
// and a lock that never clears holds the end no longer than `bound`.
bool finishPreferenceSaves(std::chrono::milliseconds bound);

// The files that QSettings() reads for this application: its own and its organisation's, in
// the user's and the system's folders (QSettings::setPath honoured). Empty where the native
// preferences are no files the application opens (the registry, property lists).
QStringList preferenceFiles();

} // namespace orr
