#pragma once

#include <string>
#include <vector>

#include "foundation/config/import/GoogleSheetsObject.h"
#include "map/routing/DynamicRoutingService.h"

namespace vusk {

class CountryCapitalsGeoCoordinates;

/// The spreadsheet tab that gives each country and state its server containers.
class VuskRoutingRegionToContainer final : public VUSKGoogleSheetsObject {
public:
    Result<> DownloadData() override;
    Result<> UploadAllData() override { return Failure{"Uploading is not implemented"}; }

    DynamicRoutingService::CountryToStates countryNameToStateNameToContainers;
    std::vector<std::string> allContainerNames;

private:
    void ReadRow(const SheetRow& row, int rowNumber);
};

struct ContainerEndpoint {
    std::string containerName;
    std::string containerEndpoint;

    bool operator==(const ContainerEndpoint&) const = default;
};

/// The spreadsheet tab that gives each server container its base address.
class VuskRoutingContainerToEndpoint final : public GoogleSheetsObject {
public:
    Result<> DownloadData() override;
    Result<> UploadAllData() override { return Failure{"Uploading is not implemented"}; }

    /// Fails when a container has two addresses.
    Result<OrderedMap<std::string, std::string>> CreateDictionary() const;

    /// Only those that are running.
    std::vector<ContainerEndpoint> containerEndpoints;
    std::vector<std::string> containerEndpointUrls;
};

/// For authoring: makes the routing table from the two tabs and the list of capitals.
class VuskRoutingObject {
public:
    /// Afterwards `data.json` is the value for the title data's "RoutingServiceDynamicBaseUrl_v2".
    /// A failure leaves `data` as it was.
    Result<> GenerateJson();

    const CountryCapitalsGeoCoordinates* countryCapitalsGeoCoordinates = nullptr;
    VuskRoutingRegionToContainer* routingRegionToContainer = nullptr;
    VuskRoutingContainerToEndpoint* routingContainerToEndpoint = nullptr;
    DynamicRoutingService data;

private:
    Result<> ReadSources() const;
};

}  // namespace vusk
