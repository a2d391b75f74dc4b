import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import Orr.Page

// The "Panel Analysis" dialog: its title over at most one option, the current character's card,
// drawn from what the bridge built when the dialog opened (Calc.analysis), so the numbers stay
// those of that moment. A press anywhere on the option closes the dialog with "user1", which
// goes to setLabel and rebuilds the page; a tap outside or Escape closes it with no result, which
// changes nothing. The option is scaled down whole when the window is too small for it.
Dialog {
    id: root

    readonly property var analysis: Calc.analysis
    // The text the dialog closes with: "user1" from the option, none otherwise.
    property var closeText: null

    // The room the window leaves the dialog: all of it but 40 at either side and 24 above and
    // below. The dialog is at least 280 wide, so that a title alone is not cut.
    readonly property real roomWidth: Overlay.overlay.width - 2 * 40
    readonly property real roomHeight: Overlay.overlay.height - 2 * 24
    readonly property real minimumWidth: 280

    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    // The style would size the dialog from its title's width as well, which, the title being laid
    // out in the dialog's width, feeds back on itself; these sizes leave the title out.
    implicitWidth: Math.max(minimumWidth, fit.implicitWidth + leftPadding + rightPadding)
    implicitHeight: implicitHeaderHeight + spacing + fit.implicitHeight + topPadding + bottomPadding
    width: Math.min(implicitWidth, roomWidth)
    title: analysis.title
    leftPadding: 0
    rightPadding: 0
    topPadding: 12
    bottomPadding: 16

    // A white sheet, raised where the scene graph can draw shadows (the software renderer of
    // offscreen runs cannot, and would then draw no sheet at all).
    background: Rectangle {
        radius: 4
        color: Kit.white
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ElevationEffect {
            elevation: 24
        }
    }

    onAboutToShow: closeText = null
    onClosed: Calc.setLabel(closeText)

    ScaleToFit {
        id: fit
        objectName: "analysisFit"
        width: root.availableWidth
        maxHeight: root.roomHeight - root.implicitHeaderHeight - root.spacing - root.topPadding
                   - root.bottomPadding

        // The dialog's one option, the card; none for a character without a card (the title
        // alone).
        ItemDelegate {
            objectName: "analysisOption"
            visible: root.analysis.hasCard
            width: visible ? implicitWidth : 0
            height: visible ? implicitHeight : 0
            leftPadding: 24
            rightPadding: 24
            topPadding: 8
            bottomPadding: 8
            contentItem: AnalysisCard {
                card: root.analysis
            }
            onClicked: {
                root.closeText = "user1";
                root.close();
            }
        }
    }
}
