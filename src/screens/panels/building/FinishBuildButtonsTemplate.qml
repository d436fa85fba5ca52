import QtQuick
import QtQuick.Layouts
import Vusk

FinishBuildButtons {
    Layout.fillWidth: true
    implicitHeight: Theme.touch + Theme.lip
    buttonFinishWithEmeralds: emeralds
    buttonFinishWithAd: video

    ButtonRow {
        width: parent.width

        ChunkyButton { id: video; term: "Panels/WatchVideo"; sprite: "rewards/video"; color: Theme.premium; textSize: Theme.textBody }
        PriceButton { id: emeralds; term: "Panels/FinishNow"; currency: "currencies/emeralds" }
    }
}
