#pragma once

#include <optional>
#include <string>

#include "world/operations/OperationsController.h"

namespace vusk {

/// Carries out the spawn attempts of `OperationsController`: it picks the kind of operation, a row
/// and a place, has the place snapped to a street, and registers the operation if the spot is still
/// free by then.
class OperationSpawner : public Owner {
public:
    /// What is known of an attempt so far.
    struct Attempt {
        OperationCandidates::Request request;
        OpSpawnType type = OpSpawnType::Undefined;
        OperationsController::Callback callback;
        OperationCandidates::Candidates candidates = {};
        const OperationsData* row = nullptr;
        /// Null for an operation in the street.
        std::shared_ptr<PlayerPOI> poi = {};
    };

    void Spawn(Attempt attempt, bool forceHotspot);

private:
    bool CanSpawnAtAll() const;
    int ValidPlayArea(int playArea) const;
    void ChooseKind(OperationCandidates::Request& request, bool forceHotspot) const;
    void PlaceAtPOI(Attempt attempt);
    void PlaceInStreet(Attempt attempt);
    void SnapToStreet(Attempt attempt, Vector2d place);
    bool ClaimPlace(Vector2d place);
    void Register(const Attempt& attempt, Vector2d place, std::optional<std::string> streetName);
    void Confirm(const std::shared_ptr<PlayerOperation>& op, SpawnRequirement requirement,
                 OpSpawnType type);
    void GiveUpUntilNextPass(const Attempt& attempt) const;

    Inject<GameController> gameController;
    Inject<HotspotsController> hotspotsController;
    Inject<OperationsController> operations;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;
    Inject<VuskRoutingService> vuskRoutingService;

    /// Of the last confirmed spawn.
    std::string lastSpawnedOpTitle;
    /// Of the last attempt that found a place, whether or not it could have it.
    Vector2d lastSpawnCoords;
};

}  // namespace vusk
