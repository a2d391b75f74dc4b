import QtQuick
import QtQuick.Controls

// The scrollbar of a HorizontalScroller, made when its content first grows wider than it: shown
// while the content is wider than the area, hidden otherwise, and not drawn while the area lies
// off screen (its room below the content is kept).
ScrollBar {
    required property HorizontalScroller area

    policy: area.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    visible: area.overflows && area.shown
}
