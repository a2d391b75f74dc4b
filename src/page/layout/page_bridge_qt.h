#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "handlers/page_handlers.h"
#include "page/layout/view_record.h"
#include "state/my_home_page_state.h"

class QQmlEngine;
class QQuickWindow;

namespace orr {

class ViewRecordMap;

// What the page uses of the rest of the application.
struct PageServices {
    // The key's text in the current language (the key itself when the table lacks it).
    std::function<std::string(std::string_view)> translate;
    // The theme switcher: the current theme id, and the switch (which remembers the id).
    std::function<int64_t()> themeId;
    std::function<void(int64_t)> setThemeId;
    // The translation service's switch to the language of a table tag (it remembers it).
    std::function<void(const QString& tag)> setLanguage;
    // Opens an address in the system browser without waiting for the outcome.
    std::function<void(const QString& url)> openUrl;
    // The deployment's web page address, also a translation key.
    std::function<std::string()> makerWebPage;
    // The rebuild computation that runs before the page is laid out.
    std::function<void(MyHomePageState&, int64_t themeId)> recompute;
    // Adds parts of its own to the page's view after every rebuild, before the page is told.
    std::function<void(const MyHomePageState&, ViewRecord& view)> extendView;
    // Runs once, right after the state is created and before its first build (the banner's
    // start hook), with the page's rebuild request.
    std::function<void(MyHomePageState&, std::function<void()> requestRebuild)> start;
};

// The page's bridge: owns the one calculator state of the run, takes every control's input
// through the handlers, and turns any number of rebuild requests within one frame into one
// recompute, one update of the live view and one `rebuilt` signal, before that frame is drawn
// and never while a handler runs. Theme and language changes only request a rebuild.
class PageBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* view READ view CONSTANT)
    Q_PROPERTY(int recomputeCount READ recomputeCount NOTIFY rebuilt)
public:
    explicit PageBridge(PageServices services, QObject* parent = nullptr);
    ~PageBridge() override;

    MyHomePageState& state() { return *state_; }
    QObject* view() const;
    int recomputeCount() const { return recomputeCount_; }

    // Binds the bridge to the page's window: rebuilds run once per frame of that window, and
    // the window's size feeds the layout.
    void attachWindow(QQuickWindow* window);

    // Runs a pending rebuild now (start-up, and tests that have no frame to wait for).
    void flush();

    // -- handlers of the page's controls --------------------------------------------------
    // Slider: the control's value (its stop index, or its position without divisions).
    Q_INVOKABLE void moveSlider(const QString& field, double controlValue);
    // Number field: the whole edited text; returns the text the field keeps.
    Q_INVOKABLE QString editNumberField(const QString& field, const QString& edited);
    Q_INVOKABLE void chooseItem(const QString& field, qlonglong item);
    // Chip of any family: `kind` is the ChipKind its row carries, `newSelected` the chip's new
    // selected state, `count` its count.
    Q_INVOKABLE void tapChip(int kind, const QString& field, qlonglong count, bool newSelected);
    Q_INVOKABLE void selectCharacter(const QString& key);
    Q_INVOKABLE void selectLanguage(const QString& tag);
    Q_INVOKABLE void openWebPage();
    Q_INVOKABLE void tapPieceCard();
    // Every dialog's result: a text stores and rebuilds (even the same text); null or
    // undefined does nothing.
    Q_INVOKABLE void setLabel(const QVariant& text);
    // The floating button: opens the panel analysis dialog.
    Q_INVOKABLE void showSimpleDialogC();
    // "Export Data": encodes the build file of the state as it is now and asks the page for a
    // place to save it under the suggested name.
    Q_INVOKABLE void exportData();
    // Writes the encoded build file to the chosen place in one piece; a failed write shows the
    // notice.
    Q_INVOKABLE void saveExport(const QUrl& file);
    // "Import Data": asks the page for a build file to read.
    Q_INVOKABLE void importData();
    // Applies the chosen file; an unreadable file or one that is not UTF-8 changes nothing and
    // shows nothing.
    Q_INVOKABLE void importFile(const QUrl& file);
    Q_INVOKABLE void requestRebuild();

signals:
    // After every rebuild: the view has been updated.
    void rebuilt();
    // The page opens the panel analysis dialog.
    void analysisRequested();
    // The page shows a red notice with a "×" action.
    void noticeRequested(const QString& text);
    // The page offers a save dialog starting at `suggested`.
    void exportRequested(const QUrl& suggested);
    // The page offers a dialog to pick one ".txt" file.
    void importRequested();

private:
    void rebuildNow();
    // Requests the rebuild that a handler asks for.
    void apply(HandlerEffect effect);

    PageServices services_;
    std::unique_ptr<MyHomePageState> state_;
    ViewRecordMap* view_ = nullptr;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> ticker_;
    bool pending_ = false;
    bool fallbackScheduled_ = false;
    int recomputeCount_ = 0;
    std::string pendingExport_;
};

// Registers the page's C++ types for QML, as the module "Orr.Page"; its singleton "Calc" is the
// bridge attached to the engine that asks for it. Safe to call more than once.
void registerPageTypes();

// Makes `bridge` the "Calc" of every QML loaded by `engine` from now on.
void attachBridge(QQmlEngine* engine, PageBridge* bridge);

} // namespace orr
