import QtQuick

// The equipment column's content: weapon, sets and the five artifact pieces.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 0
}
