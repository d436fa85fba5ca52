#pragma once

#include <memory>
#include <optional>

#include "screens/panels/building/GearId.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class FinishBuildButtons;
class IPurchaseTime;
class LevelStars;
class StatDisplayWithTime;
class VuskButton;
class VuskText;
enum class BuildingType;

/// A popup that shows a building or a unit type with its level and, while it is being built or
/// upgraded, the time that is left and the buttons that skip it.
class PopupWithBuildTime : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// 0 is the first level.
    virtual int GetLevel() const = 0;
    virtual BuildingType GetBuildingType() const = 0;

protected:
    template <class T>
    void Change(T& member, T value) {
        member = std::move(value);
        UpdateUI();
    }
    // An override calls these first.
    void Awake() override;
    virtual void UpdateUI();

    /// `construction` is null when nothing is being built.
    void UpdateUIFinishBuildButtons(StatDisplayWithTime& statDisplay,
                                    const std::shared_ptr<IPurchaseTime>& construction,
                                    std::optional<GearId> gearId);
    void SetPanelHeight(bool isBuilding);

    TEMPLATE_OPTION(FinishBuildButtons*, finishBuildButtons);
    TEMPLATE_OPTION(QQuickItem*, rectContainer);

private:
    void FixedUpdate() override;

    TEMPLATE_OPTION(VuskButton*, buttonClose);
    TEMPLATE_OPTION(VuskText*, textLevel);
    TEMPLATE_OPTION(LevelStars*, levelStars);
    TEMPLATE_OPTION(double, heightDefault, 480);
    TEMPLATE_OPTION(double, heightIsBuilding, 692);
};

}  // namespace vusk
