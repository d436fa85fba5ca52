#include "foundation/util/PortableRandom.h"
#include "platform/base/Text.h"
#include "server/backend/PlayerData.h"
#include "server/backend/Possessions.h"
#include "server/backend/functions/CloudFunctions.h"
#include "server/backend/functions/Verification.h"

namespace vusk::server {
namespace {

using PlayerData::Scope;

constexpr int CalendarDays = 10;
constexpr int Gift1Day = 4;
constexpr int Gift2Day = 9;
constexpr const char* CalendarKey = "loginCalendar";
constexpr const char* LastClaimKey = "loginCalendarLastClaim";
constexpr const char* FormerCalendarKey = "formerLoginCalendar";

/// A player's place in the ten-day calendar, in the form in which the game keeps its copy.
struct Calendar {
    DateTime timeLastVerificationUtc;
    /// The day to be collected next.
    int day = 0;
    int rewardPool = 0;
    int gift1Pool = 0;
    int gift2Pool = 0;

    int Pool() const {
        return day == Gift1Day ? gift1Pool : day == Gift2Day ? gift2Pool : rewardPool;
    }

    void MapJson(JsonFields& field) {
        field("timeLastVerificationUtc", timeLastVerificationUtc);
        field("loginBonusDayBase0", day);
        field("rewardPool", rewardPool);
        field("gift1Pool", gift1Pool);
        field("gift2Pool", gift2Pool);
    }
};

std::string ClaimId(int day) {
    return fmt::format("loginBonus.{}", day);
}

/// What a claim shows. A claim carries an id, by which its repeat is answered as the first was;
/// an older game's carries none, and its repeat is known by this: the last claim paid, with its
/// day and amounts, is kept for that.
std::string Fingerprint(const Verification::Claim& claim) {
    std::vector<std::string> amounts;
    for (const auto& [code, amount] : claim.amounts)
        amounts.push_back(fmt::format("{}={}", code, amount));
    return fmt::format("{}|{}|{}", claim.itemId, claim.isRewarded, Text::Join(amounts, ","));
}

/// Whether the claim, which carries no id, is the last one paid, sent again. The backend of an
/// older version kept only its item id.
bool IsLastClaim(Call& call, const Verification::Claim& claim) {
    if (!call.requestId.empty()) return false;
    const std::string last = PlayerData::Get(call, Scope::Hidden, LastClaimKey).value_or("");
    return last.find('|') != std::string::npos ? last == Fingerprint(claim) : last == claim.itemId;
}

int DaysBetween(DateTime earlier, DateTime later) {
    return (later.Date() - earlier.Date()).Days();
}

int OtherPool(const BackendCatalog& catalog, int day, int current, int draw) {
    int pools = 0;
    while (catalog.Find(LoginBonusItemId(day, pools, false))) ++pools;
    if (pools < 2) return 0;
    const int pick = draw % (pools - 1);
    return pick >= current ? pick + 1 : pick;
}

/// A claim names no pool, so these must be the very draws that the game makes after a missed day.
void BeginAnew(Calendar& calendar, const BackendCatalog& catalog, DateTime now) {
    PortableRandom random(now.DayOfYear());
    calendar.day = 0;
    calendar.rewardPool = OtherPool(catalog, 0, calendar.rewardPool, random.Next());
    random.Next();
    calendar.gift1Pool = OtherPool(catalog, Gift1Day, calendar.gift1Pool, random.Next());
    random.Next();
    calendar.gift2Pool = OtherPool(catalog, Gift2Day, calendar.gift2Pool, random.Next());
}

/// Whether the item pays exactly what the claim shows.
bool PaysWhatItShows(const api::CatalogItem* item, const Verification::Claim& claim) {
    if (!item || !item->bundle) return false;
    const auto& paid = item->bundle->bundledVirtualCurrencies;
    if (paid.size() != claim.amounts.size()) return false;
    return std::ranges::all_of(claim.amounts, [&](const auto& amount) {
        const auto* found = paid.Find(amount.first);
        return found && static_cast<std::int64_t>(*found) == amount.second;
    });
}

Json Accepted(Call& call, const Calendar& calendar) {
    Json result = Verification::Accepted(call);
    result["dailyLoginState"] = ToJson(calendar);
    return result;
}

/// The calendar comes with a refusal too, so that the game shows the day that is due.
Json Refused(const Calendar& calendar, std::string_view reason) {
    Json result = Verification::Refused(reason);
    result["dailyLoginState"] = ToJson(calendar);
    return result;
}

Json VerifyDailyLogin2(Call& call, const Json& parameters) {
    const auto claim = Verification::ReadClaim(call, parameters);
    if (!claim) return Verification::Refused(claim.Error());
    const BackendCatalog& catalog = *call.content.FindCatalog(CatalogVersions::DailyLogin2Bonus);
    auto calendar = PlayerData::Load<Calendar>(call, Scope::Hidden, CalendarKey);

    // Today's day has been paid: only its claim sent again is answered as it was. One with an id
    // is answered so before it comes here.
    const bool isLastClaim = IsLastClaim(call, *claim);
    const int daysPassed = DaysBetween(calendar.timeLastVerificationUtc, call.now);
    if (daysPassed <= 0)
        return isLastClaim ? Accepted(call, calendar) : Refused(calendar, "Nothing is due today");

    // A claim that goes on with the streak was made in time and has only waited for a connection.
    const Calendar stored = calendar;
    const bool hasMissedADay = calendar.timeLastVerificationUtc != DateTime() && daysPassed > 1;
    if (hasMissedADay && claim->itemId == ClaimId(0)) {
        // An older game's first day of a streak, sent again days after it was paid, would begin
        // it anew.
        if (call.requestId.empty() &&
            PlayerData::Get(call, Scope::Hidden, LastClaimKey) == Fingerprint(*claim))
            return Accepted(call, calendar);
        BeginAnew(calendar, catalog, call.now);
    }

    if (isLastClaim && claim->itemId != ClaimId(calendar.day)) return Accepted(call, calendar);

    // The player was shown what the claim holds: a claim of another day, or of other amounts, than
    // the one that is due is paid as nothing else.
    const auto* reward =
        catalog.Find(LoginBonusItemId(calendar.day, calendar.Pool(), claim->isRewarded));
    if (claim->itemId != ClaimId(calendar.day) || !PaysWhatItShows(reward, *claim))
        return Refused(stored, fmt::format("The day due is {}", ClaimId(calendar.day)));
    Possessions::Grant(call, catalog, *reward);
    calendar.timeLastVerificationUtc = call.now;
    if (++calendar.day == CalendarDays) BeginAnew(calendar, catalog, call.now);

    PlayerData::Save(call, Scope::Hidden, CalendarKey, calendar);
    PlayerData::Set(call, Scope::Hidden, LastClaimKey, Fingerprint(*claim));
    return Accepted(call, calendar);
}

/// Makes the next day's bonus due now.
Json NextDailyLogin2(Call& call, const Json& /*parameters*/) {
    auto calendar = PlayerData::Load<Calendar>(call, Scope::Hidden, CalendarKey);
    calendar.timeLastVerificationUtc = call.now.AddDays(-1);
    PlayerData::Save(call, Scope::Hidden, CalendarKey, calendar);
    return Accepted(call, calendar);
}

/// The calendar before this one, of which an old save game may still hold a pending reward.
struct FormerCalendar {
    int nextDay = 0;
    DateTime firstRewardUtc;
    DateTime lastRewardUtc;

    void MapJson(JsonFields& field) {
        field("nextLoginDayBase0", nextDay);
        field("firstLoginRewardUtc", firstRewardUtc);
        field("lastLoginRewardUtc", lastRewardUtc);
    }
};

Json VerifyDailyLogin(Call& call, const Json& parameters) {
    const auto claim = Verification::ReadClaim(call, parameters);
    if (!claim) return Verification::Refused(claim.Error());

    auto calendar = PlayerData::Load<FormerCalendar>(call, Scope::Hidden, FormerCalendarKey);
    if (DaysBetween(calendar.lastRewardUtc, call.now) > 0) {
        for (const auto& [code, amount] : claim->amounts) Possessions::Deposit(call, code, amount);
        if (calendar.nextDay++ == 0) calendar.firstRewardUtc = call.now;
        calendar.lastRewardUtc = call.now;
        PlayerData::Save(call, Scope::Hidden, FormerCalendarKey, calendar);
    }
    Json result = Verification::Accepted(call);
    result.update(ToJson(calendar));
    return result;
}

}  // namespace

void AddLoginBonusFunctions(CloudFunctions& functions) {
    functions.Add("VerifyDailyLoginFunction", VerifyDailyLogin);
    functions.Add("VerifyDailyLogin2Function", VerifyDailyLogin2);
    functions.AddCheat("NextDailyLogin2Function", NextDailyLogin2);
}

}  // namespace vusk::server
