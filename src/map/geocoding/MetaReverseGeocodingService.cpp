/*
 * Answers a search by trying geocoders in turn until one names a country, and passes on the last
 * answer even if it does not. The search is a coroutine that suspends while each geocoder works. A
 * counter in the loaded save game decides whether the map service takes part, and it restarts when
 * the week number changes.
 */
#include "map/geocoding/MetaReverseGeocodingService.h"

#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/settings/ITitleData.h"
#include "map/geocoding/MapBoxReverseGeocodingService.h"
#include "map/geocoding/NominatimReverseGeocodingService.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

constexpr int DaysPerWeek = 7;

struct Geocoder {
    IReverseGeocodingService* service = nullptr;
    std::string_view name;
};

}  // namespace

void MetaReverseGeocodingService::Initialize() {
    // Until a save game arrives through this event there is no quota, and searches go to Nominatim
    // alone.
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                &MetaReverseGeocodingService::OnSaveGameLoaded);
}

void MetaReverseGeocodingService::SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                                         bool forceEnglishLanguage) {
    coroutineRunner->StartRoutine(Search(coords, std::move(callback), forceEnglishLanguage));
}

// The parameters are taken by value because the coroutine outlives the caller's arguments.
Routine MetaReverseGeocodingService::Search(Vector2d coords, Callback callback,
                                            bool forceEnglishLanguage) {
    std::vector<Geocoder> geocoders;
    if (!IsOverMapboxGeocodingQuota()) {
        // The check above is true without a quota, so the pointer is not null here. The request
        // counts before it is sent, so one that fails uses up quota too.
        MapboxGeocodingQuota()->Increment();
        geocoders.push_back({&*mapBoxReverseGeocodingService, "MapBoxReverseGeocodingService"});
    }
    // Added in every case, so the list is never empty and its last entry ends the loop through
    // co_return.
    geocoders.push_back({&*nominatimReverseGeocodingService, "NominatimReverseGeocodingService"});

    for (const Geocoder& geocoder : geocoders) {
        Pending<VuskLocationWithFeatures> answer;
        geocoder.service->SearchForFeaturesAsync(coords, answer.Callback(), forceEnglishLanguage);
        const VuskLocationWithFeatures place = co_await answer;

        if (!VuskLocationFeatures::IsValid(place.features)) {
            // Comparing addresses works because the loop variable is a reference into the vector;
            // a copy would never match.
            const bool isLast = &geocoder == &geocoders.back();
            Log::Warning(
                "Reverse geocoding failed for service {}. {}.", geocoder.name,
                isLast ? "Returning location and features as is" : "Using fallback service");
            if (!isLast) continue;
        }
        Log::Info("Result returned by {}", geocoder.name);
        if (callback) callback(place.location, place.features);
        co_return;
    }
}

bool MetaReverseGeocodingService::IsOverMapboxGeocodingQuota() {
    PeriodicQuota* quota = MapboxGeocodingQuota();
    if (!titleData->IsLoaded() || !VuskDateTime::IsInitialized() || !quota) return true;
    // Must come before usage is read, or an earlier week's count would be held against this week's
    // limit.
    if (const int period = MapboxGeocodingQuotaPeriod(); quota->period != period)
        quota->Reset(period);
    // With a limit of 3, usages 0 to 2 still pass and 3 is over.
    return quota->usage >= titleData->GetInt("MaxBuildingsGeocodingRequestsPerWeek", 1);
}

int MetaReverseGeocodingService::MapboxGeocodingQuotaPeriod() {
    if (!VuskDateTime::IsInitialized()) {
        Log::Error("VuskDateTime not initialized. Do not access QuotaPeriod.");
        // Real weeks start at 1, so 0 matches none of them.
        return 0;
    }
    const DateTime now = VuskDateTime::UtcNow();
    // The days from the Monday before (or on) 1 January to that date. If it is a Wednesday (3),
    // this is (3 + 6) % 7 = 2; then Sunday, day 5, gives (4 + 2) / 7 + 1 = 1 and Monday, day 6,
    // gives (5 + 2) / 7 + 1 = 2.
    const int newYearAfterMonday =
        (DateTime::Utc(now.Year(), 1, 1).DayOfWeek() + DaysPerWeek - 1) % DaysPerWeek;
    return (now.DayOfYear() - 1 + newYearAfterMonday) / DaysPerWeek + 1;
}

PeriodicQuota* MetaReverseGeocodingService::MapboxGeocodingQuota() const {
    return saveGame ? &saveGame->buildingsGeocodingQuota : nullptr;
}

}  // namespace vusk
