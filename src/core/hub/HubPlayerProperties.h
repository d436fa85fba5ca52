#pragma once

#include <string>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameController;
class IPlayerManager;
class PlayerTitleController;
class PopupTitleNewsController;
class SaveGame;

/// The side of `GameController` that shows the player's settings and progress. Before a save game
/// is loaded each reads as empty, 0 or false unless it says otherwise.
class HubPlayerProperties {
public:
    Vector2d StartLocation() const;
    void SetStartLocation(Vector2d value);
    std::string StartTwoLetterCountryCode() const;
    void SetStartTwoLetterCountryCode(const std::string& value);
    std::string StartRegionName() const;
    void SetStartRegionName(const std::string& value);
    std::string StartCountryName() const;
    void SetStartCountryName(const std::string& value);

    std::string PlayerMasterId() const;
    /// "Operator" before a save game is loaded.
    std::string PlayerName() const;
    std::string PlayerTitle() const;

    std::string GetLanguage() const;
    void SetLanguage(const std::string& language);
    bool IsMetricDisplayUnits() const;
    bool IsStatusBarEnabled() const;
    void SetIsStatusBarEnabled(bool value);
    bool IsAutoZoomEnabled() const;
    static bool IsAppTransparencyRequired() { return true; }

    bool IsMainTutorialFinished() const;
    int MainTutorialStepIndex() const;
    bool HasCompletedGPSTutorial() const;
    bool IsHotspotTutorialFinished() const;
    bool AreAllTutorialsFinished() const;

private:
    template <class T>
    T Saved(T SaveGame::*member) const;

    Inject<GameController> hub;
    Inject<IPlayerManager> playerManager;
    Inject<PlayerTitleController> playerTitleController;
    Inject<PopupTitleNewsController> titleNewsController;
};

}  // namespace vusk
