/*
 * Draws rounded rectangles with the window's QPainter when Qt's software renderer is in use, and
 * hands other cases to QQuickRectangle. updatePaintNode chooses between the two on each update and
 * copies the item's look into the node, which render() later paints without touching the item.
 */
#include "platform/toolkit/SmoothRectangle.h"

#include <private/qquickrectangle_p_p.h>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace vusk {
namespace {

class RoundedNode final : public QSGRenderNode {
public:
    explicit RoundedNode(QQuickWindow& window) : window(window) {}

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(window.rendererInterface()->getResource(
            &window, QSGRendererInterface::PainterResource));
        // The region is in window pixels, so it goes first.
        if (const QRegion* region = state->clipRegion()) painter->setClipRegion(*region);
        // From here on coordinates are item units, so bounds and widths need no scaling.
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);

        if (borderWidth > 0) {
            QPainterPath ring = Outline(0);
            // The path's default odd-even rule leaves the inner outline empty, so filling both
            // paints a ring.
            ring.addPath(Outline(borderWidth));
            // An opaque fill reaches under an opaque border, or a seam would show between them.
            const bool overlaps = color.alpha() == 255 && borderColor.alpha() == 255;
            // With an opaque border of 4 the fill starts 2 units in, hidden below the ring. A
            // translucent pair must meet at 4, or the overlap would show as a darker band.
            painter->fillPath(Outline(overlaps ? borderWidth / 2 : borderWidth), color);
            painter->fillPath(ring, borderColor);
        } else {
            painter->fillPath(Outline(0), color);
        }
    }

    // Promises that render() paints nothing outside rect().
    RenderingFlags flags() const override { return BoundedRectRendering; }

    QRectF rect() const override {
        // Room for the softened edge, at the smallest scales too.
        constexpr double Fringe = 4;
        // These are item units: at a scale of 0.25 the 4 units still leave one pixel.
        return bounds.adjusted(-Fringe, -Fringe, Fringe, Fringe);
    }

    QRectF bounds;
    double radius = 0;
    double borderWidth = 0;
    QColor color;
    QColor borderColor;

private:
    QPainterPath Outline(double inset) const {
        const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
        // Taking off the inset keeps the two curves concentric: radius 10 inside a border of 4
        // gives 6. Half the sides cap it, so a box 8 high gets at most 4.
        const double corner = std::min({radius - inset, inner.width() / 2, inner.height() / 2});
        QPainterPath path;
        // A border that uses up the whole box leaves this path empty, and the ring then fills the
        // box.
        if (inner.isValid()) path.addRoundedRect(inner, corner, corner);
        return path;
    }

    QQuickWindow& window;
};

}  // namespace

QSGNode* SmoothRectangle::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    const bool drawsItself =
        radius() > 0 && !size().isEmpty() && !gradient().toBool() &&
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // The two ways use different node types, and each casts the old node to its own. A changed
    // radius or gradient can switch the way, so a node of the other type has to go first.
    if (old && (old->type() == QSGNode::RenderNodeType) != drawsItself)
        delete std::exchange(old, nullptr);
    if (!drawsItself) return QQuickRectangle::updatePaintNode(old, data);

    auto* node = old ? static_cast<RoundedNode*>(old) : new RoundedNode(*window());
    // Asking `border()` would create one.
    const QQuickPen* pen = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this))->pen;
    node->bounds = boundingRect();
    node->radius = radius();
    node->color = color();
    node->borderWidth = pen && pen->isValid() ? pen->width() : 0;
    node->borderColor = pen ? pen->color() : QColor();
    // The fields are plain data, so the renderer must be told that they changed.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace vusk

#include "moc_SmoothRectangle.cpp"
