#pragma once

#include <string_view>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class Dissolve;
class IVuskMap;
class MapCamera;

/// An item that stays over a place on the map.
class LabelEffect : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCoords(Vector2d value);

private:
    void LateUpdate() override;

    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> referenceCam;

    Vector2d coords;
};

/// What is left of a missed priority operation's label. It crumbles away and destroys itself.
class OperationLabelDissolve : public LabelEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIcon(std::string_view sprite);

private:
    void Start() override;

    TEMPLATE_FIELD(Dissolve*, dissolveCircle);
    TEMPLATE_FIELD(Dissolve*, dissolveRing);
    TEMPLATE_OPTION(double, duration, 2);
};

}  // namespace vusk
