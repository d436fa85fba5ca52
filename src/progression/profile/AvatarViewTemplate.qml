import QtQuick
import QtQuick.Layouts
import Vusk

AvatarView {
    component PageButton: ChunkyButton {
        Layout.preferredWidth: 1
        color: Theme.paper
        textSize: 38
        iconSize: 76
        padding: 20
    }
    component Figure: RowLayout {
        property alias sprite: picture.sprite
        property alias term: caption.term
        readonly property alias value: value

        spacing: 12

        Icon { id: picture; size: 80 }
        ColumnLayout {
            spacing: -4

            CaptionText { id: caption; Layout.fillWidth: true; size: 28 }
            GameText { id: value; Layout.fillWidth: true; weight: Font.ExtraBold }
        }
    }

    nodeName: "Avatar"
    avatarDisplay: portrait
    textName: playerName
    textTitle: playerTitle
    textMasteryLevel: level.value
    textScore: score.value
    textHomeBaseCity: city
    imageCountryFlag: flag
    highscoreBadge: badge
    goNewAvatarItems: newItems
    editMenu: menu
    buttonBack: page.backButton
    buttonEditProfile: edit
    buttonSetUserName: editName
    buttonSetUserTitle: editTitle
    buttonAvatarDesigner: openDesigner
    buttonVehicleFleet: openFleet
    buttonPlayerStats: openStats
    buttonAddFriend: addFriend
    buttonRemoveFriend: removeFriend
    buttonLeaveOtherProfile: leave
    achievementsPage: achievements
    designerPage: designer
    fleetPage: fleet
    statsPage: stats
    titlesPage: titles

    Page {
        id: page
        title: "MainView/Profile"
        goesBack: false
        // The back key closes an open page first.
        Binding { target: page.backButton; property: "isBackButton"; value: achievements.visible }
        trailing: [
            ChunkyButton {
                id: edit
                objectName: "editProfile"
                term: "Profile/Edit"
                icon: "pencil"
                color: Theme.paper
                textSize: Theme.textBody

                WidgetNewPlayerTitleTemplate { parent: edit; anchors.right: parent.right; y: -12; isMenuButton: true }
            },
            ChunkyButton { id: leave; term: "Profile/OwnProfile"; icon: "account"; color: Theme.paper; textSize: Theme.textBody }
        ]

        Card {
            id: hero
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x

            RowLayout {
                spacing: 36

                AvatarDisplayTemplate {
                    id: portrait
                    implicitWidth: 350
                    isOwnAvatar: false
                }
                ColumnLayout {
                    spacing: 10

                    RowLayout {
                        ColumnLayout {
                            spacing: 6

                            GameText { id: playerName; Layout.fillWidth: true; size: 56; weight: Font.ExtraBold }
                            GameText { id: playerTitle; Layout.fillWidth: true; color: Theme.accent }
                            RowLayout {
                                spacing: Theme.gapSmall

                                Icon { id: flag; visible: sprite !== ""; implicitHeight: 48 }
                                CaptionText { id: city; Layout.fillWidth: true }
                            }
                        }
                        HighscoreBadgeTemplate { id: badge }
                    }
                    Divider { Layout.topMargin: 12; Layout.bottomMargin: 12 }
                    RowLayout {
                        Figure { id: level; Layout.preferredWidth: 2; sprite: "currencies/cp"; term: "Profile/Level" }
                        Figure { id: score; Layout.preferredWidth: 3; sprite: "currencies/coins"; term: "Profile/Today" }
                    }
                }
            }
        }
        Item {
            anchors { fill: parent; topMargin: hero.y + hero.height + Theme.gap }

            RowLayout {
                id: pageButtons
                x: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gapSmall

                PageButton {
                    id: openDesigner
                    visible: !leave.visible
                    term: "Profile/Avatar"
                    sprite: "rewards/shirt"

                    Item {
                        id: newItems
                        parent: openDesigner
                        anchors.fill: parent
                        // It stands out over the button's top, where an open page would not hide it.
                        visible: !(designer.visible || achievements.visible || stats.visible || titles.visible)

                        WidgetNewAvatarItemTemplate { anchors.right: parent.right; y: -12; isMenuButton: true }
                    }
                }
                PageButton { id: addFriend; term: "Profile/AddFriend"; icon: "account-plus"; iconSize: 60; color: Theme.good }
                PageButton { id: removeFriend; term: "Profile/RemoveFriend"; icon: "account-remove"; iconSize: 60; color: Theme.danger }
                PageButton { id: openFleet; term: "Profile/Fleet"; sprite: "units/fire_engine" }
                PageButton { id: openStats; term: "Profile/Statistics"; sprite: "rewards/trophy" }
            }
            ProfileAchievementsTemplate { id: achievements; anchors { fill: parent; topMargin: pageButtons.height } visible: false }
            AvatarDesignerTemplate { id: designer; anchors.fill: parent; visible: false }
            PlayerStatsViewTemplate { id: stats; anchors.fill: parent; visible: false }
            PlayerTitlesViewTemplate { id: titles; anchors.fill: parent; visible: false }
        }
        AvatarEditProfileContextMenu {
            id: menu
            anchors { right: parent.right; rightMargin: Theme.gap }
            width: 560
            height: entries.height + Theme.gapSmall
            clip: true
            animationContainer: entries

            Card {
                id: entries
                width: parent.width
                color: Theme.pale(Theme.accent)
                border { width: 6; color: Theme.accent }

                ChunkyButton { id: editName; term: "Profile/ChangeName"; icon: "pencil"; textSize: Theme.textBody }
                ChunkyButton {
                    id: editTitle
                    term: "Profile/ChooseTitle"
                    sprite: "titles/rookie"
                    textSize: Theme.textBody

                    WidgetNewPlayerTitleTemplate { parent: editTitle; anchors.right: parent.right; y: -12; isMenuButton: true }
                }
            }
        }
    }
    VehicleFleetTemplate { id: fleet; anchors.fill: parent; visible: false }
}
