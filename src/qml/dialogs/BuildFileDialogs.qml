import QtQuick
import Orr.Page

// The file dialogs of the build-file actions (Calc.files), BuildFileDialogParts, made the first
// time the player asks for one: until then neither they nor QtQuick.Dialogs, which they load,
// take the page's memory. A failure asks for the page's notice through `notice`.
Item {
    id: root

    signal notice(string text)

    // The dialogs, once made (named by their file, not their type: a type named here would be
    // loaded with the page, and QtQuick.Dialogs with it).
    readonly property var dialogs: parts.item

    Loader {
        id: parts
        active: false
        source: "BuildFileDialogParts.qml"
    }

    Connections {
        target: Calc.files
        function onExportRequested(suggested) {
            parts.active = true;
            root.dialogs.askExport(suggested);
        }
        function onImportRequested(folder) {
            parts.active = true;
            root.dialogs.askImport(folder);
        }
        function onReplaceAsked(file, fileName) {
            parts.active = true;
            root.dialogs.askReplace(file, fileName);
        }
        function onNoticeRequested(text) {
            root.notice(text);
        }
    }
}
