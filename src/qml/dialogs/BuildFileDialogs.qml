import QtQuick
import QtQuick.Dialogs
import Orr.Page

// The two file dialogs of the build-file actions (Calc.files): a save dialog for "Export Data"
// that starts at the suggested name, an open dialog for "Import Data" offered the same folder
// (Qt's own dialog opens there the first time and later keeps the folder the player moved to);
// both list folders and ".txt" files and are titled with their buttons' texts. A cancelled
// dialog hands nothing over. A failure asks for the page's notice through `notice`. The C++ side
// reads a result against the folder the dialog showed; FileDialogFields makes Qt's own dialog
// take what the player types.
Item {
    id: root

    readonly property var tools: Calc.view.frame.tools

    signal notice(string text)

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: root.tools.exportText
        fileMode: FileDialog.SaveFile
        nameFilters: [root.tools.fileFilter]
        acceptLabel: root.tools.saveText
        rejectLabel: root.tools.cancelText
        onAccepted: Calc.files.saveExport(selectedFile, currentFolder)
    }

    FileDialogFields {
        dialog: exportDialog
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: root.tools.importText
        fileMode: FileDialog.OpenFile
        nameFilters: [root.tools.fileFilter]
        acceptLabel: root.tools.openText
        rejectLabel: root.tools.cancelText
        onAccepted: Calc.files.importFile(selectedFile, currentFolder)
    }

    FileDialogFields {
        dialog: importDialog
    }

    Connections {
        target: Calc.files
        function onExportRequested(suggested) {
            exportDialog.selectedFile = suggested;
            exportDialog.open();
        }
        function onImportRequested(folder) {
            importDialog.currentFolder = folder;
            importDialog.open();
        }
        function onNoticeRequested(text) {
            root.notice(text);
        }
    }
}
