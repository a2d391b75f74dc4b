import QtQuick
import QtQuick.Controls.Material.impl
import Orr.Page

// The raised card at the top of the open analysis card (Calc.analysis): the character's portrait
// fitted into a square box with rounded corners. It has no press action of its own, so a press
// on it is a press on the option that holds it.
Item {
    id: root

    readonly property var card: Calc.analysis

    implicitWidth: card.look.portraitSize
    implicitHeight: card.look.portraitSize

    Rectangle {
        anchors.fill: parent
        radius: root.card.look.portraitRadius
        color: Kit.white
        // Raised where the scene graph can draw shadows; the software renderer draws it flat.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ElevationEffect {
            elevation: Calc.analysis.look.portraitElevation
        }
    }

    RoundedImage {
        objectName: "analysisPortraitImage"
        anchors.fill: parent
        source: root.card.portrait
        radius: root.card.look.portraitRadius
    }
}
