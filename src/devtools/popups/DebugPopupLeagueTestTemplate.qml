import QtQuick
import QtQuick.Layouts
import Vusk

DebugPopupLeagueTest {
    component Label: GameText { Layout.preferredWidth: 220; Layout.fillWidth: false; size: Theme.textBody }

    buttonAccept: accept
    buttonCancel: cancel
    categoryDropdown: category
    leagueTierLayout: tierRow
    leagueTierDropdown: tier
    playersInLeagueInputField: players
    playerRankInputField: rank

    TapBlocker {}
    Rectangle { anchors.fill: parent; color: Theme.dim }

    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        padding: Theme.margin
        spacing: Theme.gap

        GameText { text: "Fake league end"; size: Theme.textLarge }
        RowLayout {
            Label { text: "Category" }
            Dropdown { id: category; Layout.preferredWidth: 1 }
        }
        RowLayout {
            id: tierRow

            Label { text: "Tier" }
            Dropdown { id: tier; Layout.preferredWidth: 1 }
        }
        RowLayout {
            Label { text: "Players" }
            TextBox { id: players; Layout.preferredWidth: 1 }
        }
        RowLayout {
            Label { text: "Rank" }
            TextBox { id: rank; Layout.preferredWidth: 1 }
        }
        ButtonRow {
            SecondaryButton { id: cancel; text: "Cancel"; isBackButton: true }
            PrimaryButton { id: accept; text: "Show" }
        }
    }
}
