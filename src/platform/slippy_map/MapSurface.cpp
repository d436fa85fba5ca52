/*
 * Keeps the map's picture up to date and hands it to Qt's scene graph. On each engine draw with a
 * visible window it requests tiles, and at the render interval it compares the current state with
 * the last one painted. Tiles are painted into `ground`, which is copied to `picture` before the
 * drawings go on top, so a changed drawing costs no new tile painting. `updatePaintNode` then
 * uploads `picture` when `isPictureNew` says so.
 */
#include "platform/slippy_map/MapSurface.h"

#include <QSGImageNode>

#include "platform/engine/Engine.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/RasterTiles.h"
#include "platform/slippy_map/TileRasterizer.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/toolkit/Stage.h"

namespace vusk {
namespace {

/// A few tiles this many levels out are fetched first, to stand in for all the others.
constexpr int OverviewLevels = 3;
constexpr float ZoomPerNotch = 0.5F;

}  // namespace

MapSurface::MapSurface(QQuickItem* parent) : Widget(parent) {
    setFlag(ItemHasContents);
}

void MapSurface::Awake() {
    // `Ground` does not include the camera, so a move has to forget the painted state. The empty
    // size in it differs from that of any real picture, which forces the next `Repaint`.
    camera->OnChanged.Subscribe(this, [this] { painted = {}; });
    Engine::Current().OnDraw.Subscribe(this, [this] {
        if (!isVisible() || !window() || !window()->isVisible()) return;
        RequestTiles();
        const Engine& engine = Engine::Current();
        // With an interval of 3, frames 0, 3, 6 and so on paint. The lower bound of 1 avoids a
        // division by zero.
        if (engine.Times().frame % std::max(engine.pacing.renderInterval, 1) == 0) Repaint();
    });
}

void MapSurface::wheelEvent(QWheelEvent* event) {
    // A panel that has no use for the wheel lets it through; only labels are meant to.
    const QQuickItem* target = stage->TapTargetAt(event->scenePosition());
    if (target && !stage->GetLayer(Layer::Labels).isAncestorOf(target)) return event->ignore();

    // A notch is 120 units, so 120 zooms by 0.5 levels and a touchpad's 60 by 0.25.
    const float notches =
        static_cast<float>(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
    control->ZoomAt({event->position().x(), event->position().y()}, notches * ZoomPerNotch);
}

void MapSurface::RequestTiles() {
    const MapType* type = map->ActiveMapType();
    tiles->SetSource(type ? type->urlWithLabels : "", Backdrop());

    const std::vector<TileId> visible = TileRasterizer(*map, *camera).VisibleTiles();
    std::vector<TileId> wanted;
    for (const TileId tile : visible) {
        // Close to the top of the pyramid there are fewer levels to climb: at zoom 2 this gives
        // the single tile of level 0. Neighbours often share an ancestor, hence the search for
        // duplicates.
        const TileId overview = tile.Ancestor(std::min(OverviewLevels, tile.zoom));
        if (std::ranges::find(wanted, overview) == wanted.end()) wanted.push_back(overview);
    }
    wanted.insert(wanted.end(), visible.begin(), visible.end());
    tiles->Want(wanted);
}

void MapSurface::Repaint() {
    const Ground now{map->Center(), map->Zoom(), map->Fog(), tiles->Revision(), PictureSize()};
    const bool haveDrawingsChanged = map->TakeRedrawRequest();
    if (now.size.isEmpty() || (now == painted && !haveDrawingsChanged)) return;

    if (std::exchange(painted, now) != now) {
        if (ground.size() != now.size) ground = QImage(now.size, QImage::Format_RGB32);
        TileRasterizer(*map, *camera)
            .Paint(
                ground, [this](TileId id) { return tiles->Picture(id); }, Backdrop());
    }
    PaintDrawings();
    isPictureNew = true;
    update();
}

void MapSurface::PaintDrawings() {
    // A picture that was already uploaded may still share its pixels with the scene graph, and
    // writing to it would make Qt copy them first. One that is still waiting can simply be painted
    // over.
    if (!isPictureNew) picture.swap(sparePicture);
    if (picture.size() != ground.size()) picture = QImage(ground.size(), ground.format());
    std::memcpy(picture.bits(), ground.constBits(), ground.sizeInBytes());

    GroundPainter painter(picture, *map, *camera);
    for (const MapDrawing* drawing : map->Drawings()) {
        painter.Canvas().save();
        drawing->Draw(painter);
        painter.Canvas().restore();
    }
}

QSize MapSurface::PictureSize() const {
    if (!window()) return {};
    // As many pixels as the screen has, but no more than the canvas: the tiles have no more to
    // give.
    const QSizeF onScreen = mapRectToScene(boundingRect()).size() * window()->devicePixelRatio();
    // A canvas of 1080 x 1920 shown at half size with a pixel ratio of 1.5 gives 810 x 1440; with
    // a ratio of 3 it stays at 1080 x 1920.
    return onScreen.boundedTo(size()).toSize();
}

QRgb MapSurface::Backdrop() const {
    const MapType* type = map->ActiveMapType();
    const Color color = type ? type->background : MapType{}.background;
    return QColor::fromRgbF(color.r, color.g, color.b).rgb();
}

// Qt calls this while the GUI thread is blocked, so the picture and its flag need no lock.
QSGNode* MapSurface::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    if (picture.isNull()) return oldNode;
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // Lets the node delete the old texture whenever a new one is set.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (std::exchange(isPictureNew, false) || !oldNode) {
        node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureIsOpaque));
        node->setSourceRect(picture.rect());
    }
    node->setRect(boundingRect());
    return node;
}

}  // namespace vusk

#include "moc_MapSurface.cpp"
