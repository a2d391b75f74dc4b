#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "handlers/page_handlers.h"
#include "state/my_home_page_state.h"
#include "views/base/view_record.h"
#include "views/page/view_parts.h"

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace orr {

namespace gestures {
class CustomGestureDetector;
}

class BuildFiles;
class ViewRecordMap;
struct ControlBinding;
enum class Picker;

// Where the page's console lines go: text as printed, line breaks included.
using ConsoleSink = std::function<void(std::string_view text)>;

// The console of the process: standard output, flushed after every piece.
void writeToStandardOutput(std::string_view text);

// What the page uses of the rest of the application.
struct PageServices {
    // The key's text in the current language (the key itself when the table lacks it).
    std::function<std::string(std::string_view)> translate;
    // The theme switcher: the current theme id, and the switch (which remembers the id).
    std::function<int64_t()> themeId;
    std::function<void(int64_t)> setThemeId;
    // The translation service's switch to the language of a table tag (it remembers it).
    std::function<void(const QString& tag)> setLanguage;
    // The tag of the current language; without it every rebuild builds the whole view again.
    std::function<std::string()> language;
    // Opens an address in the system browser without waiting for the outcome.
    std::function<void(const QString& url)> openUrl;
    // The deployment's web page address, also a translation key.
    std::string makerWebPage;
    // The rebuild computation that runs before the page is laid out.
    std::function<void(MyHomePageState&, int64_t themeId)> recompute;
    // Adds parts of its own to the page's view after every rebuild, before the page is told.
    std::function<void(const MyHomePageState&, ViewRecord& view)> extendView;
    // Runs once, right after the state is created and before its first build (the banner's
    // start hook), with the page's rebuild request.
    std::function<void(MyHomePageState&, std::function<void()> requestRebuild)> start;
    // The page's console lines (a tap on a piece's icon, what an import reads).
    ConsoleSink console = writeToStandardOutput;
};

// The page's bridge, "Calc" in QML: owns the one calculator state of the run, hands every
// control's input to its core handler, and turns any number of rebuild requests within one
// frame into one recompute, one update of the live view and one `rebuilt` signal, before that
// frame is drawn and never while a handler runs. Theme and language changes only request a
// rebuild. The build-file actions are its `files`.
class PageBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Calc)
    QML_SINGLETON
    Q_PROPERTY(QVariant view READ view CONSTANT)
    Q_PROPERTY(orr::BuildFiles* files READ files CONSTANT)
    Q_PROPERTY(int recomputeCount READ recomputeCount NOTIFY rebuilt)
    Q_PROPERTY(QVariant analysis READ analysis CONSTANT)
public:
    explicit PageBridge(PageServices services, QObject* parent = nullptr);
    ~PageBridge() override;

    // The bridge that `attach` gave the engine; QML asks for it as the singleton "Calc".
    static PageBridge* create(QQmlEngine* engine, QJSEngine*);
    // Makes this bridge the "Calc" of every QML that `engine` loads from now on.
    void attach(QQmlEngine& engine);

    MyHomePageState& state() { return *state_; }
    // The live view, a record of the page's parts (a QML object, held as a variant so that QML
    // reads its parts by name).
    QVariant view() const;
    BuildFiles* files() const { return files_; }
    int recomputeCount() const { return recomputeCount_; }

    // Binds the bridge to the page's window: rebuilds run once per frame of that window, the
    // window's size feeds the layout, and a burst of clicks or taps is one gesture over its
    // dialogs and lists (PressBursts).
    void attachWindow(QQuickWindow* window);

    // Runs a pending rebuild now (start-up, and tests that have no frame to wait for).
    void flush();
    // Whether a rebuild has been asked for and not run yet: the next frame runs it.
    bool rebuildPending() const { return pending_; }

    // -- the page's controls ------------------------------------------------------------------
    // Each takes the key of the control's row (views/page/page_controls.h) and the value the
    // control hands over; the core finds what that row stores and calls its handler. A key that
    // is no control's of that kind changes nothing; an empty key is a fault of the page's QML,
    // refused with a warning.
    // Slider: the control's value (its stop index, or its position without divisions).
    Q_INVOKABLE void moveSlider(const QString& key, double controlValue);
    // Number field: the whole edited text; returns the text the field keeps.
    Q_INVOKABLE QString editNumberField(const QString& key, const QString& edited);
    // Drop-down: the chosen item's value.
    Q_INVOKABLE void chooseItem(const QString& key, qlonglong value);
    // Chip of any family: `newSelected` is the opposite of what the chip shows.
    Q_INVOKABLE void tapChip(const QString& key, bool newSelected);
    // A card of the columns: a picker's or a piece editor's card asks the page to open it
    // (pickerRequested, pieceEditorRequested); a piece's icon writes its console line.
    Q_INVOKABLE void tapCard(const QString& key);
    Q_INVOKABLE void selectCharacter(const QString& key);
    Q_INVOKABLE void selectLanguage(const QString& tag);
    Q_INVOKABLE void openWebPage();
    Q_INVOKABLE void tapPieceCard();
    // Every dialog's result: a text stores and rebuilds (even the same text); null or
    // undefined does nothing.
    Q_INVOKABLE void setLabel(const QVariant& text);
    // The floating button: runs a pending rebuild, builds the panel analysis dialog's content
    // from the state as it stands and opens the dialog.
    Q_INVOKABLE void showSimpleDialogC();
    // A picker tile's press, with the key its tile applies: the picker that its card opened last
    // applies the weapon or the set of its slot and the call returns the picker's result, which
    // the picker hands to setLabel once it has closed. It requests no rebuild. Before any picker
    // has opened it applies nothing and returns null.
    Q_INVOKABLE QVariant pickTile(const QString& key);
    // The controls of a piece editor's row, by the row's key: each stores and hands its text to
    // setLabel, which rebuilds the page behind the open dialog; a refused tick hands on nothing.
    Q_INVOKABLE void editorSlider(const QString& key, double v);
    Q_INVOKABLE void editorRightArrow(const QString& key);
    Q_INVOKABLE void editorLeftArrow(const QString& key);
    Q_INVOKABLE void editorCheckbox(const QString& key, bool on);
    Q_INVOKABLE void editorRowTap(const QString& key);
    Q_INVOKABLE void requestRebuild();

    // The panel analysis dialog's content as the last opening built it: a record of the view
    // that no rebuild touches, so an open dialog keeps the numbers it opened with.
    QVariant analysis() const;

    // -- the swipe-sequence detector over the page body -----------------------------------
    // A drag's first point: pressed, moved (its position in the scene), released or cancelled.
    // The detector sees each move as the change of that position since the previous one.
    Q_INVOKABLE void panStart(const QPointF& scenePosition);
    Q_INVOKABLE void panMove(const QPointF& scenePosition);
    Q_INVOKABLE void panEnd();

signals:
    // After every rebuild: the view has been updated.
    void rebuilt();
    // The page opens the panel analysis dialog.
    void analysisRequested();
    // The page opens the picker of that objectName ("weaponPicker", "setPicker:A", "setPicker:B"),
    // or piece N's editor (1 to 5).
    void pickerRequested(const QString& picker);
    void pieceEditorRequested(int piece);
    // The page shows `text` in its notice (the hidden mode's, once the swipe sequence is drawn).
    void noticeRequested(const QString& text);

private:
    void rebuildNow();
    // Asks the page to open `picker`, which a tile's press then applies to.
    void openPicker(Picker picker);
    // Requests the rebuild that a handler asks for.
    void apply(HandlerEffect effect);
    // Hands an editor's text, if any, to setLabel.
    void handOn(const std::optional<std::string>& text);
    // Whether `call` (the bridge's function) received a key: an empty one is refused with a
    // warning.
    bool keyGiven(const QString& key, const char* call) const;
    // The piece and row of an editor row's key, or nullptr (an empty key refused as above).
    const ControlBinding* editorRow(const QString& key, const char* call) const;

    PageServices services_;
    std::unique_ptr<MyHomePageState> state_;
    ViewRecordMap* view_ = nullptr;
    BuildFiles* files_ = nullptr;
    ViewParts parts_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> ticker_;
    bool pending_ = false;
    bool fallbackScheduled_ = false;
    // The picker opened last, if any.
    std::optional<Picker> openPicker_;
    int recomputeCount_ = 0;

    // The text of a key in the current language.
    std::string translate(std::string_view key) const;
    // The swipe detector's answer: the hidden mode's notice, console line and rebuild.
    void onSwipeResult(bool result);

    ViewRecordMap* analysis_ = nullptr;
    // One detector for the page's life; its strokes start afresh at every rebuild.
    std::unique_ptr<gestures::CustomGestureDetector> detector_;
    QPointF panPosition_;
};

} // namespace orr
