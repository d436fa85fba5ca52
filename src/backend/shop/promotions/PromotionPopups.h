#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameConfig;
class GameController;
class ITitleData;
class PopupInfoScreenController;
class VuskButton;

/// A promotion that leads somewhere else, and hides when the player follows it.
class PopupPromotion : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// An override calls this.
    void Awake() override;
    virtual void GoToShop() = 0;
    /// A promotion with no page to lead to offers no button for it.
    void ShowGoToShop(bool isShown);

private:
    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(VuskButton*, buttonGoToShop);
};

/// Advertises VIP status.
class PopupPromotionVIP : public PopupPromotion {
    Q_OBJECT
    QML_ELEMENT

private:
    void GoToShop() override;

    Inject<GameController> gameController;
};

/// Says that the player can have another area.
class PopupNewAreaAvailable : public PopupPromotion {
    Q_OBJECT
    QML_ELEMENT

private:
    void GoToShop() override;
};

/// Advertises another of our games, with a trailer that can be played again once it has reloaded.
class PopupCrosspromotion : public PopupPromotion {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Awake() override;
    virtual void ShowTrailer() = 0;

    Inject<GameController> gameController;
    Inject<PopupInfoScreenController> infoScreenController;

private:
    TEMPLATE_FIELD(VuskButton*, buttonTrailer);
};

/// Leads to Talq's page in the app store.
class PopupCrosspromotionTALQ : public PopupCrosspromotion {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void GoToShop() override;
    void ShowTrailer() override;

    Inject<GameConfig> gameConfig;
};

/// Leads to Zerd's web page, whose address comes with the title data.
class PopupCrosspromotionZERD : public PopupCrosspromotion {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void GoToShop() override;
    void ShowTrailer() override;
    void OnTitleDataLoaded(bool success);

    Inject<ITitleData> titleData;

    std::string zerdUrl;  // Empty until title data have loaded.
};

}  // namespace vusk
