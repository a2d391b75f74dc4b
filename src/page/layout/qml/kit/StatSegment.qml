import QtQuick

// One segment of a stat bar; a panel sets segments side by side so that they read as one bar.
Item {
    id: root

    property real barWidth: 0
    property color barColor

    implicitWidth: Math.max(0, bar.width)
    implicitHeight: 20

    StatBar {
        id: bar
        objectName: "segmentBar"
        anchors.verticalCenter: parent.verticalCenter
        barWidth: root.barWidth
        barColor: root.barColor
    }
}
