pragma Singleton
import QtQuick

// The game's colours, sizes and durations. Sizes are canvas pixels, durations milliseconds.
QtObject {
    // The services.
    readonly property color fire: "#E53935"
    readonly property color rescue: "#FB8C00"
    readonly property color police: "#1E6FE0"
    readonly property color workshop: "#FBC02D"

    // What a colour means.
    readonly property color accent: police
    readonly property color good: "#2BAE52"
    readonly property color danger: fire
    readonly property color gold: workshop
    readonly property color premium: "#8E4FE0"
    readonly property color disabled: "#B4BECF"

    // Type and surfaces.
    readonly property color ink: "#1F2A44"
    readonly property color inkSoft: "#5B6885"
    readonly property color paper: "#FFFFFF"
    readonly property color backdrop: "#E6F0FC"
    readonly property color well: "#EDF2FA"
    readonly property color line: "#CBD8EC"
    readonly property color dim: "#A6141C30"

    readonly property string font: "Inter"
    readonly property int textSmall: 34
    readonly property int textBody: 42
    readonly property int textLarge: 50
    readonly property int textTitle: 62
    readonly property int textHuge: 96

    readonly property int gapSmall: 16
    readonly property int gap: 28
    readonly property int margin: 44
    readonly property int radiusSmall: 24
    readonly property int radius: 40
    readonly property int radiusLarge: 60
    // The smallest thing that a finger should have to hit.
    readonly property int touch: 132
    // The darker edge under whatever stands out from the screen.
    readonly property int lip: 12

    readonly property int quick: 120
    readonly property int calm: 300

    function shade(color: color): color {
        return Qt.darker(color, 1.35);
    }

    function pale(color: color): color {
        return Qt.tint(paper, Qt.alpha(color, 0.16));
    }

    // The colour of type that reads well on `color`.
    function inkOn(color: color): color {
        return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.7 ? ink : paper;
    }

    // Eases for a `presence` from 0 to 1.
    function settle(presence: real): real {
        return 1 - Math.pow(1 - presence, 3);
    }

    function overshoot(presence: real): real {
        return 1 + 2.7 * Math.pow(presence - 1, 3) + 1.7 * Math.pow(presence - 1, 2);
    }
}
