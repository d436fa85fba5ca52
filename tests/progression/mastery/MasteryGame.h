/*
 * Gives mastery tests a profile they can set up, complete, pay and read back, both in the game and
 * on the backend. A test starts with BeginWithUnit, reaches challenges through Slot, fills them
 * with Complete and lets Settle run the world so that the effects show. BackendRotation reads what
 * the server stores, so it can be held against what the controller has.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "foundation/config/tables/ProgressionTables.h"
#include "platform/net/JsonMapping.h"
#include "progression/mastery/ChallengeLists.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryDTOs.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {

/// A played profile with one fire engine, whose first challenges have arrived.
class MasteryGame : public TestWorld {
public:
    static constexpr auto Daily = MasteryCategory::Daily;
    static constexpr auto Weekly = MasteryCategory::Weekly;

    void BeginWithUnit() {
        Begin();
        AddUnit(AddBuilding(BuildingType::Firestation));
        Settle();
    }

    void Settle() { TestWorld::Run(1.5); }
    MasteryController& Mastery() { return Get<MasteryController>(); }
    ChallengeRef Slot(std::size_t slot, MasteryCategory category = Daily) {
        return Mastery().GetChallenges(category).at(slot);
    }
    // Writes the progress alone, at exactly the target the controller computes for this challenge.
    // It is then finished but unclaimed, and claiming is left to the test.
    void Complete(const ChallengeRef& challenge) {
        challenge->value = Mastery().GetRepititionsCount(*challenge);
    }

    std::vector<std::string> Ids(MasteryCategory category = Daily) {
        std::vector<std::string> ids;
        for (const auto& challenge : Mastery().GetChallenges(category))
            ids.push_back(challenge->dataId);
        return ids;
    }

    /// On the backend and on the device.
    void Grant(CurrencyType currency, int amount) {
        // Both sides get the same amount because tests compare the device's balance with the
        // backend's, and paying one side alone would leave them apart by it.
        server->Admin().GrantCurrency(PlayerId(), VUSKCurrencies::GetString(currency), amount);
        Saved().inventory.CollectVirtualCurrency(currency, amount);
    }

    std::int64_t Balance(CurrencyType currency) {
        return Saved().inventory.GetCurrencyAmount(currency);
    }

    /// The category's rotation as the backend holds it; none when it holds none that reads.
    MasteryChallengesDTO BackendRotation(MasteryCategory category) {
        const auto text = server->Admin().HiddenData(
            PlayerId(), category == Daily ? "dailyChallenges" : "weeklyChallenges");
        MasteryChallengesDTO rotation;
        if (!text || !FromJsonText(*text, rotation)) return {};
        return rotation;
    }
};

}  // namespace vusk::test
