// The app under a file-size limit, as `prlimit --fsize` or a shell's `ulimit -f` starts it: the
// test runs its own binary again as the app's process, with the limit lowered and SIGXFSZ at the
// default action the system leaves a new process with (which ends it). There the shell starts as
// the app's main starts it and the page exports over an earlier file: the write must fail with
// the red notice instead of ending the process, keep the earlier file and leave no temporary file.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "app/build_files.h"
#include "shell/shell.h"
#include "support/child_process_support.h"
#include "ui_harness.h"

namespace {

// Set in the child: the folder to export into.
constexpr char kChildFolder[] = "ORR_FILE_SIZE_LIMIT_FOLDER";
constexpr rlim_t kLimit = 2048;
const QByteArray kEarlier = R"({"character":"xiao"})";

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class FileSizeLimitTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void anExportPastTheLimitShowsTheNoticeAndKeepsTheEarlierFile() {
        const QString childFolder = qEnvironmentVariable(kChildFolder);
        if (!childFolder.isEmpty()) {
            exportAsTheApp(childFolder);
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("ganyu.txt");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(kEarlier);
        earlier.close();

        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(QTest::currentTestFunction())});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, dir.path());
        child.setProcessEnvironment(environment);
        child.setChildProcessModifier([] {
            // Between fork and exec: it only resets the signal and sets limits, calls safe there.
            // An ignored signal would stay ignored across exec.
            orr::childtest::lowerFileSizeLimit(kLimit);
        });
        child.start();
        QVERIFY(child.waitForFinished(240000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable("the app's process was ended by a signal:\n" + output));
        QVERIFY2(child.exitCode() == 0, output.constData());

        QCOMPARE(fileBytes(path), kEarlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"ganyu.txt"});
    }

private:
    // In the child: the app's start-up, then "Export Data" and the save dialog's result.
    void exportAsTheApp(const QString& folder) {
        orr::ShellOptions options;
        options.console = [](std::string_view) {};
        orr::Shell shell(options);
        shell.start();
        auto* window = qobject_cast<QQuickWindow*>(shell.engine().rootObjects().value(0));
        QVERIFY(window != nullptr);
        auto* notice = orr::uitest::findItem(window->contentItem(), "notice");
        QVERIFY(notice != nullptr);
        QVERIFY(!notice->isVisible());

        const QString path = QDir(folder).filePath("ganyu.txt");
        shell.page()->files()->exportData();
        shell.page()->files()->saveExport(QUrl::fromLocalFile(path));
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(),
                 "Error: cannot write " + path + ": File too large");
    }
};

ORR_UI_TEST_MAIN(FileSizeLimitTest)

#include "file_size_limit_test.moc"
