/*
 * PageBridge hands each QML control call to its core handler on the one state it owns, and turns
 * rebuild requests into at most one rebuild per frame. A control call first checks its key, then
 * runs the handler; apply or handOn turns the handler's answer into requestRebuild. requestRebuild
 * marks pending_ and either polishes the window's ticker or queues a zero-delay timer, and flush
 * runs rebuildNow only while pending_ is set. The constructor builds once, attach must come before
 * QML asks create for "Calc", and attachWindow binds the frame ticker.
 */
#include "app/page_bridge.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/build_files.h"
#include "app/live_models.h"
#include "app/press_bursts.h"
#include "editors/piece_editor.h"
#include "gestures/custom_gesture_detector.h"
#include "gestures/gesture_line.h"
#include "handlers/hidden_mode.h"
#include "rules/pickers.h"
#include "views/cards/analysis_card.h"
#include "views/controls/input_dialogs.h"
#include "views/page/hidden_mode_strokes.h"
#include "views/page/page_controls.h"
#include "views/page/page_view.h"

namespace orr {

namespace {

// An invisible item of the page's window whose polish runs the pending rebuild: the scene
// polishes once per frame, before the frame is synchronised and drawn.
class RebuildTicker : public QQuickItem {
public:
    // The callback is flush, so every polish() call made within one frame ends in a single run of
    // it.
    explicit RebuildTicker(std::function<void()> onPolish) : onPolish_(std::move(onPolish)) {}

protected:
    // The scene calls this once per frame for an item that was polished any number of times since
    // the last frame.
    void updatePolish() override { onPolish_(); }

private:
    std::function<void()> onPolish_;
};

std::string toStd(const QString& text) {
    return text.toStdString();
}

// Passes the size explicitly, since a string_view need not end in a null character.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The engine's dynamic property that holds the bridge its QML sees as "Calc".
constexpr char bridgeProperty[] = "orrPageBridge";

// The strokes of the hidden mode's access code, in its order.
std::vector<std::unique_ptr<gestures::Gesture>> hiddenModeGestures() {
    // One GestureLine per direction, in the order of hiddenModeStrokes, which the detector takes
    // as the sequence to draw.
    std::vector<std::unique_ptr<gestures::Gesture>> strokes;
    for (const gestures::StrokeDirection direction : hiddenModeStrokes) {
        strokes.push_back(std::make_unique<gestures::GestureLine>(direction));
    }
    return strokes;
}

} // namespace

void writeToStandardOutput(std::string_view text) {
    // Writes the bytes as given, without adding a line break; the flush makes each piece appear at
    // once even when output is piped.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

PageBridge::PageBridge(PageServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), state_(std::make_unique<MyHomePageState>()),
      view_(new ViewRecordMap(this)), parts_(pageViewParts()) {
    // The hooks capture this, and files_ is parented to the bridge, so they never outlive it.
    BuildFiles::Hooks hooks;
    hooks.setThemeId = [this](int64_t id) {
        if (services_.setThemeId) {
            services_.setThemeId(id);
        }
    };
    hooks.requestRebuild = [this] { requestRebuild(); };
    hooks.console = [this](std::string_view text) { services_.console(text); };
    files_ = new BuildFiles(*state_, std::move(hooks), this);
    // Until the dialog first opens: every field of the dialog's record, and no card.
    analysis_ = new ViewRecordMap(this);
    analysis_->update(analysisRecord(AnalysisView{}));
    // The detector reports every finished sequence to onSwipeResult, whether or not it matched.
    detector_ = std::make_unique<gestures::CustomGestureDetector>(
        hiddenModeGestures(), [this](bool result) { onSwipeResult(result); });
    if (services_.start) {
        // start runs before the first build. If it requests a rebuild here, no ticker exists yet,
        // so a timer is queued; the rebuildNow below clears pending_, and the timer's flush later
        // finds nothing to do.
        services_.start(*state_, [this] { requestRebuild(); });
    }
    pending_ = true;
    rebuildNow();
}

PageBridge::~PageBridge() {
    // The ticker is a child of the window's content item, not of the bridge; deleting it keeps the
    // window from polishing an item whose callback captures a destroyed bridge. When the window
    // has already deleted it, the QPointer is null and nothing happens.
    if (ticker_) {
        delete ticker_.data();
    }
}

PageBridge* PageBridge::create(QQmlEngine* engine, QJSEngine*) {
    // Returns nullptr with a warning when attach was never called on this engine.
    auto* bridge = qobject_cast<PageBridge*>(engine->property(bridgeProperty).value<QObject*>());
    if (bridge == nullptr) {
        qWarning("Calc asked for by an engine that no page bridge is attached to");
        return nullptr;
    }
    // The bridge belongs to its owner, never to the engine.
    QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}

void PageBridge::attach(QQmlEngine& engine) {
    engine.setProperty(bridgeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

QVariant PageBridge::view() const {
    return QVariant::fromValue(static_cast<QObject*>(view_));
}

void PageBridge::attachWindow(QQuickWindow* window) {
    window_ = window;
    // A null window only clears window_; no ticker is made for it.
    if (window == nullptr) {
        return;
    }
    auto* ticker = new RebuildTicker([this] { flush(); });
    ticker->setParentItem(window->contentItem());
    ticker->setVisible(false);
    ticker_ = ticker;
    // rebuildNow passes the window's size into the layout context, so a resize needs a rebuild.
    connect(window, &QQuickWindow::widthChanged, this, &PageBridge::requestRebuild);
    connect(window, &QQuickWindow::heightChanged, this, &PageBridge::requestRebuild);
    // A burst of clicks or taps is one gesture over the window's dialogs and lists.
    PressBursts::watch(window);
    requestRebuild();
}

// Example: three handlers in one frame each set pending_ and polish the ticker; the next frame
// runs one updatePolish, hence one rebuildNow, and recomputeCount_ grows by one. Without a window,
// fallbackScheduled_ keeps only one timer queued.
void PageBridge::requestRebuild() {
    pending_ = true;
    if (ticker_ && ticker_->window() != nullptr) {
        ticker_->polish();
        return;
    }
    if (!fallbackScheduled_) {
        fallbackScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            fallbackScheduled_ = false;
            flush();
        });
    }
}

void PageBridge::flush() {
    // Without a pending request a flush does nothing, so extra flushes cost nothing.
    if (pending_) {
        rebuildNow();
    }
}

void PageBridge::rebuildNow() {
    // Cleared before anything runs, so a request made during recompute or extendView sets pending_
    // again and schedules another rebuild instead of being lost.
    pending_ = false;
    ++recomputeCount_;
    // A rebuild draws the strokes anew: a drag under way keeps its place in the sequence but
    // loses the progress of the stroke it is drawing.
    detector_->renewGestures();
    // Theme id 0 when no theme service is given.
    const int64_t themeId = services_.themeId ? services_.themeId() : 0;
    if (services_.recompute) {
        services_.recompute(*state_, themeId);
    }
    PageContext context;
    // Without a translation service each key stands for its own text.
    context.tr = services_.translate
                     ? TextLookup(services_.translate)
                     : TextLookup([](std::string_view k) { return std::string(k); });
    context.themeId = themeId;
    context.makerWebPage = services_.makerWebPage;
    context.language = services_.language ? services_.language() : std::string();
    // Without a window the context keeps its default size.
    if (window_) {
        context.windowWidth = window_->width();
        context.windowHeight = window_->height();
    }
    // The record goes through extendView before view_ takes it, so QML sees the added parts in the
    // same update and the same rebuilt signal.
    ViewRecord view = parts_.changed(*state_, context);
    if (services_.extendView) {
        services_.extendView(*state_, view);
    }
    view_->update(std::move(view));
    emit rebuilt();
}

void PageBridge::apply(HandlerEffect effect) {
    // Any other effect changes nothing on the page.
    if (effect == HandlerEffect::Rebuild) {
        requestRebuild();
    }
}

bool PageBridge::keyGiven(const QString& key, const char* call) const {
    if (!key.isEmpty()) {
        return true;
    }
    qWarning("Calc.%s was called without a key: every control hands back its row's key", call);
    return false;
}

const ControlBinding* PageBridge::editorRow(const QString& key, const char* call) const {
    return keyGiven(key, call) ? findEditorRow(toStd(key)) : nullptr;
}

void PageBridge::moveSlider(const QString& key, double controlValue) {
    if (keyGiven(key, "moveSlider")) {
        apply(orr::moveSlider(*state_, toStd(key), controlValue));
    }
}

// Returns the edited text unchanged when the key is empty or the handler keeps nothing; otherwise
// returns the handler's text, and only then applies the effect it wrote into `effect`.
QString PageBridge::editNumberField(const QString& key, const QString& edited) {
    if (!keyGiven(key, "editNumberField")) {
        return edited;
    }
    HandlerEffect effect = HandlerEffect::None;
    const auto kept = orr::editNumberField(*state_, toStd(key), toStd(edited), effect);
    if (!kept) {
        return edited;
    }
    apply(effect);
    return QString::fromStdString(*kept);
}

void PageBridge::chooseItem(const QString& key, qlonglong value) {
    if (keyGiven(key, "chooseItem")) {
        apply(orr::chooseItem(*state_, toStd(key), value));
    }
}

void PageBridge::tapChip(const QString& key, bool newSelected) {
    if (keyGiven(key, "tapChip")) {
        apply(orr::tapChip(*state_, toStd(key), newSelected));
    }
}

void PageBridge::tapCard(const QString& key) {
    // An empty key or one of no card gives nullptr, and the tap does nothing.
    const ControlBinding* card = keyGiven(key, "tapCard") ? findCard(toStd(key)) : nullptr;
    if (card == nullptr) {
        return;
    }
    switch (card->tap) {
    case CardTap::pieceIcon:
        tapPieceCard();
        break;
    case CardTap::weaponPicker:
        openPicker(Picker::weapon);
        break;
    case CardTap::setPickerA:
        openPicker(Picker::setA);
        break;
    case CardTap::setPickerB:
        openPicker(Picker::setB);
        break;
    case CardTap::pieceEditor:
        emit pieceEditorRequested(static_cast<int>(card->piece));
        break;
    }
}

void PageBridge::selectCharacter(const QString& key) {
    // The key is not checked here; a key that yields no theme id changes nothing. A rebuild is
    // requested even when there is no setThemeId service.
    const auto themeId = characterTileHandler(*state_, toStd(key));
    if (!themeId) {
        return;
    }
    if (services_.setThemeId) {
        services_.setThemeId(*themeId);
    }
    requestRebuild();
}

void PageBridge::selectLanguage(const QString& tag) {
    if (services_.setLanguage) {
        services_.setLanguage(tag);
    }
    requestRebuild();
}

void PageBridge::openWebPage() {
    if (!services_.openUrl) {
        return;
    }
    const std::string& page = services_.makerWebPage;
    // The address is the translation of makerWebPage when a translation service exists, otherwise
    // makerWebPage itself.
    const std::string address = services_.translate ? services_.translate(page) : page;
    services_.openUrl(QString::fromStdString(address));
}

void PageBridge::tapPieceCard() {
    services_.console(std::string(pieceCardTapLine) + "\n");
}

void PageBridge::setLabel(const QVariant& text) {
    // An invalid or null variant becomes nullopt; a rebuild follows only when orr::setLabel
    // reports true.
    const bool given = text.isValid() && !text.isNull();
    if (orr::setLabel(*state_, given ? std::optional(toStd(text.toString())) : std::nullopt)) {
        requestRebuild();
    }
}

void PageBridge::showSimpleDialogC() {
    // The dialog shows the numbers of the inputs as they stand, so an input stored in this
    // frame is computed first.
    flush();
    const int64_t themeId = services_.themeId ? services_.themeId() : 0;
    // Goes through the member translate, so a missing service gives each key as its own text.
    const TextLookup tr = [this](std::string_view key) { return translate(key); };
    // analysis_ is updated only here, so later rebuilds leave an open dialog's numbers as they
    // were.
    analysis_->update(analysisRecord(buildAnalysisView(*state_, tr, themeId)));
    emit analysisRequested();
}

QVariant PageBridge::analysis() const {
    return QVariant::fromValue(static_cast<QObject*>(analysis_));
}

void PageBridge::panStart(const QPointF& scenePosition) {
    panPosition_ = scenePosition;
    detector_->panStart();
}

void PageBridge::panMove(const QPointF& scenePosition) {
    // Example: a drag starting at (10,10) that moves to (13,14) hands the detector (3,4), and
    // (13,14) becomes the point that the next move is measured from.
    const QPointF delta = scenePosition - panPosition_;
    panPosition_ = scenePosition;
    detector_->panUpdate(delta.x(), delta.y());
}

void PageBridge::panEnd() {
    detector_->panEnd();
}

std::string PageBridge::translate(std::string_view key) const {
    return services_.translate ? services_.translate(key) : std::string(key);
}

void PageBridge::onSwipeResult(bool result) {
    std::ostringstream console;
    // The handler writes its console text into the stream; when it returns false nothing is
    // printed, no notice is shown and no rebuild is requested.
    if (!hiddenModeResult(*state_, result, console)) {
        return;
    }
    services_.console(console.str());
    emit noticeRequested(QString::fromStdString(translate(hiddenModeNoticeKey)));
    requestRebuild();
}

void PageBridge::handOn(const std::optional<std::string>& text) {
    if (orr::setLabel(*state_, text)) {
        requestRebuild();
    }
}

void PageBridge::openPicker(Picker picker) {
    // Stays set after tiles are pressed, so every later tile applies to this picker until another
    // one opens.
    openPicker_ = picker;
    emit pickerRequested(toQString(pickerName(picker)));
}

QVariant PageBridge::pickTile(const QString& key) {
    if (!openPicker_) {
        // A null variant before any picker has opened.
        return {};
    }
    const std::string choice = toStd(key);
    switch (*openPicker_) {
    case Picker::weapon:
        return toQString(orr::weaponbox(*state_, choice));
    case Picker::setA:
        return toQString(orr::artifactboxA(*state_, choice));
    case Picker::setB:
        return toQString(orr::artifactboxB(*state_, choice));
    }
    return {};
}

void PageBridge::editorSlider(const QString& key, double v) {
    // nullptr for an empty key or for a key of no editor row; the handler's optional text then
    // goes through handOn.
    if (const ControlBinding* row = editorRow(key, "editorSlider")) {
        handOn(orr::editorSlider(*state_, row->piece, row->row, v));
    }
}

void PageBridge::editorRightArrow(const QString& key) {
    if (const ControlBinding* row = editorRow(key, "editorRightArrow")) {
        handOn(orr::editorRightArrow(*state_, row->piece, row->row));
    }
}

void PageBridge::editorLeftArrow(const QString& key) {
    if (const ControlBinding* row = editorRow(key, "editorLeftArrow")) {
        handOn(orr::editorLeftArrow(*state_, row->piece, row->row));
    }
}

void PageBridge::editorCheckbox(const QString& key, bool on) {
    if (const ControlBinding* row = editorRow(key, "editorCheckbox")) {
        handOn(orr::editorCheckbox(*state_, row->piece, row->row, on));
    }
}

void PageBridge::editorRowTap(const QString& key) {
    if (const ControlBinding* row = editorRow(key, "editorRowTap")) {
        handOn(orr::editorRowTap(*state_, row->piece, row->row));
    }
}

} // namespace orr
