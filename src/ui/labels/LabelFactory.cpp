/*
 * Each Create overload picks the label class and the starting root for one kind of record and
 * leaves the rest to Instantiate, which spawns the label, links it to this factory and hands it to
 * the canvas. Later changes of drawing order only move a label to another root. When a tutorial
 * step becomes active, the labels known to the canvas are asked to check whether they may still be
 * selected.
 */
#include "ui/labels/LabelFactory.h"

#include "platform/base/Log.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/GiftLabel.h"
#include "ui/labels/HotspotLabel.h"
#include "ui/labels/LabelCanvas.h"
#include "ui/labels/OperationLabel.h"
#include "ui/labels/POILabel.h"
#include "ui/labels/PatrolLabel.h"
#include "ui/labels/RoamerLabel.h"
#include "ui/labels/UnitLabel.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

LabelFactory::LabelFactory(LabelSpawnRoots& roots)
    : labelSpawnRoots(roots), drawCanvas(std::make_unique<LabelCanvas>(roots)) {}
LabelFactory::~LabelFactory() = default;

void LabelFactory::Awake() {
    tutorialInteractionController->OnActivateStep.Subscribe(this,
                                                            &LabelFactory::OnActivateTutorialStep);
}

void LabelFactory::OnDestroy() {
    // Faces and anchors sit on the stage, so they are removed here explicitly.
    drawCanvas->Clear();
}

// The caller gets a plain pointer to the label. The canvas keeps only a handle and drops its entry
// once the label is gone.
template <class Label, class Record>
Label* LabelFactory::Instantiate(std::shared_ptr<Record> record, LabelRoot root) {
    Label& label = Spawn<Label>(std::move(record));
    // OperationLabel::Dissolve does nothing without this link, as it finds the roots and the
    // canvas through it.
    label.labelFactory = this;
    label.SetRoot(root);
    drawCanvas->Add(label);
    return &label;
}

BuildingLabel* LabelFactory::Create(std::shared_ptr<PlayerBuilding> playerBuilding) {
    return Instantiate<BuildingLabel>(std::move(playerBuilding), LabelRoot::Buildings);
}

UnitLabel* LabelFactory::Create(std::shared_ptr<PlayerUnit> playerUnit) {
    return Instantiate<UnitLabel>(std::move(playerUnit), LabelRoot::Units);
}

OperationLabel* LabelFactory::Create(std::shared_ptr<PlayerOperation> playerOperation) {
    return Instantiate<OperationLabel>(std::move(playerOperation), LabelRoot::Operations);
}

HotspotLabel* LabelFactory::Create(std::shared_ptr<PlayerHotspot> playerHotspot) {
    return Instantiate<HotspotLabel>(std::move(playerHotspot), LabelRoot::Hotspots);
}

POILabel* LabelFactory::Create(std::shared_ptr<PlayerPOI> playerPOI) {
    return Instantiate<POILabel>(std::move(playerPOI), LabelRoot::POIs);
}

PatrolLabel* LabelFactory::Create(std::shared_ptr<PlayerPatrol> playerPatrol) {
    return Instantiate<PatrolLabel>(std::move(playerPatrol), LabelRoot::Patrols);
}

RoamerLabel* LabelFactory::Create(std::shared_ptr<PlayerRoamer> playerRoamer) {
    return Instantiate<RoamerLabel>(std::move(playerRoamer), LabelRoot::Roamers);
}

GiftLabel* LabelFactory::Create(std::shared_ptr<PlayerGift> playerGift) {
    return Instantiate<GiftLabel>(std::move(playerGift), LabelRoot::Gifts);
}

void LabelFactory::SetFinishedOperation(OperationLabel& label) {
    label.SetRoot(LabelRoot::FinishedOperations);
}

// Any kind of label can be raised, but with false only operations and buildings have a root to
// return to. Other kinds keep their root and log a warning.
void LabelFactory::SetToForeground(SceneObject& sceneObject, bool value) {
    AbstractVuskLabel* label = sceneObject.Label();
    if (!label) return;

    if (value) label->SetRoot(LabelRoot::Foreground);
    else if (dynamic_cast<OperationLabel*>(label)) label->SetRoot(LabelRoot::Operations);
    else if (dynamic_cast<BuildingLabel*>(label)) label->SetRoot(LabelRoot::Buildings);
    else Log::Warning("Not implemented for {}", label->TemplateName());
    // Logs the root the label ends up with, which is the old one after the warning above.
    Log::Info("Set parent of {} to {}", label->TemplateName(), label->Root());
}

void LabelFactory::OnActivateTutorialStep() const {
    const HotspotTutorialController* tutorial = HotspotTutorialController::Instance();
    if (!tutorial || !tutorial->IsTutorialRunning()) return;
    // Labels returns a separate list without destroyed labels, so no null check is needed.
    for (AbstractVuskLabel* label : drawCanvas->Labels()) label->OnCheckHotspotTutorialSelectable();
}

}  // namespace vusk
