import QtQuick
import QtQuick.Layouts
import Vusk

// Over the whole screen, in black and centred.
TestFriendList {
    id: root

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        ChunkyButton { text: "Reload Friend List"; onClicked: root.reload() }
        GameText {
            Layout.alignment: Qt.AlignHCenter
            visible: root.friendNames.length === 0
            text: "No friends :("
            color: "black"
        }
        Repeater {
            model: root.friendNames

            RowLayout {
                required property int index
                required property string modelData

                GameText { Layout.fillWidth: true; text: modelData; color: "black" }
                ChunkyButton {
                    Layout.fillWidth: false
                    text: "Remove"
                    onClicked: root.remove(root.friendIds[index])
                }
            }
        }
        RowLayout {
            GameText { text: "Add friend with id:"; color: "black" }
            TextBox { id: idField; onTextChanged: root.friendIdToBeAdded = text }
            ChunkyButton { Layout.fillWidth: false; text: "Add"; onClicked: root.add() }
        }
    }
}
