// The side of `MasteryController` that replaces challenges: all three of a category, or one.

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/mastery/ChallengeLists.h"
#include "progression/mastery/ChallengeMaker.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryDTOs.h"
#include "progression/mastery/MasteryVerifyConfiguration.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

// Short-circuits on an empty list, so the reset time only matters once there are challenges. The
// comparison is strict: at the exact reset moment the old rotation still stands, though
// IsRerollLocked already refuses swaps by then.
bool MasteryController::ShouldCreateNewRotation(MasteryCategory category) const {
    return GetChallenges(category).empty() || VuskDateTime::UtcNow() > GetResetTimeUtc(category);
}

void MasteryController::CreateNewRotation(MasteryCategory category) {
    if (isCreatingNewRotation) {
        Log::Error("Already Creating rotation for {}. Returning.", EnumName(category));
        return;
    }
    // One flag serves both categories, so a weekly rotation asked for while a daily one awaits its
    // answer is turned away as well. FinishRotation clears it.
    isCreatingNewRotation = true;
    OnBeforeNewChallengeRotation(category);

    Challenges& challenges = ChallengeLists::Of(*saveGame, category);
    std::vector<bool> completions;
    // Read before the list is overwritten below, since the backend is told how the outgoing
    // challenges ended, slot by slot.
    for (const ChallengeRef& challenge : challenges) completions.push_back(IsCompleted(*challenge));
    // An entry already stored wins over the fresh one. If a first attempt stored {true, false,
    // true} and a retry finds interim challenges at {false, false, false}, the retry still sends
    // {true, false, true}.
    completions = unreportedCompletions.try_emplace(category, completions).first->second;

    // The draw finishes before the assignment, so DrawRotation can still find the outgoing first
    // daily challenge.
    challenges = DrawRotation(category);
    std::vector<std::string> ids;
    for (const ChallengeRef& challenge : challenges) ids.push_back(challenge->dataId);
    // The device's offset with its sign turned: an offset of +2 hours is sent as -2.0.
    const double hoursLocalToUtc = (TimeSpan() - Time::DeviceUtcOffset()).TotalHours();
    masteryService->ExecuteNewRotation(
        category, ids, completions, hoursLocalToUtc,
        Guard(this, [this, category](bool success) { FinishRotation(category, success); }));
}

// Fills the slots in order: a short task, a medium one, then one with no term asked for. Each
// later draw is handed those before it, so the tutorial's replacement of the first slot has to
// come before them.
Challenges MasteryController::DrawRotation(MasteryCategory category) const {
    const ChallengeMaker maker(*saveGame);
    Challenges drawn{maker.CreateNewChallenge({}, category, MasteryTerm::Short)};

    // The tutorial needs a challenge to claim, so the first daily slot is kept for it.
    if (category == MasteryCategory::Daily && !saveGame->isTutorialChallengeClaimed) {
        // Until the tutorial claim is made, the same challenge object moves into the new rotation
        // and keeps its progress. Without one, the tutorial row is used with its value set to the
        // target, so a target of 3 starts at 3. If that row is missing too, the ordinary draw
        // stays.
        if (!DailyChallenges().empty()) {
            drawn.front() = DailyChallenges().front();
        } else if (const MasteryTasksData* row = FindTutorialTaskData(*gameConfig)) {
            drawn.front() = maker.CreatePlayerChallenge(*row);
            drawn.front()->value = row->repititionscount;
        }
    }
    drawn.push_back(maker.CreateNewChallenge(drawn, category, MasteryTerm::Mid));
    drawn.push_back(maker.CreateNewChallenge(drawn, category, std::nullopt));
    return drawn;
}

// Runs for either outcome. After a failure the drawn challenges stay in the list as interim ones,
// with their unit names repaired before listeners see them. The flag falls last, so a listener
// that asks for another rotation from within the event is refused.
void MasteryController::FinishRotation(MasteryCategory category, bool success) {
    if (!success) ChallengeMaker::FixInvalidChallengeUnitNames(GetChallenges(category));
    OnAfterNewChallengeRotation(category);
    AddUnlockHints(std::string(EnumName(category)), MasteryChallengesDTO::SlotCount);
    isCreatingNewRotation = false;
}

std::int64_t MasteryController::GetNextRerollEMCost(const PlayerChallenge& challenge) const {
    using Config = MasteryVerifyConfiguration;
    // The price follows the challenge's own counter, which RerollConfirmed carries over to the
    // replacement.
    return RerollPrice(challenge.rerollCounter,
                       gameSettings->GetInt(Config::RerollCostKey, Config::DefaultRerollCost));
}

int MasteryController::RerollTimeLockMinutes() const {
    return gameSettings->GetInt("masteryChallengeRerollTimeLockMinutes", 5);
}

bool MasteryController::IsRerollLocked(const ChallengeRef& challenge) const {
    const DateTime resetTime = GetResetTimeUtc(GetCategory(challenge));
    // A default reset time means that none is known, and locks the swap. Otherwise the lock begins
    // before the reset: with a reset at 12:00 and 5 minutes, it holds from 11:55:00 on.
    return IsCompleted(*challenge) || resetTime == DateTime() ||
           VuskDateTime::UtcNow() >= resetTime.AddMinutes(-RerollTimeLockMinutes());
}

void MasteryController::Reroll(const ChallengeRef& challenge) {
    // Without progress there is nothing to lose, so the question is skipped.
    if (challenge->value == 0) {
        RerollConfirmed(challenge);
    } else if (auto* popup = popupHelper->ShowConfirmChallengeReroll()) {
        popup->SetCallback(Guard(this, [this, challenge](bool isConfirmed) {
            if (isConfirmed) RerollConfirmed(challenge);
        }));
    }
}

// May run long after the tap, from the popup or from the waiting list, so price, category and slot
// are all worked out afresh here.
void MasteryController::RerollConfirmed(const ChallengeRef& challenge) {
    const std::int64_t price = GetNextRerollEMCost(*challenge);
    if (price > 0 && !gameController->CanAfford(CurrencyType::EMeralds, price)) {
        OfferEmeralds(price);
        return;
    }
    const MasteryCategory category = GetCategory(challenge);
    Challenges& challenges = ChallengeLists::Of(*saveGame, category);
    // Looks for this very challenge, so one that a rotation replaced while the popup was open is
    // not found and the swap ends here.
    const auto place = std::ranges::find(challenges, challenge);
    const auto slot = static_cast<int>(place - challenges.begin());
    if (place == challenges.end() || slot >= MasteryChallengesDTO::SlotCount) {
        Log::Error(
            "Invalid index while trying to reroll challenge. Can happen if the challenges change "
            "just while the user was confirming the reroll");
        return;
    }

    // Tested before listeners are told or the slot changes, so a swap that has to wait leaves the
    // old challenge in place and can later run whole from the top.
    if (!IsSaveKept()) {
        // Asked again then, since the slot or the balance may have changed meanwhile.
        Log::Warning("The game cannot save, so the swap waits until it can");
        return waitingForSave.push_back([this, challenge] { RerollConfirmed(challenge); });
    }

    // `challenge` may be the slot itself, or a row's copy that the events below replace.
    const ChallengeRef old = challenge;
    OnBeforeChangeChallenge(category, slot);
    const ChallengeRef drawn =
        ChallengeMaker(*saveGame).CreateNewChallenge(challenges, category, std::nullopt);
    // The count belongs to the slot's history: a challenge swapped twice hands on 3, so the next
    // price goes on from there instead of starting over.
    drawn->rerollCounter = old->rerollCounter + 1;
    *place = drawn;
    // Kept with the new challenge in the slot, and answered once, perhaps in a later run.
    masteryService->ExecuteChangeChallenge(
        category, old->dataId, drawn->dataId,
        Guard(this, [this, category, slot, old, drawn](bool success) {
            // Refused, it changed nothing; the backend's rotation is what the device shows then,
            // in case the device's was not the backend's.
            if (!success) {
                // Searches the list as it is when the answer comes. If the drawn challenge has
                // left it meanwhile, nothing is replaced.
                std::ranges::replace(ChallengeLists::Of(*saveGame, category), drawn, old);
                masteryService->ReloadRotation(category, {});
            }
            // Fired for both outcomes, and after a refused swap is undone, so listeners find the
            // old challenge back in the list.
            OnAfterChangeChallenge(category, slot);
        }));
}

bool MasteryController::IsSaveKept() {
    // The device's save answers at once. While the game refuses to save, such as before its
    // session is valid, a game that ended before the answer would not know what it sent.
    const auto isKept = std::make_shared<bool>(false);
    // The flag is shared with the callback, so an answer that comes after the return still has
    // somewhere to write. This call has then already reported false.
    gameController->Save([isKept](bool isSaved) { *isKept = isSaved; }, SaveTarget::LocalOnly);
    return *isKept;
}

void MasteryController::OfferEmeralds(std::int64_t price) {
    auto* popup = popupHelper->ShowPayWithEmeralds();
    if (!popup) return;
    popup->SetAmount(price);
    // Accepting only opens the shop. The swap is not resumed afterwards, so the player has to ask
    // for it again.
    popup->SetCallback({},
                       Guard(this,
                             [this] {
                                 if (MainView* mainView = gameController->GetMainView())
                                     mainView->OpenShop(
                                         ShopItemCategory::Currencies,
                                         HowShopWasEntered::CannotAffordMasteryChallengeReroll);
                             }),
                       {});
}

}  // namespace vusk
