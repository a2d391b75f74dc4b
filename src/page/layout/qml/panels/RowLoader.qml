import QtQuick

// What a row's drawn part reads, through its parent: the row's values, handed on by
// PanelRowItem. A bar's width that is negative or not a number is drawn as 0.
Loader {
    property var texts
    property var colours
    property var widths
    property var numbers
    property var items
    property var current
    property string field
    property var rows
    property var headingRows
    property var expanded
    property real rowWidth

    function drawn(width: real): real {
        return width > 0 ? width : 0;
    }
}
