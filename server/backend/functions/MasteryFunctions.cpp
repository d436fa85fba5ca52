/*
 * Answers the calls by which a game rotates, rerolls and claims daily or weekly challenges and
 * claims the milestones of a mastery set. A handler loads the rotation or set it needs, checks the
 * request, changes the loaded copy and ends in a Commit, which saves it and sends it back; a
 * refusal returns before that. Claimed challenges pay points at once, while finished ones left
 * unclaimed go to the set's vault when the next rotation replaces them. Milestones open by the
 * balance of those points, and finishing a set takes its final threshold from that balance.
 */
#include "progression/mastery/MasteryDTOs.h"
#include "progression/mastery/PlayerMasterySet.h"
#include "server/backend/PlayerData.h"
#include "server/backend/Possessions.h"
#include "server/backend/functions/CloudFunctions.h"
#include "server/backend/functions/Verification.h"

namespace vusk::server {
namespace {

using PlayerData::Scope;
using Verification::Refused;

constexpr const char* ChallengePoints = "CP";
constexpr const char* Emeralds = "EM";
constexpr double FurthestTimeZoneHours = 14;
constexpr int DaysPerWeek = 7;

MasterySetDTO LoadSet(Call& call) {
    return PlayerData::Load<MasterySetDTO>(call, Scope::ReadOnly, MasterySetDTO::DataKey);
}

/// Stores the set, and answers with it.
Json Commit(Call& call, const MasterySetDTO& set) {
    PlayerData::Save(call, Scope::ReadOnly, MasterySetDTO::DataKey, set);
    Json result = Verification::Accepted(call);
    result["set"] = ToJson(set);
    return result;
}

/// The player's rotation of the category that a call names.
struct Rotation : MasteryChallengesDTO {
    // Taken from the call. It picks the key for loading and saving alike, so a weekly rotation
    // cannot overwrite the daily one.
    bool isDaily = true;

    static Rotation Load(Call& call, const Json& parameters) {
        const bool isDaily = ReadMember<bool>(parameters, "isDaily").value_or(true);
        return {PlayerData::Load<MasteryChallengesDTO>(call, Scope::Hidden, Key(isDaily)), isDaily};
    }

    static const char* Key(bool isDaily) {
        return isDaily ? "dailyChallenges" : "weeklyChallenges";
    }

    // Passes over claimed slots, so where an id stands in two slots the second is found once the
    // first is claimed. Needs isClaimed to be as long as challengeIds.
    std::optional<std::size_t> FindUnclaimedSlot(const std::string& id) const {
        for (std::size_t slot = 0; slot < challengeIds.size(); ++slot)
            if (challengeIds[slot] == id && !isClaimed[slot]) return slot;
        return std::nullopt;
    }
};

Json Commit(Call& call, const Rotation& rotation, const MasterySetDTO& set) {
    PlayerData::Save(call, Scope::Hidden, Rotation::Key(rotation.isDaily), rotation);
    Json result = Commit(call, set);
    result["challenges"] = ToJson(rotation);
    return result;
}

std::string TextOf(const Json& parameters, std::string_view key) {
    return ReadMember<std::string>(parameters, key).value_or("");
}

bool IsTask(Call& call, const std::string& id) {
    return call.content.Mastery().masteryTaskRewards.rewards.contains(id);
}

/// The player's next midnight, or the one that begins their next Monday.
DateTime NextExpiry(DateTime now, bool isDaily, double hoursLocalToUtc) {
    // The offset is what is added to local time to get UTC, so two hours ahead of UTC is -2. At
    // 23:00 UTC on the 10th it is there 01:00 on the 11th; the next midnight is the 12th, 00:00,
    // which is 22:00 UTC on the 11th.
    const auto toUtc = TimeSpan::FromHours(
        std::clamp(hoursLocalToUtc, -FurthestTimeZoneHours, FurthestTimeZoneHours));
    const DateTime today = (now - toUtc).Date();
    // Counts Monday as 0, given Sunday as 0 in DayOfWeek: a Wednesday gives (3 + 6) % 7 = 2, so 5
    // days remain. A Monday gives 0 and hence a full 7 days, not an expiry already past.
    const int daysSinceMonday = (today.DayOfWeek() + DaysPerWeek - 1) % DaysPerWeek;
    return today.AddDays(isDaily ? 1 : DaysPerWeek - daysSinceMonday) + toUtc;
}

Json CreateChallengeRotation(Call& call, const Json& parameters) {
    Rotation rotation = Rotation::Load(call, parameters);
    // At the very moment of expiry a new rotation is already accepted.
    if (rotation.expirationUtc > call.now) {
        Json refusal = Refused("The current rotation has not expired");
        refusal["challenges"] = ToJson(rotation);
        return refusal;
    }
    const auto ids = Text::Split(TextOf(parameters, "challengeIds"), ';');
    if (std::ssize(ids) != MasteryChallengesDTO::SlotCount ||
        !std::ranges::all_of(ids, [&call](const auto& id) { return IsTask(call, id); })) {
        // Also the one that has run out, for a game that asks without ids what the backend holds.
        Json refusal = Refused("A rotation needs three known challenges");
        refusal["challenges"] = ToJson(rotation);
        return refusal;
    }

    MasterySetDTO set = LoadSet(call);
    // Describes the outgoing rotation slot by slot, so it must be settled before challengeIds is
    // replaced below. With "True;False;True" and slot 0 already claimed, the vault gains the
    // reward of slot 2 alone. The loop's bound allows for a list that is too short or too long.
    const auto completed = Text::Split(TextOf(parameters, "isCompleted"), ';');
    const MasteryTaskRewards& rewards = call.content.Mastery().masteryTaskRewards;
    for (std::size_t slot = 0; slot < std::min(completed.size(), rotation.challengeIds.size());
         ++slot)
        if (completed[slot] == "True" && !rotation.isClaimed[slot])
            set.vaultValue += static_cast<int>(rewards.Get(rotation.challengeIds[slot]));

    // The three lists share their slot index and are reset together to keep the same length.
    rotation.challengeIds = ids;
    rotation.isClaimed.assign(ids.size(), false);
    rotation.rerollCounters.assign(ids.size(), 0);
    rotation.expirationUtc = NextExpiry(
        call.now, rotation.isDaily, ReadMember<double>(parameters, "hoursLocalToUtc").value_or(0));
    return Commit(call, rotation, set);
}

Json ChangeChallenge(Call& call, const Json& parameters) {
    Rotation rotation = Rotation::Load(call, parameters);
    const std::string newId = TextOf(parameters, "newChallengeId");
    const auto slot = rotation.FindUnclaimedSlot(TextOf(parameters, "oldChallengeId"));
    if (!slot) return Refused("There is no such open challenge");
    if (!IsTask(call, newId)) return Refused("The new challenge is unknown");
    // The price follows from the rerolls made in this slot so far, read before the counter goes
    // up. The counter stays with the slot when its challenge changes, until a new rotation sets it
    // to 0. Payment comes after the other checks, so a refused change costs nothing.
    const std::int64_t price = RerollPrice(rotation.rerollCounters[*slot],
                                           call.content.Mastery().masteryChallengeRerollCostEM);
    if (price > 0 && !Possessions::Withdraw(call, Emeralds, price))
        return Refused("Not enough emeralds");

    rotation.challengeIds[*slot] = newId;
    ++rotation.rerollCounters[*slot];
    return Commit(call, rotation, LoadSet(call));
}

/// A repeated claim succeeds and pays nothing, so that a game whose answer was lost catches up.
Json ClaimChallenge(Call& call, const Json& parameters) {
    Rotation rotation = Rotation::Load(call, parameters);
    const std::string id = TextOf(parameters, "challengeId");
    // Counts claimed slots too, which lets a repeated claim through to the Commit; only an id
    // outside the current rotation is refused.
    if (std::ranges::count(rotation.challengeIds, id) == 0)
        return Refused("There is no such challenge");

    if (const auto slot = rotation.FindUnclaimedSlot(id)) {
        rotation.isClaimed[*slot] = true;
        Possessions::Deposit(call, ChallengePoints,
                             call.content.Mastery().masteryTaskRewards.Get(id));
    }
    return Commit(call, rotation, LoadSet(call));
}

Json ClaimChallengeVault(Call& call, const Json& /*parameters*/) {
    MasterySetDTO set = LoadSet(call);
    // Empties the vault in the same step that reads it: a vault of 30 deposits 30 and is saved as
    // 0, so a repeated claim has nothing left to pay.
    Possessions::Deposit(call, ChallengePoints, std::exchange(set.vaultValue, 0));
    return Commit(call, set);
}

/// A finished set costs the points of its final milestone, so that the next begins with the rest.
void AdvanceSet(Call& call, MasterySetDTO& set, const MasterySetConfig& finished) {
    // The last entry has the highest index. With a final milestone at 100 and a balance of 130,
    // the next set begins with 30.
    const int price = finished.milestoneUnlockValues.rbegin()->second;
    if (Possessions::Withdraw(call, ChallengePoints, price)) set.totalSpentCP += price;
    set.claimedMilestones.clear();
    // With no further set the endless one starts, and once active it follows itself, with its
    // milestones open to be claimed again.
    if (call.content.Mastery().masterySetsConfig.GetSetConfig(set.regularMasterySetIndex + 1) &&
        !set.isEndlessSetActive)
        ++set.regularMasterySetIndex;
    else set.isEndlessSetActive = true;
}

Json ClaimMilestone(Call& call, const Json& parameters) {
    MasterySetDTO set = LoadSet(call);
    const int setIndex =
        set.isEndlessSetActive ? PlayerMasterySet::EndlessSetIndex : set.regularMasterySetIndex;
    const MasterySetConfig* config =
        call.content.Mastery().masterySetsConfig.GetSetConfig(setIndex);
    const int index = ReadMember<int>(parameters, "milestoneIndex").value_or(-1);
    if (!config || !config->milestoneUnlockValues.contains(index))
        return Refused("There is no such milestone");
    if (std::ranges::count(set.claimedMilestones, index) > 0) return Commit(call, set);
    // A game that missed the answer which ended a set repeats that claim, and the set it names is
    // over: the same index of the next set is not what it asked for.
    if (const auto seen = ReadMember<std::int64_t>(parameters, "totalSpentCP");
        seen && *seen != set.totalSpentCP)
        return Commit(call, set);

    // Milestones are thresholds, and claiming one takes no points: with values 10, 20 and 50, a
    // balance of 50 opens all three, in whichever order they are claimed.
    if (Possessions::Balance(call, ChallengePoints) < config->GetUnlockValue(index)) {
        // A game that missed the answer which ended the last set repeats that claim.
        const bool hasJustAdvanced = set.claimedMilestones.empty() && set.totalSpentCP > 0;
        return hasJustAdvanced ? Commit(call, set) : Refused("The milestone is locked");
    }

    const BackendCatalog& catalog = *call.content.FindCatalog(CatalogVersions::MasteryRewards);
    // Milestone 4 of set 2 is looked up as "Set.2.4". Without a catalog item nothing is granted,
    // but the milestone still counts as claimed.
    if (const auto* reward = catalog.Find(fmt::format("Set.{}.{}", setIndex, index)))
        Possessions::Grant(call, catalog, *reward);
    set.playerMasteryLevel += config->masteryLevelRewards.at(index);
    set.claimedMilestones.push_back(index);
    // Claimed indexes are known to the config and held once, so equal sizes mean that the whole
    // set is done.
    if (set.claimedMilestones.size() >= config->milestoneUnlockValues.size())
        AdvanceSet(call, set, *config);
    return Commit(call, set);
}

Json ResetChallengesExpiration(Call& call, const Json& parameters) {
    Rotation rotation = Rotation::Load(call, parameters);
    if (rotation.challengeIds.empty()) return Refused("There is no rotation");
    // CreateChallengeRotation accepts a new rotation once this minute is over.
    rotation.expirationUtc = call.now.AddMinutes(1);
    return Commit(call, rotation, LoadSet(call));
}

}  // namespace

void AddMasteryFunctions(CloudFunctions& functions) {
    functions.Add("CreateChallengeRotationFunction", CreateChallengeRotation);
    functions.Add("ChangeChallengeFunction", ChangeChallenge);
    functions.Add("ClaimChallengeFunction", ClaimChallenge);
    functions.Add("ClaimChallengeVaultFunction", ClaimChallengeVault);
    functions.Add("ClaimMilestoneFunction", ClaimMilestone);
    functions.AddCheat("ResetChallengesExpirationFunction", ResetChallengesExpiration);
}

}  // namespace vusk::server
