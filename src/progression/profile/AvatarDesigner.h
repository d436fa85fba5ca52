#pragma once

#include "progression/profile/ProfileSubView.h"
#include "state/records/AvatarSaveData.h"
#include "ui/kit/TabMenuContent.h"

namespace vusk {

class AvatarDesigner;
class ISaveGameManager;
class ITracking;
class SaveGame;
class TabMenu;
class VuskImage;
class VuskText;
class WidgetNewAvatarItem;
struct AvatarPiece;

/// The tile of one piece in the designer.
class AvatarDesignerContentPart : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPiece(AvatarLayerType pieceLayer, const AvatarPiece& value);
    const AvatarPiece& Piece() const { return *piece; }
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { Publish(isSelected, value); }
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { Publish(isLocked, value); }

    Event<const AvatarDesignerContentPart&> OnClick;

private:
    void Awake() override;
    void OnEnable() override { wasVisibleLastStep = false; }
    void FixedUpdate() override;

    Inject<GameConfig> gameConfig;
    Inject<UnlockHintsController> unlockHintsController;
    TEMPLATE_FIELD(VuskButton*, button);
    TEMPLATE_FIELD(VuskImage*, image);
    TEMPLATE_FIELD(VuskText*, textDebug);
    TEMPLATE_FIELD(WidgetNewAvatarItem*, widgetNewItem);
    TEMPLATE_STATE(bool, isSelected);
    TEMPLATE_STATE(bool, isLocked);
    /// It stands for wearing nothing on its layer.
    TEMPLATE_STATE(bool, isEmptyPiece);

    AvatarLayerType avatarLayer{};
    const AvatarPiece* piece = nullptr;
    bool wasVisibleLastStep = false;
};

/// The designer's tab of one layer. Pieces of the shop are locked until they are bought, rewards
/// are hidden until they are won. The tiles are made when the tab is first seen.
class AvatarLayerContent : public TabMenuContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnTabMenuAwake() override;
    void OnEnter() override;

private:
    void CreateParts();
    void UpdateSelection(const SaveGame& saveGame);
    void UpdateAvailability(const SaveGame& saveGame);
    void Choose(const AvatarDesignerContentPart& part);

    Inject<ISaveGameManager> saveGameManager;
    Inject<ITracking> tracking;
    TEMPLATE_FIELD(QString, layerName);
    TEMPLATE_FIELD(QQmlComponent*, partTemplate);

    AvatarLayerType avatarLayer{};
    std::vector<AvatarDesignerContentPart*> parts;
};

/// The profile's page on which the player dresses the avatar, with a tab for each layer.
class AvatarDesigner : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    ProfileViewState ViewState() const override { return ProfileViewState::AvatarDesigner; }
    void UpdateUI() override;
    bool IsVisibleInScrollView(const AvatarDesignerContentPart& avatarPart) const;

private:
    void Start() override;

    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(TabMenu*, tabMenu);
    TEMPLATE_FIELD(QQuickItem*, scrollArea);
    /// A term for each tab.
    TEMPLATE_FIELD(QStringList, tabTitles);
};

}  // namespace vusk
