/*
 * Declares the one place where map records become labels, and owns the canvas that draws them. The
 * spawn roots are shared by reference: the factory hands them on to the canvas, which reads ranks
 * from them whenever it works out a depth.
 */
#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "ui/labels/LabelSpawnRoots.h"

namespace vusk {

class AbstractVuskLabel;
class BuildingLabel;
class GiftLabel;
class HotspotLabel;
class LabelCanvas;
class OperationLabel;
class PatrolLabel;
class POILabel;
class RoamerLabel;
class SceneObject;
class TutorialInteractionController;
class UnitLabel;
struct PlayerBuilding;
struct PlayerGift;
struct PlayerHotspot;
struct PlayerOperation;
struct PlayerPatrol;
struct PlayerPOI;
struct PlayerRoamer;
struct PlayerUnit;

/// Makes the labels of map objects and has them drawn. Whoever asks for a label destroys it.
class LabelFactory : public Behaviour {
public:
    /// The roots must last as long as the factory.
    explicit LabelFactory(LabelSpawnRoots& roots);
    // Defined in the source file, because the unique_ptr can only delete LabelCanvas where that
    // type is complete.
    ~LabelFactory() override;

    BuildingLabel* Create(std::shared_ptr<PlayerBuilding> playerBuilding);
    UnitLabel* Create(std::shared_ptr<PlayerUnit> playerUnit);
    OperationLabel* Create(std::shared_ptr<PlayerOperation> playerOperation);
    HotspotLabel* Create(std::shared_ptr<PlayerHotspot> playerHotspot);
    POILabel* Create(std::shared_ptr<PlayerPOI> playerPOI);
    PatrolLabel* Create(std::shared_ptr<PlayerPatrol> playerPatrol);
    RoamerLabel* Create(std::shared_ptr<PlayerRoamer> playerRoamer);
    GiftLabel* Create(std::shared_ptr<PlayerGift> playerGift);

    // Called by OperationLabel::Update when the reward appears. It needs no factory instance, as
    // the root is kept by the label.
    static void SetFinishedOperation(OperationLabel& label);
    /// Only operations and buildings can be put back.
    static void SetToForeground(SceneObject& sceneObject, bool value);

    LabelSpawnRoots& SpawnRoots() const { return labelSpawnRoots; }
    LabelCanvas& DrawCanvas() const { return *drawCanvas; }

private:
    void Awake() override;
    void OnDestroy() override;

    // The body is in the source file, so it can only be instantiated there, which is enough for
    // the Create overloads.
    template <class Label, class Record>
    Label* Instantiate(std::shared_ptr<Record> record, LabelRoot root);
    void OnActivateTutorialStep() const;

    Inject<TutorialInteractionController> tutorialInteractionController;

    LabelSpawnRoots& labelSpawnRoots;
    // Built with the same roots, so it must not be used after they are gone.
    std::unique_ptr<LabelCanvas> drawCanvas;
};

}  // namespace vusk
