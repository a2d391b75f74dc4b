import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Dialogs
import Orr.Page

// The dialogs of the build-file actions, made by BuildFileDialogs when the player first asks for
// one: a save dialog for "Export Data" that starts at the suggested name, an open dialog for
// "Import Data" offered the same folder (Qt's own dialog opens there the first time and later
// keeps the folder the player moved to); both list folders and ".txt" files and are titled with
// their buttons' texts. A cancelled dialog hands nothing over. The C++ side reads a result
// against the folder the dialog showed; FileDialogFields makes Qt's own dialog take what the
// player types. Qt's own save dialog hands over an existing file without asking: the question
// `replaceQuestion` asks over the save dialog, which opens again beneath it, so that No leaves
// the player in the dialog with nothing written (a desktop's dialog asks by itself).
Item {
    id: root

    readonly property var tools: Calc.view.frame.tools

    // Marks where the keyboard is while the list of Qt's own dialog (the list of `fields`) holds
    // it, in the accent colour the style marks a field that has the keyboard with (`accent`, the
    // page's, as the dialog has it): a frame round the chosen row, or round the list while no row
    // is chosen. Drawn over the rows, whose own backgrounds are opaque; nothing while the
    // keyboard is elsewhere.
    component ListKeyboardMark: Rectangle {
        required property FileDialogFields fields
        required property color accent
        readonly property ListView view: fields.list as ListView
        readonly property Item row: view ? view.currentItem : null

        parent: view ? view.contentItem : null
        visible: view !== null && view.activeFocus
        // The rows are drawn at 1.
        z: 2
        x: row ? row.x : (view ? view.contentX : 0)
        y: row ? row.y : (view ? view.contentY : 0)
        width: row ? row.width : (view ? view.width : 0)
        height: row ? row.height : (view ? view.height : 0)
        color: "transparent"
        border.width: 2
        border.color: accent
    }

    function askExport(suggested) {
        exportDialog.selectedFile = suggested;
        exportDialog.open();
    }

    function askImport(folder) {
        importDialog.currentFolder = folder;
        importDialog.open();
    }

    function askReplace(file, fileName) {
        askAfterTheAccept.fileName = fileName;
        exportDialog.selectedFile = file;
        askAfterTheAccept.start();
    }

    // Opens the save dialog again, beneath the question, once the dialog has finished its
    // accepting.
    Timer {
        id: askAfterTheAccept

        // The name of the existing file the player chose.
        property string fileName

        interval: 0
        onTriggered: {
            exportDialog.open();
            replaceQuestion.ask(fileName);
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: root.tools.exportText
        fileMode: FileDialog.SaveFile
        nameFilters: [root.tools.fileFilter]
        acceptLabel: root.tools.saveText
        rejectLabel: root.tools.cancelText
        onAccepted: Calc.files.saveExport(selectedFile, currentFolder, exportFields.qtsOwn)
    }

    FileDialogFields {
        id: exportFields
        dialog: exportDialog
        onFolderRefused: (typed, isAFile) => folderRefusal.tell(exportFields, typed, isAFile)
    }

    ListKeyboardMark {
        objectName: "exportListKeyboardMark"
        fields: exportFields
        accent: root.Material.accentColor
    }

    // Says over Qt's own dialog, at the foot of its list, that a typed folder does not exist or is
    // a file; the dialog stays as it was. It stays until the player clicks, presses Escape or
    // leaves the dialog.
    ToolTip {
        id: folderRefusal
        objectName: "folderRefusal"

        // Where the list of the dialog that refused is drawn.
        property rect area

        function tell(fields, typed, isAFile) {
            text = (isAFile ? root.tools.notAFolder : root.tools.noSuchFolder).arg(typed);
            area = fields.listArea();
            open();
        }

        parent: Overlay.overlay
        // Within the list, wrapped where it is wider, clear of the name field and the buttons.
        width: Math.min(implicitWidth, area.width - 32)
        x: area.x + (area.width - width) / 2
        y: area.y + area.height - height - 8
        z: 2
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Connections {
            target: folderRefusal.visible ? exportDialog : null
            function onVisibleChanged() {
                folderRefusal.close();
            }
        }
        Connections {
            target: folderRefusal.visible ? importDialog : null
            function onVisibleChanged() {
                folderRefusal.close();
            }
        }
    }

    // Its texts are set when it asks (a language cannot change while it shows), not bound:
    // re-translated while it is closed, its sizes would be laid out again for nothing. Whether a
    // question waits for its answer is Calc.files.replacePending; this only shows it and answers.
    Dialog {
        id: replaceQuestion
        objectName: "replaceQuestion"

        function ask(fileName) {
            title = root.tools.replaceTitle;
            questionText.text = root.tools.replaceQuestion.arg(fileName);
            yesButton.text = root.tools.yesText;
            noButton.text = root.tools.noText;
            open();
            takeKeyboard();
        }

        // No, the default as in a desktop's question, takes the keyboard and is marked with the
        // style's focus highlight on every asking (a button that still holds the focus from the
        // last one would keep the reason it got it then, and no mark); Tab moves it to Yes.
        function takeKeyboard() {
            yesButton.focus = false;
            noButton.focus = false;
            noButton.forceActiveFocus(Qt.TabFocusReason);
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.max(200, Math.min(420, parent.width - 40))
        // Above the save dialog, which opens again beneath it.
        z: 1
        modal: true
        focus: true
        // Gone at once when answered: while it faded out it would still take the keys, so an
        // Escape pressed quickly after the one that answered it would be lost instead of closing
        // the dialog beneath.
        exit: null

        // A white sheet, raised where the scene graph can draw shadows (the style's own sheet is
        // drawn through an effect that not every renderer draws, and then the question would
        // stand without its background).
        background: Rectangle {
            radius: 4
            color: Kit.white
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: ElevationEffect {
                elevation: 24
            }
        }

        Label {
            id: questionText
            objectName: "replaceQuestionText"
            width: replaceQuestion.availableWidth
            wrapMode: Text.Wrap
        }

        footer: DialogButtonBox {
            // Enter presses the button that has the keyboard, as Space does.
            Keys.onReturnPressed: pressFocused()
            Keys.onEnterPressed: pressFocused()

            function pressFocused() {
                if (yesButton.activeFocus) {
                    replaceQuestion.accept();
                } else {
                    replaceQuestion.reject();
                }
            }

            Button {
                id: yesButton
                objectName: "replaceYes"
                flat: true
                onClicked: replaceQuestion.accept()
            }
            Button {
                id: noButton
                objectName: "replaceNo"
                flat: true
                onClicked: replaceQuestion.reject()
            }
        }

        // Escape and a click outside it reject it too: No.
        onAccepted: {
            exportDialog.close();
            Calc.files.answerReplace(true);
        }
        onRejected: Calc.files.answerReplace(false)
        // The save dialog beneath takes the keyboard when it opens, and its list again once it
        // has read its folder, also while the question is still coming in: the question keeps
        // the keyboard from its asking until it is answered, so that no key meant for it
        // confirms a file in the dialog beneath.
        onOpened: takeKeyboard()

        Connections {
            target: Calc.files.replacePending ? root.Window.window : null
            function onActiveFocusItemChanged() {
                if (Calc.files.replacePending && !replaceQuestion.activeFocus) {
                    replaceQuestion.takeKeyboard();
                }
            }
        }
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
        id: importFields
        dialog: importDialog
        onFolderRefused: (typed, isAFile) => folderRefusal.tell(importFields, typed, isAFile)
    }

    ListKeyboardMark {
        objectName: "importListKeyboardMark"
        fields: importFields
        accent: root.Material.accentColor
    }
}
