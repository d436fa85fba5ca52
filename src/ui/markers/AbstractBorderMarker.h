#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/PointerWidget.h"
#include "ui/UIElementPool.h"
#include "ui/markers/MarkerRecord.h"

namespace vusk {

class IVuskMap;
class SceneObject;

/// An edge of the screen.
enum class CardinalDirection { East, North, West, South };

/// Sits at the edge of the screen and points its beak at a map object beyond. A tap moves the map
/// there.
class AbstractBorderMarker : public PointerWidget, public IPoolableUIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds have templates")

public:
    bool IsVisible() const { return isMarkerVisible; }
    void SetIsVisible(bool value);
    CardinalDirection Direction() const { return direction; }
    void SetDirection(CardinalDirection value);

    void OnSpawned(IUIElementPool& /*pool*/) override { SetIsVisible(true); }
    void OnDespawned() override { SetIsVisible(false); }

    /// A record of another kind is logged and not taken.
    virtual void Initialize(const MarkerRecord& newRecord) = 0;
    bool InitializerEquals(const MarkerRecord& other) const;
    const MarkerRecord& Record() const { return record; }
    /// Null when it is gone.
    SceneObject* GetSceneObject() const;
    virtual bool ExtraVisibilityConditions() const = 0;

protected:
    /// Takes the record if it is a `Kind`, which the player knows as `kindName`.
    template <class Kind>
    const Kind* Take(const MarkerRecord& newRecord, std::string_view kindName) {
        const Kind* taken = RecordAs<Kind>(newRecord);
        if (taken) SetRecord(newRecord);
        else LogInvalidRecord(kindName);
        return taken;
    }

private:
    virtual SceneObject* FindSceneObject() const = 0;
    void OnPointerClick(const PointerEvent& event) override;

    void SetRecord(const MarkerRecord& newRecord);
    static void LogInvalidRecord(std::string_view kindName);

    Inject<IVuskMap> vuskMap;
    TEMPLATE_FIELD(QQuickItem*, beak);

    MarkerRecord record;
    mutable Handle<SceneObject> sceneObject;
    CardinalDirection direction = CardinalDirection::North;
    bool isMarkerVisible = false;
};

}  // namespace vusk
