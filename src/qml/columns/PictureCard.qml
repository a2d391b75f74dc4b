import QtQuick
import Orr.Page

// A card with rounded corners around a picture of `pictureSize` x `pictureSize`, the picture
// scaled down to fit. A card without a picture keeps its size and stays empty. When `tappable`,
// a tap anywhere on it reports `tapped`.
Rectangle {
    id: root

    property string picture
    property real pictureSize: 50
    property real padding: 4
    property bool tappable: true
    signal tapped

    implicitWidth: pictureSize + 2 * padding
    implicitHeight: pictureSize + 2 * padding
    radius: 8
    color: Kit.white
    border.width: 1
    border.color: Calc.view.inputColumns.cardEdge

    Image {
        x: root.padding
        y: root.padding
        width: root.pictureSize
        height: root.pictureSize
        source: root.picture
        fillMode: Image.PreserveAspectFit
        sourceSize.width: root.pictureSize * 2
        sourceSize.height: root.pictureSize * 2
        asynchronous: true
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped()
    }
}
