#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/Pressable.h"

namespace vusk {

class VuskImage;
struct UnitsData;

/// A tile of the fleet's grids: a unit type's picture, open or locked.
class FleetManagerUnit : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int TilesPerRow = 4;

    const UnitsData* GetUnitsData() const { return unitsData; }
    void SetUnitsData(const UnitsData* value);
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);
    void SetIsHighlighted(bool value) { Publish(isHighlighted, value); }
    /// Where a bubble about it points, on the canvas.
    QPointF PositionRequirements() const;

    Event<FleetManagerUnit&> OnClick;

protected:
    virtual void UpdateUI() {}

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_FIELD(QQuickItem*, imageFrame);
    TEMPLATE_FIELD(QQuickItem*, anchorRequirements);
    TEMPLATE_STATE(bool, isLocked);
    TEMPLATE_STATE(bool, isHighlighted);

    const UnitsData* unitsData = nullptr;
};

}  // namespace vusk
