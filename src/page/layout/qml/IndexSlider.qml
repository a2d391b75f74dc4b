import QtQuick
import QtQuick.Templates as T
import Orr.Page

// A controlled slider on an integer field. With divisions it is an index slider over its stops
// 0..D, whose stored value the bridge computes; without, it hands over its position. It takes
// its position from the state after every rebuild, so a move the state refuses never shows.
// `view` is a slider record: field, from, to, stepSize, position, valueText.
T.Slider {
    id: control

    property var view
    property color activeColor: Calc.view.kit.sliderActive
    property color inactiveColor: Calc.view.kit.sliderInactive

    from: view.from
    to: view.to
    stepSize: view.stepSize
    snapMode: view.stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
    live: true
    padding: 10

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    Component.onCompleted: value = view.position
    onMoved: Calc.moveSlider(view.field, value)

    Connections {
        target: Calc
        function onRebuilt() {
            control.value = control.view.position;
        }
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: control.inactiveColor
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: control.activeColor
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: control.activeColor

        Rectangle {
            objectName: "valueLabel"
            visible: control.pressed
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            width: Math.max(28, valueText.implicitWidth + 12)
            height: 24
            radius: 12
            color: control.activeColor
            Text {
                id: valueText
                anchors.centerIn: parent
                text: control.view.valueText
                font.pixelSize: 12
                color: Calc.view.kit.white
            }
        }
    }
}
