#pragma once

#include "ui/views/VuskSubView.h"

namespace vusk {

struct PlayerInfo;

enum class ProfileViewState {
    MainAchievements,
    AvatarDesigner,
    VehicleFleet,
    PlayerStats,
    PlayerTitles
};

/// The public profile of another player; null stands for the local player.
using PlayerInfoRef = std::shared_ptr<const PlayerInfo>;

/// A page of the profile screen.
class ProfileSubView : public VuskSubView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are pages.")

public:
    virtual ProfileViewState ViewState() const = 0;
    virtual void UpdateUI() = 0;

    const PlayerInfoRef& GetPlayerInfo() const { return playerInfo; }
    /// Redraws the page.
    void SetPlayerInfo(PlayerInfoRef value);
    bool IsViewingOtherProfile() const { return playerInfo != nullptr; }

    void OnDismissAnimationFinished() override;

    Event<> OnButtonBack;

protected:
    /// An override calls this.
    void Awake() override;

private:
    PlayerInfoRef playerInfo;
};

}  // namespace vusk
