/*
 * Answers questions about challenges, points and milestones from the loaded save game and starts
 * the operations that change them through the mastery service. FixedUpdate drives the recurring
 * work in a fixed order: claims that wait for a save, owed reloads, counting, new rotations, then
 * the look for new claimables. A claim or a set check is framed by a before and an after event,
 * between which the pages show their loading state. The save game is null until the first one is
 * loaded, and the getters for lists, points and levels then answer with empty or zero values.
 */
#include "progression/mastery/MasteryController.h"

#include <utility>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/mastery/ChallengeLists.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryTask.h"
#include "services/notifications/INotificationService.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

constexpr double IntervalCheckForClaimables = 1;
constexpr int TutorialTarget = 2;
constexpr int MetersPerKilometer = 1000;
constexpr const char* ReminderId = "NewMasteries";

}  // namespace

void MasteryController::Initialize() {
    counter.Subscribe();
    notificationService->OnScheduleLocalNotifications.Subscribe(
        this, &MasteryController::OnScheduleLocalNotifications);
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                [this](const std::shared_ptr<SaveGame>& loaded) {
                                                    saveGame = loaded;
                                                    // Completions noted for the former save game must
                                                    // not carry over to the challenges of the loaded
                                                    // one.
                                                    unreportedCompletions.clear();
                                                });
    // The category's challenges have been replaced by the backend's, so completions noted for the
    // earlier ones are dropped.
    masteryService->OnRotationApplied.Subscribe(
        this, [this](MasteryCategory category) { unreportedCompletions.erase(category); });
    // Catches a set whose last milestone was claimed before this start, so that the next one can
    // still be fetched.
    gameController->OnSaveGameAndAllScenesLoaded.Subscribe(this, [this] {
        if (IsCurrentSetFinished()) CheckNextUnlockedSet();
    });
}

void MasteryController::FixedUpdate() {
    if (!saveGame || !gameController->IsPlaySessionValid()) return;
    // Each one that still cannot go, as on a full disk, waits again and is tried a second later.
    if (!waitingForSave.empty() && gameController->CanSave() &&
        Time::Real() - timeLastTryOfWaiting > IntervalCheckForClaimables) {
        timeLastTryOfWaiting = Time::Real();
        // The exchange empties the member before the loop. A claim that still cannot go puts
        // itself into the new list, so it neither disturbs the iteration nor runs again in this
        // pass.
        for (const auto& go : std::exchange(waitingForSave, {})) go();
    }
    // A file of an older game owes a reload for each swap whose answer it did not get. A player
    // who has sold every unit still swaps and claims, so the reload does not wait for units.
    for (const MasteryCategory category : std::exchange(saveGame->rotationsToReload, {}))
        masteryService->ReloadRotation(category, {});
    // Without units there is no counting, no new rotation and no check for claimables; only the
    // waiting claims and reloads above go on.
    if (saveGame->units.empty()) return;
    counter.CountUnitStates(*saveGame);
    for (const MasteryCategory category : ChallengeLists::Categories)
        // A swap or a claim that waits for its answer belongs to the rotation that it changes.
        if (!isCreatingNewRotation && !masteryService->IsRotationChangeWaiting() &&
            ShouldCreateNewRotation(category))
            CreateNewRotation(category);
    if (Time::Real() - timeLastCheckForClaimables > IntervalCheckForClaimables) {
        CheckForNewClaimables();
        timeLastCheckForClaimables = Time::Real();
    }
}

const Challenges& MasteryController::GetChallenges(MasteryCategory category) const {
    // Static, so that the returned reference stays valid when there is no save game to point into.
    static const Challenges None;
    return saveGame ? ChallengeLists::Of(*saveGame, category) : None;
}

MasteryCategory MasteryController::GetCategory(const ChallengeRef& challenge) const {
    // Needs a loaded save game, unlike the getters beside it, which check for one.
    return ChallengeLists::CategoryOf(*saveGame, challenge);
}

DateTime MasteryController::GetResetTimeUtc(MasteryCategory category) const {
    return saveGame ? ChallengeLists::ResetTimeOf(*saveGame, category) : DateTime();
}

// Distances are measured in metres, so a count of 5 in the table gives a target of 5000 for a
// distance task and 5 for another one. Until the tutorial is finished, its own task asks for 2,
// whatever the table says.
int MasteryController::GetRepititionsCount(const PlayerChallenge& challenge) const {
    const MasteryTasksData* row = challenge.Data();
    if (!row) return 0;
    if (IsTutorialUnfinished() && row == FindTutorialTaskData(*gameConfig)) return TutorialTarget;
    return row->repititionscount * (challenge.IsDistanceTask() ? MetersPerKilometer : 1);
}

bool MasteryController::IsCompleted(const PlayerChallenge& challenge) const {
    // The row is tested first, because a challenge without one has a target of 0, which a value of
    // 0 would already reach.
    return challenge.Data() && challenge.value >= GetRepititionsCount(challenge);
}

void MasteryController::ReportSolved(const ChallengeRef& challenge) const {
    Log::Info("ChallengeSolved: {}", challenge->ToString());
    OnChallengeSolved(challenge);
}

// The before event goes out here, once per claim; a claim that has to wait is repeated through
// SendClaim and does not send it again.
void MasteryController::ClaimReward(const ChallengeRef& challenge) {
    OnBeforeClaimReward(challenge);
    SendClaim(challenge);
}

void MasteryController::SendClaim(const ChallengeRef& challenge) {
    if (!IsSaveKept()) {
        // The challenge shows as being claimed meanwhile.
        Log::Warning("The game cannot save, so the claim waits until it can");
        // FixedUpdate calls this again when saving is possible, more than a second after its last
        // try. No after event has been sent by then, so the loading state goes on.
        return waitingForSave.push_back([this, challenge] { SendClaim(challenge); });
    }
    // Looked up before sending, because by the time of the answer the lists may have been replaced
    // and no longer hold the challenge.
    const MasteryCategory category = GetCategory(challenge);
    masteryService->ExecuteClaimReward(challenge,
                                       Guard(this, [this, challenge, category](bool success) {
                                           // After a failure the category is fetched again, so
                                           // that the game shows what the backend holds. The after
                                           // event follows in both cases, or the page would go on
                                           // loading.
                                           if (!success)
                                               masteryService->ReloadRotation(category, {});
                                           OnAfterClaimReward(challenge);
                                       }));
}

const PlayerMasterySet* MasteryController::GetPlayerMasterySet() const {
    return saveGame ? &saveGame->masterySet : nullptr;
}

std::int64_t MasteryController::MasteryLevel() const {
    return saveGame ? saveGame->masterySet.playerMasteryLevel : 0;
}

std::int64_t MasteryController::ChallengePoints() const {
    return saveGame ? saveGame->inventory.GetCurrencyAmount(CurrencyType::CP) : 0;
}

std::int64_t MasteryController::ChallengePointsForDisplay() const {
    // Points already spent are added back, so the number shown does not drop when they are used:
    // 40 held and 100 spent give 140.
    return saveGame ? ChallengePoints() + saveGame->masterySet.totalSpentCP : 0;
}

int MasteryController::VaultPoints() const {
    return saveGame ? saveGame->masterySet.vaultPoints : 0;
}

const MasteryMilestonesData* MasteryController::GetMilestonesData() const {
    return saveGame ? saveGame->masterySet.MilestonesData() : nullptr;
}

int MasteryController::MilestonesCount() const {
    const auto* milestones = GetMilestonesData();
    // The 1 also stands for missing data, so it does not prove that there is a milestone; a caller
    // that needs one has to check the data too.
    return milestones ? static_cast<int>(milestones->data.size()) : 1;
}

std::int64_t MasteryController::GetRequiredCP(int index) const {
    const auto* milestones = GetMilestonesData();
    // Without data the requirement is the largest number there is, so that no milestone looks
    // cheap enough to reach.
    return milestones ? milestones->GetMilestoneTotalCP(index)
                      : std::numeric_limits<std::int64_t>::max();
}

std::int64_t MasteryController::GetCurrentSetFinalMilestonePoints() const {
    const auto* milestones = GetMilestonesData();
    return milestones ? milestones->GetFinalMilestoneTotalCP() : 0;
}

bool MasteryController::IsMilestoneClaimed(int index) const {
    return saveGame && std::ranges::count(saveGame->masterySet.claimedMilestones, index) > 0;
}

bool MasteryController::IsFinalMilestoneIndex(int index) const {
    const auto* milestones = GetMilestonesData();
    return milestones && index == milestones->GetFinalMilestoneIndex();
}

void MasteryController::ClaimMilestone(int milestoneIndex) {
    OnBeforeClaimMilestone(milestoneIndex);
    // The success flag is ignored: the after event also follows a failure, which ends the loading
    // state of the rewards page.
    masteryService->ExecuteClaimMilestone(milestoneIndex, Guard(this, [this, milestoneIndex](bool) {
                                              OnAfterClaimMilestone(milestoneIndex);
                                          }));
}

bool MasteryController::IsCurrentSetFinished() const {
    const auto* milestones = GetMilestonesData();
    // Compares a count with an index: with a final index of 4, the fifth claimed milestone
    // finishes the set. This relies on each milestone being listed only once.
    return milestones && std::ssize(saveGame->masterySet.claimedMilestones) >
                             milestones->GetFinalMilestoneIndex();
}

void MasteryController::CheckNextUnlockedSet() {
    OnBeforeCheckNextUnlockedSet();
    masteryService->CheckNextUnlockedSet(Guard(this, [this] { OnAfterCheckNextUnlockedSet(); }));
}

int MasteryController::GetClaimableChallengeCount(MasteryCategory category) const {
    return static_cast<int>(
        std::ranges::count_if(GetChallenges(category), [this](const ChallengeRef& challenge) {
            return !challenge->isClaimed && IsCompleted(*challenge);
        }));
}

int MasteryController::GetClaimableMilestonesCount() const {
    const auto* milestones = GetMilestonesData();
    if (!milestones) return 0;
    int count = 0;
    // Starts at the final index itself, so the last milestone is counted like the others.
    for (int index = milestones->GetFinalMilestoneIndex(); index >= 0; --index)
        if (IsMilestoneUnlocked(index) && !IsMilestoneClaimed(index)) ++count;
    return count;
}

int MasteryController::GetTotalClaimablesCount() const {
    return GetClaimableChallengeCount(MasteryCategory::Daily) +
           GetClaimableChallengeCount(MasteryCategory::Weekly) + GetClaimableMilestonesCount();
}

bool MasteryController::CanClaimChallenges() const {
    return GetClaimableChallengeCount(MasteryCategory::Daily) > 0 ||
           GetClaimableChallengeCount(MasteryCategory::Weekly) > 0;
}

void MasteryController::CheckForNewClaimables() {
    for (const MasteryCategory category : ChallengeLists::Categories) {
        const int count = GetClaimableChallengeCount(category);
        // The new count is stored in either case, but only a rise is reported. Going from 1 to 3
        // reports 3, falling to 2 reports nothing, and a return to 3 is reported again.
        if (count <= std::exchange(claimableChallenges[category], count)) continue;
        OnNewChallengesToClaim(category, count);
        AddUnlockHints(std::string(EnumName(category)), count);
    }
    const int rewards = GetClaimableMilestonesCount();
    // The same rule as for the challenges, with one count for the whole track.
    if (rewards <= std::exchange(claimableRewards, rewards)) return;
    OnNewRewardsToClaim(rewards);
    AddUnlockHints(HintsCategoryRewards, rewards);
}

void MasteryController::AddUnlockHints(const std::string& category, int count) {
    Log::Info("AddUnlockHints category: {}, count: {}", category, count);
    // Numbering begins at 0 each time, so a rise from 1 to 3 adds the hints 0, 1 and 2, not just
    // the two new ones.
    for (int item = 0; item < count; ++item)
        unlockHintsController->AddUnlockHint(UnlockHintMenu::Mastery, category,
                                             std::to_string(item));
}

void MasteryController::OnScheduleLocalNotifications() {
    const DateTime now = Time::DeviceUtc();
    DateTime expiry = GetResetTimeUtc(MasteryCategory::Daily);
    // An unset reset time, as before a save game is loaded, is replaced by one day from now.
    if (expiry == DateTime()) expiry = now.AddDays(1);
    // Removed before it is created again under the same id, so that an earlier schedule does not
    // remain beside the new one.
    notificationService->RemoveLocalReminder(ReminderId);

    // The reminder comes some hours after the daily reset: with a reset in 5 hours and the default
    // buffer of 3, it is due in 8.
    double hours = (expiry - now).TotalHours() + gameSettings->GetFloat("masteryBufferInHours", 3);
    if (debugNotificationSystem) {
        hours = TimeSpan::FromMinutes(1).TotalHours();
    } else if (hours < 1) {
        Log::Error("localNotification.intervalHours < 1. Setting 24 hours as fallback");
        hours = TimeSpan::FromDays(1).TotalHours();
    }
    notificationService->CreateLocalReminder(
        {.locaCodeTitle = "Notification.NewMastery.Title",
         .locaCodeBody = "Notification.NewMastery.Body",
         .locaCodeSubtitle = "Notification.NewMastery.Subtitle",
         .intervalHours = hours,
         .identifier = ReminderId});
}

// The first matching row wins, so the order of the table counts. Without a match the result is
// null, and no challenge gets the tutorial's smaller target.
const MasteryTasksData* MasteryController::FindTutorialTaskData(const GameConfig& config) {
    for (const MasteryTasksData& row : config.masteryTasks)
        if (row.masterycategory == MasteryCategory::Daily &&
            row.masteryterm == MasteryTerm::Short && row.masterytask == MasteryTask::ResolveXOps)
            return &row;
    return nullptr;
}

std::int64_t MasteryController::FindTutorialTaskCP() const {
    const MasteryTasksData* row = FindTutorialTaskData(*gameConfig);
    // The 0 for a missing row makes the rewards page skip its tutorial step as soon as the first
    // milestone costs anything.
    return row ? row->rewardcptotal : 0;
}

bool MasteryController::IsTutorialUnfinished() const {
    // Counts as unfinished while no save game is loaded.
    return !saveGame || !saveGame->isMasteryTutorial2Finished;
}

void MasteryController::DebugFinishAllChallenges() {
    for (const MasteryCategory category : ChallengeLists::Categories)
        for (const ChallengeRef& challenge : GetChallenges(category)) DebugFinish(challenge);
}

void MasteryController::DebugFinishFirstDailyChallenge() {
    // Does nothing while the list is empty, as it is before a save game is loaded.
    if (!DailyChallenges().empty()) DebugFinish(DailyChallenges().front());
}

void MasteryController::DebugFinish(const ChallengeRef& challenge) const {
    // Sets the value to exactly the target, which is 2 for the tutorial's task while that is
    // unfinished. The claimed flag is left alone, so the reward can still be collected in the
    // usual way.
    challenge->value = GetRepititionsCount(*challenge);
    ReportSolved(challenge);
}

}  // namespace vusk
