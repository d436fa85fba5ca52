#pragma once

#include <QtQml/qqmlregistration.h>
#include <private/qquickrectangle_p.h>

namespace vusk {

/// Takes the place of Qt's `Rectangle` in every template that imports the game's module. Qt's
/// software renderer builds round corners of small bitmaps, which turn jagged on a scaled canvas;
/// this one draws the outline itself there, and is Qt's own in all else.
class SmoothRectangle : public QQuickRectangle {
    Q_OBJECT
    QML_NAMED_ELEMENT(Rectangle)

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

}  // namespace vusk
