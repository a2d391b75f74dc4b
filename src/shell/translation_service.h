#pragma once

#include "services/translations.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QQmlEngine;

namespace orr {

// Feeds the current language's table to Qt's translation lookup, so that Qt's own texts (the
// qsTr() of Qt's QML types, QCoreApplication::translate()) resolve keys through it, whatever the
// context.
class TableTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    void setTable(TranslationTable table) { current = std::move(table); }
    const TranslationTable& table() const { return current; }

    bool isEmpty() const override { return false; }
    // A null result for a missing key lets Qt show the key itself.
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

private:
    TranslationTable current;
};

// The translation service: one JSON table per language under langs/, lookup in the current
// language only, a run-time switch that re-translates every text at once, and the chosen
// language kept in the preferences under "locale".
//
// The page's QML translates nothing: the core's view-models look every key up through `text()`
// (the page's `translate` service) as they build the view, and `languageChanged` has the page
// rebuilt, so every text of the view follows a switch. `translate(key)` is the same lookup for
// Qt's side.
class TranslationService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)

public:
    // `tablesPath` is the folder of the tables, `deviceLocale` the device language used when
    // nothing is saved (empty: the system's).
    explicit TranslationService(QString tablesPath = QStringLiteral(":/langs"),
                                QString deviceLocale = QString(), QObject* parent = nullptr);
    ~TranslationService() override;

    // Reads the saved language (or matches the device language), loads its table and starts
    // serving it. Throws std::runtime_error when the table cannot be loaded.
    void initialise();

    // The engine whose bindings are re-translated on a switch.
    void setEngine(QQmlEngine* engine);

    QString language() const { return current; }
    QStringList supportedLanguages() const;

    // Switches to a supported tag: every text is re-translated at once, then the choice is
    // handed to the saving thread (savePreferenceLater). Returns false, changing nothing, for an
    // unknown tag or a table that cannot load.
    Q_INVOKABLE bool setLanguage(const QString& tag);

    // The key's text in the current language, or the key itself.
    Q_INVOKABLE QString translate(const QString& key) const;
    QString text(const QString& key) const { return translate(key); }
    std::string text(std::string_view key) const;

signals:
    void languageChanged();

private:
    TranslationTable loadTable(const QString& tag) const;
    // Qt's own texts and formats follow the language too: the words of the dialogs Qt draws
    // (the file dialogs' buttons and labels) come from Qt's translations of the language, its
    // dates and sizes from the language's locale.
    void followWithQt(const QString& tag);

    QString tablesPath;
    QString deviceLocale;
    QString current;
    TableTranslator translator;
    bool installed = false;
    QTranslator qtTranslator;
    bool qtInstalled = false;
    QPointer<QQmlEngine> engine;
};

} // namespace orr
