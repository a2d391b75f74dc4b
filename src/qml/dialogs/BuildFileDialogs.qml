import QtQuick
import QtQuick.Dialogs
import Orr.Page

// The two file dialogs of the build-file actions (Calc.files): a save dialog for "Export Data"
// that starts at the suggested name, an open dialog for "Import Data"; both take ".txt" files.
// A cancelled dialog hands nothing over. A failure asks for the page's notice through `notice`.
Item {
    id: root

    signal notice(string text)

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: ["*.txt"]
        onAccepted: Calc.files.saveExport(selectedFile)
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.txt"]
        onAccepted: Calc.files.importFile(selectedFile)
    }

    Connections {
        target: Calc.files
        function onExportRequested(suggested) {
            exportDialog.selectedFile = suggested;
            exportDialog.open();
        }
        function onImportRequested() {
            importDialog.open();
        }
        function onNoticeRequested(text) {
            root.notice(text);
        }
    }
}
