import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orr.Page

// The tools column: the two file buttons and the two scale sliders in a wrapping row, then the
// credit line, all aligned to the cell's right edge.
Rectangle {
    id: root

    property int span: 12
    readonly property var tools: Calc.view.frame.tools
    readonly property real lineHeight: Math.max(importButton.implicitHeight, statScale.implicitHeight)
    readonly property real naturalWidth: importButton.implicitWidth + 10 + exportButton.implicitWidth
                                         + 10 + statScale.width + dmgScale.width

    color: tools.background
    height: content.implicitHeight

    component FileButton: Button {
        id: fileButton
        icon.width: 24
        icon.height: 24
        icon.color: Kit.white
        font.capitalization: Font.MixedCase
        Material.foreground: Kit.white
        background: Rectangle {
            implicitWidth: 64
            implicitHeight: 36
            y: (fileButton.height - height) / 2
            height: 36
            width: fileButton.width
            radius: 4
            color: fileButton.down ? Kit.primaryPressed : Kit.primary
        }
    }

    // A scale slider's box, 300 wide: its one slider row, named by its key.
    component ScaleBox: Item {
        id: box
        property KeyedListModel rows
        width: 300
        implicitHeight: fit.implicitHeight
        Column {
            id: fit
            width: 300
            Repeater {
                model: box.rows
                delegate: SliderRow {
                    required property string rowName
                    width: 300
                    captionLineHeight: 1.1
                    sliderName: rowName
                    onMoved: value => Calc.moveSlider(rowName, value)
                }
            }
        }
    }

    Column {
        id: content
        anchors.right: parent.right
        width: Math.min(root.width, root.naturalWidth)

        Item {
            width: 1
            height: 10
        }
        Flow {
            id: flow
            width: parent.width

            Item {
                width: importButton.implicitWidth
                height: root.lineHeight
                FileButton {
                    id: importButton
                    objectName: "importButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: "../icons/upload.svg"
                    text: root.tools.importText
                    onClicked: Calc.files.importData()
                }
            }
            Item {
                width: 10
                height: 1
            }
            Item {
                width: exportButton.implicitWidth
                height: root.lineHeight
                FileButton {
                    id: exportButton
                    objectName: "exportButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: "../icons/download.svg"
                    text: root.tools.exportText
                    onClicked: Calc.files.exportData()
                }
            }
            Item {
                width: 10
                height: 1
            }
            Item {
                width: statScale.width
                height: root.lineHeight
                ScaleBox {
                    id: statScale
                    objectName: "statScaleBox"
                    anchors.verticalCenter: parent.verticalCenter
                    rows: root.tools.statScale
                }
            }
            Item {
                width: dmgScale.width
                height: root.lineHeight
                ScaleBox {
                    id: dmgScale
                    objectName: "dmgScaleBox"
                    anchors.verticalCenter: parent.verticalCenter
                    rows: root.tools.dmgScale
                }
            }
        }
        Item {
            width: parent.width
            height: credit.implicitHeight
            SelectableText {
                id: credit
                objectName: "creditLine"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.tools.creditLine
            }
        }
    }
}
