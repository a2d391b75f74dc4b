pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// The editor of one artifact piece's sub-stats ("Set artifact stats:"), the same dialog for the
// five pieces: the ten rows of the piece's editor in the page's view, so the dialog and the page
// behind it show the same values after every change. It has no buttons and keeps nothing: its
// controls store at once; a tap outside or Escape dismisses it, which changes nothing. It opens
// on the piece the bridge asks for (a tap on the piece's sub-stat card).
Dialog {
    id: root

    // The piece whose editor shows: 1 flower, 2 plume, 3 sands, 4 goblet, 5 circlet.
    property int piece: 1

    function openPiece(n: int) {
        piece = n;
        open();
    }

    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(implicitWidth, Overlay.overlay ? Overlay.overlay.width - 16 : implicitWidth)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)
    padding: 12
    // A row's title part is 400 wide beside its checkbox.
    contentWidth: 400 + 48
    contentHeight: editors.implicitHeight
    Material.accent: Kit.primary

    // The five pieces share this one dialog: each opening shows the piece's rows from the first,
    // as the first opening did, wherever an earlier one, of any piece, left them.
    onAboutToShow: {
        editorRows.contentX = editorRows.originX;
        editorRows.contentY = editorRows.originY;
    }

    Connections {
        target: Calc
        function onPieceEditorRequested(n: int) {
            root.openPiece(n);
        }
    }

    // A plain card: the style's own casts its shadow through an effect that not every renderer
    // draws, and then the dialog would stand without its background.
    background: Rectangle {
        radius: 4
        color: Kit.white
    }

    Flickable {
        id: editorRows
        objectName: "editorRows"
        anchors.fill: parent
        contentWidth: width
        contentHeight: editors.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: editors
            width: parent.width

            // The five editors, in piece order; the rows of the open piece's exist while the
            // dialog shows.
            Repeater {
                model: Calc.view.pieceEditors
                delegate: Column {
                    id: editor
                    required property int index
                    required property string title
                    required property KeyedListModel rows
                    readonly property bool shown: index === root.piece - 1
                    width: editors.width
                    visible: shown

                    Binding {
                        target: root
                        property: "title"
                        value: editor.title
                        when: editor.shown
                        // The editor shown next sets its own title; none is restored.
                        restoreMode: Binding.RestoreNone
                    }

                    Repeater {
                        model: editor.shown && root.visible ? editor.rows : null
                        delegate: EditorRow {
                            width: editor.width
                        }
                    }
                }
            }
        }
    }
}
