import QtQuick
import Orr.Page

// The resistance columns side by side with 15 between neighbours, scaled down as a whole to fit
// the line's width.
ScaleToFit {
    id: root

    property var rows

    Row {
        spacing: 15

        Repeater {
            model: root.rows
            delegate: PanelRowItem {
                fill: false
            }
        }
    }
}
