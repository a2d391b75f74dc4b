#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace orr {

// The application's preferences: the QSettings of its organisation and application, which hold
// the saved language and theme id. QSettings opens their files when it is made and again when it
// saves; a named pipe in a file's place would block start-up for good (nothing writes to it) and
// a device could feed it without end. So they are used only while each of their files is a
// regular file or absent; anything else reads as no preferences, and nothing is saved there.
class Preferences {
public:
    Preferences();

    // False when a file of the preferences is no regular file: nothing is read or saved.
    bool usable() const { return settings != nullptr; }
    // QSettings' status, NoError when the preferences are not used.
    QSettings::Status status() const;
    // The saved value, or an invalid one when none is saved or the preferences are not used.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

private:
    std::unique_ptr<QSettings> settings;
};

// The files that QSettings() reads for this application: its own and its organisation's, in
// the user's and the system's folders (QSettings::setPath honoured). Empty where the native
// preferences are no files the application opens (the registry, property lists).
QStringList preferenceFiles();

} // namespace orr
