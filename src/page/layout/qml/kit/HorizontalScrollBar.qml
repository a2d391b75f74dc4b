import QtQuick
import QtQuick.Controls

// The scrollbar of a HorizontalScroller, made when its content first grows wider than it: shown
// while the content is wider than the area, hidden otherwise.
ScrollBar {
    required property Flickable area

    policy: area.contentWidth > area.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
