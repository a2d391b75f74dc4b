import QtQuick
import QtQuick.Templates as T
import Orr.Page

// A controlled slider. With a step size of 1 it is an index slider over its stops 0..D, whose
// stored value the page computes; without, its value is its position. Every move reports
// `moved` with the slider's `value`, which the delegate that knows the row hands on with the
// row's key. While it is not held, its thumb sits where the state puts it (`stateValue`, a slider
// record's `position`): on release it returns there, so a move the state refuses or truncates
// never stays on screen. `valueText` is the label above the thumb while it is held. Its from, to,
// stepSize, stateValue and valueText are a slider record's from, to, stepSize, position and
// valueText (views/controls/control_records.def).
T.Slider {
    id: control

    property real stateValue
    property string valueText
    property color activeColor: Kit.sliderActive
    property color inactiveColor: Kit.sliderInactive

    snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
    live: true
    padding: 10

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    // Applied whenever the thumb is let go and whenever the stored position changes.
    Binding on value {
        when: !control.pressed
        value: control.stateValue
        restoreMode: Binding.RestoreNone
    }

    // The value's label above the thumb while it is held.
    component ValueLabel: Rectangle {
        property alias text: valueText.text
        width: Math.max(28, valueText.implicitWidth + 12)
        height: 24
        radius: 12
        Text {
            id: valueText
            anchors.centerIn: parent
            font.pixelSize: 12
            color: Kit.white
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

        ValueLabel {
            objectName: "valueLabel"
            visible: control.pressed
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            text: control.valueText
            color: control.activeColor
        }
    }
}
