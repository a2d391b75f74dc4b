pragma Singleton
import QtQuick

// The colours and shared texts of the page's components. The page sets `source` once where it
// starts, to the view's "kit" (the core builds it for the current theme and language); the
// components read them here, never from the view, and compute no colour of their own: a pressed
// shade is one of these. A component loaded on its own, with no page to set them, draws in no
// colour and shows no shared text.
QtObject {
    property var source: null

    readonly property color textColour: source?.textColour ?? "transparent"
    readonly property color black: source?.black ?? "transparent"
    readonly property color white: source?.white ?? "transparent"
    readonly property color cardColour: source?.cardColour ?? "transparent"
    readonly property color selectionColour: source?.selectionColour ?? "transparent"
    readonly property color chipSelected: source?.chipSelected ?? "transparent"
    readonly property color chipBackground: source?.chipBackground ?? "transparent"
    readonly property color sliderActive: source?.sliderActive ?? "transparent"
    readonly property color sliderInactive: source?.sliderInactive ?? "transparent"
    readonly property color noticeColour: source?.noticeColour ?? "transparent"
    readonly property color primary: source?.primary ?? "transparent"
    readonly property color primaryPressed: source?.primaryPressed ?? "transparent"
    readonly property string copyText: source?.copyText ?? ""
    readonly property string selectAllText: source?.selectAllText ?? ""
}
