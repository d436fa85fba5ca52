import QtQuick
import QtQuick.Layouts
import Vusk

PopupLoginBonus2 {
    id: root

    isAnimatedPopup: true
    bonusDisplays: [d0, d1, d2, d3, d4, d5, d6, d7, d8, d9]
    loginGiftboxAnimation: gift
    buttonCollect: collect

    DialogCard {
        title: "LoginBonus/Title"
        sprite: "rewards/calendar"
        accent: Theme.gold
        closable: true

        BodyText { term: "LoginBonus/Info"; horizontalAlignment: Text.AlignHCenter }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 5
            columnSpacing: 12
            rowSpacing: 16

            LoginBonus2DisplayTemplate { id: d0 }
            LoginBonus2DisplayTemplate { id: d1 }
            LoginBonus2DisplayTemplate { id: d2 }
            LoginBonus2DisplayTemplate { id: d3 }
            LoginBonus2DisplayTemplate { id: d4 }
            LoginBonus2DisplayTemplate { id: d5 }
            LoginBonus2DisplayTemplate { id: d6 }
            LoginBonus2DisplayTemplate { id: d7 }
            LoginBonus2DisplayTemplate { id: d8 }
            LoginBonus2DisplayTemplate { id: d9 }
        }
        PrimaryButton { id: collect; term: "Common/Collect"; color: Theme.good }
    }

    LoginGiftboxAnimationTemplate { id: gift; anchors.fill: parent }
}
