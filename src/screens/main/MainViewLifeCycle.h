#pragma once

#include <memory>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AbstractMapController;
class AchievementController;
class AudioController;
class ConsentController;
class GameController;
class ISaveGameManager;
class IVuskMap;
class LocationHelper;
class MainView;
class PlayAreasController;
class PopupHelper;
class SaveGame;
class VuskRoutingService;
struct Achievement;
enum class AchievementTask;

/// What the map screen does once a save game is loaded: it points the camera home, greets a new
/// player or starts the tutorial, asks about tracking and shows the achievements that wait.
class MainViewLifeCycle : public Owner {
public:
    explicit MainViewLifeCycle(MainView& mainView) : view(mainView) {}

    void Initialize();
    void Update();

private:
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void CheckGameLoaded();

    void FocusFirstView();
    void FocusHomeBase();
    Vector2d FindHomeBase();
    void Focus(Vector2d coords);

    Routine Welcome();
    void AskAboutTracking();

    void OnNewAchievement(const Achievement& achievement, int rewardIndex);
    void BeginPendingAchievements();
    Routine ShowPendingAchievement();
    const Achievement* FindAchievement(AchievementTask task) const;

    Inject<AchievementController> achievementController;
    Inject<AudioController> audioController;
    Inject<ConsentController> consentController;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IVuskMap> vuskMap;
    Inject<LocationHelper> locationHelper;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<VuskRoutingService> routingService;

    MainView& view;
    std::shared_ptr<SaveGame> saveGame;
    Handle<AbstractMapController> mapController;
    /// The camera goes home again as soon as the device knows where it is.
    bool focusUserLocation = false;
    bool showTrackingTransparency = true;
};

}  // namespace vusk
