/*
 * Fills in what differs between the kinds of label. Each `ShowKind` runs from `LabelFace::Show`
 * after the shared part, casts the label to its kind and pushes its answers into the template's
 * items. Nothing is compared with the last frame here, and a part that does not apply is hidden
 * rather than emptied. Only the bubble of a POI is created here, when it is first enabled.
 */
#include "ui/labels/faces/LabelFaces.h"

#include "map/poi/POIController.h"
#include "platform/toolkit/PaintedShapes.h"
#include "platform/toolkit/Stage.h"
#include "state/records/PlayerRoamer.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/GiftLabel.h"
#include "ui/labels/HotspotLabel.h"
#include "ui/labels/POILabel.h"
#include "ui/labels/PatrolLabel.h"
#include "ui/labels/RoamerLabel.h"
#include "ui/labels/UnitLabel.h"

namespace vusk {

void BuildingLabelFace::ShowKind() {
    const auto& building = LabelAs<BuildingLabel>();
    SetSprite(*image, building.Sprite());
    goSpawnPreview->setVisible(building.IsSpawnPreview());
    ShowRays(*goBuildFinished, building.BuildFinishedProgress());

    const float badgesAlpha = building.BadgesAlpha();
    // Badges are asked for only while they can be seen.
    const auto badges = badgesAlpha > 0 ? building.GetBadges() : BuildingLabel::Badges{};
    goCapacity->setVisible(badges.capacity);
    goCapacity->setOpacity(badgesAlpha);
    goIdleUnit->setVisible(badges.idleUnit);
    goIdleUnit->setOpacity(badgesAlpha);

    const auto construction = building.GetConstruction();
    imageBuildProgress->setVisible(construction.has_value());
    // Without a construction there is nothing to read, and the amount and the text keep their last
    // values.
    if (!construction) return;
    imageBuildProgress->SetAmount(construction->shareLeft);
    textBuildDuration->SetText(construction->timeLeft);
}

void UnitLabelFace::ShowKind() {
    const auto& unit = LabelAs<UnitLabel>();
    SetSprite(*imageIcon, unit.Sprite());
    // Separate from the scale that `Show` sets on the face itself.
    rectAnimationScale->setScale(unit.AnimationLocalScale());
}

void HotspotLabelFace::ShowKind() {
    const auto& hotspot = LabelAs<HotspotLabel>();
    goNotFinishedContainer->setVisible(!hotspot.Bonus().IsShown());
    imageProgress->SetAmount(hotspot.Progress());
    bonus->setVisible(hotspot.Bonus().IsShown());
    bonus->setScale(hotspot.Bonus().Scale());
}

void PatrolLabelFace::ShowKind() {
    SetSprite(*icon, LabelAs<PatrolLabel>().Sprite());
}

void RoamerLabelFace::ShowKind() {
    const auto& roamer = LabelAs<RoamerLabel>();
    SetSprite(*icon, roamer.Sprite());
    goBgEnabled->setVisible(roamer.playerRoamer->interactable);
    goBgDisabled->setVisible(!roamer.playerRoamer->interactable);
    ShowText(*textIdleCountdown, roamer.IdleCountdown());
}

void GiftLabelFace::ShowKind() {
    content->setScale(LabelAs<GiftLabel>().PopInScale());
}

void POILabelFace::ShowKind() {
    const auto& poi = LabelAs<POILabel>();
    SetSprite(*imagePOI, poi.Sprite());
    if (!textBubble && poi.IsBubbleEnabled())
        textBubble = Inject<Stage>()->Create<VuskText>(*this, "LabelBubble");
    // Still null when no bubble has been needed yet; once made, it is hidden and shown again
    // through its text.
    if (!textBubble) return;
    ShowText(*textBubble,
             poi.IsBubbleEnabled() ? std::optional(poi.playerPOI->name) : std::nullopt);
}

}  // namespace vusk

#include "moc_LabelFaces.cpp"
