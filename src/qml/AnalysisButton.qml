import QtQuick
import QtQuick.Controls
import Orr.Page

// The floating button that opens the panel analysis dialog.
RoundButton {
    id: root

    width: 56
    height: 56
    icon.source: "icons/insights.svg"
    icon.color: Kit.white
    icon.width: 24
    icon.height: 24
    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: Calc.view.frame.analysisTooltip
    background: Rectangle {
        radius: width / 2
        color: root.down ? Kit.primaryPressed : Kit.primary
    }
    onClicked: Calc.showSimpleDialogC()
}
