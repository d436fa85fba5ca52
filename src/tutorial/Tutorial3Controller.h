#pragma once

#include "tutorial/AbstractTutorialController.h"
#include "tutorial/Tutorial3Task.h"

namespace vusk {

class BuildingUpgradeTools;
class CameraFollowUnit;
class Fingers;
class GameConfig;
class LocationHelper;
class OperationsController;
class PlayAreasController;
class ShopController;
class TrackingController;
class TutorialOperationsController;

/// The main tutorial. It leads a new player from the welcome to a running game: the start location,
/// a first operation, a fire station and its upgrade, a second vehicle, and an operation for both.
class Tutorial3Controller final
    : public AbstractTutorialController<Tutorial3Controller, Tutorial3Task> {
public:
    Tutorial3Controller();

    std::string TutorialName() const override { return "AppStartTutorial"; }
    bool HasFinishedFirstStep() const;
    /// Does nothing until the map screen has asked for the start.
    void TryStartTutorial();
    void AbortPlacement() override;

private:
    bool& FinishedFlag() const override;
    int* SavedStepIndex() const override;

    void Awake() override;
    void Update() override;
    void OnDisable() override { StopFollowing(); }
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) override;
    void OnAfterActivateStep(const TutorialStep& step) override;
    void OnFinishStep(const TutorialStep& step, int stepIndex) override;
    void OnFinishTutorial() override;

    // What the game does at a step.
    void React(Tutorial3Task task);
    void Welcome();
    void RequestFirstArea();
    void ShowFirstOperation();
    void GiveFirstUnit();
    void OfferFirstUnit();
    void ShowSecondOperation();
    void FocusOperation();
    void PlacePurchase();
    void SuggestBuildingSite();
    void FollowFiretruck();
    void StopFollowing();
    void SpawnRegularOps(int count);

    // Steps that need no player.
    void SkipFinishedWaits();
    bool IsDoneAlready(Tutorial3Task task) const;
    bool HasUnplacedPurchase() const;

    Inject<AudioController> audio;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<Fingers> fingers;
    Inject<GameConfig> gameConfig;
    Inject<LocationHelper> locationHelper;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<ShopController> shopController;
    Inject<TrackingController> trackingController;
    Inject<TutorialOperationsController> tutorialOperationsController;

    Handle<CameraFollowUnit> cameraFollow;
    bool isTutorialStartRequested = false;
};

}  // namespace vusk
