import QtQuick
import QtQuick.Layouts
import Vusk

// Buttons side by side. Those that fill their width share what the others leave, equally.
Row {
    id: root

    readonly property real share: {
        let left = width + spacing;
        let sharing = 0;
        for (let i = 0; i < visibleChildren.length; ++i) {
            const child = visibleChildren[i];
            left -= spacing + (child.Layout.fillWidth ? 0 : child.width);
            sharing += child.Layout.fillWidth ? 1 : 0;
        }
        return Math.max(1, left / Math.max(sharing, 1));
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.gap
    Component.onCompleted: {
        for (let i = 0; i < children.length; ++i)
            if (children[i].Layout.fillWidth)
                children[i].width = Qt.binding(() => root.share);
    }
}
