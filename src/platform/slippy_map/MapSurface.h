#pragma once

#include <QImage>

#include "platform/engine/Inject.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class MapCamera;
class RasterTiles;
class Stage;
class TileSetControl;

/// The picture of the map, which fills the canvas: tiles first, then the drawings. Nothing is
/// fetched or painted while the window is hidden, and nothing is painted again unless it changed.
class MapSurface : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MapSurface(QQuickItem* parent = nullptr);

    /// Asks for the tiles in view. This and `Repaint` run by themselves while the window is shown.
    void RequestTiles();
    void Repaint();

private:
    /// All that the picture of the tiles depends on, besides the camera.
    struct Ground {
        Vector2d center;
        float zoom = 0;
        MapFog fog;
        int tileRevision = 0;
        QSize size;

        bool operator==(const Ground&) const = default;
    };

    void Awake() override;
    void wheelEvent(QWheelEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

    QSize PictureSize() const;
    QRgb Backdrop() const;
    void PaintDrawings();

    Inject<SlippyMap> map;
    Inject<MapCamera> camera;
    Inject<RasterTiles> tiles;
    Inject<TileSetControl> control;
    Inject<Stage> stage;

    Ground painted;
    QImage ground;
    /// The scene graph keeps hold of the shown picture, so the two take turns.
    QImage picture;
    QImage sparePicture;
    bool isPictureNew = false;
};

}  // namespace vusk
