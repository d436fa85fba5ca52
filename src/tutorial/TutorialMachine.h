#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "tutorial/ITutorialController.h"
#include "tutorial/TutorialStep.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class GameController;
class IGameSettings;
class ISaveGameManager;
class ITracking;
class IVuskMap;
class MainView;
class PopupHelper;
class PopupTutorialReward;
class SaveGame;
class SceneBuilding;
class SceneHotspot;
class SceneObject;
class SceneObjects;
class SceneOperation;
class SceneUnit;
class TutorialOverlay;

/// Runs a list of steps over the live game, one at a time, and shows each on an overlay of its own.
/// It is active only while it runs. Its kinds say when it starts, where its progress is kept and
/// what the game does at each step.
class TutorialMachine : public Behaviour, public ITutorialController {
public:
    explicit TutorialMachine(std::vector<TutorialStep> allSteps) : steps(std::move(allSteps)) {}

    /// Also while no save game is loaded.
    bool IsUnfinished() const { return !saveGame || !FinishedFlag(); }
    bool IsFinished() const { return !IsUnfinished(); }
    bool IsTutorialRunning() const override { return isTutorialRunning; }

    const std::vector<TutorialStep>& Steps() const { return steps; }
    /// Null outside the list.
    const TutorialStep* GetStep(int index) const;
    const TutorialStep* GetActiveStep() const override;
    std::string TermOf(const TutorialStep& step) const;

    void StartTutorial();
    void NextStep();
    /// By 0, the active step is activated again.
    void StepBack(int stepsBack);
    void CompleteStepFromButton() override;
    void AbortPlacement() override {}
    void ResumeAfterSettings() override;
    void SetIsVisible(bool value) override;
    /// Shows another term on the card until the next step.
    void OverrideLoca(std::string_view term);

    /// Passes one step a frame until it is finished.
    void DebugSkipTutorial();

protected:
    static constexpr float StreetZoom = 16;

    // By the value of a task.
    bool IsTaskActive(int task) const;
    bool IsTaskFinished(int task) const;
    int IndexOfTask(int task) const;

    // Where the progress is kept. They are asked only with a save game.
    virtual bool& FinishedFlag() const = 0;
    /// Null for a tutorial that begins anew at every start and knows no fallbacks.
    virtual int* SavedStepIndex() const { return nullptr; }

    // An override calls these first.
    void Awake() override;
    void OnDestroy() override;
    virtual void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    virtual void OnFinishStep(const TutorialStep& step, int stepIndex);
    virtual void OnFinishTutorial();

    virtual void OnAfterActivateStep(const TutorialStep& /*step*/) {}

    void TryStartTutorialDelayed();
    int TutorialStepIndex() const;
    void ShowTutorialReward(const std::string& rewardKeyBase);
    void Focus(SceneObject* sceneObject, float zoom = StreetZoom) const;

    MainView& GetMainView() const;
    TutorialOverlay& Overlay() const;
    // The first of its kind on the map, or null.
    SceneOperation* FirstOperation() const;
    SceneUnit* SceneFiretruck() const;
    SceneBuilding* SceneFirestation() const;
    SceneHotspot* FirstHotspot() const;

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<IVuskMap> vuskMap;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;

    std::shared_ptr<SaveGame> saveGame;
    bool skipTutorial = false;

private:
    void StopTutorial();
    void SetTutorialStepIndex(int value);
    void ClampStepIndex();
    void ActivateStep(int index);
    void OnResumeTutorial(bool resumeAfterSettings);
    static Routine SkipSteps(Handle<TutorialMachine> tutorial);

    Inject<AudioController> audioController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITracking> tracking;

    std::vector<TutorialStep> steps;
    Handle<TutorialOverlay> overlay;
    Handle<PopupTutorialReward> rewardPopup;
    int unsavedStepIndex = 0;
    bool isTutorialRunning = false;
};

}  // namespace vusk
