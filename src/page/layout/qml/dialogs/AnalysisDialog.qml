import QtQuick
import QtQuick.Controls
import Orr.Page

// The "Panel Analysis" dialog. A tap outside closes it with no result, which changes nothing.
Dialog {
    id: root

    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    title: Calc.view.frame.analysisTitle

    contentItem: Column {
        objectName: "analysisOptions"
    }
}
