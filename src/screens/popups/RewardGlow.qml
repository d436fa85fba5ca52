import QtQuick
import Vusk

// A sunburst with twinkling stars, in front of which a popup presents a reward.
Showcase {
    implicitHeight: 300

    RewardSparklesRandomizerTemplate {}
}
