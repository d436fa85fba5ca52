/*
 * Rasterises a sprite at the size it takes up in window pixels and shows it through one image node
 * of the scene graph. The setters record state and ask for a repaint; updatePaintNode then gets
 * the picture from the virtual Render, so a subclass changes what is drawn and leaves sizing,
 * cropping and centring to this class. A null image removes the node.
 */
#include "platform/toolkit/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/toolkit/Sprites.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // A property bound with MEMBER has no setter to call update(), so its notify signal does it.
    connect(this, &Picture::pictureChanged, this, &QQuickItem::update);
}

void Picture::SetSprite(const QString& name) {
    if (sprite == name) return;
    sprite = name;
    // Checked once per change of name; Render relies on the result, so a missing sprite is not
    // logged again on each repaint.
    hasSprite = Sprites::Check(name.toStdString());
    update();
    emit spriteChanged();
}

void Picture::SetTint(const QColor& color) {
    if (std::exchange(tint, color) == color) return;
    update();
    emit colorChanged();
}

QImage Picture::Render(QSize box) const {
    if (!hasSprite) return {};
    const auto mode = fit == Stretch ? Qt::IgnoreAspectRatio
                      : fit == Cover ? Qt::KeepAspectRatioByExpanding
                                     : Qt::KeepAspectRatio;
    return Sprites::Render(sprite.toStdString(), box, tint, mode);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    // An item 100 units wide, at a stage scale of 1.5 and a pixel ratio of 2, gets a box 300
    // pixels wide.
    const double pixelsPerUnit =
        Stage::ScaleFor(window()->size()) * window()->effectiveDevicePixelRatio();
    const QSize box = (size() * pixelsPerUnit).toSize();
    const QImage image = Render(box);
    if (image.isNull()) {
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // Each repaint makes a new texture; owning it lets the node delete the one it replaces.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setFiltering(QSGTexture::Linear);

    // For Cover, an image of 200x100 in a box of 100x100 shows its middle: cropped is 50,0. A
    // smaller image is not cropped; the target rectangle shrinks instead.
    const QSize shown = image.size().boundedTo(box);
    const QSize cropped = (image.size() - shown) / 2;
    node->setSourceRect(QRect({cropped.width(), cropped.height()}, shown));
    QRectF target(0, 0, width() * shown.width() / box.width(),
                  height() * shown.height() / box.height());
    target.moveCenter(boundingRect().center());
    node->setRect(target);
    return node;
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    if (geometry.size() != old.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !data.window) return;
    connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    // The pixel size follows the window's scale even while the item's own size stays. Unique,
    // because an item can return to a window it was in before.
    connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
}

}  // namespace vusk

#include "moc_Picture.cpp"
