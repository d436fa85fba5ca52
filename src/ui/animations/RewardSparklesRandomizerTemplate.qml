import QtQuick
import Vusk

// Fills its parent with twinkling stars.
RewardSparklesRandomizer {
    id: root

    component Sparkle: Icon {
        id: sparkle

        property point at

        x: at.x * root.width - width / 2
        y: at.y * root.height - height / 2
        name: "star"
        color: Theme.gold
        size: 56

        SequentialAnimation on scale {
            running: sparkle.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { to: 0; duration: 450; easing.type: Easing.InQuad }
            PauseAnimation { duration: 300 }
        }
    }

    anchors.fill: parent
    sparkles: [first, second, third, fourth, fifth]

    Sparkle { id: first; at: Qt.point(0.12, 0.2) }
    Sparkle { id: second; at: Qt.point(0.86, 0.7) }
    Sparkle { id: third; at: Qt.point(0.72, 0.08) }
    Sparkle { id: fourth; at: Qt.point(0.2, 0.82) }
    Sparkle { id: fifth; at: Qt.point(0.95, 0.3) }
}
