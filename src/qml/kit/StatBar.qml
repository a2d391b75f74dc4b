import QtQuick
import Orr.Page

// One bar: 20 high, in one colour. A new width or colour glides from the one drawn now over
// 500 ms with an ease-in curve; a bar that is new is drawn at its width at once. The bar's width
// glides (a row of bars moves along); its implicit width is the width it comes to rest at, so
// that a box that only holds bars lays nothing out while they glide. A negative or NaN width is
// drawn as 0.
Rectangle {
    property alias barWidth: glide.barWidth
    property alias barColor: glide.barColor

    implicitHeight: 20
    height: 20

    BarGlide {
        id: glide
    }
}
