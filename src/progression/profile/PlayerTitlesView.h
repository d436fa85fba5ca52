#pragma once

#include "progression/profile/ProfileSubView.h"

namespace vusk {

class ISaveGameManager;
class MasteryController;
class PlayerTitleController;
class VUSKScrollView;
class VuskImage;
class VuskText;
class WidgetNewPlayerTitle;
struct PlayerTitlesData;

/// One title on the page of titles. Only one that is won can be chosen.
class PlayerProfileTitleEntry : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const PlayerTitlesData& row, bool isCurrentTitle, std::string_view sprite,
              std::function<void(PlayerProfileTitleEntry&)> onClick);
    int TitleIndex() const;
    std::string Title() const;
    bool IsUnlocked() const { return isUnlocked; }
    /// Takes the outline from an entry that is unlocked.
    void ResetColor();

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void CheckUnlock();

    Inject<MasteryController> masteryController;
    Inject<PlayerTitleController> playerTitleController;
    Inject<UnlockHintsController> unlockHintsController;
    TEMPLATE_FIELD(VuskButton*, button);
    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    TEMPLATE_FIELD(WidgetNewPlayerTitle*, widgetNewTitle);
    TEMPLATE_FIELD(VUSKScrollView*, scrollView);
    TEMPLATE_STATE(bool, isUnlocked);
    TEMPLATE_STATE(bool, isOutlined);

    const PlayerTitlesData* titleData = nullptr;
    bool wasVisibleLastStep = false;
};

/// The profile's page on which the player chooses a title. Its entries are made when it is first
/// seen with a save game.
class PlayerTitlesView : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    ProfileViewState ViewState() const override { return ProfileViewState::PlayerTitles; }
    void UpdateUI() override {}

private:
    void Awake() override;
    void OnShow() override;
    void Choose(PlayerProfileTitleEntry& chosen);

    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayerTitleController> playerTitleController;
    TEMPLATE_FIELD(QQmlComponent*, entryTemplate);
    TEMPLATE_FIELD(QQuickItem*, content);

    std::vector<PlayerProfileTitleEntry*> entries;
};

}  // namespace vusk
