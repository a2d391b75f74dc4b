import QtQuick

// One segment of a stat bar; a panel sets segments side by side so that they read as one bar.
// The segment's own width glides with its bar (500 ms, ease-in), so that the segments beside it
// move along; a segment that is new is drawn at its width at once. A negative or NaN width is 0.
Item {
    id: root

    property real barWidth: 0
    property color barColor

    implicitWidth: barWidth > 0 ? barWidth : 0
    implicitHeight: 20

    Behavior on implicitWidth {
        NumberAnimation {
            duration: 500
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
        }
    }

    Rectangle {
        objectName: "segmentBar"
        anchors.fill: parent
        color: root.barColor

        Behavior on color {
            ColorAnimation {
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
            }
        }
    }
}
