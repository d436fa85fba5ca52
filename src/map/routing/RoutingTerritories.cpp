/*
 * Chooses the routing server for the territory in which the player started, and answers which
 * countries the routing table serves. `OnTitleDataLoaded` reads the table that the other methods
 * look into. `BaseUrl` resolves the start territory by country, region and container into
 * `availableEndpoints`, and later calls draw from that list without looking at the table. A change
 * of the start location empties the list, so that the next call resolves again. Lookups that fail
 * are logged and end in a fallback address, a refusal or an empty result.
 */
#include "map/routing/RoutingTerritories.h"

#include "foundation/settings/ITitleData.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

using CommonExtensions::GetRandom;

constexpr std::string_view DefaultEndpointSetting = "routingDefaultEndpoint";
constexpr std::string_view SoftLaunchEndpointSetting = "routingSoftLaunchEndpoint";

constexpr std::string_view CouldNotLoad = "Could not load DynamicServiceJson.";
constexpr std::string_view CodesAreMissing =
    "dynamicRoutingService.TwoLetterCountryCodeToRegions is null!";

}  // namespace

void RoutingTerritories::OnTitleDataLoaded(bool success) {
    // A failed load leaves an earlier text and table in use. A successful one drops the old table
    // first, and the second reset drops whatever an unreadable text may have left, so
    // `dynamicService` has a value only after a complete read.
    if (success) {
        dynamicServiceJson = titleData->GetString("RoutingServiceDynamicBaseUrl_v2", "");
        dynamicService.reset();
        if (!FromJsonText(dynamicServiceJson, dynamicService)) dynamicService.reset();
    }
    if (dynamicService) return Log::Info("Dynamic routing service data loaded.");
    Log::Error("DynamicRoutingService could not be converted from Json: '{}'", dynamicServiceJson);
}

bool RoutingTerritories::HasTable(std::string_view whenMissing, std::string_view tableName,
                                  std::string_view afterUnreadable) const {
    // The text only decides which message is logged; the answer rests on the table alone.
    if (Text::IsBlank(dynamicServiceJson)) Log::Error("{}", whenMissing);
    else if (!dynamicService)
        Log::Error("{} could not be converted from Json: '{}'{}", tableName, dynamicServiceJson,
                   afterUnreadable);
    return dynamicService.has_value();
}

std::string RoutingTerritories::EndpointSetting(std::string_view key) const {
    return settings->Get(key, settings->Get(BackendClient::ServerUrlSetting) + "/osrm");
}

std::string RoutingTerritories::BaseUrl() {
    const auto saveGame = saveGameManager->GetSaveGame();
    // Without a save game there is no start territory, so the table is not consulted and
    // `availableEndpoints` stays as it is.
    if (!saveGame) {
        Log::Info("BaseUrl: saveGame == null");
        return titleData->GetString("RoutingServiceBaseUrlSoftLaunch",
                                    EndpointSetting(SoftLaunchEndpointSetting));
    }
    // Noted before `ResolveEndpoint` can fill the list; asked afterwards, it would log a first
    // resolution as a draw from a known list. When nothing could be resolved the list stays empty,
    // and the next call tries again.
    const bool isResolved = !availableEndpoints.empty();
    std::string endpoint = isResolved ? GetRandom(availableEndpoints) : ResolveEndpoint(*saveGame);
    Log::Info("{}: {}", isResolved ? "randomAvailableEndpoint" : "endpointsData", endpoint);
    return endpoint;
}

std::string RoutingTerritories::ResolveEndpoint(SaveGame& saveGame) {
    // Brought to the case of the table's keys, which are looked up as they are written. A value
    // that the save game lacks becomes empty and matches like any other text.
    const std::string code = Text::ToUpper(saveGame.startTwoLetterCountryCode.value_or(""));
    const std::string region = Text::ToLower(saveGame.startRegionName.value_or(""));
    const std::string country = Text::ToLower(saveGame.startCountryName.value_or(""));
    Log::Info("GetEndpointsData {} {} {}", code, region, country);

    const std::string defaultEndpoint = EndpointSetting(DefaultEndpointSetting);
    if (!HasTable("IsNullOrWhiteSpace DynamicServiceJson", "dynamicRoutingService"))
        return titleData->GetString("RoutingServiceBaseUrlDACH", defaultEndpoint);

    // Both parts are needed: the first leads from a territory to containers, the second from
    // containers to addresses. If either is absent, the list stays empty and the fallback below
    // applies.
    if (!dynamicService->countryNameToStateNameToContainers || !dynamicService->containerToEndpoint)
        Log::Error(
            "dynamicRoutingService.CountryNameToStateNameToContainers OR .ContainerToEndpoint is "
            "null!");
    else if (const auto* containers =
                 FindContainers(code, region, ServedCountryName(saveGame, code, country)))
        CollectEndpoints(*containers);

    // An empty list here covers each way to fail: a missing part, an unknown country or region,
    // and containers without an address.
    return availableEndpoints.empty() ? dynamicService->FallbackEndpoint(defaultEndpoint)
                                      : GetRandom(availableEndpoints);
}

// Needs `countryNameToStateNameToContainers` to be present, which `ResolveEndpoint` checks first.
// The result can still be a name that the table lacks; `FindContainers` reports that.
std::string RoutingTerritories::ServedCountryName(SaveGame& saveGame, const std::string& code,
                                                  std::string country) const {
    if (!Text::IsBlank(country) &&
        dynamicService->countryNameToStateNameToContainers->contains(country))
        return country;

    if (const auto& codes = dynamicService->twoLetterCountryCodeToCountries) {
        const auto* names = codes->Find(code);
        // The first name is taken, not a random one, so the same code leads to the same country
        // each time. If the save game's country is unknown and its code lists "deutschland" and
        // "germany", the result is "deutschland". A code without names gives an empty country.
        country = names && !names->empty() ? names->front() : "";
        // Written back so that a later resolution can find the country directly. An empty result
        // leaves the save game's own name alone.
        if (!country.empty()) saveGame.startCountryName = country;
    }
    Log::Warning(
        "countryName was null or empty or could not be mapped to a state. Trying to find from "
        "TwoLetterCountryCodeToCountries. countryName: {}",
        country);
    return country;
}

// The result points into `dynamicService` and must not be kept beyond a reload of the table. Null
// comes with a log entry that tells which step failed: the country, its states or the region.
const DynamicRoutingService::Names* RoutingTerritories::FindContainers(
    const std::string& code, const std::string& region, const std::string& country) const {
    const auto* states = dynamicService->countryNameToStateNameToContainers->Find(country);
    if (!states) {
        Log::Error("dynamicRoutingService could not find state for countryName: '{}'", code);
        return nullptr;
    }
    if (states->empty()) {
        Log::Error("dynamicRoutingService could not find endpoints for countryName: '{}'", country);
        return nullptr;
    }
    const auto* containers = DynamicRoutingService::FindContainers(*states, region);
    if (!containers)
        Log::Error("dynamicRoutingService can not find container for region {}", region);
    return containers;
}

// Adds to the list without clearing it, which relies on `BaseUrl` resolving only while it is
// empty. A container without an address is logged and skipped: of three containers with one
// unknown, two addresses remain. Two containers with the same address give it two entries in the
// draw.
void RoutingTerritories::CollectEndpoints(const DynamicRoutingService::Names& containers) {
    for (const std::string& container : containers) {
        const std::string endpoint = dynamicService->containerToEndpoint->ValueOr(container);
        if (!endpoint.empty()) availableEndpoints.push_back(endpoint);
        else
            Log::Error(
                "dynamicService.ContainerToEndpoint can not find endpoints for container {}!",
                container);
    }
    if (availableEndpoints.empty()) Log::Error("dynamicRoutingService endpoint list is empty!");
    else Log::Info("availableEndpoints: {}", Text::Join(availableEndpoints, ", "));
}

// Walks the table as `ResolveEndpoint` does but changes nothing, and stops at the first check that
// fails. The code is not looked up, and the containers' addresses are not checked, so true means
// only that containers are listed for the territory.
bool RoutingTerritories::IsValidCountry(const std::string& twoLetterCountryCode,
                                        const std::string& regionName,
                                        const std::string& countryName) const {
    constexpr std::string_view CannotDeduce =
        ". Cannot deduce if valid territory. Returning false.";
    constexpr std::string_view Countries = "dynamicService.CountryNameToStateNameToContainers";
    const auto refuse = [](const std::string& reason) {
        Log::Error("{}", reason);
        return false;
    };

    Log::Info("IsValidCountry({}, {}, {})", twoLetterCountryCode, regionName, countryName);
    if (twoLetterCountryCode.empty())
        return refuse(fmt::format("twoLetterCountryCode is null or empty{}", CannotDeduce));
    if (!HasTable(fmt::format("Could not load DynamicServiceJson{}", CannotDeduce),
                  "dynamicRoutingService", CannotDeduce))
        return false;

    const auto& countries = dynamicService->countryNameToStateNameToContainers;
    if (!countries) return refuse("dynamicRoutingService.CountryToRegion");
    // Compared exactly as given, with no change of case here. "Germany" misses an entry "germany".
    const auto* states = countries->Find(countryName);
    if (!states)
        return refuse(fmt::format("Could not find key '{}' in {}", countryName, Countries));
    if (states->empty())
        return refuse(fmt::format("no containers found for {}[{}]", Countries, countryName));
    // The rules for regions hold here too: a country with a single state accepts whatever region
    // is given.
    if (!DynamicRoutingService::FindContainers(*states, regionName))
        return refuse(fmt::format("Could not find key '{}' OR empty region '' in {}[{}]",
                                  regionName, Countries, countryName));
    return true;
}

void RoutingTerritories::GetRandomValidTwoLetterCountryCodeAndRegion(
    std::string& twoLetterCountryCode, std::string& countryName) const {
    Log::Info("GetRandomValidTwoLetterCountryCodeAndRegion");
    if (!HasTable(CouldNotLoad, "dynamicRoutingService")) return;
    const auto& codes = dynamicService->twoLetterCountryCodeToCountries;
    if (!codes || codes->empty()) return Log::Error("{}", CodesAreMissing);

    // Case is ignored here, and a served code keeps the caller's spelling: "de" matches "DE" and
    // stays "de". Only an unserved code is replaced, by one drawn from the table.
    const auto served = std::ranges::find_if(*codes, [&](const auto& entry) {
        return Text::EqualsIgnoreCase(entry.first, twoLetterCountryCode);
    });
    const auto [code, names] = served != codes->end() ? *served : GetRandom(*codes);
    // Checked before either argument is written, so a code without names leaves both as they were.
    // No second code is drawn in its place.
    if (names.empty())
        return Log::Error("{} could not be found in dynamicService.TwoLetterCountryCodeToRegions",
                          code);

    if (served == codes->end()) twoLetterCountryCode = code;
    countryName = GetRandom(names);
    Log::Info("randomTwoLetterCountryCode: {}, randomRegion: {}", twoLetterCountryCode,
              countryName);
}

std::optional<std::string> RoutingTerritories::GetRandomCountryNameFromTwoLetterCode(
    const std::string& code) const {
    if (!HasTable(CouldNotLoad, "dynamicRoutingService", ".")) return std::nullopt;
    const auto& codes = dynamicService->twoLetterCountryCodeToCountries;
    if (!codes) {
        Log::Error(
            "dynamicRoutingService.TwoLetterCountryCodeToRegions OR .CountryToRegion OR no "
            ".RegionToEndpoint is null!");
        return std::nullopt;
    }
    // Found only in the exact spelling of the table, whose codes are in upper case, unlike the
    // search above that ignores case. Several names under one code mean that repeated calls can
    // differ.
    if (const auto* names = codes->Find(code); names && !names->empty()) return GetRandom(*names);
    Log::Error("{} could not be found in dynamicService.TwoLetterCountryCodeToRegions", code);
    return std::nullopt;
}

std::optional<std::vector<std::string>> RoutingTerritories::ValidTwoLetterCountryCodes() const {
    if (!HasTable(CouldNotLoad, "DynamicRoutingService")) return std::nullopt;
    const auto& table = dynamicService->twoLetterCountryCodeToCountries;
    // An empty table counts as a missing one, so a caller that gets a list gets at least one code.
    if (!table || table->empty()) {
        Log::Error("{}", CodesAreMissing);
        return std::nullopt;
    }
    std::vector<std::string> codes;
    // Codes are listed even when they have no names, for which a draw of a country name would
    // fail.
    for (const auto& [code, names] : *table) codes.push_back(code);
    return codes;
}

}  // namespace vusk
