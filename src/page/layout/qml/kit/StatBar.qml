import QtQuick

// One bar: 20 high, in one colour. A new width or colour glides from the old one over 500 ms
// with an ease-in curve; a bar that is new is drawn at its width at once. `implicitWidth` is the
// width the bar comes to rest at (a negative or NaN width is 0): a box that holds bars takes its
// size from that, so that nothing is laid out again while a bar glides.
Rectangle {
    id: root

    property real barWidth: 0
    property color barColor

    implicitWidth: barWidth > 0 ? barWidth : 0
    implicitHeight: 20
    width: implicitWidth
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
