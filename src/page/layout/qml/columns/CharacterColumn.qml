import QtQuick

// The character column's content: header, level, talents and constellation.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 0
}
