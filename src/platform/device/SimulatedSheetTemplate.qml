import QtQuick
import Vusk

// Plain on purpose: it should look like the phone's, not like the game's.
SimulatedSheet {
    id: sheet
    anchors.fill: parent

    component Line: Text {
        width: parent.width
        font.family: "Inter"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Rectangle { anchors.fill: parent; color: sheet.fillsScreen ? "black" : "#99000000" }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Rectangle {
        y: sheet.height - height + radius
        width: parent.width
        height: content.height + 120 + radius
        radius: 48
        color: "#202124"

        Column {
            id: content
            x: 60
            y: 60
            width: parent.width - 120
            spacing: 24

            Line { text: sheet.mark; color: "#FDD663"; font { pixelSize: 32; bold: true; letterSpacing: 4 } }
            Line { text: sheet.title; color: "white"; font { pixelSize: 58; bold: true } }
            Line { text: sheet.text; color: "#BDC1C6"; font.pixelSize: 40; bottomPadding: 16 }

            Repeater {
                model: sheet.labels

                Rectangle {
                    required property int index
                    required property string modelData

                    width: content.width
                    height: 130
                    radius: height / 2
                    color: index === 0 ? "#8AB4F8" : "#3C4043"
                    opacity: tap.pressed ? 0.7 : 1

                    Line {
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        text: parent.modelData
                        color: parent.index === 0 ? "#202124" : "white"
                        font { pixelSize: 42; weight: Font.DemiBold }
                    }
                    MouseArea { id: tap; anchors.fill: parent; onClicked: sheet.choose(parent.index) }
                }
            }
        }
    }
}
