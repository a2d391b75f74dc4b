/*
 * Drives the real application as a separate process for window tests. `start` launches it with the
 * test's own home and runtime folders, preloads the observer library named by ORR_OBSERVER_PATH
 * and connects to it over a local socket. After that, each `look` sends one request and turns the
 * JSON answer into a Sight of windows and items. Input goes to the window through xdotool
 * commands. `waitFor` and `waitForRest` poll looks until a condition or stillness holds.
 * `pageLines` and `homeTree` give snapshots that the difference helpers compare, and each failed
 * step leaves its reason in `failure_` for the caller to report.
 */
#include "realwin/app_driver.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <utility>

namespace orr::realwin {

namespace {

// How often a wait looks again: a few frames.
constexpr int pollMs = 50;

// Folders of the home the application and Qt write for themselves: the preferences (the saved
// language and theme) and the caches of compiled QML and shaders.
const QStringList ownFolders{QStringLiteral(".config/orrcalc"), QStringLiteral(".cache")};

// A member that is missing reads as 0, so an absent or non-object value gives an empty rectangle
// at the origin.
QRectF rectOf(const QJsonValue& value) {
    const QJsonObject r = value.toObject();
    return {r["x"].toDouble(), r["y"].toDouble(), r["w"].toDouble(), r["h"].toDouble()};
}

// Absent members take the defaults of the JSON accessors: opacity 1 and enabled true, everything
// else false or empty. The optional states stay unset when absent, so `pageLines` can tell
// "unchecked" apart from an item that has no check state at all.
SeenItem itemOf(const QJsonObject& entry) {
    SeenItem item;
    item.name = entry["name"].toString();
    item.path = entry["path"].toString();
    item.type = entry["type"].toString();
    item.text = entry["text"].toString();
    item.rect = rectOf(entry["rect"]);
    item.shown = rectOf(entry["shown"]);
    item.visible = entry["visible"].toBool();
    item.opacity = entry["opacity"].toDouble(1);
    item.focus = entry["focus"].toBool();
    item.enabled = entry["enabled"].toBool(true);
    item.toolTip = entry["toolTip"].toBool();
    if (entry.contains("checked")) {
        item.checked = entry["checked"].toBool();
    }
    if (entry.contains("selected")) {
        item.selected = entry["selected"].toBool();
    }
    if (entry.contains("highlighted")) {
        item.highlighted = entry["highlighted"].toBool();
    }
    if (entry.contains("contentY")) {
        item.contentY = entry["contentY"].toDouble();
    }
    if (entry.contains("contentHeight")) {
        item.contentHeight = entry["contentHeight"].toDouble();
    }
    return item;
}

// Waits up to 30 s for the command. A failure or a non-zero exit only logs a warning: the caller
// is not told and goes on.
void runXdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(' ')),
                 tool.readAllStandardError().constData());
    }
}

// The two xdotool arguments for a position, x then y.
QStringList point(QPoint at) {
    return {QString::number(at.x()), QString::number(at.y())};
}

} // namespace

// The first visible item with that exact name, in the order of the observer's answer.
const SeenItem* Sight::find(const QString& name) const {
    return find([&](const SeenItem& item) { return item.name == name; });
}

const SeenItem* Sight::find(const std::function<bool(const SeenItem&)>& matches) const {
    return findAny([&](const SeenItem& item) { return item.visible && matches(item); });
}

// Unlike `find`, this also matches hidden items, and it returns the first match in answer order.
const SeenItem* Sight::findAny(const std::function<bool(const SeenItem&)>& matches) const {
    for (const SeenItem& item : items) {
        if (matches(item)) {
            return &item;
        }
    }
    return nullptr;
}

// A name counts only when it belongs to a visible popup item, so another item with the same name
// does not make the popup "shown".
bool Sight::shows(const QString& popup) const {
    return find([&](const SeenItem& item) {
               return item.name == popup && item.type == QLatin1String("QQuickPopupItem");
           }) != nullptr;
}

// The rectangle of the visible popup named fileDialog, or nothing while it is not shown.
std::optional<QRectF> Sight::fileDialog() const {
    const SeenItem* dialog = find([](const SeenItem& item) {
        return item.name == QLatin1String("fileDialog") &&
               item.type == QLatin1String("QQuickPopupItem");
    });
    if (dialog == nullptr) {
        return std::nullopt;
    }
    return dialog->rect;
}

bool Sight::showsToolTip() const {
    return find([](const SeenItem& item) { return item.toolTip; }) != nullptr;
}

// Keeps the last visible item with focus in answer order, so a later entry wins over an earlier
// one.
const SeenItem* Sight::focused() const {
    const SeenItem* innermost = nullptr;
    for (const SeenItem& item : items) {
        if (item.visible && item.focus) {
            innermost = &item;
        }
    }
    return innermost;
}

// Documents is created before the application starts. Standard output and standard error are
// gathered as they arrive, so that `start` can quote the application's error text when the
// observer never answers.
AppDriver::AppDriver() {
    QDir(home_.path()).mkpath(QStringLiteral("Documents"));
    QObject::connect(&app_, &QProcess::readyReadStandardOutput, &app_,
                     [this] { output_ += app_.readAllStandardOutput(); });
    QObject::connect(&app_, &QProcess::readyReadStandardError, &app_,
                     [this] { errors_ += app_.readAllStandardError(); });
}

// The socket is dropped first. The application gets SIGTERM and 10 s to end, then SIGKILL and
// another 10 s.
AppDriver::~AppDriver() {
    observer_.abort();
    if (app_.state() != QProcess::NotRunning) {
        app_.terminate();
        if (!app_.waitForFinished(10000)) {
            app_.kill();
            app_.waitForFinished(10000);
        }
    }
}

// Parent folders are made as needed. A failure to open or write all the bytes aborts the whole
// test program through qFatal.
void AppDriver::putFile(const QString& relative, const QByteArray& bytes) {
    const QString path = QDir(home_.path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Maps each path relative to the home onto its bytes, or onto "<folder>" or "<unreadable>". The
// folders in `ownFolders` and everything under them are skipped. So are their parent folder
// entries: ".config" is skipped because ".config/orrcalc" starts with ".config/", while
// ".config/other" is still recorded.
Tree AppDriver::homeTree() const {
    Tree tree;
    const QDir home(home_.path());
    QDirIterator walk(home_.path(),
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = home.relativeFilePath(path);
        const bool own = std::any_of(ownFolders.begin(), ownFolders.end(), [&](const QString& f) {
            return relative == f || relative.startsWith(f + '/') || f.startsWith(relative + '/');
        });
        if (own) {
            continue;
        }
        const QFileInfo info = walk.fileInfo();
        // A symbolic link, even one to a folder, is not recorded as a folder; it is opened through
        // the link below.
        if (info.isDir() && !info.isSymLink()) {
            tree.insert(relative, QByteArrayLiteral("<folder>"));
            continue;
        }
        QFile file(path);
        tree.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll()
                                                             : QByteArrayLiteral("<unreadable>"));
    }
    return tree;
}

bool AppDriver::start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the real home is read or written: the home is the test's, and the XDG folders
    // fall back to their places inside it.
    for (const QString& key : environment.keys()) {
        // Inherited XDG_, LC_ and QT_ settings are dropped, so neither the real desktop's folders,
        // locale nor Qt options reach the application.
        if (key.startsWith(QLatin1String("XDG_")) || key.startsWith(QLatin1String("LC_")) ||
            key.startsWith(QLatin1String("QT_"))) {
            environment.remove(key);
        }
    }
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // English, as on a fresh desktop in that language.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    const QString socket = QDir(runtime_.path()).filePath(QStringLiteral("observer"));
    environment.insert(QStringLiteral("ORR_OBSERVER_SOCKET"), socket);
    // The observer library is loaded into the application and finds its socket path through
    // ORR_OBSERVER_SOCKET.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORR_OBSERVER_PATH));
    app_.setProcessEnvironment(environment);
    app_.setWorkingDirectory(home_.path());
    // The application ends with the test program, however that ends.
    app_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    app_.start(QStringLiteral(ORR_APP_PATH), {});
    if (!app_.waitForStarted(30000)) {
        failure_ = QStringLiteral("orrcalc did not start: ") + app_.errorString();
        return false;
    }
    // The socket exists only once the application has created it. Connecting is retried about once
    // a second for up to 60 s, and the loop gives up early if the process has already ended.
    QDeadlineTimer deadline(60000);
    while (observer_.state() != QLocalSocket::ConnectedState) {
        observer_.connectToServer(socket);
        if (observer_.waitForConnected(1000)) {
            break;
        }
        if (deadline.hasExpired() || app_.state() == QProcess::NotRunning) {
            failure_ = QStringLiteral("orrcalc did not answer the observer: ") +
                       QString::fromUtf8(errors_);
            return false;
        }
        QTest::qWait(pollMs);
    }
    // The page counts as shown only at exactly 1280 x 800 with a visible pageScroll item.
    const bool shown = waitFor(
        [](const Sight& sight) {
            return sight.window.size() == QSizeF(1280, 800) &&
                   sight.find(QStringLiteral("pageScroll")) != nullptr;
        },
        60000);
    if (!shown) {
        failure_ = QStringLiteral("the window did not show the page at 1280 x 800");
        return false;
    }
    // `waitForRest` has set `failure_` by now, so its reason is kept behind the prefix.
    if (!waitForRest(60000)) {
        failure_ =
            QStringLiteral("the page did not come to rest after it first showed: ") + failure_;
        return false;
    }
    return true;
}

// Returns `running` unchanged while the process is alive. Otherwise it says how the process ended:
// with a crash exit the exit code is the signal's number, as the comment below states.
QString AppDriver::noAnswer(const QString& running) {
    // The observer's end of the socket closes with orrcalc: give the process a moment to be
    // seen ending.
    if (observer_.state() != QLocalSocket::ConnectedState) {
        app_.waitForFinished(2000);
    }
    if (app_.state() != QProcess::NotRunning) {
        return running;
    }
    // A process ended by a signal counts as crashed, its exit code being the signal's number.
    return app_.exitStatus() == QProcess::CrashExit
               ? QStringLiteral("orrcalc was ended by signal %1").arg(app_.exitCode())
               : QStringLiteral("orrcalc has exited with code %1").arg(app_.exitCode());
}

// The exchange is one line out ("look") and one line of JSON back. All the waits for the answer
// share a single 30 s deadline, so a trickling reply cannot extend it.
bool AppDriver::query(QJsonObject& answer) {
    if (observer_.state() != QLocalSocket::ConnectedState) {
        failure_ = noAnswer(QStringLiteral("the observer is not connected"));
        return false;
    }
    observer_.write("look\n");
    observer_.flush();
    QByteArray line;
    QDeadlineTimer deadline(30000);
    while (!observer_.canReadLine()) {
        if (deadline.hasExpired() || !observer_.waitForReadyRead(int(deadline.remainingTime()))) {
            failure_ =
                noAnswer(QStringLiteral("the observer gave no answer: ") + observer_.errorString());
            return false;
        }
    }
    line = observer_.readLine();
    QJsonParseError error;
    answer = QJsonDocument::fromJson(line, &error).object();
    // Text that is not JSON, an array and an empty object "{}" all end up as an empty object and
    // are refused alike.
    if (answer.isEmpty()) {
        failure_ =
            QStringLiteral("the observer's answer is no JSON object: ") + error.errorString();
        return false;
    }
    return true;
}

// When the query fails, `answered` stays false, the items stay empty and the window is an empty
// rectangle. Among several exposed windows, the last one listed becomes `sight.window`.
Sight AppDriver::look() {
    Sight sight;
    QJsonObject answer;
    if (!query(answer)) {
        return sight;
    }
    sight.answered = true;
    const QJsonArray windows = answer["windows"].toArray();
    for (const QJsonValue& window : windows) {
        const QJsonObject w = window.toObject();
        if (w["exposed"].toBool()) {
            sight.window =
                QRectF(w["x"].toDouble(), w["y"].toDouble(), w["w"].toDouble(), w["h"].toDouble());
        }
    }
    const QJsonArray items = answer["items"].toArray();
    sight.items.reserve(std::size_t(items.size()));
    for (const QJsonValue& entry : items) {
        sight.items.push_back(itemOf(entry.toObject()));
    }
    return sight;
}

// At least one look is taken, even with a timeout of 0. An unanswered look while the process still
// runs keeps the wait going; the wait ends early only once the process has ended.
bool AppDriver::waitFor(const std::function<bool(const Sight&)>& holds, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const Sight sight = look();
        if (holds(sight)) {
            return true;
        }
        if (deadline.hasExpired() || (!sight.answered && app_.state() == QProcess::NotRunning)) {
            return false;
        }
        QTest::qWait(pollMs);
    }
}

// Stillness is judged on `pageLines`, not on whole items, and looks are spaced 100 ms apart. Three
// equal comparisons in a row therefore mean about 300 ms without change.
std::optional<Sight> AppDriver::waitForRest(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    Sight last = look();
    if (!last.answered) {
        return std::nullopt;
    }
    QStringList lines = pageLines(last);
    QStringList before;
    int same = 0;
    // Three looks alike in a row, spread over a few frames each: glides, scrolls and fades have
    // ended. Past the deadline, a run of looks alike still has its chance to end.
    while (same < 3) {
        // The deadline is checked only when no run of equal looks is under way. For example, if
        // time runs out with `same` at 2, one more equal look still returns the page.
        if (deadline.hasExpired() && same == 0) {
            failure_ = QStringLiteral("the page did not come to rest within %1 ms; the last two "
                                      "looks differed in:\n%2")
                           .arg(timeoutMs)
                           .arg(firstDifferences(before, lines));
            return std::nullopt;
        }
        QTest::qWait(pollMs * 2);
        Sight next = look();
        if (!next.answered) {
            return std::nullopt;
        }
        QStringList nextLines = pageLines(next);
        // Any change resets the count. `before` keeps the previous lines so that a timeout can
        // report how the last two looks differed.
        same = nextLines == lines ? same + 1 : 0;
        last = std::move(next);
        before = std::exchange(lines, std::move(nextLines));
    }
    return last;
}

// Each action is one xdotool command, the pointer's move first: the server takes its requests in
// order, so the click or the wheel lands where the pointer went. (No --sync: it waits for ever
// when the pointer already stands there.)
void AppDriver::moveTo(QPoint at) {
    runXdotool(QStringList{"mousemove"} + point(at));
}

// The button is xdotool's number for it, following the X11 convention of 1 for left, 3 for right
// and 4 and 5 for the wheel.
void AppDriver::click(QPoint at, int button) {
    runXdotool(QStringList{"mousemove"} + point(at) +
               QStringList{"click", QString::number(button)});
}

// Both clicks are at the same point. The pointer moves only once, so the gap between them is
// `delayMs` of sleep.
void AppDriver::doubleClick(QPoint at, int delayMs) {
    timedClicks({{at, 0}, {at, delayMs}});
}

namespace {

// The arguments of one xdotool command that makes `clicks` (the pointer moved to each just before
// it, from where it stood at `pointer`), its waits its own `sleep`s.
void appendClicks(QStringList& arguments, const std::vector<AppDriver::TimedClick>& clicks,
                  std::optional<QPoint>& pointer) {
    // Sleeps are given in seconds with three decimals: an afterMs of 250 becomes "sleep 0.250".
    // The pointer starts unknown, so the first click always moves the pointer first.
    for (const AppDriver::TimedClick& click : clicks) {
        if (click.afterMs > 0) {
            arguments += QStringList{"sleep", QString::number(click.afterMs / 1000.0, 'f', 3)};
        }
        // A move to where the pointer stands already would only add to the gap.
        if (pointer != click.at) {
            arguments += QStringList{"mousemove"} + point(click.at);
            pointer = click.at;
        }
        // "--delay 0" keeps xdotool from adding its own pause around the click.
        arguments += QStringList{"click", "--delay", "0", QString::number(click.button)};
    }
}

} // namespace

// One xdotool command for the whole run, its waits its own `sleep`s: the gaps between the clicks
// are the run's, not those of starting a command for each.
void AppDriver::timedClicks(const std::vector<TimedClick>& clicks, const QStringList& keys) {
    // Keys are pressed before the first click, in the same command.
    QStringList arguments;
    if (!keys.isEmpty()) {
        arguments += QStringList{"key"} + keys;
    }
    std::optional<QPoint> pointer;
    appendClicks(arguments, clicks, pointer);
    runXdotool(arguments);
}

// After the clicks, the button goes down at `from` and the pointer passes through `steps` points
// about 16 ms apart. For example, from (100,100) to (200,100) in 4 steps it moves to (125,100),
// (150,100), (175,100) and (200,100). With 0 steps the button goes down and up at `from`.
void AppDriver::clicksThenDrag(const std::vector<TimedClick>& clicks, QPoint from, int afterMs,
                               QPoint to, int steps) {
    QStringList arguments;
    std::optional<QPoint> pointer;
    appendClicks(arguments, clicks, pointer);
    if (afterMs > 0) {
        arguments += QStringList{"sleep", QString::number(afterMs / 1000.0, 'f', 3)};
    }
    if (pointer != from) {
        arguments += QStringList{"mousemove"} + point(from);
    }
    arguments += QStringList{"mousedown", "1"};
    for (int step = 1; step <= steps; ++step) {
        arguments +=
            QStringList{"sleep", "0.016", "mousemove"} + point(from + (to - from) * step / steps);
    }
    arguments += QStringList{"mouseup", "1"};
    runXdotool(arguments);
}

// `count` clicks of `button` with no pause between them. For a wheel button, each click is one
// notch.
void AppDriver::wheel(QPoint at, int button, int count) {
    runXdotool(QStringList{"mousemove"} + point(at) +
               QStringList{"click", "--repeat", QString::number(count), "--delay", "0",
                           QString::number(button)});
}

// "%@" applies the size to every visible window of the application's process. Success needs the
// observed window to take exactly that size and the page to settle.
bool AppDriver::resize(QSize size) {
    runXdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(app_.processId()), QStringLiteral("."),
                QStringLiteral("windowsize"), QStringLiteral("%@"), QString::number(size.width()),
                QString::number(size.height())});
    if (!waitFor([&](const Sight& sight) { return sight.window.size() == QSizeF(size); })) {
        failure_ = QStringLiteral("the window did not take the size %1 x %2")
                       .arg(size.width())
                       .arg(size.height());
        return false;
    }
    if (!waitForRest()) {
        failure_ = QStringLiteral("the page did not come to rest at its new size: ") + failure_;
        return false;
    }
    return true;
}

void AppDriver::key(const QStringList& keys) {
    runXdotool(QStringList{"key"} + keys);
}

void AppDriver::type(const QString& text) {
    runXdotool({"type", "--delay", "30", "--", text});
}

// The application is stopped with SIGSTOP while `act` runs, so input sent meanwhile queues up
// unprocessed until SIGCONT. Without a process id, `act` runs with nothing held.
void AppDriver::whileHeld(const std::function<void()>& act) {
    const qint64 pid = app_.processId();
    if (pid > 0) {
        kill(pid_t(pid), SIGSTOP);
    }
    act();
    if (pid > 0) {
        kill(pid_t(pid), SIGCONT);
    }
}

// Grabs the screen region where the last look placed the window. When ORR_REALWIN_SHOTS is set,
// the picture is also saved there: name "menu" with data tag "en / wide" gives "menu_en_wide.png".
QImage AppDriver::shoot(const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect window = look().window.toRect();
    const QImage picture =
        screen->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
    const QString folder = qEnvironmentVariable("ORR_REALWIN_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        // One picture for each row of a table: the row's name, in letters and digits, follows.
        QString row = QString::fromUtf8(QTest::currentDataTag());
        row.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const QString file = row.isEmpty() ? name : name + '_' + row;
        picture.save(QDir(folder).filePath(file + QStringLiteral(".png")));
    }
    return picture;
}

// Only visible items appear, each positioned by `rect` to one decimal. Opacity appears only below
// 1. Focus, enabled, tool tips and highlight are left out, so changes in them alone do not keep
// `waitForRest` waiting.
QStringList pageLines(const Sight& sight) {
    QStringList lines;
    for (const SeenItem& item : sight.items) {
        if (!item.visible) {
            continue;
        }
        QString line = QStringLiteral("%1 %2 \"%3\" %4,%5 %6x%7")
                           .arg(item.type, item.name, item.text)
                           .arg(item.rect.x(), 0, 'f', 1)
                           .arg(item.rect.y(), 0, 'f', 1)
                           .arg(item.rect.width(), 0, 'f', 1)
                           .arg(item.rect.height(), 0, 'f', 1);
        if (item.opacity < 1) {
            line += QStringLiteral(" opacity %1").arg(item.opacity, 0, 'f', 2);
        }
        if (item.checked) {
            line += *item.checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        }
        if (item.selected) {
            line += *item.selected ? QStringLiteral(" selected") : QStringLiteral(" unselected");
        }
        if (item.contentY) {
            line += QStringLiteral(" scrolled %1").arg(*item.contentY, 0, 'f', 1);
        }
        lines.append(line);
    }
    return lines;
}

// At most `count` before-only lines are listed, then after-only lines until 2 * `count` in all.
// With `count` 3, five before-only lines give three. A single before-only line leaves room for
// five after-only ones.
QString firstDifferences(const QStringList& before, const QStringList& after, int count) {
    QStringList said;
    for (const QString& line : before) {
        if (!after.contains(line) && said.size() < count) {
            said.append(QStringLiteral("  before only: ") + line);
        }
    }
    for (const QString& line : after) {
        if (!before.contains(line) && said.size() < 2 * count) {
            said.append(QStringLiteral("  after only:  ") + line);
        }
    }
    return said.join('\n');
}

// Three kinds of difference are reported: paths gone from `after` as missing, paths with other
// bytes as changed, and new paths as extra. Folders are described as such, files by their size.
QString treeDifferences(const Tree& before, const Tree& after) {
    const auto what = [](const QByteArray& bytes) {
        return bytes == QByteArrayLiteral("<folder>")
                   ? QStringLiteral("a folder")
                   : QStringLiteral("%1 bytes").arg(bytes.size());
    };
    QStringList said;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key())) {
            said.append(QStringLiteral("  missing: %1 (%2)").arg(it.key(), what(it.value())));
        } else if (after.value(it.key()) != it.value()) {
            said.append(QStringLiteral("  changed: %1 (%2, was %3)")
                            .arg(it.key(), what(after.value(it.key())), what(it.value())));
        }
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key())) {
            said.append(QStringLiteral("  extra: %1 (%2)").arg(it.key(), what(it.value())));
        }
    }
    return said.join('\n');
}

// Aims at the centre of `shown` rather than `rect`.
QPoint centreOf(const SeenItem& item) {
    return item.shown.center().toPoint();
}

} // namespace orr::realwin
