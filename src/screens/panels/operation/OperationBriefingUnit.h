#pragma once

#include "screens/stats/UnitDisplay.h"

namespace vusk {

class TutorialInteractionController;
class UISnapTarget;
struct PlayerUnit;
enum class BuildingType;

/// One slot of an operation's briefing: a unit type that is needed, and how far the unit that was
/// sent for it has come.
class OperationBriefingUnit : public UnitDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::shared_ptr<PlayerUnit>& GetPlayerUnit() const { return playerUnit; }
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value);
    /// Whether it stands for a needed unit or only fills its row.
    bool HasUnit() const { return hasUnit; }
    void SetHasUnit(bool value);
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);

    bool IsChecked() const;
    bool IsOnTheWay() const;
    bool IsAssigned() const { return IsChecked() || IsOnTheWay(); }
    /// Where the requirement overlay attaches: on the canvas, and within the slot.
    QPointF PositionRequirements() const;
    QPointF AnchoredPositionRequirements() const { return anchorRequirements->position(); }

    int unitIndex = 0;
    Event<OperationBriefingUnit&> OnClickBriefingUnit;

private:
    void UpdateUI() override;
    void OnPointerClick(const PointerEvent& event) override;
    bool IsHeldBackByTutorial(BuildingType buildingType) const;

    Inject<TutorialInteractionController> tutorialInteractionController;

    TEMPLATE_FIELD(QQuickItem*, goCheckmark);
    TEMPLATE_FIELD(QQuickItem*, goOnTheWay);
    TEMPLATE_FIELD(QQuickItem*, goContent);
    TEMPLATE_FIELD(QQuickItem*, goLocked);
    TEMPLATE_FIELD(QQuickItem*, anchorRequirements);
    TEMPLATE_FIELD(UISnapTarget*, snapTarget);

    std::shared_ptr<PlayerUnit> playerUnit;
    bool hasUnit = false;
    bool isLocked = false;
};

}  // namespace vusk
