#pragma once

#include <memory>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/records/AvatarSaveData.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

class GameConfig;
class GameController;
class ISaveGameManager;
class SaveGame;
class VuskText;

/// The picture of one layer of an avatar.
class AvatarPartImage : public VuskImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString layerName MEMBER layerName REQUIRED)

public:
    std::optional<AvatarLayerType> Layer() const {
        return ParseEnum<AvatarLayerType>(layerName.toStdString());
    }

private:
    QString layerName;
};

/// Draws an avatar from the part images inside it, with the badge of a VIP. It follows the local
/// player, unless its template clears `isOwnAvatar`; then its owner says what it shows.
class AvatarDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::optional<AvatarSaveData>& Avatar() const { return avatar; }
    void SetAvatar(const AvatarSaveData& value);
    bool IsVIP() const { return isVIP; }
    void SetIsVIP(bool value);

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Follow(const std::shared_ptr<SaveGame>& loaded);
    void UpdateUI();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    TEMPLATE_FIELD(QQuickItem*, vipBadge);
    TEMPLATE_FIELD(VuskText*, textVIPTimeLeft);
    TEMPLATE_OPTION(bool, isOwnAvatar, true);
    TEMPLATE_OPTION(bool, hasVIPTimeLeftDisplay);

    std::shared_ptr<SaveGame> saveGame;
    std::optional<AvatarSaveData> avatar;
    bool isVIP = false;
};

}  // namespace vusk
