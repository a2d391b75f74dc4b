/*
 * Holds the current theme id, gives QML the chosen theme's colours and swatch name, and keeps the
 * id in the preferences. The saved id is read once, on the event loop after the root is shown.
 * setThemeId takes effect at once and leaves the save to the saving thread. Both paths emit
 * themeChanged.
 */
#include "shell/theme_switcher.h"

#include "shell/preferences.h"

#include <QMetaObject>

#include <optional>
#include <string>

namespace orr {

namespace {

const QString selectedThemeIdKey = QStringLiteral("selectedThemeId");

QColor colour(const Colour& c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// The saved value as text: integers and texts are read, anything else counts as unreadable.
std::optional<std::string> savedText(const QVariant& value) {
    // Only integer and text types pass, so a bool or a list written by hand counts as unreadable
    // and readSavedThemeId receives nullopt.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        return value.toString().toStdString();
    default:
        return std::nullopt;
    }
}

} // namespace

ThemeSwitcher::ThemeSwitcher(QObject* parent) : QObject(parent) {}

void ThemeSwitcher::startReadingSavedId() {
    // Queued so that the read runs once start-up has returned and the event loop is running.
    QMetaObject::invokeMethod(this, &ThemeSwitcher::applySavedId, Qt::QueuedConnection);
}

void ThemeSwitcher::applySavedId() {
    const Preferences preferences;
    // When the preferences report an error, the current id stays and no change is signalled.
    if (preferences.status() != QSettings::NoError) {
        return;
    }
    id = readSavedThemeId(savedText(preferences.value(selectedThemeIdKey)));
    emit themeChanged();
}

QString ThemeSwitcher::swatch() const {
    const auto name = theme().swatch;
    // The swatch name is taken as Latin-1 with its length given, so it needs no terminator.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QColor ThemeSwitcher::primary() const {
    return colour(theme().primary);
}
QColor ThemeSwitcher::primaryLight() const {
    return colour(theme().primaryLight);
}
QColor ThemeSwitcher::primaryDark() const {
    return colour(theme().primaryDark);
}
QColor ThemeSwitcher::accent() const {
    return colour(theme().accent);
}
QColor ThemeSwitcher::chipBackground() const {
    return colour(theme().chipBackground);
}
QColor ThemeSwitcher::chipSelected() const {
    return colour(theme().chipSelected);
}

void ThemeSwitcher::setThemeId(int newId) {
    id = newId;
    emit themeChanged();
    // The change is signalled before the save is queued, so the window updates without waiting on
    // the preferences.
    savePreferenceLater(selectedThemeIdKey, newId);
}

} // namespace orr
