import QtQuick

// The "Options Panel": the character, weapon, artifact, usual-buff and manual-adjustment tiles.
Item {
    implicitHeight: 0
}
