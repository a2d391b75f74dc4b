#pragma once

#include "style/themes.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace orr {

// The theme switcher: ten light themes by id, the id being the selected character. It starts
// at id 0 and reads the saved id in the background, so the first build always shows theme 0;
// every change is signalled (the page rebuilds) and then saved under "selectedThemeId", away
// from the window (savePreferenceLater).
class ThemeSwitcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(int themeId READ themeId NOTIFY themeChanged)
    Q_PROPERTY(QString swatch READ swatch NOTIFY themeChanged)
    Q_PROPERTY(bool isFallback READ isFallback NOTIFY themeChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryLight READ primaryLight NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryDark READ primaryDark NOTIFY themeChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY themeChanged)
    Q_PROPERTY(QColor chipBackground READ chipBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor chipSelected READ chipSelected NOTIFY themeChanged)

public:
    explicit ThemeSwitcher(QObject* parent = nullptr);

    // Queues the read of the saved id on the event loop; it completes after the first build.
    void startReadingSavedId();

    int themeId() const { return id; }
    const Theme& theme() const { return themeFor(id); }
    QString swatch() const;
    bool isFallback() const { return theme().isFallback; }
    QColor primary() const;
    QColor primaryLight() const;
    QColor primaryDark() const;
    QColor accent() const;
    QColor chipBackground() const;
    QColor chipSelected() const;

    // Switches to the id's theme (the default light theme for an id outside 0..9), signals the
    // change, then hands the id to the saving thread. Setting the current id again is harmless.
    Q_INVOKABLE void setThemeId(int newId);

signals:
    void themeChanged();

private:
    void applySavedId();

    int id = defaultThemeId;
};

} // namespace orr
