pragma Singleton
import QtQuick
import Orr.Page

// The colours and shared texts of the page's components, as the core builds them for the current
// theme and language (the view's "kit"). Components read them here, never from the view itself,
// and compute no colour of their own: a pressed shade is one of these.
QtObject {
    readonly property var kit: Calc.view.kit

    readonly property color textColour: kit.textColour
    readonly property color black: kit.black
    readonly property color white: kit.white
    readonly property color cardColour: kit.cardColour
    readonly property color selectionColour: kit.selectionColour
    readonly property color chipSelected: kit.chipSelected
    readonly property color chipBackground: kit.chipBackground
    readonly property color sliderActive: kit.sliderActive
    readonly property color sliderInactive: kit.sliderInactive
    readonly property color noticeColour: kit.noticeColour
    readonly property color primary: kit.primary
    readonly property color primaryPressed: kit.primaryPressed
    readonly property string copyText: kit.copyText
    readonly property string selectAllText: kit.selectAllText
}
