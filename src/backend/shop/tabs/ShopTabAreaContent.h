#pragma once

#include "backend/shop/tabs/ShopTabContent.h"

namespace vusk {

class ManagerAreaNavigation;
class PlayAreasController;

/// A tab whose rows are about one play area, with arrows that page through the areas.
class ShopTabAreaContent : public ShopTabContent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnTabMenuAwake() override;
    void OnEnter() override;

protected:
    virtual void OnButtonNextArea() { SwitchArea(+1); }
    virtual void OnButtonPreviousArea() { SwitchArea(-1); }
    virtual void OnSwitchArea() { UpdateUIArea(); }

    int SelectedPlayArea() const;
    bool IsFirstAreaSelected() const;
    bool IsLastAreaSelected() const;
    void SwitchArea(int step);
    void SetArea(int area);

    Inject<PlayAreasController> playAreasController;
    TEMPLATE_FIELD(ManagerAreaNavigation*, areaNavigation);

private:
    void UpdateUIArea();
};

}  // namespace vusk
