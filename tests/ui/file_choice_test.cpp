/*
 * Checks the helpers in app/file_choice.h that turn dialog results and typed text into file paths,
 * with each test slot fed rows by its _data twin through QFETCH. Folder strings become file URLs,
 * and an empty folder becomes an invalid QUrl, which stands for no known folder. Placeholders in
 * the expected values are replaced before comparing: "~" becomes the home path, and "@" becomes
 * either a literal "~" or a fresh temporary folder, depending on the slot. Only the suffix test
 * touches the file system, and it does so inside its own temporary folder.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/file_choice.h"
#include "ui_harness.h"

// What a file dialog's result or a typed path names, read as the page reads it. The URLs without
// a scheme are the ones Qt 6.4's own dialog hands back for a typed name: its folder's path, a
// slash, and the text as typed.
class FileChoiceTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    // A dialog names a file within its folder as the player would type it there, and by its
    // whole path elsewhere; either reads back as the same file.
    void aFileIsNamedAsTheDialogShowsIt_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in the folder") << "/home/u/Documents"
                                       << "/home/u/Documents/old.txt"
                                       << "old.txt";
        QTest::newRow("in a folder within it") << "/home/u/Documents"
                                               << "/home/u/Documents/exp/old.txt"
                                               << "exp/old.txt";
        QTest::newRow("in a folder beside it") << "/home/u/Documents"
                                               << "/home/u/other/keep.txt"
                                               << "/home/u/other/keep.txt";
        // "/home/u/Documents2" begins with the folder's text but lies outside it, so the folder
        // must match as whole path components, not as a text prefix.
        QTest::newRow("in a folder whose name starts alike") << "/home/u/Documents"
                                                             << "/home/u/Documents2/a.txt"
                                                             << "/home/u/Documents2/a.txt";
        QTest::newRow("in the folder above") << "/home/u/Documents"
                                             << "/home/u/a.txt"
                                             << "/home/u/a.txt";
        // With "/" as the folder, the shown name has no leading slash, and typing "r.txt" back
        // must give "/r.txt", not "//r.txt".
        QTest::newRow("in the root folder") << "/"
                                            << "/r.txt"
                                            << "r.txt";
        QTest::newRow("no folder known") << ""
                                         << "/tmp/x.txt"
                                         << "/tmp/x.txt";
    }

    void aFileIsNamedAsTheDialogShowsIt() {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        // An empty folder becomes a default, invalid QUrl rather than fromLocalFile(""), so the
        // helpers see that no folder is known at all.
        const QUrl folderUrl = folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
        QCOMPARE(orr::pathAsShown(folderUrl, path), shown);
        // This is the round trip: typing the shown text back into the same folder must name the
        // original path, whether the shown text is relative or whole.
        QCOMPARE(orr::typedFilePath(folderUrl, shown), path);
    }

    void typedPathsAreTakenWithinTheFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::newRow("a plain name") << "/home/u/Documents"
                                      << "second.txt"
                                      << "/home/u/Documents/second.txt";
        QTest::newRow("a relative path") << "/home/u/Documents"
                                         << "exp/build1.txt"
                                         << "/home/u/Documents/exp/build1.txt";
        // The result is cleaned: "/home/u/Documents/../up/./b.txt" becomes "/home/u/up/b.txt".
        QTest::newRow("a relative path going up") << "/home/u/Documents"
                                                  << "../up/./b.txt"
                                                  << "/home/u/up/b.txt";
        // An absolute path ignores the folder, and its doubled slash collapses.
        QTest::newRow("an absolute path is itself") << "/home/u/Documents"
                                                    << "/tmp/new//x.txt"
                                                    << "/tmp/new/x.txt";
        QTest::newRow("a name in the root folder") << "/"
                                                   << "r.txt"
                                                   << "/r.txt";
        // "#", "%" and "?" stay part of the name; none is read as a URL fragment, escape or query.
        QTest::newRow("signs a URL would read") << "/home/u/Documents"
                                                << "build #1 50%?.txt"
                                                << "/home/u/Documents/build #1 50%?.txt";
        // Nothing typed gives an empty path, not the folder itself.
        QTest::newRow("nothing typed") << "/home/u/Documents"
                                       << ""
                                       << "";
        // With no folder known, a relative path stays relative.
        QTest::newRow("no folder known") << ""
                                         << "exp/b.txt"
                                         << "exp/b.txt";
        // "~" stands for the home folder in what is typed and in `path` ("@" in `path` for a
        // literal "~" the player typed).
        QTest::newRow("the home folder") << "/home/u/Documents"
                                         << "~"
                                         << "~";
        QTest::newRow("a file in the home folder") << "/home/u/Documents"
                                                   << "~/x.txt"
                                                   << "~/x.txt";
        // The home folder replaces "/srv" entirely, and ".." is resolved after "~" expands, so
        // home + "/a/../b/c.txt" gives home + "/b/c.txt".
        QTest::newRow("a path from the home folder") << "/srv"
                                                     << "~/a/../b/c.txt"
                                                     << "~/b/c.txt";
        QTest::newRow("the home folder, no folder known") << ""
                                                          << "~/x.txt"
                                                          << "~/x.txt";
        // Only "~" alone or followed by "/" means home, so "~x.txt" is an ordinary name inside the
        // folder.
        QTest::newRow("a name that begins with ~") << "/home/u/Documents"
                                                   << "~x.txt"
                                                   << "/home/u/Documents/@x.txt";
        QTest::newRow("~ within a path") << "/home/u/Documents"
                                         << "a/~/x.txt"
                                         << "/home/u/Documents/a/@/x.txt";
    }

    void typedPathsAreTakenWithinTheFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        const QUrl folderUrl = folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
        // The leading "~" expands first and "@" becomes "~" afterwards, so a literal "~" the
        // player typed is never expanded. For example, "/home/u/Documents/@x.txt" ends as
        // "/home/u/Documents/~x.txt".
        QString expected = path.startsWith("~") ? QDir::homePath() + path.mid(1) : path;
        // replace changes expected in place, which is why expected is not const.
        QCOMPARE(orr::typedFilePath(folderUrl, typed), expected.replace("@", "~"));
    }

    // A name that ends in "/", or "~" alone, names a folder.
    void whatNamesAFolder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("folder");
        QTest::newRow("a name") << "fname" << false;
        QTest::newRow("a name and a slash") << "fname/" << true;
        QTest::newRow("a path and a slash") << "/tmp/a/b/" << true;
        QTest::newRow("the home folder") << "~" << true;
        // "~/" counts as a folder for both reasons: it is home, and it ends in "/".
        QTest::newRow("the home folder and a slash") << "~/" << true;
        QTest::newRow("a file in the home folder") << "~/x.txt" << false;
        QTest::newRow("a name that begins with ~") << "~x" << false;
        // Empty text names no folder.
        QTest::newRow("nothing") << "" << false;
    }

    void whatNamesAFolder() {
        QFETCH(QString, typed);
        QFETCH(bool, folder);
        QCOMPARE(orr::namesAFolder(typed), folder);
    }

    void dialogResultsNameTheFileThePlayerMeant_data() {
        QTest::addColumn<QUrl>("chosen");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        const QString docs = "/home/u/Documents";
        QTest::newRow("a local file")
            << QUrl("file:///home/u/Documents/ganyu.txt") << docs << "/home/u/Documents/ganyu.txt";
        QTest::newRow("a local file elsewhere")
            << QUrl("file:///tmp/a/../b.txt") << docs << "/tmp/b.txt";
        // fromLocalFile on a relative path gives a file URL that is resolved against the dialog's
        // folder, giving "/home/u/Documents/exp/b.txt".
        QTest::newRow("a relative local file")
            << QUrl::fromLocalFile("exp/b.txt") << docs << "/home/u/Documents/exp/b.txt";
        // A URL without a scheme is the folder, a slash and the typed text, so here it reads as
        // that path unchanged.
        QTest::newRow("a typed name")
            << QUrl("/home/u/Documents/second.txt") << docs << "/home/u/Documents/second.txt";
        QTest::newRow("a typed relative path") << QUrl("/home/u/Documents/exp/build1.txt") << docs
                                               << "/home/u/Documents/exp/build1.txt";
        // The folder's path, a slash, then "/tmp/new/x.txt" typed as an absolute path: the
        // expected result is the typed path alone, not the cleaned joining of both parts.
        QTest::newRow("a typed absolute path")
            << QUrl("/home/u/Documents//tmp/new/x.txt") << docs << "/tmp/new/x.txt";
        // A URL parser takes everything from "#" on ("1?.txt") as a fragment, yet the expected
        // path keeps the whole name "a #1?.txt".
        QTest::newRow("a typed name with # and ?")
            << QUrl("/home/u/Documents/a #1?.txt") << docs << "/home/u/Documents/a #1?.txt";
        // The root folder, a slash and "r.txt" give "//r.txt", which URL syntax reads as a host
        // part rather than a path; the expected "/r.txt" still names the file in the root folder.
        QTest::newRow("a typed name in the root folder") << QUrl("//r.txt") << "/"
                                                         << "/r.txt";
        QTest::newRow("a path outside the folder") << QUrl("/srv/x.txt") << docs << "/srv/x.txt";
        // Only local files name a path; other schemes, resources and an empty URL give an empty
        // string.
        QTest::newRow("a web address") << QUrl("https://example.org/x.txt") << docs << "";
        QTest::newRow("a resource") << QUrl("qrc:/langs/en.json") << docs << "";
        QTest::newRow("nothing") << QUrl() << docs << "";
    }

    void dialogResultsNameTheFileThePlayerMeant() {
        QFETCH(QUrl, chosen);
        QFETCH(QString, folder);
        QFETCH(QString, path);
        // Here the folder always goes through fromLocalFile, even "/", unlike the slots above.
        QCOMPARE(orr::chosenFilePath(chosen, QUrl::fromLocalFile(folder)), path);
    }

    // A name without an extension is the ".txt" file; an extension, or a folder of that name,
    // keeps the path as it is. "@" stands for a temporary folder holding the folder "exp".
    void aNameWithoutAnExtensionGetsTxt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("named");
        QTest::newRow("no extension") << "@/noext"
                                      << "@/noext.txt";
        // A trailing dot is completed to ".txt" rather than gaining a second dot.
        QTest::newRow("a trailing dot") << "@/dot."
                                        << "@/dot.txt";
        QTest::newRow("another extension") << "@/notes.json"
                                           << "@/notes.json";
        // Only the last component's dot counts; the dot in "v1.2" does not.
        QTest::newRow("a dot in a folder's name only") << "@/v1.2/build"
                                                       << "@/v1.2/build.txt";
        // A name that starts with a dot and has no other dot is kept without ".txt".
        QTest::newRow("a hidden file's name") << "@/.build"
                                              << "@/.build";
        // This depends on the folder "exp" that the slot creates; "@/exp" names an existing
        // folder, so no suffix is added.
        QTest::newRow("an existing folder") << "@/exp"
                                            << "@/exp";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void aNameWithoutAnExtensionGetsTxt() {
        QFETCH(QString, path);
        QFETCH(QString, named);
        // Each row gets a fresh QTemporaryDir, removed when the slot returns, so no row sees
        // another row's files.
        QTemporaryDir temporary;
        QVERIFY(QDir(temporary.path()).mkdir("exp"));
        // replace rewrites path and named in place before the call, so both hold real paths under
        // the temporary folder.
        QCOMPARE(orr::withDefaultSuffix(path.replace("@", temporary.path()), "txt"),
                 named.replace("@", temporary.path()));
    }
};

ORR_UI_TEST_MAIN(FileChoiceTest)
#include "file_choice_test.moc"
