/*
 * Connects the QML page to the calculator state. PageBridge owns the state and passes each control
 * callback to its handler. When a handler reports Rebuild, it only marks a rebuild as pending.
 * That rebuild runs from a hidden item's polish once per frame, or from a zero-delay timer while
 * no window is attached. rebuildNow recomputes through the injected services, builds the page view
 * and pushes it into the view map. Export, import and notices leave as signals so QML can open its
 * dialogs. A per-engine table gives the bridge to QML as the Calc singleton.
 */
#include "page/layout/page_bridge_qt.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <utility>

#include "handlers/build_file.h"
#include "handlers/page_handlers.h"
#include "page/layout/circle_image_qt.h"
#include "page/layout/page_view.h"
#include "page/layout/responsive_grid_qt.h"
#include "page/layout/view_models_qt.h"

namespace orr {

namespace {

// An invisible item of the page's window whose polish runs the pending rebuild: the scene
// polishes once per frame, before the frame is synchronised and drawn.
class RebuildTicker : public QQuickItem {
public:
    explicit RebuildTicker(std::function<void()> onPolish) : onPolish_(std::move(onPolish)) {}

protected:
    // Several polish() requests before one frame lead to a single call here.
    void updatePolish() override { onPolish_(); }

private:
    std::function<void()> onPolish_;
};

std::string toStd(const QString& text) {
    return text.toStdString();
}

} // namespace

PageBridge::PageBridge(PageServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), state_(std::make_unique<MyHomePageState>()),
      view_(new ViewRecordMap(this)) {
    if (services_.start) {
        // start receives the state and a callback it can call later to request a rebuild.
        services_.start(*state_, [this] { requestRebuild(); });
    }
    pending_ = true;
    // The first view is built at once, so the view map is already filled before QML reads it.
    rebuildNow();
}

// setParentItem gives the ticker only a visual parent, not a QObject owner, so the bridge deletes
// it itself.
PageBridge::~PageBridge() {
    if (ticker_) {
        delete ticker_.data();
    }
}

QObject* PageBridge::view() const {
    return view_;
}

void PageBridge::attachWindow(QQuickWindow* window) {
    window_ = window;
    if (window == nullptr) {
        return;
    }
    auto* ticker = new RebuildTicker([this] { flush(); });
    ticker->setParentItem(window->contentItem());
    ticker->setVisible(false);
    ticker_ = ticker;
    // The window size goes into the page context, so a resize has to rebuild the page.
    connect(window, &QQuickWindow::widthChanged, this, &PageBridge::requestRebuild);
    connect(window, &QQuickWindow::heightChanged, this, &PageBridge::requestRebuild);
    requestRebuild();
}

// Requests combine: pending_ marks that a rebuild is due, and either the ticker's polish or one
// zero-delay timer, guarded by fallbackScheduled_, later calls flush. Many handler effects in one
// event-loop turn therefore cost one rebuild.
void PageBridge::requestRebuild() {
    pending_ = true;
    // The ticker is used only while it sits in a window; otherwise the timer path is taken.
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

// Does nothing when a rebuild has already run since the last request, for example when both polish
// and the timer fire.
void PageBridge::flush() {
    if (pending_) {
        rebuildNow();
    }
}

void PageBridge::rebuildNow() {
    // Clearing pending_ first means a request raised during recompute or view building schedules
    // one more pass.
    pending_ = false;
    ++recomputeCount_;
    // The theme id is read once, so recompute and the page context see the same value.
    const int64_t themeId = services_.themeId ? services_.themeId() : 0;
    if (services_.recompute) {
        services_.recompute(*state_, themeId);
    }
    PageContext context;
    // Without a translate service, each key is shown as itself.
    context.tr = services_.translate
                     ? TextLookup(services_.translate)
                     : TextLookup([](std::string_view k) { return std::string(k); });
    context.themeId = themeId;
    context.makerWebPage = services_.makerWebPage ? services_.makerWebPage() : std::string();
    if (window_) {
        context.windowWidth = window_->width();
        context.windowHeight = window_->height();
    }
    ViewRecord view = buildPageView(*state_, context);
    // extendView can add fields to the finished page view before it reaches the view map.
    if (services_.extendView) {
        services_.extendView(*state_, view);
    }
    view_->update(view);
    emit rebuilt();
}

// Any effect other than Rebuild leaves the view as it is.
void PageBridge::apply(HandlerEffect effect) {
    if (effect == HandlerEffect::Rebuild) {
        requestRebuild();
    }
}

void PageBridge::moveSlider(const QString& field, double controlValue) {
    if (sliderHandler(*state_, toStd(field), controlValue) == HandlerEffect::Rebuild) {
        requestRebuild();
    }
}

QString PageBridge::editNumberField(const QString& field, const QString& edited) {
    const std::string name = toStd(field);
    // keepNumberFieldText can refuse the edit or return an altered text. A refusal hands the typed
    // text back and leaves the state alone. A kept text is stored through the handler and
    // returned, so the field shows it.
    const auto kept = keepNumberFieldText(*state_, name, toStd(edited));
    if (!kept) {
        return edited;
    }
    if (numberFieldHandler(*state_, name, *kept) == HandlerEffect::Rebuild) {
        requestRebuild();
    }
    return QString::fromStdString(*kept);
}

void PageBridge::chooseItem(const QString& field, qlonglong item) {
    if (dropDownHandler(*state_, toStd(field), item) == HandlerEffect::Rebuild) {
        requestRebuild();
    }
}

void PageBridge::tapChip(int kind, const QString& field, qlonglong count, bool newSelected) {
    // kind is the ChipKind integer that chipList put in the chip's record, cast back here.
    apply(chipHandler(*state_, static_cast<ChipKind>(kind), toStd(field), count, newSelected));
}

void PageBridge::selectCharacter(const QString& key) {
    const auto themeId = characterTileHandler(*state_, toStd(key));
    // No theme id means the tile changed nothing, so no theme change and no rebuild.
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
    const std::string page = services_.makerWebPage ? services_.makerWebPage() : std::string();
    // The page value goes through translate before it is opened.
    const std::string address = services_.translate ? services_.translate(page) : page;
    services_.openUrl(QString::fromStdString(address));
}

void PageBridge::tapPieceCard() {
    // Flushing makes the line appear on stdout at once instead of staying in the buffer.
    std::fputs(pieceCardTapLine.data(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PageBridge::setLabel(const QVariant& text) {
    // An invalid or null QVariant, such as an undefined QML value, clears the label through
    // nullopt.
    const bool given = text.isValid() && !text.isNull();
    apply(orr::setLabel(*state_, given ? std::optional(toStd(text.toString())) : std::nullopt));
}

void PageBridge::showSimpleDialogC() {
    emit analysisRequested();
}

void PageBridge::exportData() {
    // The file contents are fixed now and kept in pendingExport_; saveExport later writes those
    // bytes, so a second export replaces them.
    pendingExport_ = exportBuildFile(*state_);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QString::fromStdString(suggestedFileName(*state_));
    emit exportRequested(QUrl::fromLocalFile(QDir(folder).filePath(name)));
}

void PageBridge::saveExport(const QUrl& file) {
    // A URL that is not a local file is used as its plain string.
    QSaveFile out(file.isLocalFile() ? file.toLocalFile() : file.toString());
    // QSaveFile replaces the target only on commit, so a failed open, short write or commit leaves
    // any existing file untouched and posts a notice.
    const bool written =
        out.open(QIODevice::WriteOnly) &&
        out.write(pendingExport_.data(), static_cast<qint64>(pendingExport_.size())) ==
            static_cast<qint64>(pendingExport_.size()) &&
        out.commit();
    if (!written) {
        emit noticeRequested(QStringLiteral("Error") + out.errorString());
    }
}

void PageBridge::importData() {
    emit importRequested();
}

void PageBridge::importFile(const QUrl& file) {
    QFile in(file.isLocalFile() ? file.toLocalFile() : file.toString());
    // An unreadable file returns silently, with no notice and no rebuild.
    if (!in.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        return;
    }
    const SetThemeId setThemeId = [this](int64_t id) {
        if (services_.setThemeId) {
            services_.setThemeId(id);
        }
    };
    // importBuildFile reports to std::cout and can change the theme through setThemeId.
    const ImportOutcome outcome =
        importBuildFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                        *state_, std::cout, setThemeId);
    std::cout.flush();
    if (outcome.kind == ImportOutcome::Kind::Nothing) {
        return;
    }
    requestRebuild();
    // A Failed outcome still rebuilds before its notice is shown.
    if (outcome.kind == ImportOutcome::Kind::Failed) {
        emit noticeRequested(QString::fromStdString(outcome.noticeText()));
    }
}

namespace {

// Maps each engine to its bridge; the QPointer makes a destroyed bridge read as null.
QHash<QQmlEngine*, QPointer<PageBridge>>& bridges() {
    static QHash<QQmlEngine*, QPointer<PageBridge>> byEngine;
    return byEngine;
}

} // namespace

void registerPageTypes() {
    // The static initialiser runs the registrations once per process, however many engines are
    // attached.
    static const bool registered = [] {
        qmlRegisterType<ResponsiveGrid>("Orr.Page", 1, 0, "ResponsiveGrid");
        qmlRegisterType<CircleImage>("Orr.Page", 1, 0, "CircleImage");
        qmlRegisterUncreatableType<KeyedListModel>("Orr.Page", 1, 0, "KeyedListModel",
                                                   "made by the page bridge");
        qmlRegisterSingletonType<PageBridge>(
            "Orr.Page", 1, 0, "Calc", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                PageBridge* bridge = bridges().value(engine);
                if (bridge != nullptr) {
                    QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
                }
                return bridge;
            });
        return true;
    }();
    (void)registered;
}

// The bridge must be attached before QML first uses Calc in that engine, since the singleton
// factory reads this table. The entry is removed when the engine is destroyed.
void attachBridge(QQmlEngine* engine, PageBridge* bridge) {
    registerPageTypes();
    bridges().insert(engine, bridge);
    QObject::connect(engine, &QObject::destroyed, [engine] { bridges().remove(engine); });
}

} // namespace orr
