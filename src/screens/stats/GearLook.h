#pragma once

#include <QQuickItem>
#include <string>

namespace vusk {

enum class BuildingType;
struct UnitsData;

/// The pictures and colours of buildings and units. What has no configuration has no picture.
namespace GearLook {

std::string Sprite(BuildingType buildingType);
std::string Sprite(const UnitsData* unitsData);
/// Gives anything with a `color` the main colour of that service.
void Tint(QQuickItem& item, BuildingType buildingType);
void Tint(const QList<QQuickItem*>& items, BuildingType buildingType);

}  // namespace GearLook

}  // namespace vusk
