/*
 * Loads each language's JSON table from tablesPath, serves it through a QTranslator installed on
 * the application, and switches language at run time. initialise picks the saved or device
 * language and installs the table translator. setLanguage then swaps tables, moves Qt's own
 * translator and default locale with followWithQt, retranslates the engine, signals, and saves the
 * choice. The destructor removes whichever translators are still installed, because the
 * application holds pointers to these member objects.
 */
#include "shell/translation_service.h"

#include "services/languages.h"
#include "shell/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

#include <optional>
#include <stdexcept>

namespace orr {

namespace {

const QString localeKey = QStringLiteral("locale");

} // namespace

// Context and disambiguation are ignored, so a key resolves the same way in every context. A null
// or unknown source text returns a null QString, and Qt then falls back to the text itself.
QString TableTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    if (sourceText == nullptr || !current.contains(sourceText)) {
        return QString();
    }
    return QString::fromStdString(current.lookup(sourceText));
}

// An empty deviceLocale is replaced by the system locale's name, for example "de_DE".
TranslationService::TranslationService(QString tablesPath, QString deviceLocale, QObject* parent)
    : QObject(parent), tablesPath(std::move(tablesPath)),
      deviceLocale(deviceLocale.isEmpty() ? QLocale::system().name() : std::move(deviceLocale)) {}

TranslationService::~TranslationService() {
    if (installed) {
        QCoreApplication::removeTranslator(&translator);
    }
    if (qtInstalled) {
        QCoreApplication::removeTranslator(&qtTranslator);
    }
}

// Any saved value is passed on as text, even one that names no supported language; startLanguage
// makes the choice. If loadTable throws, nothing has changed yet: current is unchanged, and on a
// first call the translator is still not installed.
void TranslationService::initialise() {
    std::optional<std::string> saved;
    const QVariant value = Preferences().value(localeKey);
    if (value.isValid()) {
        saved = value.toString().toStdString();
    }
    const QString tag = QString::fromStdString(startLanguage(saved, deviceLocale.toStdString()));
    translator.setTable(loadTable(tag));
    current = tag;
    // The installed flag keeps a second initialise from installing the same translator twice.
    if (!installed) {
        QCoreApplication::installTranslator(&translator);
        installed = true;
    }
    followWithQt(tag);
}

void TranslationService::setEngine(QQmlEngine* qmlEngine) {
    engine = qmlEngine;
}

QStringList TranslationService::supportedLanguages() const {
    QStringList tags;
    for (const auto& language : orr::supportedLanguages) {
        tags << QString::fromUtf8(language.tag.data(), static_cast<qsizetype>(language.tag.size()));
    }
    return tags;
}

bool TranslationService::setLanguage(const QString& tag) {
    if (!isSupportedLanguageTag(tag.toStdString())) {
        return false;
    }
    // The table is loaded into a local first, so a failed load leaves the translator, current and
    // Qt's translator exactly as they were.
    TranslationTable table;
    try {
        table = loadTable(tag);
    } catch (const std::exception&) {
        // Whatever keeps the table from loading keeps the current language; a switch never
        // ends the app.
        return false;
    }
    translator.setTable(std::move(table));
    current = tag;
    followWithQt(tag);
    // engine is a QPointer, so an engine that has been destroyed reads as null and is skipped.
    if (engine) {
        engine->retranslate();
    }
    // This is emitted after retranslation so the rebuilt page reads the new table. Saving comes
    // last and happens only after a successful switch.
    emit languageChanged();
    savePreferenceLater(localeKey, tag);
    return true;
}

QString TranslationService::translate(const QString& key) const {
    return QString::fromStdString(translator.table().lookup(key.toStdString()));
}

std::string TranslationService::text(std::string_view key) const {
    return translator.table().lookup(key);
}

// The previous Qt translator is removed before reloading so the same object is never installed
// twice. If the load fails, it stays removed and qtInstalled stays false.
void TranslationService::followWithQt(const QString& tag) {
    const QLocale locale(tag);
    QLocale::setDefault(locale);
    if (qtInstalled) {
        QCoreApplication::removeTranslator(&qtTranslator);
        qtInstalled = false;
    }
    // "qt_<language>" gathers Qt's modules' files (qtbase, qtdeclarative...). Installed after
    // the table, it is asked first, and answers only Qt's own contexts; where it has no file for
    // the language (or no texts at all), Qt's texts stay English.
    if (qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTranslator);
        qtInstalled = true;
    }
}

// The table path is tablesPath/tag.json, for example ":/langs/fr.json" for tag "fr". Both an open
// failure and a parse error throw std::runtime_error naming the file.
TranslationTable TranslationService::loadTable(const QString& tag) const {
    QFile file(tablesPath + QLatin1Char('/') + tag + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the translation table " +
                                 file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    const QByteArray bytes = file.readAll();
    try {
        return TranslationTable::fromJson(std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::runtime_error& error) {
        // The parse error is rethrown with the file name in front, so initialise's caller sees
        // which table failed.
        throw std::runtime_error(file.fileName().toStdString() + ": " + error.what());
    }
}

} // namespace orr
