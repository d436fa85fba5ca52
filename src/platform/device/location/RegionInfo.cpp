#include "platform/device/location/RegionInfo.h"

#include <fmt/core.h>

#include <QLocale>

#include "platform/base/Text.h"

namespace vusk {
namespace {

constexpr std::size_t CodeLength = 2;

bool IsMetric(QLocale::Territory territory) {
    return territory != QLocale::UnitedStates && territory != QLocale::Liberia &&
           territory != QLocale::Myanmar;
}

}  // namespace

Result<RegionInfo> RegionInfo::FromCode(std::string_view code) {
    const QLocale::Territory territory = QLocale::codeToTerritory(ToQt(code));
    if (code.size() != CodeLength || territory == QLocale::AnyTerritory)
        return Failure{fmt::format("'{}' is not the code of a region", code)};
    return RegionInfo{.twoLetterISORegionName = Text::ToUpper(code),
                      .englishName = QLocale::territoryToString(territory).toStdString(),
                      .isMetric = IsMetric(territory)};
}

Result<RegionInfo> RegionInfo::FromCulture(std::string_view cultureName) {
    const auto parts = Text::Split(cultureName, '-');
    if (parts.size() < 2) return Failure{fmt::format("'{}' names no region", cultureName)};
    return FromCode(parts.back());
}

}  // namespace vusk
