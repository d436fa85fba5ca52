/*
 * Drives one tutorial through its list of steps: it starts at the saved or first step, shows each
 * one on the overlay, and moves on until the list ends and the finished flag is set. ActivateStep
 * is where a step takes effect, whether reached by starting, by NextStep or by StepBack. The
 * position lives either in the save game, through SavedStepIndex, or in unsavedStepIndex, and one
 * pair of accessors hides which. Awake has to run first, as it creates the overlay that starting,
 * stopping and showing steps depend on.
 */
#include "tutorial/TutorialMachine.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CommonExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/toolkit/BackKey.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/PopupTutorialReward.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/SceneBuilding.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

/// The translation that marks a step without a text.
constexpr std::string_view NoText = "x";

bool HasText(const std::string& term) {
    // A missing translation becomes an empty string and so counts as no text, like a blank one or
    // the marker.
    const std::string text = Localization::FindTranslation(term).value_or("");
    return !Text::IsBlank(text) && text != NoText;
}

template <class T, class Predicate>
T* FirstOf(const std::vector<T*>& objects, Predicate matches) {
    const auto found = std::ranges::find_if(
        objects, [&](T* object) { return !object->IsDestroyPending() && matches(*object); });
    return found == objects.end() ? nullptr : *found;
}

constexpr auto Any = [](const SceneObject& /*object*/) { return true; };

}  // namespace

// Life cycle

void TutorialMachine::Awake() {
    const Inject<Stage> stage;
    overlay = stage->Create<TutorialOverlay>(stage->GetLayer(Layer::Overlays));
    if (!overlay) Log::Fatal("The tutorials' overlay cannot be created");
    overlay->tutorial = this;
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &TutorialMachine::OnSaveGameLoaded);
    saveGame = gameController->GetSaveGame();
    SetActive(false);
}

void TutorialMachine::OnDestroy() {
    if (overlay) overlay->Destroy();
}

void TutorialMachine::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    // Stopping does not mark the tutorial as finished in the save game that is being left.
    StopTutorial();
    saveGame = loaded;
}

void TutorialMachine::TryStartTutorialDelayed() {
    if (!IsUnfinished()) return;
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                            Guard(this, [this] { StartTutorial(); }));
}

void TutorialMachine::StartTutorial() {
    // A save game may have been loaded since the start was asked for.
    if (isTutorialRunning || !saveGame || IsFinished()) return;
    // Set before the first step is activated, so that those listening to OnActivateStep already
    // find the tutorial running.
    isTutorialRunning = true;
    SetActive(true);
    overlay->SetActive(true);
    unsavedStepIndex = 0;
    ClampStepIndex();
    ActivateStep(TutorialStepIndex());
    // ActivateStep has already shown the resumed step; this may then go back to the step that
    // opens its panel.
    OnResumeTutorial(false);
    OnTutorialStarted();
}

void TutorialMachine::ClampStepIndex() {
    const int index = TutorialStepIndex();
    if (GetStep(index)) return;
    Log::Warning("{} has no step {}. Starting at the nearest one.", TutorialName(), index);
    // With 5 steps, a saved 7 becomes 4 and a -2 becomes 0. The list must hold at least one step,
    // as std::clamp needs its bounds in order.
    SetTutorialStepIndex(std::clamp(index, 0, static_cast<int>(steps.size()) - 1));
}

void TutorialMachine::StopTutorial() {
    SetActive(false);
    overlay->SetActive(false);
    vuskMap->SetAllowUserControl(true);
    // OnResumeTutorial disabled the key. It is enabled again only by a stop that ends a run, not
    // when a save game is loaded with no tutorial running.
    if (std::exchange(isTutorialRunning, false)) BackKey::SetEnabled(true);
}

void TutorialMachine::OnFinishTutorial() {
    // The flag is set first and the event comes last, so its listeners meet a tutorial that is
    // finished and no longer running.
    FinishedFlag() = true;
    StopTutorial();
    tracking->TrackEvent("FinishTutorial", {{"TutorialName", TutorialName()}});
    Log::Info("FinishTutorial() {}", TutorialName());
    OnTutorialFinished();
}

void TutorialMachine::ResumeAfterSettings() {
    if (isTutorialRunning) OnResumeTutorial(true);
}

void TutorialMachine::OnResumeTutorial(bool resumeAfterSettings) {
    // The key could close the very screen that a step is about.
    BackKey::SetEnabled(false);
    const TutorialStep* step = GetActiveStep();
    if (!step || !SavedStepIndex()) return;

    if (!step->fallbackOnResume) {
        // After the settings the step is shown afresh; at a start ActivateStep has just done that.
        if (resumeAfterSettings) StepBack(0);
        return;
    }
    // Task values stand in for list positions: from a step valued 302 whose fallback is 300, it
    // goes back 2 entries. This works only while both belong to one chapter and its tasks stand in
    // the list in the order of their values, without gaps.
    const int stepsBack = step->tutorialTask.value - step->fallbackOnResume->value;
    if (stepsBack > 0) StepBack(stepsBack);
    else Log::Error("stepsBack <= 0 for active step {}", step->tutorialTask.name);
}

// Steps

int TutorialMachine::TutorialStepIndex() const {
    const int* saved = SavedStepIndex();
    return saved ? *saved : unsavedStepIndex;
}

void TutorialMachine::SetTutorialStepIndex(int value) {
    int* saved = SavedStepIndex();
    (saved ? *saved : unsavedStepIndex) = value;
}

const TutorialStep* TutorialMachine::GetStep(int index) const {
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

const TutorialStep* TutorialMachine::GetActiveStep() const {
    return saveGame ? GetStep(TutorialStepIndex()) : nullptr;
}

std::string TutorialMachine::TermOf(const TutorialStep& step) const {
    return "FTUE/" + TutorialName() + step.tutorialTask.name;
}

int TutorialMachine::IndexOfTask(int task) const {
    const auto found = std::ranges::find(
        steps, task, [](const TutorialStep& step) { return step.tutorialTask.value; });
    return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
}

bool TutorialMachine::IsTaskActive(int task) const {
    const TutorialStep* step = GetActiveStep();
    return isTutorialRunning && step && step->tutorialTask.value == task;
}

bool TutorialMachine::IsTaskFinished(int task) const {
    if (!saveGame) {
        Log::Warning("SaveGame not yet loaded.");
        return false;
    }
    // A task that the list lacks has index -1 and counts as finished. The active one does not, as
    // its index equals the current position.
    return IsFinished() || IndexOfTask(task) < TutorialStepIndex();
}

void TutorialMachine::ActivateStep(int index) {
    const TutorialStep* step = GetStep(index);
    if (!step) return Log::Error("{} has no step {}.", TutorialName(), index);
    const std::string term = TermOf(*step);
    overlay->ShowStep(*step, HasText(term) ? term : "");
    vuskMap->SetAllowUserControl(step->allowMapControl);
    // The hook and the event come last, when overlay and map control already fit the step.
    OnAfterActivateStep(*step);
    OnActivateStep();
}

void TutorialMachine::NextStep() {
    if (!isTutorialRunning) return Log::Error("Tutorial is not running. Not setting next step.");
    const int index = TutorialStepIndex();
    // The finished step is reported before the position moves, so an override of OnFinishStep
    // still sees it as the active one. After the last of 5 steps the position becomes 5, past the
    // end, and the tutorial finishes.
    if (const TutorialStep* step = GetStep(index)) OnFinishStep(*step, index);
    SetTutorialStepIndex(index + 1);
    if (index + 1 < std::ssize(steps)) ActivateStep(index + 1);
    else OnFinishTutorial();
}

void TutorialMachine::OnFinishStep(const TutorialStep& /*step*/, int stepIndex) {
    tracking->TrackEvent("FinishTutorialStep",
                         {{"Step", stepIndex}, {"TutorialName", TutorialName()}});
}

void TutorialMachine::StepBack(int stepsBack) {
    const int target = TutorialStepIndex() - stepsBack;
    if (target < 0) return Log::Info("Cannot step back. Too many steps to step back.");
    SetTutorialStepIndex(target);
    ActivateStep(target);
}

void TutorialMachine::CompleteStepFromButton() {
    audioController->Play(Clips::DefaultTap);
    NextStep();
}

void TutorialMachine::DebugSkipTutorial() {
    if (!IsUnfinished()) return;
    skipTutorial = true;
    coroutineRunner->StartRoutine(SkipSteps(this));
}

// Static, with a handle that is tested before each step, so that the routine ends if the tutorial
// disappears during the wait.
Routine TutorialMachine::SkipSteps(Handle<TutorialMachine> tutorial) {
    while (tutorial && tutorial->IsUnfinished()) {
        tutorial->NextStep();
        co_await Frames{1};
    }
}

// What steps show

void TutorialMachine::SetIsVisible(bool value) {
    overlay->SetIsVisible(value);
}

void TutorialMachine::OverrideLoca(std::string_view term) {
    overlay->SetTerm(term);
}

void TutorialMachine::ShowTutorialReward(const std::string& rewardKeyBase) {
    // A step that is activated again must not hand out its bonus twice.
    if (rewardPopup && !rewardPopup->IsCollected()) return;

    using enum CurrencyType;
    Costs bonus;
    // The key is the base plus the currency's name: "tutorialBonus1" and Coins give
    // "tutorialBonus1Coins". A currency without a key counts as 0.
    for (const CurrencyType currency : {Coins, T1, T2, T3, T4, EMeralds})
        bonus.Set(currency, gameSettings->GetInt(rewardKeyBase + EnumName(currency), 0));
    rewardPopup = popupHelper->ShowTutorialReward();
    if (rewardPopup) rewardPopup->SetBonusData(std::move(bonus));
}

void TutorialMachine::Focus(SceneObject* sceneObject, float zoom) const {
    if (!sceneObject)
        return Log::Warning(
            "sceneObject == null. May only happen when skipping tutorial via cheat menu");
    vuskMap->Focus(sceneObject->Coords(), true, true, zoom);
    SceneObjects::ToForeground(sceneObject);
}

// Lookups

MainView& TutorialMachine::GetMainView() const {
    // Presumes that the main view exists, unlike the lookups below, which return null when nothing
    // matches.
    return *gameController->GetMainView();
}

TutorialOverlay& TutorialMachine::Overlay() const {
    return *overlay;
}

SceneOperation* TutorialMachine::FirstOperation() const {
    return FirstOf(sceneObjects->AllSceneOperations(), Any);
}

SceneUnit* TutorialMachine::SceneFiretruck() const {
    return FirstOf(sceneObjects->AllSceneUnits(), [](const SceneUnit& unit) {
        // A unit counts as a fire truck if its data names the fire station as its building; one
        // without data is passed over.
        const UnitsData* data = unit.playerUnit->Data2();
        return data && data->buildingtype == BuildingType::Firestation;
    });
}

SceneBuilding* TutorialMachine::SceneFirestation() const {
    return FirstOf(sceneObjects->AllSceneBuildings(), [](const SceneBuilding& building) {
        return building.GetBuildingType() == BuildingType::Firestation;
    });
}

SceneHotspot* TutorialMachine::FirstHotspot() const {
    return FirstOf(sceneObjects->AllSceneHotspots(), Any);
}

}  // namespace vusk
