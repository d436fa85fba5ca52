/*
 * Keeps one label per map feature, keyed by the feature's id, and draws those in view. A loaded
 * vector tile passes through CreateLabels to AddLabels, which places the new labels and has
 * UpdateLabels decide which are shown. Changes of the camera or the map repeat that decision, and
 * Draw skips labels that are not marked. Each label remembers the tiles that contain its feature
 * and goes when the last of them is disposed of.
 */
#include "map/addons/VectorLabels.h"

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/slippy_map/FeatureAnchor.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/RasterTiles.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/VectorTileLoader.h"

namespace vusk {
namespace {

constexpr ZoomRange RoadZoomRange{16};

ZoomRange ZoomRangeOf(const VectorTile::Feature& feature, std::string_view layerName) {
    const std::string* rankText = feature.Find("scalerank");
    // A missing or unreadable rank counts as 1. With it a country label gets the zooms 1 to 7 and
    // a place label 13 to 15; a country of rank 3 starts at 2 * 3 - 1 = 5.
    const auto rank = static_cast<float>(rankText ? Text::ParseInt(*rankText).value_or(1) : 1);
    if (layerName == "country_label") return {2 * rank - 1, 7};
    if (layerName == "state_label") return {5, 12};
    if (layerName == "place_label") return {8 * rank + 5, 15};
    return {1, 20};
}

// Turns text that would stand on its head by half a circle: 120 becomes -60 and -135 becomes 45,
// along the same line. Exactly 90 or -90 stays.
double Upright(double degrees) {
    if (degrees < -90) return degrees + 180;
    return degrees > 90 ? degrees - 180 : degrees;
}

}  // namespace

void VectorLabels::Start() {
    camera->OnChanged.Subscribe(this, &VectorLabels::UpdateLabels);
    vectorTiles->OnTileLoaded.Subscribe(
        this, [this](const auto& tile) { CreateLabels(*tile, "poi_label"); });
    rasterTiles->OnTileLoaded.Subscribe(this, &VectorLabels::OnRasterTileLoaded);
    rasterTiles->OnTileDisposed.Subscribe(this, &VectorLabels::OnTileDisposed);
    map->AddDrawing(labelsContainer);
    map->OnMapUpdated.Subscribe(this, &VectorLabels::UpdateLabels);
}

void VectorLabels::OnRasterTileLoaded(TileId tile) {
    pairedTiles.insert(tile);
    // This is where its vector tile would be downloaded.
    Log::Error("Currently not enabled.");
}

void VectorLabels::OnTileDisposed(TileId tile) {
    // Only tiles noted in pairedTiles have any effect here; for others the labels and the picture
    // stay as they are.
    if (pairedTiles.erase(tile) == 0) return;
    // Owners are taken off first and ownerless labels erased after, so a road that crosses into a
    // tile still loaded keeps its label.
    for (auto& [id, label] : labels) label.owners.erase(tile);
    std::erase_if(labels, [](const auto& entry) { return entry.second.owners.empty(); });
    map->Redraw();
}

void VectorLabels::CreateLabels(const VectorTile& tile, std::string_view layerName) {
    AddLabels(tile, layerName, [layerName](const auto& feature) -> std::optional<Label> {
        const std::string* type = feature.Find("type");
        const std::string* maki = feature.Find("maki");
        // Both properties make up the text, as in "type/maki", so a feature that lacks one gets no
        // label.
        if (!type || !maki) return std::nullopt;
        return Label{.text = *type + "/" + *maki, .zoomRange = ZoomRangeOf(feature, layerName)};
    });
}

void VectorLabels::CreateRoads(const VectorTile& tile) {
    AddLabels(tile, "road_label", [this](const auto& feature) -> std::optional<Label> {
        const std::string* roadClass = feature.Find("class");
        const std::string* name = feature.Find(GetLanguageKey());
        // A road without a name in the chosen language is left out, with no fallback to another
        // key. One without a class is kept.
        if (!name || (roadClass && *roadClass == "service")) return std::nullopt;
        return Label{.text = *name, .zoomRange = RoadZoomRange};
    });
}

void VectorLabels::AddLabels(const VectorTile& tile, std::string_view layerName,
                             const Describe& describe) {
    const VectorTile::Layer* layer = tile.FindLayer(layerName);
    if (!layer) return;
    for (const VectorTile::Feature& feature : layer->features) {
        // A feature that spans several tiles arrives once with each. The later tiles only become
        // owners; text, position and angle stay those of the first, so no label appears twice.
        if (const auto known = labels.find(feature.id); known != labels.end()) {
            known->second.owners.insert(tile.id);
            continue;
        }
        auto label = describe(feature);
        const auto anchor = FeatureAnchor::Of(feature, layer->extent);
        // The anchor gives the position and angle, so a feature without one cannot be labelled
        // even if it has a text.
        if (!label || !anchor) continue;
        label->coords = anchor->CoordsIn(tile.id);
        label->angle = Upright(anchor->angle);
        label->alwaysUp = anchor->isPoint;
        label->owners = {tile.id};
        labels.emplace(feature.id, std::move(*label));
    }
    // Sets isShown for the new labels and redraws.
    UpdateLabels();
}

std::string_view VectorLabels::GetLanguageKey() const {
    switch (language) {
    case Language::English: return "name_en";
    case Language::Spanish: return "name_es";
    case Language::French: return "name_fr";
    case Language::German: return "name_de";
    case Language::Russian: return "name_ru";
    case Language::Chinese: return "name_zh";
    case Language::Chinese_simplified: return "name_zh-Hans";
    case Language::Portuguese: return "name_pt";
    case Language::Arabic: return "name_ar";
    default: return "name";
    }
}

void VectorLabels::UpdateLabels() {
    const GroundRect ground = VisibleGround(*camera);
    for (auto& [id, label] : labels) {
        // The anchor alone is tested, not the extent of the text: a label disappears as a whole
        // once its anchor leaves the visible ground.
        label.isShown = label.zoomRange.Contains(map->Zoom()) &&
                        ground.Contains(map->CoordsToWorld(label.coords));
    }
    map->Redraw();
}

void VectorLabels::Draw(GroundPainter& painter) const {
    QPainter& canvas = painter.Canvas();
    QFont font("Inter");
    font.setPixelSize(Math::RoundToInt(fontSize));
    for (const auto& [id, label] : labels) {
        if (!label.isShown) continue;
        const Vector3 world = map->CoordsToWorld(label.coords);
        // Worked out per label from the z of its screen point, so that labels in one view can
        // differ in size with their depth.
        const double scale = camera->PixelsPerUnit(camera->WorldToScreenPoint(world).z);
        // Text along a road lies flat on the ground and looks shorter as the camera tilts: at 60
        // degrees the cosine is 0.5, half the height. Labels of points stand up and keep theirs.
        const double foreshortening =
            label.alwaysUp ? 1 : std::cos(camera->Tilt() * Math::DegToRad);
        canvas.save();
        canvas.setFont(font);
        canvas.setPen(Qt::black);
        // Qt applies these to the text in reverse: it is rotated in the plane of the ground, then
        // scaled and flattened, then moved to its place. Flattening before the rotation would
        // squash it along the wrong axis.
        canvas.translate(painter.ToCanvas(world));
        canvas.scale(scale, scale * foreshortening);
        canvas.rotate(label.angle);
        // With an empty rectangle at the origin, centring puts the middle of the text on the
        // anchor, and TextDontClip lets it run beyond the rectangle.
        canvas.drawText(QRectF(), Qt::AlignCenter | Qt::TextDontClip, ToQt(label.text));
        // Undoes the transformation, which would otherwise add to that of the next label.
        canvas.restore();
    }
}

}  // namespace vusk
