import QtQuick
import QtQuick.Controls
import Orr.Page

// Test-only: the page at its full size, drawn with the kit's components from the keyed rows of
// tests/ui/stress_view.h. Four columns as on a wide window: inputs, chips, stats and
// damage, each as tall as the page and scrolling inside.
ApplicationWindow {
    id: window

    readonly property var stress: Calc.view.stress
    readonly property real columnWidth: width / 4

    width: 1280
    height: 1000
    visible: true

    Row {
        PageColumn {
            objectName: "inputsColumn"
            width: window.columnWidth
            fixedHeight: 800
            color: Calc.view.frame.equipmentBackground
            PanelCard {
                width: parent.width
                title: "Inputs"
                Repeater {
                    model: window.stress.sliders
                    delegate: IndexSlider {
                        required property var model
                        objectName: "stressSlider"
                        from: model.numbers[0]
                        to: model.numbers[1]
                        stateValue: model.numbers[2]
                        stepSize: model.numbers[3] > 0 ? 1 : 0
                        valueText: model.texts[1]
                        activeColor: model.colours[0]
                        inactiveColor: model.colours[1]
                        onMoved: Calc.moveSlider(model.field, value)
                    }
                }
                Repeater {
                    model: window.stress.dropDowns
                    delegate: IntDropDown {
                        required property string field
                        required property var items
                        required property var current
                        objectName: "stressDropDown"
                        model: items
                        shownIndex: current
                        onChosen: value => Calc.chooseItem(field, value)
                    }
                }
                Repeater {
                    model: window.stress.numberFields
                    delegate: NumberField {
                        required property var model
                        objectName: "stressNumberField"
                        caption: model.texts[0]
                        text: model.texts[1]
                        onEdited: text => keep(Calc.editNumberField(model.field, text))
                    }
                }
            }
        }
        PageColumn {
            objectName: "chipsColumn"
            width: window.columnWidth
            fixedHeight: 800
            color: Calc.view.frame.equipmentBackground
            PanelCard {
                width: parent.width
                title: "Options"
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: window.stress.chips
                        delegate: OptionChip {
                            required property var model
                            objectName: "stressChip"
                            text: model.texts[0]
                            tooltipText: model.texts[1]
                            selected: model.selected
                            selectedColour: model.colours[0]
                            backgroundColour: model.colours[1]
                            onTapped: Calc.tapChip(model.field, !model.selected)
                        }
                    }
                }
            }
        }
        PageColumn {
            objectName: "statsColumn"
            width: window.columnWidth
            fixedHeight: 800
            color: Calc.view.frame.statsBackground
            PanelCard {
                width: parent.width
                title: "Stats"
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: window.stress.legend
                        delegate: LegendItem {
                            objectName: "stressLegend"
                        }
                    }
                }
                Flow {
                    width: parent.width
                    Repeater {
                        model: window.stress.segments
                        delegate: StatSegment {
                            objectName: "stressSegment"
                        }
                    }
                }
            }
        }
        PageColumn {
            objectName: "damageColumn"
            width: window.columnWidth
            fixedHeight: 800
            color: Calc.view.frame.damageBackground
            PanelCard {
                width: parent.width
                title: "Damage"
                Repeater {
                    model: window.stress.damage
                    delegate: DamageEntry {
                        objectName: "stressDamage"
                    }
                }
            }
        }
    }
}
