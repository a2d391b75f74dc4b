#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>

#include "app/build_files.h"
#include "handlers/build_file.h"
#include "mouse_clock.h"
#include "shell/translation_service.h"
#include "state_changes.h"
#include "style/themes.h"
#include "ui_harness.h"

using orr::uitest::doubleClick;
using orr::uitest::findItem;
using orr::uitest::leftButton;
using orr::uitest::PageUnderTest;
using orr::uitest::stateChanges;

namespace {

std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

void writeFile(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), qint64(bytes.size()));
}

// Writes, at each path, the build file of Yae Miko at the level beside it: the import of each
// is told by its level.
void writeYaeBuilds(std::initializer_list<std::pair<QString, int>> files) {
    orr::MyHomePageState yae;
    yae.currentcharacter = "yae";
    for (const auto& [path, level] : files) {
        yae.level = level;
        writeFile(path, orr::exportBuildFile(yae));
    }
}

// Sets the time the file at `path` was last changed.
bool setChanged(const QString& path, const QDateTime& time) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Every file and folder in the tests' home but the app's own settings and caches (hidden
// folders), each with its bytes ("<folder>" for a folder): what a dialog may have written.
QMap<QString, std::string> homeContents() {
    QMap<QString, std::string> contents;
    const QDir home = QDir::home();
    QDirIterator it(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString within = home.relativeFilePath(path);
        if (within.startsWith(u'.')) {
            continue;
        }
        contents.insert(within, it.fileInfo().isDir() ? std::string("<folder>") : fileBytes(path));
    }
    return contents;
}

// The files and folders of the home (homeContents) that came, went or changed, for a failure
// message, or "nothing".
QString homeChanges(const QMap<QString, std::string>& before,
                    const QMap<QString, std::string>& after) {
    QStringList changes;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key())) {
            changes.append(it.key() + " came");
        } else if (before.value(it.key()) != it.value()) {
            changes.append(it.key() + " changed");
        }
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key())) {
            changes.append(it.key() + " went");
        }
    }
    return changes.isEmpty() ? QString("nothing") : changes.join(", ");
}

// Empties the Documents folder of the tests' home, where the dialogs start.
void clearDocuments() {
    QDir(documents()).removeRecursively();
    QDir().mkpath(documents());
}

QList<QQuickItem*> buttonsIn(QQuickItem* item) {
    return orr::uitest::findItems(
        item, [](const QQuickItem* child) { return child->inherits("QQuickAbstractButton"); });
}

// The file dialog the page shows now, as the player sees it: Qt's own dialog, which a desktop
// without a platform dialog gets (and the offscreen platform does).
struct ShownDialog {
    QObject* dialog = nullptr;
    QQuickItem* root = nullptr;

    explicit ShownDialog(const PageUnderTest& page) {
        for (QObject* candidate : page.window->findChildren<QObject*>()) {
            if (candidate->inherits("QQuickFileDialogImpl") &&
                candidate->property("visible").toBool()) {
                dialog = candidate;
            }
        }
        if (dialog != nullptr) {
            auto* list = dialog->property("contentItem").value<QQuickItem*>();
            root = list != nullptr ? list->parentItem() : nullptr;
        }
    }

    QQuickItem* named(const QString& name) const { return findItem(root, name); }
    QQuickItem* nameField() const { return named("fileNameTextField"); }
    QQuickItem* list() const { return named("fileDialogListView"); }
    QQuickItem* pathBar() const {
        return findItem(root, [](const QQuickItem* item) {
            return item->inherits("QQuickFolderBreadcrumbBar");
        });
    }
    // The dialog's button of the given role (DialogButtonBox.AcceptRole 0, RejectRole 1).
    QQuickItem* button(int role) const {
        const QQuickItem* box = findItem(
            root, [](const QQuickItem* item) { return item->inherits("QQuickDialogButtonBox"); });
        for (QQuickItem* candidate : buttonsIn(const_cast<QQuickItem*>(box))) {
            for (const QObject* attached : candidate->children()) {
                if (attached->inherits("QQuickDialogButtonBoxAttached") &&
                    attached->property("buttonRole").toInt() == role) {
                    return candidate;
                }
            }
        }
        return nullptr;
    }
    QQuickItem* acceptButton() const { return button(0); }
    QString folder() const { return dialog->property("currentFolder").toUrl().toLocalFile(); }

    // The names the list shows, in its order.
    QStringList listed() const {
        QStringList names;
        QQuickItem* view = list();
        const int count = view->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                                      Q_ARG(int, i));
            names.append(delegate != nullptr ? delegate->property("file").toUrl().fileName()
                                             : QString("<not made>"));
        }
        return names;
    }
    QQuickItem* entry(const QString& name) const {
        QQuickItem* view = list();
        const int count = view->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                                      Q_ARG(int, i));
            if (delegate != nullptr && delegate->property("file").toUrl().fileName() == name) {
                return delegate;
            }
        }
        return nullptr;
    }
    // The path bar's button of a folder.
    QQuickItem* crumb(const QString& folderName) const {
        for (QQuickItem* candidate : buttonsIn(pathBar())) {
            if (candidate->property("text").toString() == folderName) {
                return candidate;
            }
        }
        return nullptr;
    }
};

// Qt's own save dialog as Qt makes it, with a count of its acceptances.
const char* const bareDialogQml = R"qml(
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

ApplicationWindow {
    width: 1280
    height: 1000
    visible: true
    FileDialog {
        objectName: "qtDialog"
        property int acceptances: 0
        fileMode: FileDialog.SaveFile
        nameFilters: ["Build files (*.txt)"]
        onAccepted: acceptances += 1
    }
}
)qml";

// The item that draws the popup `item` is in (none outside a popup).
const QQuickItem* popupItemOf(const QQuickItem* item) {
    while (item != nullptr && !item->inherits("QQuickPopupItem")) {
        item = item->parentItem();
    }
    return item;
}

// The page with its export or import dialog opened by the player, through the page's button.
struct DialogPage {
    PageUnderTest page;
    QObject* fileDialog = nullptr;

    bool open(const char* button, const char* dialogName) {
        if (page.window == nullptr && !page.start()) {
            return false;
        }
        // The page makes its file dialogs when the player first asks for one.
        page.click(page.find(button));
        return QTest::qWaitFor([&] {
                   fileDialog = page.window->findChild<QObject*>(dialogName);
                   return fileDialog != nullptr && fileDialog->property("visible").toBool();
               }) &&
               QTest::qWaitFor([&] { return ShownDialog(page).root != nullptr; });
    }
    bool openExport() { return open("exportButton", "exportDialog"); }
    // Qt's own save dialog with none of the page's corrections: a bare FileDialog, opened in
    // Documents.
    bool openBare() {
        if (!page.start(1280, 1000, bareDialogQml)) {
            return false;
        }
        fileDialog = page.window->findChild<QObject*>("qtDialog");
        fileDialog->setProperty("currentFolder", QUrl::fromLocalFile(documents()));
        QMetaObject::invokeMethod(fileDialog, "open");
        return QTest::qWaitFor([&] { return ShownDialog(page).root != nullptr; });
    }
    bool openImport() { return open("importButton", "importDialog"); }
    ShownDialog shown() const { return ShownDialog(page); }

    // Types `text` key by key into what has the focus (printable ASCII only).
    void typeText(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(page.window.get(), c.toLatin1());
        }
    }

    // Clicks into the name field, selects what it holds and types `text` over it.
    void typeName(const QString& text) {
        QQuickItem* field = shown().nameField();
        page.click(field);
        QTest::keySequence(page.window.get(), QKeySequence::SelectAll);
        typeText(text);
    }
    // Ctrl+L, then `text` typed over the path bar's folder, then Enter.
    void typePath(const QString& text) {
        QTest::keyClick(page.window.get(), Qt::Key_L, Qt::ControlModifier);
        typeText(text);
        QTest::keyClick(page.window.get(), Qt::Key_Return);
    }
    bool closed() const {
        return QTest::qWaitFor([&] { return !fileDialog->property("visible").toBool(); });
    }
    void confirm(bool enter) {
        if (enter) {
            QTest::keyClick(page.window.get(), Qt::Key_Return);
        } else {
            page.click(shown().acceptButton());
        }
    }

    // The page's build-file actions (Calc.files).
    QObject* files() const { return page.bridge->files(); }
    // The question asked before a file is replaced.
    QObject* question() const { return page.window->findChild<QObject*>("replaceQuestion"); }
    // Whether the question shows, once it has come in (or gone, for false).
    bool asking(bool shows) const {
        return QTest::qWaitFor([&] {
            return question()->property("visible").toBool() == shows &&
                   question()->property("opened").toBool() == shows;
        });
    }
    QString questionText() const {
        return page.find("replaceQuestionText")->property("text").toString();
    }
    void answer(bool replace) { page.click(page.find(replace ? "replaceYes" : "replaceNo")); }
};

// Where the keyboard is while the dialog shows, for a failure message: the name field (its text,
// the selected part in brackets), the list or a row of it, the path bar's up button, one of its
// folder buttons or its field, the filter, one of the dialog's buttons (by its text), or else the
// item's class and text.
QString keyboardPlace(const DialogPage& at) {
    const ShownDialog shown = at.shown();
    QQuickItem* focused = at.page.window->activeFocusItem();
    if (focused == nullptr) {
        return "nothing";
    }
    if (focused == shown.nameField()) {
        const QString text = focused->property("text").toString();
        const int start = focused->property("selectionStart").toInt();
        const int end = focused->property("selectionEnd").toInt();
        return QString("the name field, \"%1[%2]%3\"")
            .arg(text.left(start), text.mid(start, end - start), text.mid(end));
    }
    QQuickItem* list = shown.list();
    if (focused == list) {
        return "the list";
    }
    if (list != nullptr && list->isAncestorOf(focused)) {
        return QString("the list's row of %1").arg(focused->property("file").toUrl().fileName());
    }
    QQuickItem* bar = shown.pathBar();
    if (bar != nullptr && focused == bar->property("upButton").value<QQuickItem*>()) {
        return "the path bar's up button";
    }
    if (bar != nullptr && focused == bar->property("textField").value<QQuickItem*>()) {
        return "the path bar's field";
    }
    if (bar != nullptr && bar->isAncestorOf(focused)) {
        return QString("the path bar's button of %1").arg(focused->property("text").toString());
    }
    if (focused->inherits("QQuickComboBox") && shown.root->isAncestorOf(focused)) {
        return "the filter";
    }
    if (focused == shown.button(0) || focused == shown.button(1)) {
        return QString("the %1 button").arg(focused->property("text").toString());
    }
    return QString("%1 \"%2\"")
        .arg(focused->metaObject()->className(), focused->property("text").toString());
}

// Where the page's file dialog of objectName `name` is, for a failure message: never made,
// shown or hidden, and whether Qt's own dialog is drawn for it (still, while one hidden closes).
QString whereTheDialogIs(const DialogPage& at, const QString& name) {
    const QObject* dialog = at.page.window->findChild<QObject*>(name);
    if (dialog == nullptr) {
        return "the page never made " + name;
    }
    const bool drawn = at.shown().root != nullptr;
    if (dialog->property("visible").toBool()) {
        return name +
               (drawn ? " shows, Qt's dialog drawn" : " shows, but Qt's dialog is not drawn");
    }
    return name + (drawn ? " is hidden, Qt's dialog still drawn as it closes" : " is hidden");
}

// The FileDialogFields that looks after `dialog`.
QObject* fieldsOf(const DialogPage& at) {
    for (QObject* candidate : at.page.window->findChildren<QObject*>()) {
        if (candidate->inherits("orr::FileDialogFields") &&
            candidate->property("dialog").value<QObject*>() == at.fileDialog) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

class FileDialogsTest : public orr::uitest::UiTest {
    Q_OBJECT

protected:
    void beforeEach() override { clearDocuments(); }

private slots:
    // What the player types into the save dialog's name field is where the file lands, whether
    // the dialog's button or Enter confirms it; missing folders are made.
    void exportWritesWhereTheTypedNameSays_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("landsAt");
        QTest::addColumn<bool>("enter");
        // "@" stands for a temporary folder outside Documents, "~" for Documents.
        QTest::newRow("a new plain name, the button") << "second.txt"
                                                      << "~/second.txt" << false;
        QTest::newRow("a new plain name, Enter") << "third.txt"
                                                 << "~/third.txt" << true;
        QTest::newRow("a relative path into a folder") << "exp/build1.txt"
                                                       << "~/exp/build1.txt" << false;
        QTest::newRow("a relative path into missing folders") << "new/deeper/b.txt"
                                                              << "~/new/deeper/b.txt" << true;
        QTest::newRow("a relative path going up") << "exp/../up.txt"
                                                  << "~/up.txt" << false;
        QTest::newRow("an absolute path into missing folders") << "@/made/here/c.txt"
                                                               << "@/made/here/c.txt" << false;
        QTest::newRow("an absolute path, Enter") << "@/d.txt"
                                                 << "@/d.txt" << true;
        QTest::newRow("signs a URL would read") << "build #1 50%?.txt"
                                                << "~/build #1 50%?.txt" << false;
        QTest::newRow("a name without an extension") << "noext"
                                                     << "~/noext.txt" << false;
        QTest::newRow("a name ending in a dot, Enter") << "dot."
                                                       << "~/dot.txt" << true;
    }

    void exportWritesWhereTheTypedNameSays() {
        QFETCH(QString, typed);
        QFETCH(QString, landsAt);
        QFETCH(bool, enter);
        QTemporaryDir elsewhere;
        QVERIFY(QDir(documents()).mkdir("exp"));
        const auto place = [&](QString path) {
            return path.replace("@", elsewhere.path()).replace("~", documents());
        };
        DialogPage at;
        QVERIFY(at.page.start());
        at.page.bridge->state().level = 70;
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));
        at.typeName(place(typed));
        if (enter) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        } else {
            at.page.click(at.shown().acceptButton());
        }
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(place(landsAt)), expected);
        QVERIFY(!at.page.find("notice")->isVisible());
        // Nothing else was written: not the suggested name, nor a path joined to the folder.
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));
        QStringList entries{"exp"};
        const QString top = landsAt.startsWith("~/") ? landsAt.mid(2).section('/', 0, 0) : "exp";
        if (!entries.contains(top)) {
            entries.append(top);
            entries.sort();
        }
        QCOMPARE(QDir(documents())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 entries);
    }

    // However the player names a file in a folder other than the one shown (an absolute or a
    // relative path in the path bar, an absolute path in the name field, a click in that folder's
    // list), that file is written and no other: the file of the same name in the folder shown
    // keeps its bytes. Before an existing file is replaced, the question names it with its folder
    // where the dialog shows another.
    void exportWritesTheFileNamedInAnotherFolder_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        QTest::newRow("path bar, absolute, new file") << "path bar absolute" << false << false;
        QTest::newRow("path bar, absolute, No") << "path bar absolute" << true << false;
        QTest::newRow("path bar, absolute, Yes") << "path bar absolute" << true << true;
        QTest::newRow("path bar, relative, new file") << "path bar relative" << false << false;
        QTest::newRow("path bar, relative, No") << "path bar relative" << true << false;
        QTest::newRow("path bar, relative, Yes") << "path bar relative" << true << true;
        QTest::newRow("name field, absolute, new file") << "name field" << false << false;
        QTest::newRow("name field, absolute, No") << "name field" << true << false;
        QTest::newRow("name field, absolute, Yes") << "name field" << true << true;
        QTest::newRow("that folder's list, Yes") << "list" << true << true;
        QTest::newRow("that folder's list, No") << "list" << true << false;
    }

    void exportWritesTheFileNamedInAnotherFolder() {
        QFETCH(QString, how);
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        // "other" stands beside Documents, where the dialog opens.
        const QString other = QFileInfo(documents()).path() + "/other";
        QDir(other).removeRecursively();
        QVERIFY(QDir().mkpath(other));
        const QString named = other + "/keep.txt";
        const QString shownTwin = documents() + "/keep.txt";
        writeFile(shownTwin, "twin bytes");
        if (exists) {
            writeFile(named, "kept bytes");
        }
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QString shownFolder = documents();
        if (how == "path bar absolute") {
            at.typePath(named);
        } else if (how == "path bar relative") {
            at.typePath("../other/keep.txt");
        } else if (how == "name field") {
            at.typeName(named);
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        } else {
            at.typePath(other);
            QTRY_COMPARE(at.shown().folder(), other);
            // The list shows the folder's own file (not yet the one of the same name it showed).
            QTRY_VERIFY(at.shown().entry("keep.txt") != nullptr &&
                        at.shown().entry("keep.txt")->property("file").toUrl() ==
                            QUrl::fromLocalFile(named));
            at.page.click(at.shown().entry("keep.txt"));
            at.page.click(at.shown().acceptButton());
            shownFolder = other;
        }
        if (exists) {
            QVERIFY(at.asking(true));
            const QString shownAs = shownFolder == other ? "keep.txt" : named;
            QCOMPARE(at.questionText(), shownAs + " already exists. Do you want to replace it?");
            QCOMPARE(fileBytes(named), std::string("kept bytes"));
            at.answer(replace);
            QVERIFY(at.asking(false));
            if (!replace) {
                // Back in the dialog, at the file the player chose; leaving it writes nothing.
                QVERIFY(at.fileDialog->property("visible").toBool());
                QCOMPARE(at.shown().folder(), other);
                QCOMPARE(at.shown().nameField()->property("text").toString(), QString("keep.txt"));
                QMetaObject::invokeMethod(at.fileDialog, "reject");
            }
        }
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QCOMPARE(fileBytes(named), exists && !replace ? std::string("kept bytes") : expected);
        QCOMPARE(fileBytes(shownTwin), std::string("twin bytes"));
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                          QDir::Name);
        };
        QCOMPARE(entries(documents()), QStringList{"keep.txt"});
        QCOMPARE(entries(other), QStringList{"keep.txt"});
        QVERIFY(!at.page.find("notice")->isVisible());
    }

    // The save dialog opens with its name field taking the keyboard and the name before ".txt"
    // selected: the player types a name over it, with no click, and Enter saves it. Each opening
    // does so, also after a file was saved or the dialog left.
    void exportTakesANameTypedAtOnce() {
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        for (const QString name : {"first", "second"}) {
            QVERIFY(at.openExport());
            QQuickItem* field = at.shown().nameField();
            QTRY_VERIFY(field->hasActiveFocus());
            QCOMPARE(field->property("text").toString(), QString("ganyu.txt"));
            QCOMPARE(field->property("selectedText").toString(), QString("ganyu"));
            at.typeText(name);
            QCOMPARE(field->property("text").toString(), name + ".txt");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QVERIFY(at.closed());
            QCOMPARE(fileBytes(documents() + "/" + name + ".txt"), expected);
        }
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        QCOMPARE(at.shown().nameField()->property("selectedText").toString(), QString("ganyu"));
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));
    }

    // The question before a replace takes the keyboard as a desktop's does: its default button,
    // No, has the keyboard and is marked; Enter presses the button that has the keyboard and
    // Escape answers No. After No the player types another name at once; Tab then Enter is Yes.
    void theReplaceQuestionTakesTheKeyboard() {
        writeFile(documents() + "/old.txt", "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        auto* yes = at.page.find("replaceYes");
        auto* no = at.page.find("replaceNo");
        // Enter in the name field, which has the keyboard, asks; No takes the keyboard.
        const auto ask = [&] {
            QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QVERIFY(at.asking(true));
            QTRY_VERIFY(no->hasActiveFocus());
        };
        at.typeText("old");
        ask();
        QVERIFY(no->property("visualFocus").toBool());
        QVERIFY(!yes->property("visualFocus").toBool());

        // Enter presses No, and Escape answers No: back in the dialog, nothing written.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::keyClick(at.page.window.get(), key);
            QVERIFY(at.asking(false));
            QVERIFY(at.fileDialog->property("visible").toBool());
            QCOMPARE(fileBytes(documents() + "/old.txt"), std::string("old bytes"));
            ask();
        }

        // Tab moves the keyboard to Yes, and Enter replaces the file.
        QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
        QTRY_VERIFY(yes->hasActiveFocus());
        QVERIFY(yes->property("visualFocus").toBool());
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.asking(false));
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(documents() + "/old.txt"), expected);
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));

        // After No, another name typed at once is saved.
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        at.typeText("old");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.asking(true));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.asking(false));
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
        at.typeText("new.txt");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(documents() + "/new.txt"), expected);
    }

    // A file picked in the save dialog's list puts its name in the field and is replaced once
    // the player says so.
    void exportReplacesAFileClickedInTheList() {
        writeFile(documents() + "/old.txt", "old bytes");
        writeFile(documents() + "/other.txt", "other bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().entry("old.txt") != nullptr);
        at.page.click(at.shown().entry("old.txt"));
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("old.txt"));
        at.page.click(at.shown().acceptButton());
        QVERIFY(at.asking(true));
        at.answer(true);
        QVERIFY(at.closed());
        QVERIFY(at.asking(false));
        QCOMPARE(fileBytes(documents() + "/old.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/other.txt"), std::string("other bytes"));
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));
    }

    // Qt's own save dialog asks before it replaces an existing file, a typed name without an
    // extension taken as the ".txt" file: No writes nothing and leaves the player in the dialog,
    // where another name is saved; Yes replaces the file.
    void exportAsksBeforeReplacing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("enter");
        QTest::newRow("the name, the button, No") << "old.txt"
                                                  << "old.txt" << false << false;
        QTest::newRow("the name, the button, Yes") << "old.txt"
                                                   << "old.txt" << true << false;
        QTest::newRow("the name, Enter, No") << "old.txt"
                                             << "old.txt" << false << true;
        QTest::newRow("the name, Enter, Yes") << "old.txt"
                                              << "old.txt" << true << true;
        QTest::newRow("without its extension, No") << "build"
                                                   << "build.txt" << false << false;
        QTest::newRow("without its extension, Yes") << "build"
                                                    << "build.txt" << true << true;
        QTest::newRow("a relative path, Yes") << "exp/old.txt"
                                              << "exp/old.txt" << true << false;
    }

    void exportAsksBeforeReplacing() {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QFETCH(bool, enter);
        const QString path = documents() + "/" + existing;
        writeFile(path, "old bytes");
        writeFile(documents() + "/other.txt", "other bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        at.typeName(typed);
        at.confirm(enter);
        QVERIFY(at.asking(true));
        QCOMPARE(at.question()->property("title").toString(), QString("Replace file"));
        // Named as typed, within the folder shown.
        QCOMPARE(at.questionText(), existing + " already exists. Do you want to replace it?");
        QCOMPARE(fileBytes(path), std::string("old bytes"));
        at.answer(replace);
        QVERIFY(at.asking(false));
        if (replace) {
            QVERIFY(at.closed());
            QCOMPARE(fileBytes(path), expected);
        } else {
            // Back in the dialog, at the file the player chose.
            QVERIFY(at.fileDialog->property("visible").toBool());
            QCOMPARE(at.shown().folder(), QFileInfo(path).path());
            QCOMPARE(at.shown().nameField()->property("text").toString(),
                     QFileInfo(existing).fileName());
            QCOMPARE(fileBytes(path), std::string("old bytes"));
            at.typeName("new.txt");
            at.confirm(enter);
            QVERIFY(at.closed());
            QCOMPARE(fileBytes(QFileInfo(path).path() + "/new.txt"), expected);
            QCOMPARE(fileBytes(path), std::string("old bytes"));
        }
        QVERIFY(!at.question()->property("visible").toBool());
        QCOMPARE(fileBytes(documents() + "/other.txt"), std::string("other bytes"));
        QVERIFY(!QFile::exists(documents() + "/build"));
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));
        QVERIFY(!at.page.find("notice")->isVisible());
    }

    // Qt's own save dialog and the question before a replace speak the page's language, also
    // when the dialog was made in another: the dialog's labels, the dates of its list (Qt's
    // texts and formats, not the page's tables) and the question.
    void qtsOwnDialogSpeaksThePagesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileNameLabel");
        QTest::addColumn<QString>("filterLabel");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        // The list's file was last changed on 5 March 2024 at 14:07, local time.
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "文件名"
                                 << "筛选"
                                 << "2024/3/5 14:07"
                                 << "替换文件"
                                 << "dated.txt 已存在。要替换它吗？"
                                 << "是"
                                 << "否";
        QTest::newRow("ja-JP") << "ja-JP"
                               << "ファイル名"
                               << "フィルター"
                               << "2024/03/05 14:07"
                               << "ファイルの置き換え"
                               << "dated.txt は既に存在します。置き換えますか？"
                               << "はい"
                               << "いいえ";
        QTest::newRow("en") << "en"
                            << "File name"
                            << "Filter"
                            << "3/5/24 2:07 PM"
                            << "Replace file"
                            << "dated.txt already exists. Do you want to replace it?"
                            << "Yes"
                            << "No";
    }

    void qtsOwnDialogSpeaksThePagesLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, fileNameLabel);
        QFETCH(QString, filterLabel);
        QFETCH(QString, date);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const QString dated = documents() + "/dated.txt";
        writeFile(dated, "old bytes");
        QVERIFY(setChanged(dated, QDateTime(QDate(2024, 3, 5), QTime(14, 7))));
        DialogPage at;
        QVERIFY(at.page.start());
        // The shell's translations, the page's tables and Qt's, switched together.
        orr::TranslationService translations(QStringLiteral(":/langs"), QStringLiteral("en"));
        translations.initialise();
        translations.setEngine(at.page.engine.get());
        const auto switchTo = [&](const QString& tag) {
            QVERIFY(translations.setLanguage(tag));
            QVERIFY(QMetaObject::invokeMethod(at.page.bridge.get(), "selectLanguage",
                                              Q_ARG(QString, tag)));
            QVERIFY(at.page.settle());
        };
        // Made in another language first.
        switchTo(language == "en" ? "ja-JP" : "en");
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().entry("dated.txt") != nullptr);
        QMetaObject::invokeMethod(at.fileDialog, "reject");
        QVERIFY(at.closed());

        switchTo(language);
        QVERIFY(at.openExport());
        const auto labelled = [&](const QString& text) {
            return findItem(at.shown().root, [&](const QQuickItem* item) {
                       return item->inherits("QQuickLabel") && item->isVisible() &&
                              item->property("text").toString() == text;
                   }) != nullptr;
        };
        QTRY_VERIFY2(labelled(fileNameLabel), qPrintable(fileNameLabel));
        QVERIFY2(labelled(filterLabel), qPrintable(filterLabel));
        QTRY_VERIFY(at.shown().entry("dated.txt") != nullptr);
        QTRY_VERIFY2(
            orr::uitest::textsBelow(at.shown().entry("dated.txt")).contains(date),
            qPrintable(orr::uitest::textsBelow(at.shown().entry("dated.txt")).join(" | ")));

        at.typeName("dated");
        at.confirm(false);
        QVERIFY(at.asking(true));
        QCOMPARE(at.question()->property("title").toString(), title);
        QCOMPARE(at.questionText(), question);
        QCOMPARE(at.page.find("replaceYes")->property("text").toString(), yes);
        QCOMPARE(at.page.find("replaceNo")->property("text").toString(), no);
        at.page.shoot("replace_question_" + language);
        at.answer(false);
        QVERIFY(at.asking(false));
        QVERIFY(at.fileDialog->property("visible").toBool());
        QCOMPARE(fileBytes(dated), std::string("old bytes"));
        translations.setLanguage("en");
    }

    // What a desktop's dialog hands over is written as it is: that dialog asked and named the
    // file itself.
    void aDesktopDialogsFileIsWrittenWithoutAQuestion() {
        writeFile(documents() + "/noext", "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QMetaObject::invokeMethod(at.page.bridge->files(), "exportData");
        QMetaObject::invokeMethod(at.page.bridge->files(), "saveExport",
                                  Q_ARG(QUrl, QUrl::fromLocalFile(documents() + "/noext")),
                                  Q_ARG(QUrl, QUrl::fromLocalFile(documents())),
                                  Q_ARG(bool, false));
        QVERIFY(!at.question()->property("visible").toBool());
        QCOMPARE(fileBytes(documents() + "/noext"), expected);
        QVERIFY(!QFile::exists(documents() + "/noext.txt"));
    }

    // Qt's own save dialog, without the corrections of FileDialogFields and BuildFiles, still
    // has each fault they correct (on the Qt this was checked on). A case that fails here means
    // an upgrade of Qt fixed that fault: its message names the part that can go.
    void qtsOwnDialogStillHasItsFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("partThatCanGo");
        QTest::newRow("a typed name comes back as a URL without a scheme")
            << "schemeless"
            << "chosenFilePath's reading of a URL without a scheme (app/file_choice.cpp)";
        QTest::newRow("an absolute path comes back after the folder's")
            << "absolute"
            << "chosenFilePath's taking the text after the folder (app/file_choice.cpp)";
        QTest::newRow("a folder clicked replaces the typed name")
            << "folder click"
            << "FileDialogFields::chosenFileChanged keeping the typed name";
        QTest::newRow("the path bar reads a relative path in the working folder")
            << "path bar"
            << "FileDialogFields::eventFilter's reading of the path bar";
        QTest::newRow("Enter in the name field does not accept")
            << "enter"
            << "FileDialogFields::eventFilter's Enter in the name field";
        QTest::newRow("an existing file is handed over without a question")
            << "replace"
            << "BuildFiles' question before a replace (saveExport's fromQtsOwnDialog, "
               "replaceQuestion in BuildFileDialogs.qml)";
        QTest::newRow("its list keeps the dates of the language its rows were made in")
            << "dates"
            << "FileDialogFields::remakeListAfterALanguageChange";
        QTest::newRow("its name field does not take the keyboard when it opens")
            << "focus"
            << "FileDialogFields::dialogVisibleChanged giving the name field the keyboard";
        QTest::newRow("its button takes no typed name before a file is picked")
            << "button"
            << "FileDialogFields::chooseTypedFile setting the chosen file from the name field";
        QTest::newRow("its list highlights a row while nothing is chosen")
            << "highlight"
            << "FileDialogFields::showTheChoiceInTheList";
        QTest::newRow("Enter in its open dialog opens the highlighted row, Open greyed")
            << "enter greyed"
            << "FileDialogFields::enterInList";
        QTest::newRow("its list gives a row the keyboard when it is listed again")
            << "row takes the keyboard"
            << "NameFieldKeyboard (app/name_field_keyboard.h)";
        QTest::newRow("Enter on a button that holds the keyboard does not press it")
            << "enter on a button"
            << "FileDialogFields::enterOnAButton";
    }

    void qtsOwnDialogStillHasItsFaults() {
        QFETCH(QString, fault);
        QFETCH(QString, partThatCanGo);
        QString seen;
        const auto fixed = [&] {
            return ("Qt's own dialog no longer has this fault: " + partThatCanGo +
                    " can go (seen: " + seen + ")")
                .toUtf8();
        };
        QVERIFY(QDir(documents()).mkdir("exp"));
        writeFile(documents() + "/old.txt", "old bytes");
        const QDateTime changed(QDate(2024, 3, 5), QTime(14, 7));
        QVERIFY(setChanged(documents() + "/old.txt", changed));
        QTemporaryDir working;
        QVERIFY(QDir(working.path()).mkdir("exp"));
        DialogPage at;
        QVERIFY(at.openBare());
        const auto chosen = [&] { return at.fileDialog->property("selectedFile").toUrl(); };
        const auto name = [&] { return at.shown().nameField()->property("text").toString(); };
        if (fault == "schemeless") {
            at.typeName("x.txt");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            seen = chosen().toString();
            QVERIFY2(chosen() == QUrl(documents() + "/x.txt") && chosen().scheme().isEmpty(),
                     fixed().constData());
        } else if (fault == "absolute") {
            at.typeName(working.path() + "/abs.txt");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            seen = chosen().toString();
            QVERIFY2(chosen() == QUrl(documents() + "/" + working.path() + "/abs.txt"),
                     fixed().constData());
        } else if (fault == "folder click") {
            at.typeName("kept.txt");
            QTRY_VERIFY(at.shown().entry("exp") != nullptr);
            at.page.click(at.shown().entry("exp"));
            seen = name();
            QVERIFY2(name() == "exp", fixed().constData());
        } else if (fault == "path bar") {
            // The working folder's "exp" holds a file; the dialog's folder's "exp" is empty.
            writeFile(working.path() + "/exp/working.txt", "x");
            const QString before = QDir::currentPath();
            QVERIFY(QDir::setCurrent(working.path()));
            at.typePath("exp");
            QTRY_VERIFY(at.shown().folder() != documents());
            const bool listsTheWorkingFolders =
                QTest::qWaitFor([&] { return at.shown().listed() == QStringList{"working.txt"}; });
            seen = at.shown().folder() + ": " + at.shown().listed().join(", ");
            QVERIFY(QDir::setCurrent(before));
            QVERIFY2(listsTheWorkingFolders, fixed().constData());
        } else if (fault == "enter") {
            at.typeName("x.txt");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QVERIFY(at.page.settle());
            seen = "closed";
            QVERIFY2(at.fileDialog->property("visible").toBool(), fixed().constData());
        } else if (fault == "replace") {
            QTRY_VERIFY(at.shown().entry("old.txt") != nullptr);
            at.page.click(at.shown().entry("old.txt"));
            at.page.click(at.shown().acceptButton());
            seen = "still open";
            QVERIFY2(at.closed(), fixed().constData());
            QCOMPARE(at.fileDialog->property("acceptances").toInt(), 1);
            QCOMPARE(chosen(), QUrl::fromLocalFile(documents() + "/old.txt"));
        } else if (fault == "dates") {
            const QLocale before;
            QTRY_VERIFY(at.shown().entry("old.txt") != nullptr);
            QVERIFY(orr::uitest::textsBelow(at.shown().entry("old.txt"))
                        .contains(before.toString(changed, QLocale::ShortFormat)));
            QMetaObject::invokeMethod(at.fileDialog, "close");
            QVERIFY(at.closed());
            QLocale::setDefault(QLocale("zh-Hans"));
            QMetaObject::invokeMethod(at.fileDialog, "open");
            QTRY_VERIFY(at.shown().root != nullptr && at.shown().entry("old.txt") != nullptr);
            const QStringList texts = orr::uitest::textsBelow(at.shown().entry("old.txt"));
            QLocale::setDefault(before);
            seen = texts.join(" | ");
            QVERIFY2(texts.contains(before.toString(changed, QLocale::ShortFormat)) &&
                         !texts.contains("2024/3/5 14:07"),
                     fixed().constData());
        } else if (fault == "focus") {
            // What the player types at once goes to the list, not the name.
            const QString before = name();
            at.typeText("typed");
            QVERIFY(at.page.settle());
            seen = name();
            QVERIFY2(!at.shown().nameField()->hasActiveFocus() && name() == before,
                     fixed().constData());
        } else if (fault == "highlight" || fault == "enter greyed") {
            if (fault == "enter greyed") {
                // Files only, so that the highlighted row is one.
                QMetaObject::invokeMethod(at.fileDialog, "close");
                QVERIFY(at.closed());
                QVERIFY(QDir(documents() + "/exp").removeRecursively());
                at.fileDialog->setProperty("fileMode", 0); // FileDialog.OpenFile
                QMetaObject::invokeMethod(at.fileDialog, "open");
                QTRY_VERIFY(at.shown().root != nullptr);
            }
            QTRY_VERIFY(at.shown().entry("old.txt") != nullptr);
            QVERIFY(at.page.settle());
            const int highlighted = at.shown().list()->property("currentIndex").toInt();
            seen =
                QString("row %1 highlighted, %2 chosen").arg(highlighted).arg(chosen().toString());
            QVERIFY2(highlighted >= 0 && chosen().isEmpty(), fixed().constData());
            if (fault == "enter greyed") {
                QVERIFY(!at.shown().acceptButton()->isEnabled());
                const QQuickItem* focused = at.page.window->activeFocusItem();
                QTest::keyClick(at.page.window.get(), Qt::Key_Return);
                seen = QString("still open, the keyboard in ") +
                       (focused != nullptr ? focused->metaObject()->className() : "nothing");
                QVERIFY2(at.closed(), fixed().constData());
                QCOMPARE(at.fileDialog->property("acceptances").toInt(), 1);
            }
        } else if (fault == "row takes the keyboard") {
            // Opened again at an existing file with the keyboard in the name field: once the list
            // is read, the keyboard goes to that file's row.
            QMetaObject::invokeMethod(at.fileDialog, "close");
            QVERIFY(at.closed());
            at.fileDialog->setProperty("selectedFile",
                                       QUrl::fromLocalFile(documents() + "/old.txt"));
            QMetaObject::invokeMethod(at.fileDialog, "open");
            QTRY_VERIFY(at.shown().root != nullptr);
            at.shown().nameField()->forceActiveFocus(Qt::PopupFocusReason);
            QTRY_VERIFY(at.shown().entry("old.txt") != nullptr);
            QVERIFY(at.page.settle());
            const QQuickItem* focused = at.page.window->activeFocusItem();
            seen = focused != nullptr ? focused->metaObject()->className() : "nothing";
            QVERIFY2(focused != nullptr && seen.startsWith("FileDialogDelegate"),
                     fixed().constData());
        } else if (fault == "enter on a button") {
            QQuickItem* cancel = at.shown().button(1);
            cancel->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QVERIFY(at.page.settle());
            seen = "closed";
            QVERIFY2(at.fileDialog->property("visible").toBool(), fixed().constData());
            QVERIFY(cancel->hasActiveFocus());
        } else if (fault == "button") {
            // Nothing picked in the list yet.
            QVERIFY(at.shown().dialog->property("selectedFile").toUrl().isEmpty());
            at.typeName("typed.txt");
            seen = at.shown().acceptButton()->isEnabled() ? "enabled" : "disabled";
            QVERIFY2(!at.shown().acceptButton()->isEnabled(), fixed().constData());
        } else {
            QFAIL("unknown fault");
        }
    }

    // Qt's translations (Debian's 6.4) carry no texts for Qt's own file dialog's labels, which the
    // page's tables supply: when they do, the tables' "File name" and "Filter" can go.
    void qtsTranslationsLackTheFileDialogsLabels() {
        for (const char* tag : {"zh-Hans", "ja-JP"}) {
            QTranslator qt;
            QVERIFY2(qt.load(QLocale(tag), "qt", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     "Qt's translations are not installed (scripts/setup)");
            QVERIFY(!qt.translate("QPlatformTheme", "Save").isEmpty());
            for (const char* label : {"File name", "Filter"}) {
                QVERIFY2(qt.translate("FileDialog", label).isEmpty(),
                         qPrintable(QString("Qt's translations now have \"%1\" in %2: the key "
                                            "can go from the page's tables")
                                        .arg(label, tag)));
            }
        }
    }

    // A folder clicked in the list or in the path bar keeps the typed name, which is saved in the
    // folder the dialog shows when the player confirms.
    void aFolderClickKeepsTheTypedName() {
        QVERIFY(QDir(documents()).mkpath("exp/inner"));
        writeFile(documents() + "/exp/note.txt", "note");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        at.typeName("kept.txt");
        QTRY_VERIFY(at.shown().entry("exp") != nullptr);
        auto name = [&] { return at.shown().nameField()->property("text").toString(); };

        // One click selects the folder.
        at.page.click(at.shown().entry("exp"));
        QCOMPARE(name(), QString("kept.txt"));
        // A double click opens it.
        QTest::mouseDClick(at.page.window.get(), Qt::LeftButton, {},
                           at.page.centre(at.shown().entry("exp")));
        QTRY_COMPARE(at.shown().folder(), documents() + "/exp");
        QCOMPARE(name(), QString("kept.txt"));
        QTRY_VERIFY(at.shown().entry("inner") != nullptr);
        at.page.click(at.shown().entry("inner"));
        QCOMPARE(name(), QString("kept.txt"));
        // The path bar goes back up.
        at.page.click(at.shown().crumb("Documents"));
        QTRY_COMPARE(at.shown().folder(), documents());
        QCOMPARE(name(), QString("kept.txt"));

        QTRY_VERIFY(at.shown().entry("exp") != nullptr);
        QTest::mouseDClick(at.page.window.get(), Qt::LeftButton, {},
                           at.page.centre(at.shown().entry("exp")));
        QTRY_COMPARE(at.shown().folder(), documents() + "/exp");
        QVERIFY(at.shown().acceptButton()->isEnabled());
        at.page.click(at.shown().acceptButton());
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(documents() + "/exp/kept.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/exp/note.txt"), std::string("note"));
        QVERIFY(!QFile::exists(documents() + "/kept.txt"));
    }

    // A folder name typed and confirmed opens that folder, as the dialog's button does for a
    // folder; the name has done its work and the field is empty.
    void aTypedFolderNameOpensTheFolder() {
        QVERIFY(QDir(documents()).mkdir("exp"));
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openExport());
        at.typeName("exp");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QTRY_COMPARE(at.shown().folder(), documents() + "/exp");
        QVERIFY(at.fileDialog->property("visible").toBool());
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString());
        QVERIFY(!at.shown().acceptButton()->isEnabled());
        at.typeName("in.txt");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(QFileInfo(documents() + "/exp/in.txt").isFile());
    }

    // After the path bar (Ctrl+L) took the player to an empty folder, a name typed there is saved
    // there with the dialog's button.
    void aNameTypedAfterThePathBarIsSavedInItsFolder() {
        QTemporaryDir elsewhere;
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        at.typePath(elsewhere.path());
        QTRY_COMPARE(at.shown().folder(), elsewhere.path());
        QVERIFY(at.fileDialog->property("visible").toBool());
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));
        at.typeName("fresh.txt");
        QVERIFY(at.shown().acceptButton()->isEnabled());
        at.page.click(at.shown().acceptButton());
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(elsewhere.path() + "/fresh.txt"), expected);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"fresh.txt"});
    }

    // A file path typed into the save dialog's path bar is saved at once, a relative one within
    // the dialog's folder (not the process's working folder).
    void aFilePathTypedIntoThePathBarIsSaved_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("landsAt");
        QTest::newRow("relative") << "sub/new.txt"
                                  << "~/sub/new.txt";
        QTest::newRow("absolute") << "~/abs/new.txt"
                                  << "~/abs/new.txt";
    }

    void aFilePathTypedIntoThePathBarIsSaved() {
        QFETCH(QString, typed);
        QFETCH(QString, landsAt);
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        at.typePath(typed.replace("~", documents()));
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(landsAt.replace("~", documents())), expected);
        QVERIFY(!at.page.find("notice")->isVisible());
    }

    // Both dialogs list folders and ".txt" files only.
    void theDialogsListFoldersAndTextFilesOnly_data() {
        QTest::addColumn<bool>("exporting");
        QTest::newRow("export") << true;
        QTest::newRow("import") << false;
    }

    void theDialogsListFoldersAndTextFilesOnly() {
        QFETCH(bool, exporting);
        for (const char* name : {"b.txt", "a.png", "c.txt.png", "notes.json", "z.txt", "txt"}) {
            writeFile(documents() + "/" + name, "x");
        }
        QVERIFY(QDir(documents()).mkdir("exp"));
        QVERIFY(QDir(documents()).mkdir("pictures.png"));
        DialogPage at;
        QVERIFY(exporting ? at.openExport() : at.openImport());
        const auto listed = [&] {
            QStringList names = at.shown().listed();
            names.sort();
            return names;
        };
        QTRY_COMPARE(listed(), (QStringList{"b.txt", "exp", "pictures.png", "z.txt"}));
    }

    // Each dialog is titled with the text of the button that opens it, and its buttons and filter
    // say what they do, in the page's language.
    void theDialogsSayWhatTheyDoInThePagesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("filter");
        QTest::newRow("en export") << "en" << true << "Export Data"
                                   << "Save"
                                   << "Cancel"
                                   << "Build files (*.txt)";
        QTest::newRow("en import") << "en" << false << "Import Data"
                                   << "Open"
                                   << "Cancel"
                                   << "Build files (*.txt)";
        QTest::newRow("zh-Hans export") << "zh-Hans" << true << "导出数据"
                                        << "保存"
                                        << "取消"
                                        << "配装文件 (*.txt)";
        QTest::newRow("zh-Hans import") << "zh-Hans" << false << "导入数据"
                                        << "打开"
                                        << "取消"
                                        << "配装文件 (*.txt)";
        QTest::newRow("ja-JP export") << "ja-JP" << true << "データをエクスポート"
                                      << "保存"
                                      << "キャンセル"
                                      << "ビルドファイル (*.txt)";
        QTest::newRow("ja-JP import") << "ja-JP" << false << "データをインポート"
                                      << "開く"
                                      << "キャンセル"
                                      << "ビルドファイル (*.txt)";
    }

    void theDialogsSayWhatTheyDoInThePagesLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, exporting);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        QFETCH(QString, cancel);
        QFETCH(QString, filter);
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(QMetaObject::invokeMethod(at.page.bridge.get(), "selectLanguage",
                                          Q_ARG(QString, language)));
        QVERIFY(at.page.settle());
        QCOMPARE(
            at.page.find(exporting ? "exportButton" : "importButton")->property("text").toString(),
            title);
        QVERIFY(exporting ? at.openExport() : at.openImport());
        const ShownDialog shown = at.shown();
        QCOMPARE(shown.dialog->property("title").toString(), title);
        QVERIFY(findItem(shown.root, [&](const QQuickItem* item) {
            return item->inherits("QQuickLabel") && item->isVisible() &&
                   item->property("text").toString() == title;
        }));
        QCOMPARE(shown.acceptButton()->property("text").toString(), accept);
        QCOMPARE(shown.button(1)->property("text").toString(), cancel);
        const QQuickItem* filters = findItem(
            shown.root, [](const QQuickItem* item) { return item->inherits("QQuickComboBox"); });
        QCOMPARE(filters->property("displayText").toString(), filter);
    }

    // The open dialog reads the file the player clicks or types (in its path bar, Ctrl+L), a
    // relative path within the dialog's folder; the page then shows that file's build.
    void importReadsTheFileClickedOrTyped_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("level");
        // The three files differ in level: the Documents folder's 30, its "exp" folder's 40, the
        // one outside Documents 50.
        QTest::newRow("clicked, the button") << "click" << 30;
        QTest::newRow("double-clicked") << "double-click" << 30;
        QTest::newRow("a typed name") << "yae.txt" << 30;
        QTest::newRow("a typed relative path") << "exp/yae.txt" << 40;
        QTest::newRow("a typed absolute path") << "@/yae.txt" << 50;
    }

    void importReadsTheFileClickedOrTyped() {
        QFETCH(QString, how);
        QFETCH(int, level);
        QTemporaryDir elsewhere;
        writeYaeBuilds({{documents() + "/yae.txt", 30},
                        {documents() + "/exp/yae.txt", 40},
                        {elsewhere.path() + "/yae.txt", 50}});
        DialogPage at;
        QVERIFY(at.openImport());
        if (how == "click" || how == "double-click") {
            QTRY_VERIFY(at.shown().entry("yae.txt") != nullptr);
            const QPoint centre = at.page.centre(at.shown().entry("yae.txt"));
            if (how == "click") {
                QTest::mouseClick(at.page.window.get(), Qt::LeftButton, {}, centre);
                at.page.click(at.shown().acceptButton());
            } else {
                QTest::mouseDClick(at.page.window.get(), Qt::LeftButton, {}, centre);
            }
        } else {
            at.typePath(how.replace("@", elsewhere.path()));
        }
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QCOMPARE(at.page.bridge->state().level, int64_t(level));
        QCOMPARE(at.page.services.themeId, int64_t(9));
        QCOMPARE(at.page.find("versionText")->property("text").toString(),
                 QString("ver Yae Miko 1.0"));
        QVERIFY(!at.page.find("notice")->isVisible());
    }

    // One question at a time, above the save dialog and holding the keyboard: the dialog
    // beneath taking the keyboard back (as Qt's own list does once it has read its folder) or
    // confirming a file again while the question asks neither asks again nor writes, and No
    // leaves nothing to be written by any key pressed after it.
    void theReplaceQuestionIsTheOnlyOneAndStaysOnTop() {
        writeFile(documents() + "/old.txt", "old bytes");
        writeFile(documents() + "/other.txt", "other bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        at.typeText("old");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.asking(true));
        auto* no = at.page.find("replaceNo");
        QTRY_VERIFY(no->hasActiveFocus());
        const QMap<QString, std::string> before = homeContents();

        // The list beneath takes the keyboard: the question takes it back.
        at.shown().list()->forceActiveFocus();
        QTRY_VERIFY(no->hasActiveFocus());
        QVERIFY(no->property("visualFocus").toBool());

        // The dialog beneath confirms another file while the question asks.
        QVERIFY(at.shown().dialog != nullptr);
        at.shown().dialog->setProperty("selectedFile",
                                       QUrl::fromLocalFile(documents() + "/other.txt"));
        QMetaObject::invokeMethod(at.shown().dialog, "accept");
        QVERIFY(at.page.settle());
        QVERIFY(at.asking(true));
        QCOMPARE(at.questionText(), QString("old.txt already exists. Do you want to replace it?"));
        // Drawn above every other popup of the window.
        for (QObject* popup : at.page.window->findChildren<QObject*>()) {
            if (popup != at.question() && popup->inherits("QQuickPopup") &&
                popup->property("visible").toBool()) {
                QVERIFY2(popup->property("z").toReal() < at.question()->property("z").toReal(),
                         qPrintable(popup->objectName()));
            }
        }

        // No, then whatever keys come next: nothing is written.
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.asking(false));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}) {
            QTest::keyClick(at.page.window.get(), key);
            QVERIFY(at.page.settle());
            if (at.question()->property("visible").toBool()) {
                // Asked anew by a confirmation after the answer: answered No again.
                QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
                QVERIFY(at.asking(false));
            }
        }
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.page.settle());
        QCOMPARE(homeContents(), before);
    }

    // Each asking marks No, also after the question was answered with the mouse, with Escape
    // or by a click outside it (which answers No and leaves nothing to be written).
    void theReplaceQuestionMarksNoEveryTime() {
        writeFile(documents() + "/old.txt", "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openExport());
        auto* no = at.page.find("replaceNo");
        for (int asking = 0; asking < 4; ++asking) {
            QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
            QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
            at.typeText("old");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QVERIFY(at.asking(true));
            QTRY_VERIFY(no->hasActiveFocus());
            QVERIFY2(no->property("visualFocus").toBool(), qPrintable(QString::number(asking)));
            if (asking == 1) {
                at.answer(false);
            } else if (asking == 2) {
                QTest::mouseClick(at.page.window.get(), Qt::LeftButton, {}, QPoint(20, 500));
            } else {
                QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            }
            QVERIFY(at.asking(false));
            QVERIFY(at.fileDialog->property("visible").toBool());
            QCOMPARE(fileBytes(documents() + "/old.txt"), std::string("old bytes"));
        }
    }

    // Enter or keypad Enter on a button of the replace question presses the button that holds
    // the keyboard, reached with Tab as the player reaches it: No keeps the file and leaves the
    // player in the dialog, the keyboard back in its name field; Yes replaces the file.
    void enterPressesTheQuestionsButtonThatHoldsTheKeyboard_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("keypad");
        for (const bool replace : {false, true}) {
            for (const bool keypad : {false, true}) {
                QTest::addRow("%s, %s", replace ? "Yes" : "No", keypad ? "keypad Enter" : "Enter")
                    << replace << keypad;
            }
        }
    }

    void enterPressesTheQuestionsButtonThatHoldsTheKeyboard() {
        QFETCH(bool, replace);
        QFETCH(bool, keypad);
        writeFile(documents() + "/old.txt", "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QMap<QString, std::string> homeExpected = homeContents();
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        at.typeText("old");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.asking(true));
        QTRY_VERIFY(at.page.find("replaceNo")->hasActiveFocus());
        auto* target = at.page.find(replace ? "replaceYes" : "replaceNo");
        QStringList passed;
        for (int tab = 0; tab < 4 && (passed.isEmpty() || !target->hasActiveFocus()); ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
            passed.append(at.page.window->activeFocusItem()->objectName());
        }
        QVERIFY2(target->hasActiveFocus(),
                 qPrintable("Tab never reached the button; it went through " + passed.join(", ")));

        QTest::keyClick(at.page.window.get(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY2(at.asking(false), qPrintable(target->objectName() + " left the question up"));
        if (replace) {
            QVERIFY(at.closed());
            homeExpected.insert("Documents/old.txt", expected);
        } else {
            QVERIFY(at.fileDialog->property("visible").toBool());
            QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            QVERIFY(at.closed());
        }
        QVERIFY(at.page.settle());
        const QMap<QString, std::string> homeAfter = homeContents();
        QVERIFY2(homeAfter == homeExpected,
                 qPrintable("in the home " + homeChanges(homeExpected, homeAfter)));
    }

    // An open file dialog holds the page: the page is dimmed, and a click or a turn of the wheel
    // outside the dialog acts on nothing beneath (a click may close the dialog).
    void aFileDialogHoldsThePage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("export") << "exportButton"
                                << "exportDialog";
        QTest::newRow("import") << "importButton"
                                << "importDialog";
    }

    void aFileDialogHoldsThePage() {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        DialogPage at;
        QVERIFY(at.open(qPrintable(button), qPrintable(dialog)));
        QVERIFY(at.shown().dialog->property("modal").toBool());
        QVERIFY(at.shown().dialog->property("dim").toBool());
        QVERIFY(at.page.settle());
        const std::string state = orr::exportBuildFile(at.page.bridge->state());
        // The wheel over a column the dialog leaves uncovered.
        QQuickItem* column = at.page.find("damageColumn");
        QQuickItem* columnScroll = findItem(
            column, [](const QQuickItem* item) { return item->inherits("QQuickFlickable"); });
        QQuickItem* pageScroll = at.page.find("pageScroll");
        QVERIFY(columnScroll != nullptr && pageScroll != nullptr);
        const QPointF overColumn(at.page.sceneRect(column).center().x(), 150);
        const auto positions = [&] {
            return std::pair{columnScroll->property("contentY").toReal(),
                             pageScroll->property("contentY").toReal()};
        };
        const auto before = positions();
        for (int notch = 0; notch < 3; ++notch) {
            orr::uitest::wheel(*at.page.window, overColumn, QPoint(0, -120));
        }
        QVERIFY(at.page.settle());
        QCOMPARE(positions(), before);
        QVERIFY(at.fileDialog->property("visible").toBool());
        // A click on the other dialog's button: no other dialog opens.
        const char* otherButton = button == "exportButton" ? "importButton" : "exportButton";
        const char* otherDialog = button == "exportButton" ? "importDialog" : "exportDialog";
        at.page.click(at.page.find(otherButton));
        QVERIFY(at.page.settle());
        const QObject* other = at.page.window->findChild<QObject*>(otherDialog);
        QVERIFY(other == nullptr || !other->property("visible").toBool());
        QCOMPARE(orr::exportBuildFile(at.page.bridge->state()), state);
    }

    // What the player types means what a desktop's dialog reads: "~" is the home folder, and a
    // name that ends in "/" names a folder, opened where it exists and refused inside the
    // dialog where it does not (a short message, the dialog staying, nothing written or made).
    void typedNamesMeanWhatADesktopMeans_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("typed");
        // Where the file lands ("" for nothing written), "~" standing for the home folder.
        QTest::addColumn<QString>("written");
        // The folder the dialog shows after Enter ("" once it has closed).
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a name in the home folder") << "name"
                                                   << "~/x.txt"
                                                   << "~/x.txt"
                                                   << ""
                                                   << "";
        QTest::newRow("a name in a home folder") << "name"
                                                 << "~/exp/y.txt"
                                                 << "~/exp/y.txt"
                                                 << ""
                                                 << "";
        QTest::newRow("the home folder") << "name"
                                         << "~"
                                         << ""
                                         << "~"
                                         << "";
        QTest::newRow("the home folder with a slash") << "name"
                                                      << "~/"
                                                      << ""
                                                      << "~"
                                                      << "";
        QTest::newRow("an existing folder") << "name"
                                            << "exp/"
                                            << ""
                                            << "~/Documents/exp"
                                            << "";
        QTest::newRow("a missing folder") << "name"
                                          << "fname/"
                                          << ""
                                          << "~/Documents"
                                          << "The folder fname/ does not exist.";
        QTest::newRow("a missing folder in the path bar") << "path"
                                                          << "~/other/newdir/"
                                                          << ""
                                                          << "~/Documents"
                                                          << "The folder ~/other/newdir/ does not "
                                                             "exist.";
        QTest::newRow("a missing folder within one, path bar") << "path"
                                                               << "~/other/deep/er/"
                                                               << ""
                                                               << "~/Documents"
                                                               << "The folder ~/other/deep/er/ "
                                                                  "does not exist.";
        QTest::newRow("a file named as a folder") << "name"
                                                  << "x.txt/"
                                                  << ""
                                                  << "~/Documents"
                                                  << "x.txt/ is not a folder.";
        QTest::newRow("a file named as a folder, path bar") << "path"
                                                            << "~/Documents/x.txt/"
                                                            << ""
                                                            << "~/Documents"
                                                            << "~/Documents/x.txt/ is not a "
                                                               "folder.";
        // Shortened in its middle to 80 columns, as a failure notice shortens a path.
        QTest::newRow("a long missing folder")
            << "name" << QString(300, 'a') + "/"
            << ""
            << "~/Documents"
            << "The folder " + QString(40, 'a') + "\u2026" + QString(38, 'a') + "/ does not exist.";
        QTest::newRow("the home folder in the path bar") << "path"
                                                         << "~"
                                                         << ""
                                                         << "~"
                                                         << "";
        QTest::newRow("a file in the home folder, path bar") << "path"
                                                             << "~/z.txt"
                                                             << "~/z.txt"
                                                             << ""
                                                             << "";
    }

    void typedNamesMeanWhatADesktopMeans() {
        QFETCH(QString, where);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, folderAfter);
        QFETCH(QString, refusal);
        const auto place = [](QString path) { return path.replace("~", QDir::homePath()); };
        QVERIFY(QDir(documents()).mkdir("exp"));
        QVERIFY(QDir::home().mkpath("exp"));
        QVERIFY(QDir::home().mkpath("other/deep"));
        writeFile(documents() + "/x.txt", "x bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QMap<QString, std::string> contents = homeContents();
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        if (where == "name") {
            QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
            at.typeText(typed);
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        } else {
            at.typePath(typed);
        }
        QVERIFY(at.page.settle());
        if (folderAfter.isEmpty()) {
            QVERIFY(at.closed());
        } else {
            QVERIFY(at.fileDialog->property("visible").toBool());
            QTRY_COMPARE(at.shown().folder(), place(folderAfter));
        }
        QObject* told = at.page.popup("folderRefusal");
        if (refusal.isEmpty()) {
            QVERIFY(told == nullptr || !told->property("visible").toBool());
        } else {
            QTRY_VERIFY(told->property("visible").toBool());
            QCOMPARE(told->property("text").toString(), refusal);
            // Over the dialog.
            const auto* sheet = told->property("contentItem").value<QQuickItem*>()->parentItem();
            const QRectF dialogArea = at.page.sceneRect(at.shown().root);
            QVERIFY2(dialogArea.contains(at.page.sceneRect(sheet)),
                     qPrintable(QString("the message at %1,%2 %3x%4")
                                    .arg(at.page.sceneRect(sheet).x())
                                    .arg(at.page.sceneRect(sheet).y())
                                    .arg(at.page.sceneRect(sheet).width())
                                    .arg(at.page.sceneRect(sheet).height())));
            at.page.shoot("folder-refusal");
        }
        if (!written.isEmpty()) {
            const QString within = QDir::home().relativeFilePath(place(written));
            contents.insert(within, expected);
        }
        QCOMPARE(homeContents(), contents);
    }

    // The open dialog takes letters typed into its list as a desktop's file list does: the first
    // listed file whose name begins with them is selected, and Enter opens it; where nothing
    // matches, Enter opens nothing and the dialog stays.
    void importOpensTheFileWhoseNameIsTyped_data() {
        QTest::addColumn<QString>("typed");
        // The level of the file opened, 0 for none.
        QTest::addColumn<int>("level");
        QTest::newRow("a whole name") << "build1" << 20;
        QTest::newRow("its first letters") << "bu" << 20;
        QTest::newRow("in other capitals") << "BUILD2" << 30;
        QTest::newRow("a name with spaces") << "  sp" << 10;
        QTest::newRow("nothing matches") << "zz" << 0;
    }

    void importOpensTheFileWhoseNameIsTyped() {
        QFETCH(QString, typed);
        QFETCH(int, level);
        writeYaeBuilds({{documents() + "/  spaced  .txt", 10},
                        {documents() + "/build1.txt", 20},
                        {documents() + "/Build2.txt", 30}});
        DialogPage at;
        QVERIFY(at.page.start());
        const int64_t levelBefore = at.page.bridge->state().level;
        QVERIFY(at.openImport());
        QTRY_COMPARE(at.shown().listed().size(), 3);
        at.typeText(typed);
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.page.settle());
        if (level == 0) {
            QVERIFY(at.fileDialog->property("visible").toBool());
            QCOMPARE(at.page.bridge->state().level, levelBefore);
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            QVERIFY(at.closed());
        } else {
            QVERIFY(at.closed());
            QVERIFY(at.page.settle());
            QCOMPARE(at.page.bridge->state().level, int64_t(level));
        }
        QCOMPARE(at.page.bridge->state().level == levelBefore, level == 0);
    }

    // The open dialog opens only what the player chose: what its list highlights is what is
    // chosen (nothing when it opens), Enter opens what the Open button would and nothing while
    // that is greyed, keys that only change the next letter go on with a search, and a click, an
    // arrow, the path bar or a double click choose for themselves after a search that matched
    // nothing. Documents holds "alpha_Beta.txt" (listed first), "Beta.txt" and "build1.txt".
    // Caps Lock, whose lock offscreen keys do not carry, is tried in a real window
    // (tests/realwin, importOpensOnlyWhatIsChosen).
    void importOpensOnlyWhatIsChosen_data() {
        QTest::addColumn<QString>("how");
        // The level of the file opened, 0 for none.
        QTest::addColumn<int>("level");
        QTest::newRow("Enter at once: nothing is chosen") << "" << 0;
        QTest::newRow("a name typed with Shift") << "alpha<shift>_<shift>Beta" << 10;
        QTest::newRow("Shift does not restart the search") << "zz<shift>B" << 0;
        QTest::newRow("a dead key goes on with the search") << "b<dead>u" << 20;
        QTest::newRow("a click after no match") << "zz<click build1.txt>" << 20;
        QTest::newRow("an arrow after no match: the first row") << "zz<down>" << 10;
        QTest::newRow("End ends a search: a new one begins") << "bu<end>b" << 50;
        QTest::newRow("a double click after no match") << "zz<double build1.txt>" << 20;
        QTest::newRow("the path bar after no match") << "zz<path build1.txt>" << 20;
    }

    void importOpensOnlyWhatIsChosen() {
        QFETCH(QString, how);
        QFETCH(int, level);
        writeYaeBuilds({{documents() + "/alpha_Beta.txt", 10},
                        {documents() + "/build1.txt", 20},
                        {documents() + "/Beta.txt", 50}});
        DialogPage at;
        QVERIFY(at.page.start());
        const int64_t levelBefore = at.page.bridge->state().level;
        QVERIFY(at.openImport());
        QTRY_COMPARE(at.shown().listed(),
                     QStringList({"alpha_Beta.txt", "Beta.txt", "build1.txt"}));
        QVERIFY(at.page.settle());
        // Nothing highlighted, nothing chosen, Open greyed.
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), -1);
        QVERIFY(at.fileDialog->property("selectedFile").toUrl().isEmpty());
        QVERIFY(!at.shown().acceptButton()->isEnabled());
        at.page.shoot("import-dialog-opened");

        QWindow* window = at.page.window.get();
        bool shift = false;
        bool pressed = false;
        for (int i = 0; i < how.size(); ++i) {
            if (how[i] != '<') {
                const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
                QTest::keyClick(window, how[i].toLatin1(), mods);
                continue;
            }
            const int end = int(how.indexOf('>', i));
            const QString step = how.mid(i + 1, end - i - 1);
            i = end;
            if (step == "shift") {
                shift = !shift;
                if (shift) {
                    QTest::keyPress(window, Qt::Key_Shift);
                } else {
                    QTest::keyRelease(window, Qt::Key_Shift, Qt::ShiftModifier);
                }
            } else if (step == "dead") {
                // A key QTest has no letter for, sent as the window would get it.
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent key(type, Qt::Key_Dead_Acute, Qt::NoModifier, QString());
                    QGuiApplication::sendEvent(window, &key);
                }
            } else if (step == "down") {
                QTest::keyClick(window, Qt::Key_Down);
            } else if (step == "end") {
                QTest::keyClick(window, Qt::Key_End);
            } else if (step.startsWith("click ") || step.startsWith("double ")) {
                const QString name = step.section(' ', 1);
                QTRY_VERIFY(at.shown().entry(name) != nullptr);
                const QPoint centre = at.page.centre(at.shown().entry(name));
                if (step.startsWith("click ")) {
                    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
                } else {
                    QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
                    pressed = true;
                }
            } else if (step.startsWith("path ")) {
                at.typePath(step.section(' ', 1));
                pressed = true;
            }
        }
        if (!pressed) {
            QVERIFY(at.page.settle());
            // What Enter will open is what shows as chosen and what the Open button would open.
            const QUrl chosen = at.fileDialog->property("selectedFile").toUrl();
            const int current = at.shown().list()->property("currentIndex").toInt();
            QCOMPARE(chosen.isEmpty(), current < 0);
            QCOMPARE(at.shown().acceptButton()->isEnabled(), !chosen.isEmpty());
            if (current >= 0) {
                QCOMPARE(at.shown().listed().value(current), chosen.fileName());
            }
            QTest::keyClick(window, Qt::Key_Return);
        }
        QVERIFY(at.page.settle());
        if (level == 0) {
            QVERIFY(at.fileDialog->property("visible").toBool());
            QVERIFY(!at.shown().acceptButton()->isEnabled());
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(at.closed());
            QVERIFY(at.page.settle());
            QCOMPARE(at.page.bridge->state().level, levelBefore);
        } else {
            QVERIFY(at.closed());
            QVERIFY(at.page.settle());
            QCOMPARE(at.page.bridge->state().level, int64_t(level));
        }
        QVERIFY(!at.page.find("notice")->isVisible());
    }

    // The open dialog opens again with nothing chosen: Enter at once does not import the file
    // opened last over what the player has changed since.
    void importOpensAgainWithNothingChosen() {
        writeYaeBuilds({{documents() + "/build1.txt", 20}});
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openImport());
        QTRY_VERIFY(at.shown().entry("build1.txt") != nullptr);
        at.typeText("build1");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QCOMPARE(at.page.bridge->state().level, int64_t(20));
        // The player changes the level, then opens the dialog again.
        at.page.bridge->state().level = 30;
        QVERIFY(at.openImport());
        QTRY_VERIFY(at.shown().entry("build1.txt") != nullptr);
        QVERIFY(at.page.settle());
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), -1);
        QVERIFY(at.fileDialog->property("selectedFile").toUrl().isEmpty());
        QVERIFY(!at.shown().acceptButton()->isEnabled());
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.page.settle());
        QVERIFY(at.fileDialog->property("visible").toBool());
        QCOMPARE(at.page.bridge->state().level, int64_t(30));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
    }

    // What the save dialog's list highlights is what Save would write: the suggested file where
    // it exists, nothing where it does not, and after a folder is opened, the file the name field
    // names there or nothing. Enter in the list then presses Save, or opens a highlighted folder.
    void theSaveDialogHighlightsWhatIsChosen() {
        QVERIFY(QDir(documents()).mkpath("exp"));
        writeFile(documents() + "/a.txt", "a bytes");
        writeFile(documents() + "/exp/ganyu.txt", "ganyu bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QTRY_COMPARE(at.shown().listed(), QStringList({"a.txt", "exp"}));
        QVERIFY(at.page.settle());
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), -1);

        // Into "exp", where ganyu.txt exists: highlighted.
        QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
        at.typeText("exp/");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QTRY_COMPARE(at.shown().listed(), QStringList({"ganyu.txt"}));
        QVERIFY(at.page.settle());
        at.typeText("ganyu.txt");
        QVERIFY(at.page.settle());
        QTRY_COMPARE(at.shown().list()->property("currentIndex").toInt(), 0);

        // Back up with the path bar: "exp" is not what is chosen, so nothing is highlighted.
        at.typePath("..");
        QTRY_COMPARE(at.shown().folder(), documents());
        QTRY_COMPARE(at.shown().listed(), QStringList({"a.txt", "exp"}));
        QVERIFY(at.page.settle());
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), -1);

        // Enter with the keyboard in the list and nothing highlighted presses Save.
        at.shown().list()->forceActiveFocus();
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(documents() + "/ganyu.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/a.txt"), std::string("a bytes"));
    }

    // After a typed folder opens in the save dialog, from the name field or the path bar, the
    // name field has the keyboard: the letters typed next name the file, and Enter saves it
    // there.
    void aTypedFolderLeavesTheKeyboardInTheNameField_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("typed");
        // The folder the file is saved in, "~" standing for the home folder.
        QTest::addColumn<QString>("folder");
        QTest::newRow("~") << "name"
                           << "~"
                           << "~";
        QTest::newRow("../") << "name"
                             << "../"
                             << "~";
        QTest::newRow("a folder below") << "name"
                                        << "exp/"
                                        << "~/Documents/exp";
        QTest::newRow("~/other/") << "name"
                                  << "~/other/"
                                  << "~/other";
        QTest::newRow("the path bar, ..") << "path"
                                          << ".."
                                          << "~";
        QTest::newRow("the path bar, a folder below") << "path"
                                                      << "exp"
                                                      << "~/Documents/exp";
    }

    void aTypedFolderLeavesTheKeyboardInTheNameField() {
        QFETCH(QString, where);
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        folder.replace("~", QDir::homePath());
        QFile::remove(folder + "/named.txt");
        // Each folder holds a file, so that its list is known to be read when it shows one.
        writeFile(documents() + "/exp/inside.txt", "inside");
        writeFile(QDir::home().filePath("other/inside.txt"), "inside");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        if (where == "name") {
            QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
            at.typeText(typed);
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        } else {
            at.typePath(typed);
        }
        QTRY_COMPARE(at.shown().folder(), folder);
        // Once the folder is listed, too.
        QTRY_VERIFY(!at.shown().listed().isEmpty());
        QVERIFY(at.page.settle());
        QVERIFY2(
            at.shown().nameField()->hasActiveFocus(),
            qPrintable(QString("the keyboard is in %1")
                           .arg(at.page.window->activeFocusItem()
                                    ? at.page.window->activeFocusItem()->metaObject()->className()
                                    : "nothing")));
        QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
        at.typeText("named.txt");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(folder + "/named.txt"), expected);
    }

    // In the save dialog the keyboard stays in the name field until the player moves it: when
    // its list is listed again (late, or because a file came), or after a folder typed into the
    // path bar, Qt's own dialog gives a row the keyboard; the name typed next must still be the
    // name written, and Enter must not offer to replace the file that row shows. Documents holds
    // the suggested ganyu.txt, a0-a5.txt, folders d0-d5 and zexp/inside.txt.
    void theNameFieldKeepsTheKeyboard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("opened at an existing suggested name") << "opened";
        QTest::newRow("a file added while it shows") << "file added";
        QTest::newRow("the path bar's .. into a folder with more rows") << "path bar up";
        QTest::newRow("a folder typed, then its list read again") << "typed folder";
        QTest::newRow("the path bar left with Escape") << "path bar escape";
    }

    void theNameFieldKeepsTheKeyboard() {
        QFETCH(QString, how);
        writeFile(documents() + "/ganyu.txt", "earlier export");
        for (int i = 0; i < 6; ++i) {
            writeFile(documents() + QString("/a%1.txt").arg(i), "a");
            QVERIFY(QDir(documents()).mkpath(QString("d%1").arg(i)));
        }
        writeFile(documents() + "/zexp/inside.txt", "inside");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().entry("ganyu.txt") != nullptr);
        // Before anything is typed, once the list is laid out: what is typed next must reach the
        // name field.
        QVERIFY(at.page.settle());
        QVERIFY2(at.shown().nameField()->hasActiveFocus(),
                 qPrintable("once the list showed, the keyboard is in " + keyboardPlace(at)));
        QString landsIn = documents();
        if (how == "file added") {
            QVERIFY(at.page.settle());
            writeFile(documents() + "/came.txt", "came");
            QTRY_VERIFY(at.shown().entry("came.txt") != nullptr);
        } else if (how == "path bar up") {
            QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
            at.typeText("zexp/");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QTRY_COMPARE(at.shown().listed(), QStringList({"inside.txt"}));
            at.typePath("..");
            QTRY_COMPARE(at.shown().folder(), documents());
            QTRY_VERIFY(at.shown().entry("zexp") != nullptr);
        } else if (how == "path bar escape") {
            QVERIFY(at.page.settle());
            QTest::keyClick(at.page.window.get(), Qt::Key_L, Qt::ControlModifier);
            QTRY_VERIFY(at.page.window->activeFocusItem() != at.shown().nameField());
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            QVERIFY(at.fileDialog->property("visible").toBool());
        } else if (how == "typed folder") {
            QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
            at.typeText("zexp/");
            QTest::keyClick(at.page.window.get(), Qt::Key_Return);
            QTRY_COMPARE(at.shown().listed(), QStringList({"inside.txt"}));
            writeFile(documents() + "/zexp/came.txt", "came");
            QTRY_VERIFY(at.shown().entry("came.txt") != nullptr);
            landsIn = documents() + "/zexp";
        }
        QVERIFY(at.page.settle());
        QVERIFY2(at.shown().nameField()->hasActiveFocus(),
                 qPrintable("the keyboard is in " + keyboardPlace(at)));
        // Typed as the player finds the field: over the selected name where one is selected.
        at.typeText("fresh1");
        QCOMPARE(at.shown().nameField()->property("text").toString(),
                 how == "opened" || how == "file added" || how == "path bar escape"
                     ? QString("fresh1.txt")
                     : QString("fresh1"));
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(!at.question()->property("visible").toBool());
        QCOMPARE(fileBytes(landsIn + "/fresh1.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/ganyu.txt"), std::string("earlier export"));
    }

    // A button of the path bar that the player reached with Tab and pressed with Space keeps the
    // keyboard while Qt's dialog lists the folder it opened: a second Space presses it again, and
    // the name field keeps the name it had. The dialog is taken into Documents/up1/up2 through the
    // path bar first; each folder holds a file and a folder.
    void aButtonPressedFromTheKeyboardKeepsIt_data() {
        QTest::addColumn<QString>("button");
        // The folder shown, within Documents, after the first Space and after the second.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("the up button, twice up") << "up"
                                                 << "/up1"
                                                 << "";
        QTest::newRow("a folder's button, which then names the folder shown") << "up1"
                                                                              << "/up1"
                                                                              << "/up1";
    }

    void aButtonPressedFromTheKeyboardKeepsIt() {
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, second);
        writeFile(documents() + "/note.txt", "note");
        writeFile(documents() + "/up1/note1.txt", "note");
        writeFile(documents() + "/up1/up2/note2.txt", "note");
        QVERIFY(QDir(documents()).mkpath("up1/up2/down"));
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().entry("up1") != nullptr);
        QVERIFY(at.page.settle());
        at.typePath(documents() + "/up1/up2");
        QTRY_COMPARE(at.shown().folder(), documents() + "/up1/up2");
        QTRY_VERIFY(at.shown().entry("note2.txt") != nullptr);
        QVERIFY(at.page.settle());
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));

        const auto target = [&] {
            return button == "up" ? at.shown().pathBar()->property("upButton").value<QQuickItem*>()
                                  : at.shown().crumb(button);
        };
        QStringList passed;
        for (int tab = 0; tab < 30 && !(target() != nullptr && target()->hasActiveFocus()); ++tab) {
            passed.append(keyboardPlace(at));
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
        }
        QVERIFY2(target() != nullptr && target()->hasActiveFocus(),
                 qPrintable("Tab never reached the button; it went through " + passed.join("; ")));

        const QStringList opens{first, second};
        for (int press = 0; press < 2; ++press) {
            const QString folder = documents() + opens[press];
            QTest::keyClick(at.page.window.get(), Qt::Key_Space);
            QTRY_COMPARE(at.shown().folder(), folder);
            QTRY_VERIFY(!at.shown().listed().isEmpty());
            QVERIFY(at.page.settle());
            QVERIFY2(target() != nullptr && target()->hasActiveFocus(),
                     qPrintable(QString("after Space %1, with %2 listed, the keyboard is in %3")
                                    .arg(press + 1)
                                    .arg(at.shown().listed().join(", "), keyboardPlace(at))));
        }
        QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
    }

    // In the save dialog the list is one stop of the Tab chain: Tab from it reaches the name
    // field with the name before its extension selected, as at the opening, so that what the
    // player types replaces it and Enter saves that name; Shift+Tab from the name field reaches
    // the list, where the arrows still move. Documents holds a.txt and b.txt, not the suggested
    // ganyu.txt.
    void theListIsOneStopOfTheTabChain_data() {
        QTest::addColumn<QString>("how");
        // The name the field holds once Tab has brought the keyboard back to it.
        QTest::addColumn<QString>("named");
        QTest::newRow("a row clicked, then Tab") << "click"
                                                 << "b.txt";
        QTest::newRow("Shift+Tab from the name field, then Tab") << "backtab"
                                                                 << "ganyu.txt";
        QTest::newRow("Shift+Tab, Down onto the first file, then Tab") << "backtab down"
                                                                       << "a.txt";
        QTest::newRow("Shift+Tab past the list to the path bar, Tab back into it, Tab")
            << "backtab twice"
            << "ganyu.txt";
    }

    void theListIsOneStopOfTheTabChain() {
        QFETCH(QString, how);
        QFETCH(QString, named);
        writeFile(documents() + "/a.txt", "a bytes");
        writeFile(documents() + "/b.txt", "b bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        QTRY_COMPARE(at.shown().listed(), QStringList({"a.txt", "b.txt"}));
        QVERIFY(at.page.settle());
        QQuickItem* list = at.shown().list();
        const auto inList = [&] {
            QQuickItem* focused = at.page.window->activeFocusItem();
            return focused != nullptr && (focused == list || list->isAncestorOf(focused));
        };
        if (how == "click") {
            at.page.click(at.shown().entry("b.txt"));
        } else {
            QTest::keyClick(at.page.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QVERIFY(at.page.settle());
        QVERIFY2(inList(), qPrintable("the keyboard is in " + keyboardPlace(at)));
        if (how == "backtab down") {
            QTest::keyClick(at.page.window.get(), Qt::Key_Down);
            QVERIFY(at.page.settle());
            QCOMPARE(list->property("currentIndex").toInt(), 0);
        } else if (how == "backtab twice") {
            QTest::keyClick(at.page.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(at.page.settle());
            QQuickItem* focused = at.page.window->activeFocusItem();
            QVERIFY2(
                focused != nullptr && at.shown().pathBar()->isAncestorOf(focused),
                qPrintable("Shift+Tab from the list: the keyboard is in " + keyboardPlace(at)));
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
            QVERIFY2(inList(),
                     qPrintable("Tab from the path bar: the keyboard is in " + keyboardPlace(at)));
        }
        QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
        QVERIFY(at.page.settle());
        QQuickItem* field = at.shown().nameField();
        const QString base = QFileInfo(named).completeBaseName();
        QVERIFY2(field->hasActiveFocus() && field->property("text").toString() == named &&
                     field->property("selectedText").toString() == base,
                 qPrintable(QString("Tab from the list: the keyboard is in %1, not in the name "
                                    "field, \"[%2].txt\"")
                                .arg(keyboardPlace(at), base)));
        at.typeText("zz");
        QCOMPARE(field->property("text").toString(), QString("zz.txt"));
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(!at.question()->property("visible").toBool());
        QCOMPARE(fileBytes(documents() + "/zz.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/a.txt"), std::string("a bytes"));
        QCOMPARE(fileBytes(documents() + "/b.txt"), std::string("b bytes"));
    }

    // The filter and the dialog's buttons are stops of the Tab chain after the name field (or the
    // open dialog's list), the buttons in the order they are drawn, so that Tab never skips
    // Cancel: Tab, Tab, Space from the name field must not save unasked. Tab from the last button
    // goes on to the path bar's up button, and Shift+Tab comes back the same way. Space on Cancel
    // then closes the dialog, writing and reading nothing. Documents holds a.txt, which the open
    // dialog is given by its letter, so that its Open button is live.
    void theButtonsAreStopsOfTheTabChainInTheOrderDrawn_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("save dialog, from the name field") << "export";
        QTest::newRow("open dialog, from the list") << "import";
    }

    void theButtonsAreStopsOfTheTabChainInTheOrderDrawn() {
        QFETCH(QString, dialog);
        writeFile(documents() + "/a.txt", "a bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        const QMap<QString, std::string> homeBefore = homeContents();
        QVERIFY(dialog == "import" ? at.openImport() : at.openExport());
        QTRY_VERIFY(at.shown().entry("a.txt") != nullptr);
        QVERIFY(at.page.settle());
        const QString start = dialog == "import" ? "the list" : "the name field";
        if (dialog == "import") {
            at.page.click(at.shown().list());
            at.typeText("a");
            QVERIFY(at.page.settle());
            QVERIFY(at.shown().acceptButton()->isEnabled());
        }
        QVERIFY2(keyboardPlace(at).startsWith(start),
                 qPrintable("before the first Tab the keyboard is in " + keyboardPlace(at)));

        // The dialog's two buttons, from left to right as they are drawn.
        QList<QQuickItem*> buttons{at.shown().button(0), at.shown().button(1)};
        QVERIFY(buttons[0] != nullptr && buttons[1] != nullptr);
        std::sort(buttons.begin(), buttons.end(), [&](QQuickItem* a, QQuickItem* b) {
            return at.page.sceneRect(a).left() < at.page.sceneRect(b).left();
        });
        QStringList chain{"the filter"};
        for (const QQuickItem* button : buttons) {
            chain.append(QString("the %1 button").arg(button->property("text").toString()));
        }
        chain.append("the path bar's up button");

        QStringList reached;
        for (int tab = 0; tab < chain.size(); ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
            reached.append(keyboardPlace(at));
        }
        QVERIFY2(reached == chain,
                 qPrintable(QString("Tab from %1 went through %2, not through %3, as drawn")
                                .arg(start, reached.join("; "), chain.join("; "))));
        QStringList back;
        const QStringList chainBack = QStringList(chain.rbegin() + 1, chain.rend()) << start;
        for (int tab = 0; tab < chainBack.size(); ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(at.page.settle());
            back.append(keyboardPlace(at));
        }
        QVERIFY2(back.size() == chainBack.size() &&
                     std::equal(back.begin(), back.end(), chainBack.begin(),
                                [](const QString& place, const QString& stop) {
                                    return place.startsWith(stop);
                                }),
                 qPrintable(QString("Shift+Tab from the path bar's up button went through %1, not "
                                    "through %2")
                                .arg(back.join("; "), chainBack.join("; "))));

        QStringList toCancel;
        for (int tab = 0; tab < 3 && !at.shown().button(1)->hasActiveFocus(); ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
            toCancel.append(keyboardPlace(at));
        }
        QVERIFY2(at.shown().button(1)->hasActiveFocus(),
                 qPrintable("Tab never reached Cancel; it went through " + toCancel.join("; ")));
        QTest::keyClick(at.page.window.get(), Qt::Key_Space);
        QVERIFY2(at.closed(), qPrintable("Space on Cancel left the dialog open, the keyboard in " +
                                         keyboardPlace(at)));
        QVERIFY(at.page.settle());
        QVERIFY(!at.question()->property("visible").toBool());
        QCOMPARE(homeContents(), homeBefore);
        QCOMPARE(orr::exportBuildFile(at.page.bridge->state()), stateBefore);
    }

    // Enter or keypad Enter on a button of the dialog that holds the keyboard presses it, as Space
    // does and as a desktop's dialog does: Cancel closes the dialog with nothing written or
    // imported, Save writes the named file, Open imports the chosen one, and the path bar's up
    // button or its button of the home folder opens the home folder, the dialog staying with the
    // keyboard where Space leaves it (on the button in the save dialog, in the list of the open
    // dialog). The player reaches each button with Tab. Documents holds
    // a.txt, a build of Yae Miko at level 30, which the open dialog is given by its letter, so
    // that Open is live.
    void enterPressesTheButtonThatHoldsTheKeyboard_data() {
        QTest::addColumn<QString>("dialog");
        // "Cancel", "accept" (Save or Open), "up" (the path bar's up button) or "home" (the path
        // bar's button of the home folder).
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keypad");
        for (const char* dialog : {"export", "import"}) {
            for (const char* button : {"Cancel", "accept", "up", "home"}) {
                for (const bool keypad : {false, true}) {
                    QTest::addRow("%s dialog, %s, %s",
                                  dialog == QString("export") ? "save" : "open", button,
                                  keypad ? "keypad Enter" : "Enter")
                        << dialog << button << keypad;
                }
            }
        }
    }

    void enterPressesTheButtonThatHoldsTheKeyboard() {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, keypad);
        writeYaeBuilds({{documents() + "/a.txt", 30}});
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        const QMap<QString, std::string> homeBefore = homeContents();
        QVERIFY(dialog == "import" ? at.openImport() : at.openExport());
        QTRY_VERIFY(at.shown().entry("a.txt") != nullptr);
        QVERIFY(at.page.settle());
        if (dialog == "import") {
            at.typeText("a");
            QVERIFY(at.page.settle());
            QVERIFY(at.shown().acceptButton()->isEnabled());
        }
        const auto target = [&]() -> QQuickItem* {
            const ShownDialog shown = at.shown();
            if (button == "Cancel" || button == "accept") {
                return shown.button(button == "accept" ? 0 : 1);
            }
            return button == "up" ? shown.pathBar()->property("upButton").value<QQuickItem*>()
                                  : shown.crumb(QDir::home().dirName());
        };
        QStringList passed;
        for (int tab = 0; tab < 30 && !(target() != nullptr && target()->hasActiveFocus()); ++tab) {
            passed.append(keyboardPlace(at));
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
        }
        QVERIFY2(target() != nullptr && target()->hasActiveFocus(),
                 qPrintable("Tab never reached the button; it went through " + passed.join("; ")));
        const QString pressed = keyboardPlace(at);

        QTest::keyClick(at.page.window.get(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        if (button == "up" || button == "home") {
            const bool opened =
                QTest::qWaitFor([&] { return at.shown().folder() == QDir::homePath(); });
            QVERIFY2(opened, qPrintable(QString("Enter on %1 left the dialog in %2, the keyboard "
                                                "in %3")
                                            .arg(pressed, at.shown().folder(), keyboardPlace(at))));
            QTRY_VERIFY(at.shown().entry("Documents") != nullptr);
            QVERIFY(at.page.settle());
            QVERIFY(at.fileDialog->property("visible").toBool());
            const bool whereSpaceLeavesIt = dialog == "export"
                                                ? target() != nullptr && target()->hasActiveFocus()
                                                : keyboardPlace(at).startsWith("the list");
            QVERIFY2(whereSpaceLeavesIt,
                     qPrintable(QString("after Enter on %1 the keyboard is in %2")
                                    .arg(pressed, keyboardPlace(at))));
            if (dialog == "export") {
                QCOMPARE(at.shown().nameField()->property("text").toString(), QString("ganyu.txt"));
            }
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        }
        QVERIFY2(at.closed(),
                 qPrintable(QString("Enter on %1 left the dialog open, the keyboard in "
                                    "%2")
                                .arg(pressed, keyboardPlace(at))));
        QVERIFY(at.page.settle());
        QVERIFY(!at.question()->property("visible").toBool());
        QMap<QString, std::string> homeExpected = homeBefore;
        if (dialog == "export" && button == "accept") {
            homeExpected.insert("Documents/ganyu.txt", stateBefore);
        }
        const QMap<QString, std::string> homeAfter = homeContents();
        QVERIFY2(homeAfter == homeExpected,
                 qPrintable("in the home " + homeChanges(homeExpected, homeAfter)));
        const std::string stateAfter = orr::exportBuildFile(at.page.bridge->state());
        if (dialog == "import" && button == "accept") {
            QVERIFY2(at.page.bridge->state().currentcharacter == "yae" &&
                         at.page.bridge->state().level == 30,
                     qPrintable("the import changed " + stateChanges(stateBefore, stateAfter) +
                                ", not to a.txt's Yae Miko at level 30"));
        } else {
            QVERIFY2(stateAfter == stateBefore,
                     qPrintable("the page changed " + stateChanges(stateBefore, stateAfter)));
        }
    }

    // In the open dialog the list is one stop of the Tab chain, in the order the dialog is drawn:
    // Tab from the list goes to the filter, every live button from left to right, the path bar's
    // up button and its folder buttons, and back to the list; Shift+Tab from the list goes the
    // same way back. Documents holds a.txt; its letter chooses it, so that Open is live, or
    // nothing is chosen and Open is greyed.
    void theOpenDialogsListIsAStopOfTheTabChain_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing chosen, Open greyed") << "";
        QTest::newRow("a.txt chosen by its letter, Open live") << "a";
    }

    void theOpenDialogsListIsAStopOfTheTabChain() {
        QFETCH(QString, typed);
        writeFile(documents() + "/a.txt", "a bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openImport());
        QTRY_VERIFY(at.shown().entry("a.txt") != nullptr);
        QVERIFY(at.page.settle());
        at.typeText(typed);
        QVERIFY(at.page.settle());
        QCOMPARE(at.shown().acceptButton()->isEnabled(), !typed.isEmpty());
        QVERIFY2(keyboardPlace(at).startsWith("the list"),
                 qPrintable("as the dialog opened, the keyboard is in " + keyboardPlace(at)));

        // The live buttons, from left to right as they are drawn.
        QList<QQuickItem*> buttons;
        for (QQuickItem* button : {at.shown().button(0), at.shown().button(1)}) {
            if (button != nullptr && button->isEnabled()) {
                buttons.append(button);
            }
        }
        std::sort(buttons.begin(), buttons.end(), [&](QQuickItem* a, QQuickItem* b) {
            return at.page.sceneRect(a).left() < at.page.sceneRect(b).left();
        });
        QStringList before{"the filter"};
        for (const QQuickItem* button : buttons) {
            before.append(QString("the %1 button").arg(button->property("text").toString()));
        }
        before.append("the path bar's up button");

        // Tab from the list round to it: the stops above, the path bar's folder buttons, the list.
        QStringList reached;
        for (int tab = 0; tab < 20 && (reached.isEmpty() || !reached.last().startsWith("the list"));
             ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Tab);
            QVERIFY(at.page.settle());
            reached.append(keyboardPlace(at));
        }
        const auto inPathBar = [](const QString& place) {
            return place.startsWith("the path bar's button of ");
        };
        const bool asDrawn =
            reached.size() > before.size() + 1 && reached.mid(0, before.size()) == before &&
            std::all_of(reached.begin() + before.size(), reached.end() - 1, inPathBar) &&
            reached.last().startsWith("the list");
        QVERIFY2(asDrawn, qPrintable(QString("Tab from the list went through %1, not through %2, "
                                             "the path bar's folder buttons and the list")
                                         .arg(reached.join("; "), before.join("; "))));

        // Shift+Tab from the list, the same way back.
        QStringList back;
        const QStringList chainBack = QStringList(reached.rbegin() + 1, reached.rend())
                                      << "the list";
        for (int tab = 0; tab < chainBack.size(); ++tab) {
            QTest::keyClick(at.page.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(at.page.settle());
            back.append(keyboardPlace(at));
        }
        QVERIFY2(std::equal(back.begin(), back.end(), chainBack.begin(),
                            [](const QString& place, const QString& stop) {
                                return place.startsWith(stop);
                            }),
                 qPrintable(QString("Shift+Tab from the list went through %1, not through %2")
                                .arg(back.join("; "), chainBack.join("; "))));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
    }

    // Once the keyboard has left the open dialog's list for the stop drawn beside it, the keys
    // bring it back: Shift+Tab then Tab (to the path bar's last folder button and back), or Tab
    // then Shift+Tab (to the filter and back), then a file's name typed and Enter import that
    // file. Documents holds alpha.txt (10), build2.txt (20) and build3.txt (30); "build3" is
    // typed.
    void aNameTypedAfterTheKeyboardCameBackIsImported_data() {
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("stop");
        QTest::newRow("Shift+Tab, Tab")
            << int(Qt::Key_Backtab) << int(Qt::Key_Tab) << "the path bar's button of Documents";
        QTest::newRow("Tab, Shift+Tab") << int(Qt::Key_Tab) << int(Qt::Key_Backtab) << "the filter";
    }

    void aNameTypedAfterTheKeyboardCameBackIsImported() {
        QFETCH(int, away);
        QFETCH(int, back);
        QFETCH(QString, stop);
        writeYaeBuilds({{documents() + "/alpha.txt", 10},
                        {documents() + "/build2.txt", 20},
                        {documents() + "/build3.txt", 30}});
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string before = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openImport());
        QTRY_COMPARE(at.shown().listed().size(), 3);
        QVERIFY(at.page.settle());
        const auto press = [&](int key) {
            QTest::keyClick(at.page.window.get(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(at.page.settle());
        };
        press(away);
        const QString left = keyboardPlace(at);
        QVERIFY2(
            left == stop,
            qPrintable(QString("the keyboard left the list for %1, not for %2").arg(left, stop)));
        press(back);
        QVERIFY2(keyboardPlace(at).startsWith("the list"),
                 qPrintable(QString("the keyboard went to %1, then to %2, not back to the list")
                                .arg(left, keyboardPlace(at))));
        at.typeText("build3");
        QVERIFY(at.page.settle());
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY2(at.closed(),
                 qPrintable(QString("Enter left the dialog open, %1 chosen, the keyboard in %2")
                                .arg(at.fileDialog->property("selectedFile").toUrl().fileName(),
                                     keyboardPlace(at))));
        QVERIFY(at.page.settle());
        const std::string after = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY2(at.page.bridge->state().currentcharacter == "yae" &&
                     at.page.bridge->state().level == 30,
                 qPrintable("the import changed " + stateChanges(before, after) +
                            ", not to build3.txt's Yae Miko at level 30"));
    }

    // Each dialog's list shows where the keyboard is while it holds it, in the accent colour the
    // style marks a field that has the keyboard with: a frame round the chosen row, or round the
    // list while no row is chosen; nothing while the keyboard is elsewhere. Documents holds a.txt
    // and b.txt. The open dialog opens with the keyboard in its list, nothing chosen; "b" chooses
    // b.txt, Tab takes the keyboard to the filter and Shift+Tab brings it back. The save dialog
    // opens with the keyboard in its name field (ganyu.txt, not listed); Shift+Tab brings it to
    // the list, Down chooses a.txt, Tab takes it to the name field.
    void theListMarksTheKeyboardWhileItHoldsIt_data() {
        QTest::addColumn<QString>("dialog");
        // Each step: the keys pressed (none for the opening), then what the mark shows: "none",
        // "list", or the name of the row it marks.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("open dialog") << "import" << QStringList{"", "b", "Tab", "Backtab"}
                                     << QStringList{"list", "b.txt", "none", "b.txt"};
        QTest::newRow("save dialog") << "export" << QStringList{"", "Backtab", "Down", "Tab"}
                                     << QStringList{"none", "list", "a.txt", "none"};
    }

    void theListMarksTheKeyboardWhileItHoldsIt() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, marks);
        writeFile(documents() + "/a.txt", "a bytes");
        writeFile(documents() + "/b.txt", "b bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(dialog == "import" ? at.openImport() : at.openExport());
        QTRY_COMPARE(at.shown().listed(), QStringList({"a.txt", "b.txt"}));
        QVERIFY(at.page.settle());
        // The page's accent colour (its theme's primary), which the dialog's own highlight is
        // drawn in too.
        const orr::Colour primary = orr::themeFor(at.page.services.themeId).primary;
        const QColor accent(primary.r, primary.g, primary.b);
        // The middle of the left edge of the list, and of each row.
        const auto leftEdge = [&](const QQuickItem* item) {
            const QRectF area = at.page.sceneRect(item);
            return QPoint(int(area.left()), int(area.center().y()));
        };
        const QList<QPoint> edges{leftEdge(at.shown().list()), leftEdge(at.shown().entry("a.txt")),
                                  leftEdge(at.shown().entry("b.txt"))};
        for (int step = 0; step < keys.size(); ++step) {
            const QString& key = keys[step];
            if (key == "Tab" || key == "Backtab" || key == "Down") {
                const int code =
                    key == "Tab" ? Qt::Key_Tab : (key == "Down" ? Qt::Key_Down : Qt::Key_Backtab);
                QTest::keyClick(at.page.window.get(), Qt::Key(code),
                                key == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                at.typeText(key);
            }
            QVERIFY(at.page.settle());
            const QString& marked = marks[step];
            const QString when = QString("%1, the keyboard in %2")
                                     .arg(key.isEmpty() ? QString("As it opened") : "After " + key,
                                          keyboardPlace(at));
            QQuickItem* mark = at.page.find(dialog + "ListKeyboardMark");
            const QImage shot = orr::uitest::grabAtRest(*at.page.window);
            if (marked == "none") {
                QVERIFY2(mark == nullptr || !mark->isVisible(),
                         qPrintable(when + ": a mark shows in the list"));
                for (const QPoint& edge : edges) {
                    QVERIFY2(shot.pixelColor(edge) != accent,
                             qPrintable(QString("%1: the list is drawn in %2 at %3, %4")
                                            .arg(when, accent.name())
                                            .arg(edge.x())
                                            .arg(edge.y())));
                }
                continue;
            }
            QVERIFY2(mark != nullptr && mark->isVisible(),
                     qPrintable(when + ": no mark shows in the list"));
            const QQuickItem* shown =
                marked == "list" ? at.shown().list() : at.shown().entry(marked);
            const QRectF area = at.page.sceneRect(mark);
            QVERIFY2(area == at.page.sceneRect(shown),
                     qPrintable(QString("%1: the mark stands at %2, %3, %4 x %5, not round %6")
                                    .arg(when)
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(marked == "list" ? "the list" : marked + "'s row")));
            const QColor seen = shot.pixelColor(leftEdge(shown));
            QVERIFY2(seen == accent,
                     qPrintable(QString("%1: the edge of %2 is drawn %3, not in %4")
                                    .arg(when, marked == "list" ? "the list" : marked + "'s row",
                                         seen.name(), accent.name())));
            at.page.shoot(QString("file-dialog-keyboard-mark-%1-%2").arg(dialog).arg(step));
        }
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
    }

    // When a file dialog opens or lists its folder again with a chosen row, that row is drawn
    // whole where the list shows (the dialog lays its list out above the name field and the
    // buttons, down to a window too low for the dialog's own height). In a window 800 high,
    // Documents holds f00.txt to f15.txt, then the suggested ganyu.txt and h.txt; a file comes
    // before them while the save dialog shows, or the open dialog is given ganyu.txt by its letters
    // and a file comes.
    void theChosenRowShowsWhole_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("fileComes");
        QTest::newRow("the save dialog opened") << "export" << false;
        QTest::newRow("the save dialog listing a file come") << "export" << true;
        QTest::newRow("the open dialog listing a file come") << "import" << true;
    }

    void theChosenRowShowsWhole() {
        QFETCH(QString, dialog);
        QFETCH(bool, fileComes);
        for (int i = 0; i < 16; ++i) {
            writeFile(documents() + QString("/f%1.txt").arg(i, 2, 10, QChar('0')), "f");
        }
        writeFile(documents() + "/ganyu.txt", "earlier export");
        writeFile(documents() + "/h.txt", "h");
        DialogPage at;
        QVERIFY(at.page.start(1280, 800));
        // The page's buttons lie below a window this low: brought into view as the player does.
        at.page.reveal(at.page.find(dialog == "import" ? "importButton" : "exportButton"));
        QVERIFY(dialog == "import" ? at.openImport() : at.openExport());
        // Rows out of view are not made: the count says when every entry is listed.
        QTRY_COMPARE(at.shown().list()->property("count").toInt(), 18);
        QVERIFY(at.page.settle());
        if (dialog == "import") {
            at.typeText("ga");
            QVERIFY(at.page.settle());
        }
        if (fileComes) {
            writeFile(documents() + "/e.txt", "e");
            QTRY_COMPARE(at.shown().list()->property("count").toInt(), 19);
            QVERIFY(at.page.settle());
        }
        QObject* fields = fieldsOf(at);
        QVERIFY(fields != nullptr);
        QRectF area;
        QMetaObject::invokeMethod(fields, "listArea", Q_RETURN_ARG(QRectF, area));
        QVERIFY(!area.isEmpty());
        // After f00.txt to f15.txt, and e.txt where it came.
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), fileComes ? 17 : 16);
        const QQuickItem* chosen = at.shown().entry("ganyu.txt");
        QVERIFY2(chosen != nullptr, "the chosen row is not even made: the list shows none of it");
        const QRectF drawn = at.page.sceneRect(chosen);
        QVERIFY2(area.contains(drawn),
                 qPrintable(QString("the chosen row is drawn from y %1 to %2, the list shows %3 to "
                                    "%4")
                                .arg(drawn.top())
                                .arg(drawn.bottom())
                                .arg(area.top())
                                .arg(area.bottom())));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
    }

    // What the player chose in the open dialog stays chosen while its folder changes beneath it:
    // Qt's own dialog moves its highlight as rows come and go and takes the row it lands on for
    // the choice. Documents holds k1.txt (10), k2.txt (20) and k3.txt (30); "k2" is typed, then a
    // file comes, or one goes.
    void theOpenDialogsChoiceHoldsWhileItsFolderChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a file comes before it") << "a0.txt";
        QTest::newRow("a file comes after it") << "z9.txt";
        QTest::newRow("the file before it goes") << "-k1.txt";
    }

    void theOpenDialogsChoiceHoldsWhileItsFolderChanges() {
        QFETCH(QString, change);
        writeYaeBuilds({{documents() + "/k1.txt", 10},
                        {documents() + "/k2.txt", 20},
                        {documents() + "/k3.txt", 30}});
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openImport());
        QTRY_COMPARE(at.shown().listed(), QStringList({"k1.txt", "k2.txt", "k3.txt"}));
        QVERIFY(at.page.settle());
        at.typeText("k2");
        QVERIFY(at.page.settle());
        QCOMPARE(at.fileDialog->property("selectedFile").toUrl(),
                 QUrl::fromLocalFile(documents() + "/k2.txt"));
        QStringList listed{"k1.txt", "k2.txt", "k3.txt"};
        if (change.startsWith('-')) {
            QVERIFY(QFile::remove(documents() + "/" + change.mid(1)));
            listed.removeAll(change.mid(1));
        } else {
            writeYaeBuilds({{documents() + "/" + change, 90}});
            listed.append(change);
            listed.sort();
        }
        QTRY_COMPARE(at.shown().listed(), listed);
        QVERIFY(at.page.settle());
        QCOMPARE(at.fileDialog->property("selectedFile").toUrl(),
                 QUrl::fromLocalFile(documents() + "/k2.txt"));
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(),
                 int(listed.indexOf("k2.txt")));
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QCOMPARE(at.page.bridge->state().level, int64_t(20));
    }

    // Home and End with the keyboard in a dialog's list highlight and choose its first and last
    // entry, as the arrows do: Enter then opens that file, and a save dialog names it.
    // Documents holds alpha_Beta.txt (10), Beta.txt (50) and build1.txt (20), listed so.
    void homeAndEndReachTheListsEnds_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        QTest::newRow("open dialog, End") << "import"
                                          << "alpha_Beta.txt" << int(Qt::Key_End) << "build1.txt";
        QTest::newRow("open dialog, Home") << "import"
                                           << "build1.txt" << int(Qt::Key_Home) << "alpha_Beta.txt";
        QTest::newRow("save dialog, End") << "export"
                                          << "alpha_Beta.txt" << int(Qt::Key_End) << "build1.txt";
        QTest::newRow("save dialog, Home") << "export"
                                           << "Beta.txt" << int(Qt::Key_Home) << "alpha_Beta.txt";
    }

    void homeAndEndReachTheListsEnds() {
        QFETCH(QString, dialog);
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(QString, reached);
        writeYaeBuilds({{documents() + "/alpha_Beta.txt", 10},
                        {documents() + "/build1.txt", 20},
                        {documents() + "/Beta.txt", 50}});
        const QMap<QString, int> levels{
            {"alpha_Beta.txt", 10}, {"Beta.txt", 50}, {"build1.txt", 20}};
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(dialog == "import" ? at.openImport() : at.openExport());
        QTRY_COMPARE(at.shown().listed(),
                     QStringList({"alpha_Beta.txt", "Beta.txt", "build1.txt"}));
        QVERIFY(at.page.settle());
        at.page.click(at.shown().entry(clicked));
        QVERIFY(at.page.settle());
        QTest::keyClick(at.page.window.get(), Qt::Key(key));
        QVERIFY(at.page.settle());
        const int row = int(at.shown().listed().indexOf(reached));
        QCOMPARE(at.shown().list()->property("currentIndex").toInt(), row);
        QCOMPARE(at.fileDialog->property("selectedFile").toUrl(),
                 QUrl::fromLocalFile(documents() + "/" + reached));
        QVERIFY(at.shown().acceptButton()->isEnabled());
        if (dialog == "export") {
            QCOMPARE(at.shown().nameField()->property("text").toString(), reached);
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            QVERIFY(at.closed());
            return;
        }
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QCOMPARE(at.page.bridge->state().level, int64_t(levels.value(reached)));
    }

    // A double click on the page's Import or Export button opens its dialog and leaves it open:
    // the second press, outside the dialog, does nothing. A press outside it later closes it, and
    // acts on nothing beneath.
    void aDoubleClickOnTheButtonLeavesTheDialogOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Export") << "exportButton"
                                << "exportDialog";
        QTest::newRow("Import") << "importButton"
                                << "importDialog";
    }

    void aDoubleClickOnTheButtonLeavesTheDialogOpen() {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        DialogPage at;
        QVERIFY(at.page.start());
        const QMap<QString, std::string> homeBefore = homeContents();
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        QQuickItem* opener = at.page.find(button);
        QVERIFY2(opener != nullptr, qPrintable("the page has no " + button));
        QVERIFY2(at.page.settle(), "the page did not settle before the double click");
        QTest::mouseDClick(at.page.window.get(), Qt::LeftButton, {}, at.page.centre(opener));
        QVERIFY2(at.page.settle(), qPrintable("the page did not settle after the double click: " +
                                              whereTheDialogIs(at, dialog)));
        QObject* fileDialog = at.page.window->findChild<QObject*>(dialog);
        QVERIFY2(fileDialog != nullptr && fileDialog->property("visible").toBool() &&
                     at.shown().root != nullptr,
                 qPrintable("after the double click " + whereTheDialogIs(at, dialog)));
        at.page.shoot("double-click-" + button);
        // Any other press outside closes it, and presses nothing beneath.
        QTest::mouseClick(at.page.window.get(), Qt::LeftButton, {}, at.page.centre(opener));
        QTRY_VERIFY2(
            !fileDialog->property("visible").toBool(),
            qPrintable("a later click outside left it open: " + whereTheDialogIs(at, dialog)));
        QVERIFY2(at.page.settle(), qPrintable("the page did not settle after the later click: " +
                                              whereTheDialogIs(at, dialog)));
        const std::string stateAfter = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY2(stateAfter == stateBefore,
                 qPrintable(QString("a click reached the page beneath (%1): changed %2")
                                .arg(whereTheDialogIs(at, dialog),
                                     stateChanges(stateBefore, stateAfter))));
        const QMap<QString, std::string> homeAfter = homeContents();
        QVERIFY2(homeAfter == homeBefore, qPrintable(QString("a click saved (%1): in the home %2")
                                                         .arg(whereTheDialogIs(at, dialog),
                                                              homeChanges(homeBefore, homeAfter))));
        QVERIFY2(!fileDialog->property("visible").toBool(),
                 qPrintable("once closed, it came back: " + whereTheDialogIs(at, dialog)));
    }

    // A double click outside an open file dialog is one press outside it: the first press closes
    // the dialog, and the second, its double-click event and its release act on nothing beneath,
    // though the dialog has gone before it comes.
    void aDoubleClickOutsideAFileDialogActsOnNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        // What is clicked twice.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("apart");
        QTest::newRow("Export, the Constellation slider, 300 ms") << "exportButton"
                                                                  << "exportDialog"
                                                                  << "slider:Constellation" << 300;
        QTest::newRow("Import, the drawer's button, 150 ms") << "importButton"
                                                             << "importDialog"
                                                             << "drawerButton" << 150;
    }

    void aDoubleClickOutsideAFileDialogActsOnNothing() {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, target);
        QFETCH(int, apart);
        DialogPage at;
        QVERIFY(at.open(qPrintable(button), qPrintable(dialog)));
        QVERIFY(at.page.settle());
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        const QMap<QString, std::string> homeBefore = homeContents();
        QQuickItem* item = at.page.find(target);
        QVERIFY2(item != nullptr, qPrintable(target));
        const QRectF r = at.page.sceneRect(item);
        const QPoint where(int(r.left() + r.width() * 0.67), int(r.center().y()));
        QVERIFY2(at.page.window->contentItem()->contains(where), "the target is out of view");
        QVERIFY2(!at.page.sceneRect(at.shown().root).contains(where),
                 "the target lies under the dialog");
        QObject* drawer = at.page.popup("drawer");
        QVERIFY(drawer != nullptr && !drawer->property("visible").toBool());

        const bool gone = doubleClick(at.page.window.get(), where, apart,
                                      [&] { return at.shown().dialog == nullptr; });
        QVERIFY2(gone, "the first press did not close the dialog");
        QVERIFY(at.page.settle());
        QVERIFY2(!drawer->property("visible").toBool(),
                 "the second press reached the drawer's button: the drawer opened");
        const std::string stateAfter = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY2(stateAfter == stateBefore,
                 qPrintable(QString("the second press reached %1: changed %2")
                                .arg(target, stateChanges(stateBefore, stateAfter))));
        QVERIFY(!at.fileDialog->property("visible").toBool());
        QCOMPARE(homeContents(), homeBefore);

        // A click after the interval acts.
        at.page.click(item);
        QVERIFY(at.page.settle());
        QVERIFY2(orr::exportBuildFile(at.page.bridge->state()) != stateBefore ||
                     drawer->property("visible").toBool(),
                 "a later click acts on nothing either");
    }

    // A double click on Save when the name is of an existing file: the first click asks, and the
    // second press, outside the question, leaves it up to be read (it would answer No), whether it
    // comes before the question shows or after. Yes then replaces the file.
    void aDoubleClickOnSaveLeavesTheQuestionUp_data() {
        QTest::addColumn<int>("apart");
        QTest::addColumn<bool>("questionFirst");
        QTest::newRow("150 ms, once the question shows") << 150 << true;
        // Guards a second press of the same burst that comes as the first click has just closed
        // the save dialog, before the question shows: it acts on nothing, neither on Save again
        // nor on the question.
        QTest::newRow("2 ms, second press as the save dialog closes, before the question shows")
            << 2 << false;
    }

    void aDoubleClickOnSaveLeavesTheQuestionUp() {
        QFETCH(int, apart);
        QFETCH(bool, questionFirst);
        const QString path = documents() + "/old.txt";
        writeFile(path, "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const std::string expected = orr::exportBuildFile(at.page.bridge->state());
        QVERIFY(at.openExport());
        at.typeName("old.txt");
        QVERIFY(at.page.settle());
        const QPoint save = at.page.centre(at.shown().acceptButton());

        std::function<bool()> asked;
        if (questionFirst) {
            asked = [&] { return at.question()->property("opened").toBool(); };
        }
        QVERIFY2(doubleClick(at.page.window.get(), save, apart, asked), "no question asked");
        QVERIFY(at.page.settle());
        QVERIFY2(at.asking(true),
                 qPrintable(QString("the question did not stay up: the second press answered "
                                    "it%1")
                                .arg(at.fileDialog->property("visible").toBool()
                                         ? ", and the save dialog shows again"
                                         : ", and no dialog shows")));
        QVERIFY2(
            !at.page.sceneRect(popupItemOf(at.page.find("replaceQuestionText"))).contains(save),
            "Save lies under the question");
        QCOMPARE(fileBytes(path), std::string("old bytes"));
        at.answer(true);
        QVERIFY(at.asking(false));
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(path), expected);
    }

    // A double click outside the question over the save dialog, on a row of the dialog's list: the
    // question closes (No) and the row is not chosen.
    void aDoubleClickOutsideTheQuestionActsOnNothing() {
        const QString path = documents() + "/old.txt";
        writeFile(path, "old bytes");
        writeFile(documents() + "/other.txt", "other bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openExport());
        at.typeName("old.txt");
        at.confirm(true);
        QVERIFY(at.asking(true));
        QVERIFY(at.page.settle());
        QTRY_VERIFY(at.shown().entry("other.txt") != nullptr);
        // Near the row's left end, beside the question.
        const QRectF rowArea = at.page.sceneRect(at.shown().entry("other.txt"));
        const QPoint row(int(rowArea.left() + 20), int(rowArea.center().y()));
        QVERIFY2(!at.page.sceneRect(popupItemOf(at.page.find("replaceQuestionText"))).contains(row),
                 "the row lies under the question");
        const auto name = [&] { return at.shown().nameField()->property("text").toString(); };

        QVERIFY(doubleClick(at.page.window.get(), row, 200,
                            [&] { return !at.question()->property("visible").toBool(); }));
        QVERIFY(at.page.settle());
        QVERIFY2(at.asking(false),
                 qPrintable("the second press reached the list: the question asks again, \"" +
                            at.questionText() + "\""));
        QVERIFY2(at.fileDialog->property("visible").toBool(), "the save dialog closed");
        QVERIFY2(name() == "old.txt",
                 qPrintable("the second press reached the list: the name became " + name()));
        QCOMPARE(fileBytes(path), std::string("old bytes"));
        QCOMPARE(fileBytes(documents() + "/other.txt"), std::string("other bytes"));
    }

    // Input keeps its order: the mouse pressed on the Constellation slider outside the save
    // dialog, Enter, and the release, all come in before the page has run. The press closes the
    // dialog first, so Enter saves nothing, and the slider does not move.
    void aKeyAfterAPressOutsideComesAfterIt() {
        DialogPage at;
        QVERIFY(at.page.start());
        QQuickItem* slider = at.page.find("slider:Constellation");
        QVERIFY(slider != nullptr);
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        QVERIFY(at.page.settle());
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        const QMap<QString, std::string> homeBefore = homeContents();
        const QPoint where = at.page.centre(slider);
        QVERIFY2(at.page.window->contentItem()->contains(where), "the slider is out of view");
        QVERIFY2(!at.page.sceneRect(at.shown().root).contains(where),
                 "the slider lies under the dialog");

        QWindow* window = at.page.window.get();
        leftButton(window, QEvent::MouseButtonPress, where, 1);
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Return, {}, "\r");
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Return, {}, "\r");
        leftButton(window, QEvent::MouseButtonRelease, where, 1);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        QVERIFY(at.page.settle());
        const QMap<QString, std::string> homeAfter = homeContents();
        QVERIFY2(homeAfter == homeBefore,
                 qPrintable("Enter saved before the press closed the dialog: the home holds " +
                            QStringList(homeAfter.keys()).join(", ")));
        QVERIFY(at.closed());
        QCOMPARE(orr::exportBuildFile(at.page.bridge->state()), stateBefore);
    }

    // A double tap on the page's Import or Export button (a touch screen) opens its dialog and
    // leaves it open, as a double click does.
    void aDoubleTapOnTheButtonLeavesTheDialogOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Export") << "exportButton"
                                << "exportDialog";
        QTest::newRow("Import") << "importButton"
                                << "importDialog";
    }

    void aDoubleTapOnTheButtonLeavesTheDialogOpen() {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        DialogPage at;
        // Opened and closed once first: the page makes its dialogs at the first asking, and the
        // test holds the one the taps open. The taps carry the times the test sets, 100 ms apart.
        QVERIFY(at.open(qPrintable(button), qPrintable(dialog)));
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
        QTRY_VERIFY(at.shown().dialog == nullptr);
        QVERIFY(at.page.settle());
        const std::string stateBefore = orr::exportBuildFile(at.page.bridge->state());
        const QPoint where = at.page.centre(at.page.find(button));
        orr::uitest::tap(at.page.window.get(), where, 1000);
        orr::uitest::tap(at.page.window.get(), where, 100);
        orr::uitest::pastDoubleClick();
        QVERIFY(at.page.settle());
        QVERIFY2(at.fileDialog->property("visible").toBool(),
                 "the second tap closed the dialog the first one opened");
        QVERIFY(at.shown().root != nullptr);
        QCOMPARE(orr::exportBuildFile(at.page.bridge->state()), stateBefore);
    }

    // Each Escape closes one layer, however fast they come: the question, then the dialog
    // beneath; the folder refusal, then the dialog.
    void eachEscapeClosesOneLayer_data() {
        QTest::addColumn<QString>("layer");
        QTest::newRow("the replace question") << "question";
        QTest::newRow("the folder refusal") << "refusal";
    }

    void eachEscapeClosesOneLayer() {
        QFETCH(QString, layer);
        writeFile(documents() + "/old.txt", "old bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        const QMap<QString, std::string> before = homeContents();
        QVERIFY(at.openExport());
        QTRY_VERIFY(at.shown().nameField()->hasActiveFocus());
        QTest::keySequence(at.page.window.get(), QKeySequence::SelectAll);
        at.typeText(layer == "question" ? "old" : "missing/");
        QTest::keyClick(at.page.window.get(), Qt::Key_Return);
        if (layer == "question") {
            QVERIFY(at.asking(true));
            QTRY_VERIFY(at.page.find("replaceNo")->hasActiveFocus());
            QVERIFY(at.files()->property("replacePending").toBool());
        } else {
            QTRY_VERIFY(at.page.popup("folderRefusal")->property("opened").toBool());
        }
        // Two Escapes in the same moment.
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        QVERIFY(!at.question()->property("visible").toBool());
        QVERIFY(!at.files()->property("replacePending").toBool());
        QCOMPARE(homeContents(), before);
    }

    // A press outside the dialog's open filter list closes the list and acts on nothing beneath,
    // as every list of the page does: a file row pressed is not chosen, Cancel does not cancel.
    void aPressOutsideTheFilterListOnlyClosesIt_data() {
        QTest::addColumn<bool>("exporting");
        QTest::newRow("import, a file row") << false;
        QTest::newRow("export, Cancel") << true;
    }

    void aPressOutsideTheFilterListOnlyClosesIt() {
        QFETCH(bool, exporting);
        writeFile(documents() + "/a.txt", "a bytes");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(exporting ? at.openExport() : at.openImport());
        QTRY_VERIFY(at.shown().entry("a.txt") != nullptr);
        QVERIFY(at.page.settle());
        const QUrl chosenBefore = at.fileDialog->property("selectedFile").toUrl();
        QQuickItem* filter = findItem(at.shown().root, [](const QQuickItem* item) {
            return item->inherits("QQuickComboBox");
        });
        QVERIFY(filter != nullptr);
        auto* filterList = filter->property("popup").value<QObject*>();
        at.page.click(filter);
        QTRY_VERIFY(filterList->property("opened").toBool());
        QQuickItem* target = exporting ? at.shown().button(1) : at.shown().entry("a.txt");
        at.page.click(target);
        QTRY_VERIFY(!filterList->property("visible").toBool());
        QVERIFY(at.page.settle());
        QVERIFY(at.fileDialog->property("visible").toBool());
        QCOMPARE(at.fileDialog->property("selectedFile").toUrl(), chosenBefore);
        // The next press acts.
        at.page.click(target);
        QVERIFY(at.page.settle());
        if (exporting) {
            QVERIFY(at.closed());
        } else {
            QTRY_COMPARE(at.fileDialog->property("selectedFile").toUrl().fileName(),
                         QString("a.txt"));
        }
    }

    // What another program did to the folder while the dialog was closed is listed when the same
    // folder opens again: a file written there, or the folder removed (the list shows it empty)
    // and made anew, which the list's watch of the old folder does not see.
    void whatChangedBehindTheClosedDialogIsListed_data() {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<bool>("madeAnew");
        QTest::newRow("export, a file written") << true << false;
        QTest::newRow("import, a file written") << false << false;
        QTest::newRow("export, the folder made anew") << true << true;
        QTest::newRow("import, the folder made anew") << false << true;
    }

    void whatChangedBehindTheClosedDialogIsListed() {
        QFETCH(bool, exporting);
        QFETCH(bool, madeAnew);
        writeFile(documents() + "/first.txt", "first");
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(exporting ? at.openExport() : at.openImport());
        QTRY_COMPARE(at.shown().listed(), QStringList{"first.txt"});
        const QPointer<QQuickItem> list = at.shown().list();
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
        QVERIFY(at.page.settle());
        if (madeAnew) {
            QVERIFY(QDir(documents()).removeRecursively());
            QTRY_COMPARE(list->property("count").toInt(), 0);
            writeFile(documents() + "/first.txt", "first");
        }
        writeFile(documents() + "/second.txt", "second");
        QVERIFY(exporting ? at.openExport() : at.openImport());
        QCOMPARE(at.shown().folder(), documents());
        QTRY_COMPARE(at.shown().listed(), QStringList({"first.txt", "second.txt"}));
    }

    // Both dialogs open in the documents folder, or the home folder where there is none (never
    // the folder the app was started in), and each opening lists the folder as it is now.
    void bothDialogsOpenWhereThePlayersFilesAre() {
        QVERIFY(QDir(documents()).removeRecursively());
        DialogPage at;
        QVERIFY(at.page.start());
        QVERIFY(at.openImport());
        QCOMPARE(at.shown().folder(), QDir::homePath());
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());
        QVERIFY(at.openExport());
        QCOMPARE(at.shown().folder(), QDir::homePath());
        QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
        QVERIFY(at.closed());

        // Documents made since, with a file written there by another program.
        writeFile(documents() + "/made.txt", "made bytes");
        for (const bool exporting : {true, false}) {
            QVERIFY(exporting ? at.openExport() : at.openImport());
            QCOMPARE(at.shown().folder(), documents());
            QTRY_COMPARE(at.shown().listed(), QStringList{"made.txt"});
            QTest::keyClick(at.page.window.get(), Qt::Key_Escape);
            QVERIFY(at.closed());
        }
    }

    // Where the platform provides the dialog, Qt shows that one: FileDialogFields finds none of
    // Qt's own parts under it and changes nothing, not even Qt's own dialog shown beside it (a
    // stand-in with a FileDialog's properties; Qt's dialog keeps its 6.4 ways: Enter in its name
    // field does not accept, and it reads the typed name as a URL without a scheme).
    void aDialogThatIsNotQtsOwnIsLeftAlone() {
        PageUnderTest page;
        QVERIFY(page.start(800, 600, R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Orr.Page

ApplicationWindow {
    id: window
    width: 800
    height: 600
    visible: true
    QtObject {
        id: platformDialog
        objectName: "platformDialog"
        property Window parentWindow: window
        property bool visible: false
        property url selectedFile
        property url currentFolder
    }
    FileDialogFields {
        objectName: "fields"
        dialog: platformDialog
    }
    FileDialog {
        objectName: "qtDialog"
        fileMode: FileDialog.SaveFile
    }
}
)"));
        auto* qtDialog = page.window->findChild<QObject*>("qtDialog");
        qtDialog->setProperty("currentFolder", QUrl::fromLocalFile(documents()));
        QMetaObject::invokeMethod(qtDialog, "open");
        QTRY_VERIFY(ShownDialog(page).root != nullptr);
        auto* dialog = page.window->findChild<QObject*>("platformDialog");
        QVERIFY(dialog);
        dialog->setProperty("selectedFile", QUrl("file:///tmp/a.txt"));
        dialog->setProperty("currentFolder", QUrl("file:///srv"));
        dialog->setProperty("visible", true);

        page.click(ShownDialog(page).nameField());
        for (const char c : std::string("x.txt")) {
            QTest::keyClick(page.window.get(), c);
        }
        QTest::keyClick(page.window.get(), Qt::Key_Return);
        QVERIFY(qtDialog->property("visible").toBool());
        QCOMPARE(qtDialog->property("selectedFile").toUrl(), QUrl(documents() + "/x.txt"));
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl("file:///tmp/a.txt"));
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl("file:///srv"));
        QVERIFY(!page.window->findChild<QObject*>("fields")->property("qtsOwn").toBool());
    }

    // A figure a build file cannot hold stops the export before any dialog: the notice says
    // which member, and the earlier file keeps its bytes.
    void anExportThatImportWouldRefuseShowsTheNotice() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.bridge->state().stat1atkpercent = std::numeric_limits<double>::quiet_NaN();
        page.click(page.find("exportButton"));
        auto* notice = page.find("notice");
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(),
                 QString("Error: cannot export: member \"stat1atkpercent\" holds NaN, which a "
                         "build file cannot hold"));
        const QObject* dialog = page.window->findChild<QObject*>("exportDialog");
        QVERIFY(dialog == nullptr || !dialog->property("visible").toBool());
    }

    // A result that names no local file writes nothing and shows the notice.
    void anExportToNoLocalFileShowsTheNotice() {
        PageUnderTest page;
        QVERIFY(page.start());
        page.click(page.find("exportButton"));
        auto* dialog = page.window->findChild<QObject*>("exportDialog");
        QTRY_VERIFY(dialog->property("visible").toBool());
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QMetaObject::invokeMethod(page.bridge->files(), "saveExport",
                                  Q_ARG(QUrl, QUrl("https://example.org/x.txt")),
                                  Q_ARG(QUrl, QUrl::fromLocalFile(documents())));
        auto* notice = page.find("notice");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(),
                 QString("Error: cannot write https://example.org/x.txt: not a local file"));
    }
};

ORR_UI_TEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
