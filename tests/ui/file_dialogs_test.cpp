#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include "app/build_files.h"
#include "handlers/build_file.h"
#include "ui_harness.h"

using orr::uitest::findItem;
using orr::uitest::PageUnderTest;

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

QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Empties the Documents folder of the tests' home, where the dialogs start.
void clearDocuments() {
    QDir(documents()).removeRecursively();
    QDir().mkpath(documents());
}

QList<QQuickItem*> buttonsIn(QQuickItem* item) {
    QList<QQuickItem*> buttons;
    if (item == nullptr) {
        return buttons;
    }
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickAbstractButton")) {
            buttons.append(child);
        }
        buttons.append(buttonsIn(child));
    }
    return buttons;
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

// The page with its export or import dialog opened by the player, through the page's button.
struct DialogPage {
    PageUnderTest page;
    QObject* fileDialog = nullptr;

    bool open(const char* button, const char* dialogName) {
        if (page.window == nullptr && !page.start()) {
            return false;
        }
        fileDialog = page.window->findChild<QObject*>(dialogName);
        page.click(page.find(button));
        return QTest::qWaitFor([&] { return fileDialog->property("visible").toBool(); }) &&
               QTest::qWaitFor([&] { return ShownDialog(page).root != nullptr; });
    }
    bool openExport() { return open("exportButton", "exportDialog"); }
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
};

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

    // A file picked in the save dialog's list puts its name in the field and is replaced.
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
        QVERIFY(at.closed());
        QCOMPARE(fileBytes(documents() + "/old.txt"), expected);
        QCOMPARE(fileBytes(documents() + "/other.txt"), std::string("other bytes"));
        QVERIFY(!QFile::exists(documents() + "/ganyu.txt"));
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
        orr::MyHomePageState other;
        other.currentcharacter = "yae";
        for (const auto& [path, at] :
             {std::pair{documents() + "/yae.txt", 30}, std::pair{documents() + "/exp/yae.txt", 40},
              std::pair{elsewhere.path() + "/yae.txt", 50}}) {
            other.level = at;
            writeFile(path, orr::exportBuildFile(other));
        }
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
