import QtQuick

// Shows its one child at its natural size, scaled down as a whole (never up) when it does not
// fit the box's width (and height, when `maxHeight` is set), centred in the box or, with
// `horizontalAlignment` Qt.AlignLeft, from its leading edge.
Item {
    id: root

    default property alias content: holder.data
    property real maxHeight: 0
    property int horizontalAlignment: Qt.AlignHCenter

    readonly property real contentWidth: holder.childrenRect.width
    readonly property real contentHeight: holder.childrenRect.height
    readonly property real factor: Math.min(1,
                                            contentWidth > 0 && width > 0 ? width / contentWidth : 1,
                                            maxHeight > 0 && contentHeight > 0 ? maxHeight / contentHeight : 1)

    implicitWidth: contentWidth
    implicitHeight: contentHeight * factor

    Item {
        id: holder
        width: root.contentWidth
        height: root.contentHeight
        x: root.horizontalAlignment === Qt.AlignLeft ? 0 : (root.width - width * root.factor) / 2
        transformOrigin: Item.TopLeft
        scale: root.factor
    }
}
