import QtQuick

// One bar: 20 high, in one colour. A new width or colour glides from the old one over 500 ms
// with an ease-in curve; a bar that is new is drawn at its width at once.
Rectangle {
    id: root

    property real barWidth: 0
    property color barColor

    width: barWidth
    height: 20
    color: barColor

    Behavior on width {
        NumberAnimation {
            duration: 500
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
        }
    }
    Behavior on color {
        ColorAnimation {
            duration: 500
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
        }
    }
}
