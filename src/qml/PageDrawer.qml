pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Orr.Page

// The side drawer: the account header of the current character, then the characters, the
// languages and the web page, each under a section entry. No entry closes the drawer.
Drawer {
    id: root

    readonly property var drawerView: Calc.view.frame.drawer

    width: Math.min(304, parent ? parent.width * 0.85 : 304)
    // The window's height, no more: the list scrolls within what the window shows, so that its
    // last entry can be brought into view and tapped.
    height: Overlay.overlay ? Overlay.overlay.height : 0
    background: Rectangle {
        color: Kit.white
    }

    // A closed drawer is gone at once (PressBursts drops its slide out), and then stays where it
    // was opened: its position is set back, or the next opening would slide it from there to
    // there, and the dimming of the page, which follows the position, would never come in.
    onClosed: position = 0

    component SectionEntry: Rectangle {
        property string text
        width: parent.width
        height: 40
        color: Calc.view.frame.drawer.sectionColour
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            font.pixelSize: 14
            font.weight: Font.Bold
            color: Kit.textColour
        }
    }

    component Entry: ItemDelegate {
        id: entry
        width: parent.width
        height: 48
        leftPadding: 16
        contentItem: Text {
            text: entry.text
            font.pixelSize: 14
            color: Kit.textColour
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The list of entries: made the first time the drawer comes in, and kept. Until then their
    // texts (the languages' names among them, in their own scripts) load no fonts for a drawer
    // the player may never open.
    property Item list: null

    onAboutToShow: {
        if (!list) {
            list = entryList.createObject(contentItem);
        }
    }

    Component {
        id: entryList

        Flickable {
            objectName: "drawerList"
            anchors.fill: parent
            contentHeight: entries.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: entries
                width: parent.width

                Rectangle {
                    objectName: "drawerHeader"
                    width: parent.width
                    height: 161
                    color: Calc.view.frame.primary
                    CircleImage {
                        objectName: "drawerAvatar"
                        x: 16
                        y: 16
                        width: 72
                        height: 72
                        source: root.drawerView.headerIcon
                    }
                    Column {
                        x: 16
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        spacing: 2
                        Text {
                            objectName: "drawerName"
                            text: root.drawerView.headerName
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            color: Kit.white
                        }
                        Text {
                            objectName: "drawerSecondLine"
                            text: root.drawerView.headerSecondLine
                            font.pixelSize: 14
                            color: Kit.white
                        }
                    }
                }
                SectionEntry {
                    text: root.drawerView.characterSection
                }
                Repeater {
                    model: root.drawerView.characters
                    delegate: Entry {
                        required property string key
                        required text

                        objectName: "character:" + key
                        onClicked: Calc.selectCharacter(key)
                    }
                }
                SectionEntry {
                    text: root.drawerView.languagesSection
                }
                Repeater {
                    model: root.drawerView.languages
                    delegate: Entry {
                        required property string tag
                        required text

                        objectName: "language:" + tag
                        onClicked: Calc.selectLanguage(tag)
                    }
                }
                SectionEntry {
                    text: root.drawerView.othersSection
                }
                Entry {
                    objectName: "websiteEntry"
                    text: root.drawerView.websiteText
                    onClicked: Calc.openWebPage()
                }
            }
        }
    }
}
