/*
 * Builds the routing table from two downloaded sheets and a linked list of country capitals.
 * GenerateJson has ReadSources refill both sheet objects, turns the endpoint rows into a
 * name-to-address dictionary, groups country names by country code, and stores the tables with
 * their JSON text in `data`. The sheet objects hold their rows in public lists which every
 * download rebuilds, so the lists are read after DownloadData. Errors travel back as Failure
 * values.
 */
#include "map/routing/VuskRoutingObject.h"

#include <algorithm>

#include "foundation/config/assets/CountryCapitalsGeoCoordinates.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

enum RegionColumn { CountryColumn = 1, StateColumn = 2, ContainerColumn = 5, IsServedColumn = 6 };
enum EndpointColumn { NameColumn, AddressColumn, StatusColumn };

// Number given to the first row received. It only serves the log messages.
constexpr int FirstDataRow = 2;
constexpr int JsonIndent = 2;

// A row may be shorter than the sheet is wide: with two cells, StatusColumn (2) is out of range
// and reads as empty, just like a cell without a value.
std::string CellOf(const SheetRow& row, std::size_t column) {
    return column < row.size() ? row[column].value_or("") : "";
}

// Keeps the order of first appearance. For ContainerEndpoint, equality covers name and address, so
// one name with two addresses stays in the list twice and CreateDictionary can detect it.
template <class T>
void AddOnce(std::vector<T>& list, const T& element) {
    if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}

Failure MissingLink(std::string_view name) {
    const Failure missing{fmt::format("No {} object linked in editor!", name)};
    Log::Error("{}", missing.message);
    return missing;
}

}  // namespace

Result<> VuskRoutingRegionToContainer::DownloadData() {
    // Cleared before the fetch, so a second download does not add to the first, and a failed one
    // leaves both lists empty.
    countryNameToStateNameToContainers.clear();
    allContainerNames.clear();
    const auto rows = GetSheetDataByWorksheetRange();
    if (!rows) return Failure{rows.Error()};
    if (rows->empty()) Log::Info("No data found.");

    int rowNumber = FirstDataRow;
    for (const SheetRow& row : *rows) ReadRow(row, rowNumber++);
    return {};
}

// Country and state become lower-case keys, while the container keeps its spelling because it is
// later looked up by name among the endpoints. A row without a state is filed under an empty state
// key.
void VuskRoutingRegionToContainer::ReadRow(const SheetRow& row, int rowNumber) {
    const auto trimmed = [&row](RegionColumn column) {
        return GetTrimmed(row, column).value_or("");
    };
    const std::string country = trimmed(CountryColumn);
    const std::string container = trimmed(ContainerColumn);
    if (country.empty()) return Log::Info("No Country name found for row {}!", rowNumber);
    if (container.empty())
        return Log::Info("No container found for row {} | country name {}", rowNumber, country);
    // A flag that cannot be read as a bool counts as not served, and the row is dropped without a
    // log line.
    if (!TryConvertObjectTo<bool>(trimmed(IsServedColumn)).value_or(false)) return;

    auto& states = countryNameToStateNameToContainers[Text::ToLower(country)];
    states[Text::ToLower(trimmed(StateColumn))].push_back(container);
    AddOnce(allContainerNames, container);
}

Result<> VuskRoutingContainerToEndpoint::DownloadData() {
    containerEndpoints.clear();
    containerEndpointUrls.clear();
    const auto rows = GetSheetDataByWorksheetRange();
    if (!rows) return Failure{rows.Error()};
    if (rows->empty()) Log::Info("No data found.");

    for (const SheetRow& row : *rows) {
        const ContainerEndpoint entry{CellOf(row, NameColumn), CellOf(row, AddressColumn)};
        if (entry.containerName.empty() || Text::IsBlank(entry.containerEndpoint)) continue;
        // Addresses are collected whatever the status, repeats included; the list below takes
        // running containers only.
        containerEndpointUrls.push_back(entry.containerEndpoint);
        if (CellOf(row, StatusColumn) == "Running") AddOnce(containerEndpoints, entry);
    }
    return {};
}

Result<OrderedMap<std::string, std::string>> VuskRoutingContainerToEndpoint::CreateDictionary()
    const {
    OrderedMap<std::string, std::string> dictionary;
    for (const auto& [name, address] : containerEndpoints) {
        // ValueOr falls back to the address at hand, so a new name passes. After ("a", "x"), a
        // second ("a", "x") passes too, but ("a", "y") fails.
        if (dictionary.ValueOr(name, address) != address)
            return Failure{fmt::format("The container {} has two addresses", name)};
        dictionary[name] = address;
    }
    return dictionary;
}

Result<> VuskRoutingObject::ReadSources() const {
    if (!countryCapitalsGeoCoordinates) return MissingLink("countryCapitalsGeoCoordinates");
    if (!routingRegionToContainer) return MissingLink("countryToRegion");
    if (!routingContainerToEndpoint) return MissingLink("routingRegionToEndpoints");
    const auto regions = routingRegionToContainer->DownloadData();
    return regions ? routingContainerToEndpoint->DownloadData() : regions;
}

Result<> VuskRoutingObject::GenerateJson() {
    if (auto read = ReadSources(); !read) return read;
    const auto endpoints = routingContainerToEndpoint->CreateDictionary();
    if (!endpoints) return Failure{endpoints.Error()};

    // A copy, so that changes made here do not reach the linked sheet object.
    auto countries = routingRegionToContainer->countryNameToStateNameToContainers;
    OrderedMap<std::string, DynamicRoutingService::Names> codes;
    for (const auto& capital : countryCapitalsGeoCoordinates->countryCapitalGeoCoordinates)
        if (countries.contains(capital.countryName))
            codes[capital.countryCode].push_back(capital.countryName);

    for (const std::string& name : routingRegionToContainer->allContainerNames) {
        if (endpoints->contains(name)) continue;
        Log::Info("Remove region {} because it has no valid endpoints", name);
        countries.erase(name);
    }

    // Assigned after the last step that can return a Failure, which is what keeps the old `data`
    // intact on failure.
    data = {.twoLetterCountryCodeToCountries = std::move(codes),
            .countryNameToStateNameToContainers = std::move(countries),
            .containerToEndpoint = *endpoints};
    data.json = DumpJson(ToJson(data), JsonIndent);
    return {};
}

}  // namespace vusk
