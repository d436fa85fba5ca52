#include <gmock/gmock.h>

#include "backend/account/BackendPlayerManager.h"
#include "backend/account/IPlayerManager.h"
#include "backend/rewards/IRewardsController.h"
#include "backend/store/IShop.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/MasteryMilestonesData.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/mastery/IMasteryService.h"
#include "server/backend/BackendAdmin.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/progression/mastery/MasteryGame.h"
#include "tests/support/TestCaller.h"

// Each request that changes what the backend holds, against each way of losing its answer: the
// backend holds what it began with, plus what was earned, less what was spent, each once; the
// device shows the backend's balances; and nothing is left waiting to be sent.

namespace vusk::test {
namespace {

using Amounts = std::map<std::string, std::int64_t>;

enum class Ending {
    /// The backend acts, its answer is lost and the game plays on.
    AnswerLost,
    /// The same, and then the game ends without a word.
    AnswerLostThenKilled,
    /// The game ends while the answer is on its way.
    KilledInFlight,
};

class LostAnswersGame : public MasteryGame {
public:
    void Prepare() {
        frameSeconds = 0.1;
        BeginWithUnit();
        Grant(CurrencyType::Coins, 1000);
        Grant(CurrencyType::EMeralds, 200);
        Grant(CurrencyType::CP, 100);
        // The first swap of a slot is free; the one under test costs.
        Mastery().Reroll(Slot(2));
        Settle();
        Complete(Slot(0));
        Hub().Save({}, SaveTarget::All);
        Settle();
        ASSERT_TRUE(RunUntil([this] { return Get<IShop>().IsInitialized(); }));
    }

    Amounts BackendBalances() {
        Amounts balances;
        for (const auto& [code, amount] : server->Admin().Inventory(PlayerId()).virtualCurrency)
            balances[code] = amount;
        return balances;
    }

    /// The store's first article of the kind.
    Item FirstOf(ShopItemType type) {
        const auto items = Get<IShop>().GetStoreItems(StoreConstants::StoreIdBundles);
        const auto found = std::ranges::find(items, type, &Item::shopItemtype);
        return found == items.end() ? Item{} : *found;
    }
};

/// A request of the table, and what one honest carrying out of it changes on the backend.
struct Row {
    const char* name;
    /// What the request is sent to.
    const char* pattern;
    std::function<Amounts(LostAnswersGame&)> act;
};

CurrencyAmounts Single(CurrencyType currency, std::int64_t amount) {
    CurrencyAmounts amounts;
    amounts[currency] = amount;
    return amounts;
}

const Row Rows[] = {
    {"Spend", "SubtractVirtualCurrency",
     [](LostAnswersGame& game) {
         game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
         return Amounts{{"CO", -300}};
     }},
    {"SaleRefund", "VerifyRewardFunction",
     [](LostAnswersGame& game) {
         game.Get<IRewardsController>().CollectUnitSale(Single(CurrencyType::Coins, 40));
         return Amounts{{"CO", 40}};
     }},
    {"OperationReward", "VerifyRewardFunction",
     [](LostAnswersGame& game) {
         game.Get<IRewardsController>().CollectOpReward(Single(CurrencyType::Coins, 70));
         return Amounts{{"CO", 70}};
     }},
    {"Achievement", "VerifyAchievementFunction",
     [](LostAnswersGame& game) {
         for (const AchievementRewardsData& row : game.Get<GameConfig>().achievementRewards) {
             const auto currency = ParseEnum<CurrencyType>(row.id);
             if (row.rewardtype == RewardType::AvatarItem || !currency || row.value <= 0) continue;
             game.Get<IRewardsController>().CollectAchievementReward(row);
             return Amounts{{VUSKCurrencies::GetString(*currency), row.value}};
         }
         ADD_FAILURE() << "no achievement pays a currency";
         return Amounts{};
     }},
    {"LoginBonus", "VerifyDailyLogin2Function",
     [](LostAnswersGame& game) {
         const LoginBonus2Data row =
             game.Get<GameConfig>().FindLoginBonusData(game.Saved().dailyLogin2DTO);
         game.Get<IRewardsController>().CollectDailyBonus2(row, false);
         Amounts paid;
         for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
             paid[VUSKCurrencies::GetString(currency)] = amount;
         return paid;
     }},
    {"LoginCompensation", "VerifyRewardFunction",
     [](LostAnswersGame& game) {
         game.Get<IRewardsController>().CollectDailyLoginCompensation(CurrencyType::T1);
         return Amounts{{"T1", 1}};
     }},
    {"Purchase", "PurchaseItem",
     [](LostAnswersGame& game) {
         const Item coins = game.FirstOf(ShopItemType::Coins);
         if (!coins.price) {
             ADD_FAILURE() << "the store sells no coins";
             return Amounts{};
         }
         game.Get<IShop>().PurchaseItem(coins.id, {});
         return Amounts{{"EM", -static_cast<std::int64_t>(coins.price->amount)},
                        {"CO", coins.bundledVirtualCurrencies.ValueOr("CO")}};
     }},
    {"Receipt", "RedeemReceipt",
     [](LostAnswersGame& game) {
         const Item pack = game.FirstOf(ShopItemType::EmeraldPack);
         game.Get<IShop>().PurchaseIAP(pack.id, {});
         game.Step(2);
         game.TapText("Pay");
         return Amounts{{"EM", pack.bundledVirtualCurrencies.ValueOr("EM")}};
     }},
    {"Swap", "ChangeChallengeFunction",
     [](LostAnswersGame& game) {
         game.Mastery().Reroll(game.Slot(2));
         return Amounts{{"EM", -5}};
     }},
    {"ChallengeClaim", "ClaimChallengeFunction",
     [](LostAnswersGame& game) {
         const auto points = game.Get<GameConfig>().FindTaskData(game.Slot(0)->dataId);
         game.Mastery().ClaimReward(game.Slot(0));
         return Amounts{{"CP", points ? points->rewardcptotal : 0}};
     }},
    {"Vault", "ClaimChallengeVaultFunction",
     [](LostAnswersGame& game) {
         game.server->Admin().SetReadOnlyData(game.PlayerId(), MasterySetDTO::DataKey,
                                              R"({"vaultValue":30})");
         game.Get<IMasteryService>().ExecuteClaimChallengeVault({});
         return Amounts{{"CP", 30}};
     }},
    {"Milestone", "ClaimMilestoneFunction",
     [](LostAnswersGame& game) {
         Amounts paid;
         const MasteryMilestonesData* milestones = game.Saved().masterySet.MilestonesData();
         if (!milestones) {
             ADD_FAILURE() << "the set has no milestones";
             return paid;
         }
         for (const auto& [currency, amount] : milestones->GetRewards(0))
             paid[VUSKCurrencies::GetString(currency)] += amount;
         game.Mastery().ClaimMilestone(0);
         return paid;
     }},
};

struct Case {
    Row row;
    Ending ending;
};

void PrintTo(const Case& lost, std::ostream* out) {
    constexpr const char* endings[] = {"AnswerLost", "AnswerLostThenKilled", "KilledInFlight"};
    *out << lost.row.name << endings[static_cast<int>(lost.ending)];
}

/// The device's balance of the currency of that code.
std::int64_t Shown(LostAnswersGame& game, const std::string& code) {
    for (const CurrencyType currency :
         {CurrencyType::Coins, CurrencyType::EMeralds, CurrencyType::T1, CurrencyType::T2,
          CurrencyType::T3, CurrencyType::T4, CurrencyType::CP})
        if (VUSKCurrencies::GetString(currency) == code) return game.Balance(currency);
    ADD_FAILURE() << "no currency " << code;
    return 0;
}

class LostAnswersTest : public testing::TestWithParam<Case> {
protected:
    LostAnswersGame game;
};

/// The backend holds what it began with, plus what was earned, less what was spent, each once; the
/// device shows the backend's balances and challenges; and nothing is left waiting to be sent.
void ExpectCarriedOutOnceAndShown(LostAnswersGame& game, const Amounts& start,
                                  const Amounts& change) {
    const Amounts end = game.BackendBalances();
    Amounts expected = start;
    for (const auto& [code, amount] : change) expected[code] += amount;
    for (auto& [code, amount] : expected) {
        EXPECT_EQ(end.contains(code) ? end.at(code) : 0, amount) << code;
        EXPECT_EQ(Shown(game, code), amount) << code << " shown";
    }
    for (const auto& [code, amount] : end)
        EXPECT_TRUE(expected.contains(code)) << code << " changed";

    const SaveGame& saved = game.Saved();
    EXPECT_TRUE(saved.pendingRewards.empty());
    // The queue keeps a currency that has been spent, at 0 once it has gone.
    for (const auto& [currency, queued] : saved.pendingSubtractCurrencies)
        EXPECT_EQ(queued, 0) << EnumName(currency);
    EXPECT_TRUE(saved.sentSubtractCurrencies.empty());
    EXPECT_TRUE(saved.sentRequests.empty());
    EXPECT_TRUE(saved.collectedLeagueRewards.empty());
    EXPECT_TRUE(saved.rotationsToReload.empty());

    const auto rotation = game.server->Admin().HiddenData(game.PlayerId(), "dailyChallenges");
    MasteryChallengesDTO held;
    ASSERT_TRUE(rotation && FromJsonText(*rotation, held));
    std::vector<bool> claimed;
    for (const ChallengeRef& challenge : game.Mastery().GetChallenges(MasteryCategory::Daily))
        claimed.push_back(challenge->isClaimed);
    EXPECT_EQ(game.Ids(), held.challengeIds);
    EXPECT_EQ(claimed, held.isClaimed);
}

TEST_P(LostAnswersTest, TheBackendHoldsWhatWasEarnedAndSpentOnceAndTheDeviceShowsIt) {
    const auto& [row, ending] = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Amounts start = game.BackendBalances();

    game.transport.Break(
        row.pattern, ending == Ending::KilledInFlight ? Fault::AnswerHeld : Fault::AnswerLost, 1);
    const Amounts change = row.act(game);
    game.Run(1);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Step();
    if (ending != Ending::AnswerLost) {
        game.transport.DropHeld();
        game.Kill();
        game.Play();
    }
    // Time for the retries of rewards, loads and reloads, and the check of a spend.
    game.Run(60);
    ExpectCarriedOutOnceAndShown(game, start, change);
}

template <std::size_t N>
std::vector<Case> Cases(const Row (&rows)[N]) {
    std::vector<Case> cases;
    for (const Row& row : rows)
        for (const Ending ending :
             {Ending::AnswerLost, Ending::AnswerLostThenKilled, Ending::KilledInFlight})
            cases.push_back({row, ending});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LostAnswersTest, testing::ValuesIn(Cases(Rows)),
                         testing::PrintToStringParamName());

/// When a request that the game gave up on reaches the backend.
enum class Lateness {
    /// Before the game sends it again.
    BeforeItsRepeat,
    /// After its repeat has been answered.
    AfterItsRepeat,
    /// After the game has ended and started again, and before it sends it again.
    AfterARestart,
};

struct LateCase {
    Row row;
    Lateness lateness;
};

void PrintTo(const LateCase& late, std::ostream* out) {
    constexpr const char* latenesses[] = {"BeforeItsRepeat", "AfterItsRepeat", "AfterARestart"};
    *out << late.row.name << latenesses[static_cast<int>(late.lateness)];
}

class LateRequestTest : public testing::TestWithParam<LateCase> {
protected:
    LostAnswersGame game;
};

// The game gives up on an answer long before the backend gives up on reading the request: one that
// arrives late is carried out while the game has heard nothing of it.
TEST_P(LateRequestTest, IsCarriedOutOnceAndTheDeviceShowsIt) {
    const auto& [row, lateness] = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Amounts start = game.BackendBalances();

    // The repeat goes a few seconds after the game gave up; the backend reads a body for 60 s.
    constexpr double LatenessSeconds[] = {BackendClient::TimeoutSeconds + 2,
                                          BackendClient::TimeoutSeconds + 25, 55};
    game.transport.lateSeconds = LatenessSeconds[static_cast<int>(lateness)];
    game.transport.Break(row.pattern, Fault::ArrivesLate, 1);
    const Amounts change = row.act(game);
    const auto onItsWay = [&] { return game.transport.OnTheirWay().size(); };
    switch (lateness) {
    case Lateness::BeforeItsRepeat: game.Run(BackendClient::TimeoutSeconds + 1); break;
    case Lateness::AfterItsRepeat: game.Run(BackendClient::TimeoutSeconds + 20); break;
    case Lateness::AfterARestart:
        ASSERT_TRUE(game.RunUntil([&] { return onItsWay() == 1; }));
        game.Hub().Save({}, SaveTarget::LocalOnly);
        game.Step();
        game.Kill();
        // The backend is still reading the request when the game asks again.
        game.transport.Break(row.pattern, Fault::NoAnswer, 1);
        game.Play();
        game.Run(1);
        break;
    }
    ASSERT_EQ(onItsWay(), 1U);
    game.Run(60);
    ASSERT_EQ(onItsWay(), 0U);
    ExpectCarriedOutOnceAndShown(game, start, change);
}

std::vector<LateCase> LateCases() {
    std::vector<LateCase> cases;
    for (const Row& row : Rows)
        for (const Lateness lateness :
             {Lateness::BeforeItsRepeat, Lateness::AfterItsRepeat, Lateness::AfterARestart})
            cases.push_back({row, lateness});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LateRequestTest, testing::ValuesIn(LateCases()),
                         testing::PrintToStringParamName());

/// How this device comes to log in as another player while its copy, and what the copy keeps, are
/// the first player's.
enum class Route {
    /// The phone signs in to game services with an account that another phone linked, and the
    /// ticket runs out while the game runs.
    GameServicesWhilePlaying,
    /// The same between two starts.
    GameServicesBeforeTheNextStart,
    /// The backend answers the device's login with another player.
    LoginAnsweredWithAnother,
    /// The backend deleted the account 30 days after it was asked to, and the next login makes a
    /// new one.
    AccountDeletedAndMadeAnew,
};

/// Each kind that the line keeps, besides those that change a balance.
const Row DeletionRow{"Deletion", "AccountAwaitingDeletionDays", [](LostAnswersGame& game) {
                          game.Get<BackendPlayerManager>().RequestAccountDeletion({});
                          return Amounts{};
                      }};

struct OwnCase {
    Row row;
    Route route;
};

void PrintTo(const OwnCase& own, std::ostream* out) {
    constexpr const char* routes[] = {"GameServicesWhilePlaying", "GameServicesBeforeTheNextStart",
                                      "LoginAnsweredWithAnother", "AccountDeletedAndMadeAnew"};
    *out << own.row.name << routes[static_cast<int>(own.route)];
}

Amounts BalancesOf(TestServer& server, const std::string& playerId) {
    Amounts balances;
    for (const auto& [code, amount] : server.Admin().Inventory(playerId).virtualCurrency)
        balances[code] = amount;
    return balances;
}

/// The requests of the kept line that change nothing on the backend, or nothing that it tells.
const Row OtherKeptRows[] = {
    {"LeagueGrant", "GrantPendingRewardFunction",
     [](LostAnswersGame& game) {
         game.Get<LeagueEndController>().CollectRewards("a-league-that-ended",
                                                        HighscoreUpdateDuration::Daily);
         return Amounts{};
     }},
    {"Rotation", "CreateChallengeRotationFunction",
     [](LostAnswersGame& game) {
         game.Saved().dailyChallengeResetTimeUtc = {};
         return Amounts{};
     }},
    {"Reload", "CreateChallengeRotationFunction",
     [](LostAnswersGame& game) {
         game.Get<IMasteryService>().ReloadRotation(MasteryCategory::Daily, {});
         return Amounts{};
     }},
    {"Deletion", "UpdatePlayerStatistics",
     [](LostAnswersGame& game) {
         game.Get<IPlayerManager>().RequestAccountDeletion({});
         return Amounts{};
     }},
};

/// Only a copy of the first player holds it.
constexpr const char* MarkOfTheFirst = "Progress of the first player";

class OtherAccountTest : public testing::TestWithParam<OwnCase> {
protected:
    void SetUp() override {
        // The other player's phone, linked to game services.
        TestCaller phone(*game.server, "phone of the other player");
        phone.Ask(api::LinkIdentityRequest{api::IdentityProvider::GameServices, "sam"});
        other = phone.playerId;
        newAccount = BalancesOf(*game.server, other);
        // As much as the first player holds, so that the backend would carry out their requests.
        for (const auto& [code, amount] : Amounts{{"CO", 1000}, {"EM", 200}, {"CP", 100}})
            game.server->Admin().GrantCurrency(other, code, static_cast<int>(amount));
        otherStart = BalancesOf(*game.server, other);
        // They have played on their phone, which loaded their copy, so the backend does not ask
        // for it to be loaded.
        game.server->Admin().SetStatistic(other, "forceLoadOnlineSave", 0);
    }

    /// Logs in as another player: the route's way there, or back when `isBack`.
    void TakeRoute(Route route, bool isBack) {
        switch (route) {
        case Route::GameServicesWhilePlaying:
        case Route::LoginAnsweredWithAnother: {
            if (route == Route::LoginAnsweredWithAnother)
                game.device.identifier = isBack ? ownDevice : "phone of the other player";
            else SimulatedGameServices::SignInDevice(game.files, isBack ? "" : "sam");
            // For a while the copy of the player logged in cannot be read, and meanwhile the game
            // goes to the background.
            game.transport.ClearRules();
            game.transport.Break("GetUserData", Fault::ServerError);
            game.server->Admin().ExpireTokens();
            const std::string to = isBack ? first : other;
            // The session's heartbeat, if nothing before it, meets the ended ticket.
            ASSERT_TRUE(
                game.RunUntil([&] { return game.Get<BackendClient>().PlayerId() == to; }, 180));
            game.Run(30);
            std::optional<bool> saved;
            game.Hub().Save([&saved](bool success) { saved = success; }, SaveTarget::All);
            EXPECT_EQ(saved, true);
            game.Run(2);
            game.transport.ClearRules();
            ASSERT_TRUE(game.RunUntil([&] { return game.Saved().playerId == to; }, 60));
            break;
        }
        case Route::GameServicesBeforeTheNextStart:
            game.transport.DropHeld();
            game.Kill();
            game.transport.ClearRules();
            SimulatedGameServices::SignInDevice(game.files, isBack ? "" : "sam");
            game.Launch();
            ASSERT_TRUE(game.RunUntil([&] { return game.Hub().GetSaveGame() != nullptr; }, 60));
            break;
        case Route::AccountDeletedAndMadeAnew:
            game.server->Admin().SetStatistic(first, "AccountAwaitingDeletionDays", 1);
            game.transport.DropHeld();
            game.Kill();
            game.transport.ClearRules();
            game.PassTime(TimeSpan::FromDays(31));
            game.Launch();
            ASSERT_TRUE(game.RunUntil([&] { return game.Hub().GetSaveGame() != nullptr; }, 60));
            other = game.PlayerId();
            ASSERT_NE(other, first);
            otherStart = newAccount;
            break;
        }
        game.Run(60);
    }

    LostAnswersGame game;
    std::string first;
    std::string ownDevice = game.device.identifier;
    std::string other;
    Amounts newAccount;
    Amounts otherStart;
};

// A request kept after its answer was lost, and then the device logs in as another player: nothing
// of the first player's is carried out on the other's account, nor replaces the other's copy, and
// what goes on the first player's account once they are back goes once.
TEST_P(OtherAccountTest, WhatAPlayerKeepsIsCarriedOutOnTheirAccountOrOnNone) {
    const auto& [row, route] = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    first = game.PlayerId();
    game.Saved().playerName = MarkOfTheFirst;
    game.Hub().Save({}, SaveTarget::All);
    game.Run(2);
    const Amounts start = game.BackendBalances();

    // Every later try gets no answer, until the device has logged in as the other player.
    game.transport.Break(row.pattern, Fault::Offline);
    game.transport.Break(row.pattern, Fault::AnswerLost, 1);
    const Amounts change = row.act(game);
    game.Run(1);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Step();
    ASSERT_NO_FATAL_FAILURE(TakeRoute(route, false));
    game.Hub().Save({}, SaveTarget::All);
    game.Run(2);

    EXPECT_EQ(game.Saved().playerId, other) << "the other player plays their own copy";
    EXPECT_EQ(BalancesOf(*game.server, other), otherStart);
    const auto stored = game.server->Admin().UserData(other, "savegame");
    ASSERT_TRUE(stored) << "the other player's copy was uploaded";
    const std::string& uploaded = *stored;
    EXPECT_THAT(uploaded, testing::Not(testing::HasSubstr(MarkOfTheFirst)));
    // What the first player keeps waits on this device alone, out of the copy that is uploaded.
    const auto document = ParseJson(uploaded);
    ASSERT_TRUE(document);
    for (const Json& sent : document->value("sentRequests", Json::array()))
        EXPECT_NE(sent.value("playerId", ""), first) << sent.dump();
    EXPECT_EQ(game.server->Admin().Statistic(other, "AccountAwaitingDeletionDays").value_or(0), 0);
    // The first player's swaps and claims, waiting here for them, hold up no rotation of the other.
    EXPECT_FALSE(game.Get<IMasteryService>().IsRotationChangeWaiting());

    if (route == Route::AccountDeletedAndMadeAnew) {
        // Whatever the first player kept waits for them, and so is not kept again for another.
        for (const SentRequest& sent : game.Saved().sentRequests)
            EXPECT_EQ(sent.playerId, first) << sent.kind;
        return;
    }
    ASSERT_NO_FATAL_FAILURE(TakeRoute(route, true));
    EXPECT_EQ(game.Saved().playerName, MarkOfTheFirst);
    Amounts expected = start;
    for (const auto& [code, amount] : change) expected[code] += amount;
    EXPECT_EQ(game.BackendBalances(), expected);
    EXPECT_EQ(BalancesOf(*game.server, other), otherStart);
    if (row.pattern == DeletionRow.pattern)
        EXPECT_EQ(game.server->Admin().Statistic(first, "AccountAwaitingDeletionDays"), 1);
    EXPECT_TRUE(game.Saved().sentRequests.empty());
}

std::vector<OwnCase> OwnCases() {
    std::vector<OwnCase> cases;
    std::vector<Row> rows(std::begin(Rows), std::end(Rows));
    rows.push_back(DeletionRow);
    for (const Row& row : OtherKeptRows)
        if (std::string_view(row.name) == "LeagueGrant" || std::string_view(row.name) == "Rotation")
            rows.push_back(row);
    for (const Row& row : rows)
        for (const Route route :
             {Route::GameServicesWhilePlaying, Route::GameServicesBeforeTheNextStart,
              Route::LoginAnsweredWithAnother, Route::AccountDeletedAndMadeAnew})
            cases.push_back({row, route});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, OtherAccountTest, testing::ValuesIn(OwnCases()),
                         testing::PrintToStringParamName());

// A receipt that never reached the backend, of an account that the backend deleted since: the
// account that the next login makes is not granted the pack, also when the app store hands the
// open purchase over again at each start.
TEST(OtherAccountReceiptTest, AReceiptOfADeletedAccountIsGrantedToNoOther) {
    LostAnswersGame game;
    Amounts newAccount;
    {
        TestCaller phone(*game.server, "a new phone");
        newAccount = BalancesOf(*game.server, phone.playerId);
    }
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const std::string first = game.PlayerId();
    const Item pack = game.FirstOf(ShopItemType::EmeraldPack);
    ASSERT_TRUE(pack.price.has_value());
    game.transport.Break("RedeemReceipt", Fault::Offline);
    game.Get<IShop>().PurchaseIAP(pack.id, {});
    game.Step(2);
    game.TapText("Pay");
    game.Run(10);
    ASSERT_EQ(game.Saved().sentRequests.size(), 1U);
    game.server->Admin().SetStatistic(first, "AccountAwaitingDeletionDays", 1);
    game.Kill();
    game.transport.ClearRules();
    game.PassTime(TimeSpan::FromDays(31));

    for (int start = 0; start < 2; ++start) {
        game.Launch();
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }, 60));
        game.Run(30);
        game.Hub().Save({}, SaveTarget::LocalOnly);
        game.Kill();
    }
    const std::string made = game.PlayerId();
    ASSERT_NE(made, first);
    EXPECT_EQ(BalancesOf(*game.server, made), newAccount);
}

const Row& RowNamed(std::string_view name) {
    return *std::ranges::find(Rows, name, &Row::name);
}

std::vector<Row> KeptRows() {
    std::vector<Row> rows;
    for (const char* name : {"Purchase", "Receipt", "Swap", "ChallengeClaim", "Vault", "Milestone"})
        rows.push_back(RowNamed(name));
    rows.insert(rows.end(), std::begin(OtherKeptRows), std::end(OtherKeptRows));
    return rows;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class RefusedRequestTest : public testing::TestWithParam<Row> {
protected:
    LostAnswersGame game;
};

// A refusal is an answer: the backend changed nothing, the request does not go again, and the
// purchase made after it, which waits for it in the line, is carried out.
TEST_P(RefusedRequestTest, IsNotSentAgainAndThePurchaseBehindItGoes) {
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Amounts start = game.BackendBalances();
    game.transport.ForgetSent();

    // The backend refuses it for as long as it is asked, but for the purchase behind it.
    const bool isPurchase = std::string_view(row.name) == "Purchase";
    game.transport.Answer(row.pattern,
                          R"({"ErrorCode": 1000, "ErrorMessage": "The request is not valid"})", 400,
                          isPurchase ? 1 : TestTransport::Always);
    row.act(game);
    game.Step();
    const Amounts purchase = RowNamed("Purchase").act(game);
    game.Run(30);

    EXPECT_EQ(game.transport.Sent(row.pattern).size(), isPurchase ? 2U : 1U);
    EXPECT_EQ(game.transport.Sent("PurchaseItem").size(), isPurchase ? 2U : 1U);
    // A refused rotation leaves the challenges drawn on the device for two minutes; the next one
    // brings the backend's.
    game.transport.ClearRules();
    game.Run(120);
    ExpectCarriedOutOnceAndShown(game, start, purchase);
}

INSTANTIATE_TEST_SUITE_P(, RefusedRequestTest, testing::ValuesIn(KeptRows()),
                         testing::PrintToStringParamName());

struct LosingCase {
    Row row;
    /// The backend's copy holds the request too, as after an upload while it waited.
    bool isUploaded;
};

void PrintTo(const LosingCase& losing, std::ostream* out) {
    *out << losing.row.name << (losing.isUploaded ? "Uploaded" : "OnTheDeviceAlone");
}

class LosingCopyTest : public testing::TestWithParam<LosingCase> {
protected:
    LostAnswersGame game;
};

// A request that never reached the backend, and then the game ends; at the next start the backend
// asks for its own copy to be played. What the device's copy kept goes on in the copy played and
// is carried out once, also when both copies hold it.
TEST_P(LosingCopyTest, WhatTheDevicesCopyKeptIsCarriedOutOnce) {
    const auto& [row, isUploaded] = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Amounts start = game.BackendBalances();

    game.transport.Break(row.pattern, Fault::Offline);
    const Amounts change = row.act(game);
    game.Run(1);
    // The upload names the request's kind, and reaches the backend all the same.
    if (isUploaded) game.transport.Break(R"({"Data":{"savegame":)", Fault::None);
    game.Hub().Save({}, isUploaded ? SaveTarget::All : SaveTarget::LocalOnly);
    game.Run(2);
    if (isUploaded) {
        const auto stored = game.server->Admin().UserData(game.PlayerId(), "savegame");
        ASSERT_THAT(stored.value_or(""), testing::HasSubstr(row.pattern));
    }
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Step();
    game.Kill();
    game.transport.ClearRules();
    game.server->Admin().SetStatistic(game.PlayerId(), "forceLoadOnlineSave", 1);
    game.transport.ForgetSent();
    // A pending deletion is asked about before the game is played.
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }, 60));
    game.Run(60);

    ExpectCarriedOutOnceAndShown(game, start, change);
    // The load asks for the deletion's statistic too.
    if (row.pattern == DeletionRow.pattern)
        EXPECT_EQ(game.server->Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"),
                  1);
    else EXPECT_EQ(game.transport.Sent(row.pattern).size(), 1U);
}

std::vector<LosingCase> LosingCases() {
    std::vector<LosingCase> cases;
    for (const char* name : {"Purchase", "Receipt", "Swap", "ChallengeClaim", "Vault", "Milestone"})
        for (const bool isUploaded : {false, true}) cases.push_back({RowNamed(name), isUploaded});
    for (const bool isUploaded : {false, true}) cases.push_back({DeletionRow, isUploaded});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LosingCopyTest, testing::ValuesIn(LosingCases()),
                         testing::PrintToStringParamName());

/// A kept request that another phone of the player answers first, and what that phone changes on
/// the backend after it.
struct Elsewhere {
    const char* name;
    Row row;
    std::function<void(TestCaller& other, LostAnswersGame& game)> changeAfter;
    /// That the device shows what the backend holds.
    std::function<void(LostAnswersGame& game)> expectTheBackends;
};

void PrintTo(const Elsewhere& elsewhere, std::ostream* out) {
    *out << elsewhere.name;
}

MasteryChallengesDTO DailyRotationOnTheBackend(LostAnswersGame& game) {
    MasteryChallengesDTO rotation;
    const auto text = game.server->Admin().HiddenData(game.PlayerId(), "dailyChallenges");
    if (!text || !FromJsonText(*text, rotation)) ADD_FAILURE() << "no daily rotation";
    return rotation;
}

void SetTheVault(TestCaller&, LostAnswersGame& game) {
    // As a new rotation on the other phone fills it.
    game.server->Admin().SetReadOnlyData(game.PlayerId(), MasterySetDTO::DataKey,
                                         R"({"vaultValue":25})");
}

void ExpectTheVault(LostAnswersGame& game) {
    EXPECT_EQ(game.Mastery().VaultPoints(), 25);
}

const Elsewhere ElsewhereRows[] = {
    {"SwapThenAClaim", RowNamed("Swap"),
     [](TestCaller& other, LostAnswersGame& game) {
         api::ExecuteFunctionRequest claim = other.FunctionCall(
             "ClaimChallengeFunction",
             {{"isDaily", true},
              {"challengeId", DailyRotationOnTheBackend(game).challengeIds.at(1)}});
         claim.requestId = "claimed-on-the-other-phone";
         other.Ask(claim);
     },
     [](LostAnswersGame& game) {
         const MasteryChallengesDTO held = DailyRotationOnTheBackend(game);
         ASSERT_TRUE(held.isClaimed.at(1));
         EXPECT_EQ(game.Ids(), held.challengeIds);
         for (std::size_t slot = 0; slot < held.isClaimed.size(); ++slot)
             EXPECT_EQ(game.Slot(slot)->isClaimed, held.isClaimed[slot]) << slot;
     }},
    {"VaultThenARotation", RowNamed("Vault"), SetTheVault, ExpectTheVault},
    {"MilestoneThenARotation", RowNamed("Milestone"), SetTheVault, ExpectTheVault},
    {"DeletionThenItsStop", DeletionRow,
     [](TestCaller& other, LostAnswersGame&) {
         other.Ask(api::UpdatePlayerStatisticsRequest{{{"AccountAwaitingDeletionDays", 0}},
                                                      "stopped-on-the-other-phone"});
     },
     [](LostAnswersGame& game) {
         EXPECT_EQ(game.server->Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"),
                   0);
         EXPECT_FALSE(game.Saved().isRequestingAccountDeletion);
     }},
};

class AnsweredElsewhereTest : public testing::TestWithParam<Elsewhere> {
protected:
    LostAnswersGame game;
};

// The backend carries a request out and its answer is lost; the game ends. The player's other
// phone, playing a copy that kept the request, sends it, is answered, and changes more. Back on
// this phone, the request goes again and is answered as it first was: the device shows what the
// backend holds now, not that old answer.
TEST_P(AnsweredElsewhereTest, TheRepeatsAnswerGivesWayToWhatTheBackendHoldsNow) {
    const Elsewhere& elsewhere = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    game.transport.Break(elsewhere.row.pattern, Fault::Offline);
    game.transport.Break(elsewhere.row.pattern, Fault::AnswerLost, 1);
    elsewhere.row.act(game);
    game.Run(1);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Step();
    ASSERT_EQ(game.Saved().sentRequests.size(), 1U);
    const SentRequest kept = game.Saved().sentRequests.front();
    game.Kill();
    game.transport.ClearRules();

    TestCaller other(*game.server, game.device.identifier);
    ASSERT_EQ(other.playerId, game.PlayerId());
    if (kept.kind.ends_with("Function")) {
        api::ExecuteFunctionRequest repeat = other.FunctionCall(kept.kind, kept.parameters);
        repeat.requestId = kept.requestId;
        other.Ask(repeat);
    }
    elsewhere.changeAfter(other, game);

    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }, 60));
    game.Run(60);
    EXPECT_TRUE(game.Saved().sentRequests.empty());
    elsewhere.expectTheBackends(game);
}

INSTANTIATE_TEST_SUITE_P(, AnsweredElsewhereTest, testing::ValuesIn(ElsewhereRows),
                         testing::PrintToStringParamName());

/// The backend's refusals of a swap: an error, and an answer that says it failed.
const std::pair<const char*, HttpResponse> Refusals[] = {
    {"Error",
     {.status = 400, .body = R"({"ErrorCode": 1000, "ErrorMessage": "The request is not valid"})"}},
    {"Failed",
     {.status = 200,
      .body = R"({"Data":{"FunctionResult":{"success":false,"error":"Not possible"}}})"}},
};

struct RestartCase {
    Row row;
    int refusal;
};

void PrintTo(const RestartCase& restart, std::ostream* out) {
    *out << restart.row.name << Refusals[restart.refusal].first;
}

class RefusedAfterARestartTest : public testing::TestWithParam<RestartCase> {
protected:
    LostAnswersGame game;
};

// The game ends while the swap is on its way and asks again when it starts: nobody waits for the
// refusal then, and the device takes up the rotation that the backend kept.
TEST_P(RefusedAfterARestartTest, LeavesTheDeviceWithTheBackendsRotation) {
    const auto& [row, refusal] = GetParam();
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Amounts start = game.BackendBalances();

    game.transport.Break(row.pattern, Fault::NoAnswer, 1);
    row.act(game);
    game.Run(1);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Step();
    game.Kill();
    game.transport.ForgetSent();
    game.transport.Answer(row.pattern, [response = Refusals[refusal].second](const HttpRequest&) {
        return response;
    });
    game.Play();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
    const Amounts purchase = RowNamed("Purchase").act(game);
    game.Run(30);

    EXPECT_EQ(game.transport.Sent(row.pattern).size(), 1U);
    EXPECT_EQ(game.transport.Sent("PurchaseItem").size(), 1U);
    game.transport.ClearRules();
    game.Run(10);
    ExpectCarriedOutOnceAndShown(game, start, purchase);
}

std::vector<RestartCase> RestartCases() {
    std::vector<RestartCase> cases;
    for (int refusal = 0; refusal < std::ssize(Refusals); ++refusal)
        cases.push_back({RowNamed("Swap"), refusal});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, RefusedAfterARestartTest, testing::ValuesIn(RestartCases()),
                         testing::PrintToStringParamName());

// The buyer hears of a purchase whose answer was lost once the backend has answered its repeat,
// and hears what the backend did: it is not told that it failed while the backend bought it.
TEST(LatePurchaseTest, TheBuyerIsToldOnceWhatTheBackendDid) {
    for (const bool isAffordable : {true, false}) {
        SCOPED_TRACE(isAffordable ? "bought" : "refused");
        LostAnswersGame game;
        ASSERT_NO_FATAL_FAILURE(game.Prepare());
        const Item coins = game.FirstOf(ShopItemType::Coins);
        ASSERT_TRUE(coins.price.has_value());
        if (!isAffordable)
            game.server->Admin().GrantCurrency(game.PlayerId(), "EM",
                                               -game.BackendBalances().at("EM"));
        std::vector<bool> told;
        game.transport.lateSeconds = BackendClient::TimeoutSeconds + 2;
        game.transport.Break("PurchaseItem", Fault::ArrivesLate, 1);
        game.Get<IShop>().PurchaseItem(coins.id,
                                       [&told](bool success) { told.push_back(success); });
        game.Run(BackendClient::TimeoutSeconds + 1);
        EXPECT_TRUE(told.empty()) << "told before the backend answered";
        ASSERT_EQ(game.transport.OnTheirWay().size(), 1U);
        game.Run(30);
        ASSERT_TRUE(game.transport.OnTheirWay().empty());
        EXPECT_EQ(told, std::vector<bool>{isAffordable});
        EXPECT_EQ(game.transport.Sent("PurchaseItem").size(), 2U);
    }
}

// A purchase that the backend carried out, whose answer was lost and whose repeat then meets an
// ended session: it is no refusal, and the repeat after the next login is answered as the first.
TEST(LatePurchaseTest, ARepeatThatMeetsAnEndedSessionGoesAgainAfterTheNextLogin) {
    LostAnswersGame game;
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Item coins = game.FirstOf(ShopItemType::Coins);
    ASSERT_TRUE(coins.price.has_value());
    const Amounts start = game.BackendBalances();
    std::vector<bool> told;
    game.transport.Break("PurchaseItem", Fault::AnswerLost, 1);
    game.Get<IShop>().PurchaseItem(coins.id, [&told](bool success) { told.push_back(success); });
    game.Run(1);
    ASSERT_TRUE(told.empty());
    ASSERT_EQ(game.Saved().sentRequests.size(), 1U);
    game.server->Admin().ExpireTokens();
    game.Run(60);

    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(game.BackendBalances().at("EM"), start.at("EM") - coins.price->amount);
    EXPECT_EQ(game.BackendBalances().at("CO"),
              start.at("CO") + coins.bundledVirtualCurrencies.ValueOr("CO"));
    EXPECT_EQ(game.Balance(CurrencyType::Coins), game.BackendBalances().at("CO"));
    EXPECT_EQ(game.Balance(CurrencyType::EMeralds), game.BackendBalances().at("EM"));
    EXPECT_TRUE(game.Saved().sentRequests.empty());
    EXPECT_GE(game.transport.Sent("PurchaseItem").size(), 3U);
}

// A purchase of the spend's currency within seconds of its lost answer changes the balance that the
// spend's repeat answers with; each is taken once all the same.
TEST(LostSpendWindowTest, ASpendWhoseAnswerIsLostAndAPurchaseAtOnceAreEachTakenOnce) {
    LostAnswersGame game;
    ASSERT_NO_FATAL_FAILURE(game.Prepare());
    const Item coins = game.FirstOf(ShopItemType::Coins);
    ASSERT_TRUE(coins.price.has_value());
    const Amounts start = game.BackendBalances();
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    game.Run(0.7);
    game.Get<IShop>().PurchaseItem(coins.id, {});
    game.Run(60);

    const std::int64_t expected =
        start.at("CO") - 300 + coins.bundledVirtualCurrencies.ValueOr("CO");
    EXPECT_EQ(game.BackendBalances().at("CO"), expected);
    EXPECT_EQ(game.Balance(CurrencyType::Coins), expected);
}

// A pack bought while a spend's answer is on its way: the backend took the spend before it paid the
// pack, so the spend's answer tells a balance without the pack, which the device must not show.
TEST(LostSpendWindowTest, APackBoughtWhileASpendIsAnsweredIsShownWithTheSpend) {
    struct Case {
        const char* name;
        ShopItemType pack;
        CurrencyType currency;
    };
    for (const auto& [name, type, currency] :
         {Case{"coins for emeralds", ShopItemType::Coins, CurrencyType::Coins},
          Case{"emeralds for money", ShopItemType::EmeraldPack, CurrencyType::EMeralds}}) {
        SCOPED_TRACE(name);
        LostAnswersGame game;
        ASSERT_NO_FATAL_FAILURE(game.Prepare());
        const Item pack = game.FirstOf(type);
        ASSERT_TRUE(pack.price.has_value());
        const std::string code = VUSKCurrencies::GetString(currency);
        Amounts expected = game.BackendBalances();
        expected[code] += pack.bundledVirtualCurrencies.ValueOr(code) - 30;

        game.transport.Break("SubtractVirtualCurrency", Fault::AnswerHeld, 1);
        game.Hub().Consume(Costs{{currency, 30}});
        ASSERT_TRUE(game.RunUntil([&] { return game.transport.HeldCount() == 1; }));
        if (pack.price->currencyType == CurrencyType::RealMoney) {
            game.Get<IShop>().PurchaseIAP(pack.id, {});
            game.Step(2);
            game.TapText("Pay");
        } else {
            const auto price = static_cast<std::int64_t>(pack.price->amount);
            expected[VUSKCurrencies::GetString(pack.price->currencyType)] -= price;
            // As the shop's row does once the purchase is answered.
            game.Get<IShop>().PurchaseItem(pack.id, [&game, &pack, price](bool success) {
                if (!success) return;
                Inventory& inventory = game.Saved().inventory;
                inventory.ConsumeVirtualCurrency(pack.price->currencyType, price);
                for (const auto& [paid, amount] : pack.bundledVirtualCurrencies)
                    inventory.CollectVirtualCurrency(VUSKCurrencies::GetCurrencyType(paid), amount);
            });
        }
        game.Run(1);
        game.transport.ReleaseHeld();
        game.Run(10);

        for (const auto& [each, amount] : expected) {
            EXPECT_EQ(game.BackendBalances()[each], amount) << each;
            EXPECT_EQ(Shown(game, each), amount) << each << " shown";
        }
    }
}

}  // namespace
}  // namespace vusk::test
