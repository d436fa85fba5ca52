#pragma once

#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace vusk {

class Costs;
class SceneRoamer;
class SceneUnit;
struct GearId;
enum class AppResumeReason;
enum class BuildingType;
enum class CurrencyType;
enum class PlayerRoamerState;
enum class PlayerUnitState;
enum class SaveTarget;
enum class SkipBuildReason;

/// The side of `GameController` through which features announce happenings to each other.
class HubEvents {
public:
    void ReportUnitStateChanged(SceneUnit& sceneUnit, PlayerUnitState state) const;
    void ReportRoamerStateChanged(SceneRoamer& sceneRoamer, PlayerRoamerState state) const;
    void ReportFinishWaitTime(SkipBuildReason skipReason, const GearId& gearId) const;
    void RequestTutorialStart() const;
    void InvokeChangeStartLocation() const;

    bool IsViewingOtherPlayer() const { return isViewingOtherPlayer; }
    /// Announces the flag even when it stays the same.
    void ViewOtherProfile(bool isViewingOther);

    bool IsBuildingSpawnMode() const { return isBuildingSpawnMode; }
    void SetBuildingSpawnMode(bool value, std::optional<BuildingType> buildingType = {});

    // Loading and saving.
    Event<> OnAllScenesLoaded;
    /// Raised once a run, a frame after both are there; a reloaded save game does not repeat it.
    Event<> OnSaveGameAndAllScenesLoaded;
    Event<SaveTarget> OnBeforeSave;

    // The session.
    Event<> OnBeforeEvaluateAppResume;
    Event<AppResumeReason> OnBeforeCheckTimeCheat;
    Event<AppResumeReason> OnAfterCheckTimeCheat;
    Event<> OnAppResume;
    Event<> OnBeforeCheckLoginToken;
    Event<> OnAfterCheckLoginToken;
    /// With the player's master id.
    Event<const std::string&> OnReadyForTracking;
    Event<> OnLegalPoliciesConfirmed;

    // The player.
    Event<CurrencyType> OnCurrencyChanged;
    /// A payment that the device has taken and queued for the backend.
    Event<const Costs&> OnCurrenciesSpent;
    Event<> OnVIPChanged;
    Event<bool> OnIsViewingOtherPlayer;
    Event<> OnRequestTutorialStart;
    Event<> OnChangeStartLocation;
    Event<> OnStartTwoLetterCountryCodeChanged;
    Event<> OnStartRegionNameChanged;
    Event<> OnStartCountryNameChanged;

    // The world.
    Event<SceneUnit&, PlayerUnitState> OnUnitStateChanged;
    Event<SceneRoamer&, PlayerRoamerState> OnRoamerStateChanged;
    Event<SkipBuildReason, const GearId&> OnFinishWaitTime;
    Event<bool, std::optional<BuildingType>> OnBuildingSpawnModeChanged;

    // Rewarded ads.
    Event<> OnBeforeVideoAd;
    Event<> OnAfterWatchRewardedAd;
    Event<> OnAfterVideoAd;

private:
    bool isViewingOtherPlayer = false;
    bool isBuildingSpawnMode = false;
};

}  // namespace vusk
