#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/routing/DynamicRoutingService.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ISaveGameManager;
class ITitleData;
class SaveGame;
class Settings;

/// The side of `VuskRoutingService` that knows the title data's routing table: which territories
/// are served, and which server answers for the one in which the player started.
///
/// Where the title data names no server, the settings "routingDefaultEndpoint" and
/// "routingSoftLaunchEndpoint" do; both default to the local server's.
class RoutingTerritories {
public:
    /// The base address for the next request. Of several servers it draws one each time.
    std::string BaseUrl();

    /// The names are in lower case. The code only has to be given.
    bool IsValidCountry(const std::string& twoLetterCountryCode, const std::string& regionName,
                        const std::string& countryName) const;
    /// Keeps a served code or draws one, and draws a served country name for it. Without a table
    /// both stay as they are.
    void GetRandomValidTwoLetterCountryCodeAndRegion(std::string& twoLetterCountryCode,
                                                     std::string& countryName) const;
    std::optional<std::string> GetRandomCountryNameFromTwoLetterCode(const std::string& code) const;
    std::optional<std::vector<std::string>> ValidTwoLetterCountryCodes() const;

protected:
    void OnTitleDataLoaded(bool success);
    void OnStartLocationChanged() { availableEndpoints.clear(); }

    Inject<ITitleData> titleData;

private:
    /// Logs why there is no table. The text of an unreadable one goes between the two parts.
    bool HasTable(std::string_view whenMissing, std::string_view tableName,
                  std::string_view afterUnreadable = {}) const;
    std::string EndpointSetting(std::string_view key) const;
    std::string ResolveEndpoint(SaveGame& saveGame);
    std::string ServedCountryName(SaveGame& saveGame, const std::string& code,
                                  std::string country) const;
    const DynamicRoutingService::Names* FindContainers(const std::string& code,
                                                       const std::string& region,
                                                       const std::string& country) const;
    void CollectEndpoints(const DynamicRoutingService::Names& containers);

    Inject<ISaveGameManager> saveGameManager;
    Inject<Settings> settings;

    std::string dynamicServiceJson;
    std::optional<DynamicRoutingService> dynamicService;
    /// Of the start territory; empty until that is resolved. A reloaded table leaves them.
    std::vector<std::string> availableEndpoints;
};

}  // namespace vusk
