import QtQuick
import QtQuick.Shapes
import Vusk

// An iris that closes on the middle of the screen.
FadeCanvas {
    anchors.fill: parent
    fadeImage: iris

    FadeImage {
        id: iris

        readonly property real holeRadius: (1 - range) * Math.hypot(parent.width, parent.height) / 2
        // The cover reaches past the widest hole, or the fill rule would draw the hole's rim.
        readonly property real reach: 3 * width

        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height) + 2
        height: width
        color: Theme.ink

        Shape {
            ShapePath {
                strokeWidth: -1
                fillColor: iris.color
                fillRule: ShapePath.OddEvenFill

                PathSvg { path: `M ${-iris.width} ${-iris.width} h ${iris.reach} v ${iris.reach} h ${-iris.reach} z` }
                PathAngleArc {
                    centerX: iris.width / 2
                    centerY: iris.height / 2
                    radiusX: iris.holeRadius
                    radiusY: iris.holeRadius
                    sweepAngle: 360
                }
            }
        }
    }
}
