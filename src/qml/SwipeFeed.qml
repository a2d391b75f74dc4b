import QtQuick
import Orr.Page

// Hands the drags over its item to the bridge's swipe-sequence detector: the press of the first
// touch point or of the left mouse button starts a pan, each move of that point reports its
// position in the scene, its release or cancellation ends the pan. Other touch points, hovering
// and the wheel report nothing. The grab is passive: whatever the drag moves underneath keeps
// working.
PointHandler {
    acceptedButtons: Qt.LeftButton
    grabPermissions: PointerHandler.ApprovesTakeOverByAnything

    onActiveChanged: {
        if (active) {
            Calc.panStart(point.scenePosition);
        } else {
            Calc.panEnd();
        }
    }
    onPointChanged: {
        if (active) {
            Calc.panMove(point.scenePosition);
        }
    }
}
