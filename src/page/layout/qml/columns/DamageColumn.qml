import QtQuick

// The damage column's content: the damage cards.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 0
}
