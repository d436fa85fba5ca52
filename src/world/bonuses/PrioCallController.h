#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"

namespace vusk {

class AudioController;
class GameController;
class ITitleData;
class IVuskMap;
class OperationsController;
class TutorialInteractionController;
struct PlayerOperation;

/// The phone that rings every so many minutes of play and offers a priority operation on demand.
/// Whether it is answered or rings out, the wait for the next call begins anew.
class PrioCallController : public Owner {
public:
    void Tick();

    /// Not saved: after a restart the phone rings anew, for the time that the call had left.
    bool HasActivePrioCall() const { return hasActivePrioCall; }
    /// When the call began, by the device's clock.
    DateTime PrioCallTimeUtc() const { return prioCallTimeUtc; }
    /// From 0 when it starts to ring to 1 when it rings out.
    float CallDespawnProgress() const;

    // The two answers. Each ends the call and shows the operation once it has spawned.
    void MakePrioCall();
    void MakeRegularCall();

    /// Whether a call is now ringing.
    Event<bool> OnPrioCallAvailable;

private:
    float PrioCallTimerSeconds() const;
    void ShowPrioCall();
    void HidePrioCall();
    std::function<void(const std::shared_ptr<PlayerOperation>&)> FocusOnSpawn() const;

    Inject<AudioController> audioController;
    Inject<GameController> gameController;
    Inject<ITitleData> titleData;
    Inject<IVuskMap> vuskMap;
    Inject<OperationsController> operationsController;
    Inject<TutorialInteractionController> tutorialInteractionController;

    DateTime prioCallTimeUtc = Time::DeviceUtc();
    bool hasActivePrioCall = false;
};

}  // namespace vusk
