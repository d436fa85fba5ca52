import QtQuick
import Vusk

MainComboMeter {
    implicitWidth: 470
    implicitHeight: Theme.touch
    goContent: meter
    buttonInfo: meter
    textDuration: timeLeft
    textComboLevelParams: level
    imageBonus: bonus
    goFirstLevelBonus: noBonus
    xpBar: points
    xpBarDecrease: lost
    comboMeterXPSeparator: marks

    VuskButton {
        id: meter
        anchors.fill: parent
        visible: false

        Slab {
            anchors.fill: parent
            lip: 8
            pressed: meter.pressed

            Icon { id: noBonus; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 84; sprite: "world/siren" }
            Icon { id: bonus; anchors.fill: noBonus }
            GameText { id: level; x: 120; y: 16; width: timeLeft.x - x - 8; size: Theme.textSmall; weight: Font.ExtraBold; term: "Combo/Level" }
            CaptionText { id: timeLeft; anchors { right: track.right; verticalCenter: level.verticalCenter } size: 28 }
            Bar {
                id: track
                x: level.x
                y: 70
                width: parent.width - x - Theme.gap

                Bar { id: lost; anchors.fill: parent; color: Theme.danger; trackColor: "transparent" }
                Bar { id: points; anchors.fill: parent; color: Theme.premium; trackColor: "transparent" }
                ComboMeterXPSeparator {
                    id: marks
                    go7SegmentSeparations: sevenths

                    Item {
                        id: sevenths

                        Repeater {
                            model: 6

                            Rectangle {
                                required property int index

                                x: track.height + (track.width - track.height) * (index + 1) / 7 - width
                                width: 4
                                height: track.height
                                color: Theme.paper
                            }
                        }
                    }
                }
            }
        }
    }
}
