#pragma once

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class LocationHelper;
class MapStyleController;
class SceneObject;
class VuskButton;
class VuskText;

/// The pin with the street's name that stands on the map object of an overlay panel. Its template
/// draws around its origin, which is the point on the map.
class CommandsPin : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(bool isFallbackLocation, Vector2d coords,
                    const std::optional<std::string>& streetName, SceneObject* target);
    /// A dark pin for the light map.
    bool UseDarkElements() const;

    Event<> OnClickPin;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    Inject<LocationHelper> locationHelper;
    Inject<MapStyleController> mapStyleController;

    TEMPLATE_OPTION(bool, isAlwaysLightMode);
    TEMPLATE_FIELD(QQuickItem*, goLight);
    TEMPLATE_FIELD(QQuickItem*, goDark);
    TEMPLATE_FIELD(VuskText*, textLight);
    TEMPLATE_FIELD(VuskText*, textDark);
    TEMPLATE_FIELD(VuskButton*, buttonPin);

    Handle<SceneObject> sceneObject;
};

/// A title block of an overlay panel, which fades in whenever it appears.
class SceneCommandsTitle : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;

    TEMPLATE_OPTION(double, fadeInDelay);
    TEMPLATE_OPTION(double, fadeInDuration, 0.5);
    TweenHandle fade;
};

}  // namespace vusk
