#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "state/my_home_page_state.h"

namespace orr {

// The page's build-file actions, "Calc.files" in QML: "Export Data" encodes the state and offers
// a save dialog, the chosen place gets the file in one piece (handlers/file_access.h); "Import
// Data" offers an open dialog and applies the chosen file. A failed write or import, and a
// chosen file that is no regular file or larger than any build file, asks the page for the red
// notice.
class BuildFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page bridge")
    // Whether the question of replaceAsked waits for the player's answer (answerReplace).
    Q_PROPERTY(bool replacePending READ replacePending NOTIFY replacePendingChanged)
public:
    // What the actions touch besides the state: the theme switcher's switch (an import stores
    // the file's character), the page's rebuild request and the console.
    struct Hooks {
        std::function<void(int64_t themeId)> setThemeId;
        std::function<void()> requestRebuild;
        std::function<void(std::string_view text)> console;
    };

    BuildFiles(MyHomePageState& state, Hooks hooks, QObject* parent = nullptr);

    // "Export Data": encodes the build file of the state as it is now and asks the page for a
    // place to save it under the suggested name.
    Q_INVOKABLE void exportData();
    // The save dialog's result, `folder` being the folder the dialog showed (what a relative
    // result lies in, app/file_choice.h): writes the encoded build file there, making missing
    // folders and replacing an earlier file in one piece; a failed write leaves the earlier file
    // as it was and shows the notice, and so does a result that names no local file.
    // `fromQtsOwnDialog` says the result comes from Qt's own dialog (FileDialogFields::qtsOwn),
    // which, unlike the desktops' dialogs, hands over an existing file without asking: there a
    // name without an extension is taken as the ".txt" file the filter lists, and an existing
    // file is only replaced once the player says so (replaceAsked, then answerReplace). While a
    // question waits for its answer, a result does nothing.
    Q_INVOKABLE void saveExport(const QUrl& file, const QUrl& folder = QUrl(),
                                bool fromQtsOwnDialog = false);
    // The player's answer to replaceAsked: yes writes the file as saveExport does, no writes
    // nothing. Without a question pending it does nothing.
    Q_INVOKABLE void answerReplace(bool replace);
    bool replacePending() const { return !pendingReplace_.isEmpty(); }
    // "Import Data": asks the page for a build file to read, offering the folder the export
    // starts in (the documents folder).
    Q_INVOKABLE void importData();
    // The open dialog's result, read as the save dialog's is: applies the file. A result that
    // names no local file, an unreadable file or one that is not UTF-8 changes nothing and shows
    // nothing; a folder, named pipe, device or a file larger than kBuildFileSizeLimit is refused
    // unread, with the notice, and changes nothing.
    Q_INVOKABLE void importFile(const QUrl& file, const QUrl& folder = QUrl());

signals:
    // The page shows a red notice with a "×" action.
    void noticeRequested(const QString& text);
    // The page offers a save dialog starting at `suggested`.
    void exportRequested(const QUrl& suggested);
    // The page asks whether the existing `file` is to be replaced, and answers through
    // answerReplace. `fileName` is its path within the folder the dialog showed where it lies
    // there, its whole path elsewhere.
    void replaceAsked(const QUrl& file, const QString& fileName);
    void replacePendingChanged();
    // The page offers a dialog to pick one ".txt" file, offering `folder` to start in.
    void importRequested(const QUrl& folder);

private:
    MyHomePageState& state_;
    Hooks hooks_;
    void writeExport(const QString& path);

    std::string pendingExport_;
    // The file waiting for the player's answer to replaceAsked.
    QString pendingReplace_;
};

} // namespace orr
