/*
 * Shows a street name on a pin that follows the label of a map object, and fades in the title
 * blocks of overlay panels. Initialize fills the text and sets the object; from then on LateUpdate
 * moves the pin to wherever that object's label stands. The light and dark looks are chosen by one
 * test, shared by the filling and the showing.
 */
#include "screens/panels/CommandsPin.h"

#include "map/location/LocationHelper.h"
#include "map/view/MapStyleController.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

void CommandsPin::Awake() {
    buttonPin->AddOnClickListener(this, [this] { OnClickPin(); });
}

void CommandsPin::Initialize(bool isFallbackLocation, Vector2d coords,
                             const std::optional<std::string>& streetName, SceneObject* target) {
    const std::string street = isFallbackLocation
                                   ? locationHelper->GenerateFallbackStreetName(coords)
                                   : locationHelper->VerifyStreetDisplayName(streetName, target);
    // The same test as in OnEnable, which shows the matching text; with a different one the name
    // could land in the hidden element.
    VuskText& text = *(UseDarkElements() ? textDark : textLight);
    // "Near" follows the language, should it change while the pin is shown.
    if (isFallbackLocation && !street.empty())
        text.SetTerm("NearbyFallbackLocation", {{"STREET_NAME", street}});
    else text.SetText(street);
    sceneObject = target;
}

bool CommandsPin::UseDarkElements() const {
    return !isAlwaysLightMode && mapStyleController->CurrentStyle() == MapStyle::Default;
}

void CommandsPin::OnEnable() {
    const bool isDark = UseDarkElements();
    goDark->setVisible(isDark);
    textDark->setVisible(isDark);
    goLight->setVisible(!isDark);
    textLight->setVisible(!isDark);
}

void CommandsPin::LateUpdate() {
    // Without an object or a label the pin stays where it last stood.
    if (!sceneObject || !sceneObject->Label()) return;
    const Vector2d point = sceneObject->Label()->AnchoredPosition();
    setPosition({point.x, point.y});
}

void SceneCommandsTitle::OnEnable() {
    // A fade still running from an earlier appearance would write the opacity too.
    fade.Kill();
    setOpacity(0);
    fade = Tween::To(0, 1, fadeInDuration, [this](double alpha) { setOpacity(alpha); })
               .Delayed(fadeInDelay)
               .Play(this);
}

}  // namespace vusk

#include "moc_CommandsPin.cpp"
