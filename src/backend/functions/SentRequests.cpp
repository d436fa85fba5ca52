#include "backend/functions/SentRequests.h"

#include "backend/rewards/BackendVirtualCurrencies.h"
#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

/// In seconds of real time, after a request that got no answer or a save that failed.
constexpr double RetrySeconds = 5;

}  // namespace

void SentRequests::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                [this](const std::shared_ptr<SaveGame>& loaded) {
                                                    saveGame = loaded;
                                                    // What an earlier run kept may have gone
                                                    // already; what this run made belongs to the
                                                    // file that it replaced.
                                                    unsaved.clear();
                                                    unsent.clear();
                                                    madeHere.clear();
                                                    isSending = false;
                                                    timeLastTry.reset();
                                                });
}

void SentRequests::Handle(const std::string& kind, Sender sender) {
    senders[kind] = std::move(sender);
}

std::string SentRequests::Add(const std::string& kind, Json parameters, Waiter waiter) {
    std::string requestId = Random::NewGuid();
    if (!saveGame) {
        Log::Error("No save game keeps the {} request", kind);
        return requestId;
    }
    saveGame->sentRequests.push_back({.requestId = requestId,
                                      .kind = kind,
                                      .parameters = std::move(parameters),
                                      .playerId = saveGame->playerId});
    unsaved.insert(requestId);
    unsent.insert(requestId);
    madeHere.insert(requestId);
    if (waiter) waiters[requestId] = std::move(waiter);
    if (!isSending) {
        timeLastTry.reset();
        SendNext();
    }
    return requestId;
}

SentRequests::Waiter SentRequests::TakeWaiter(const std::string& requestId) {
    const auto found = waiters.find(requestId);
    if (found == waiters.end()) return {};
    Waiter waiter = std::move(found->second);
    waiters.erase(found);
    return waiter;
}

bool SentRequests::MayBeAnsweredElsewhere(const std::string& requestId) const {
    return !madeHere.contains(requestId);
}

bool SentRequests::IsWaiting(std::initializer_list<std::string_view> kinds) const {
    if (!saveGame) return false;
    return std::ranges::any_of(saveGame->sentRequests, [this, &kinds](const SentRequest& sent) {
        return saveGame->PlayerOf(sent) == saveGame->playerId &&
               std::ranges::count(kinds, std::string_view(sent.kind)) > 0;
    });
}

void SentRequests::Tick() {
    if (!saveGame || isSending || saveGame->sentRequests.empty()) return;
    if (timeLastTry && Time::Real() - *timeLastTry < RetrySeconds) return;
    SendNext();
}

void SentRequests::SendNext() {
    if (!saveGame || isSending || saveGame->sentRequests.empty() || !backend->IsLoggedIn()) return;
    // Its answer belongs in the copy of the player who logged in, which is loaded after the login.
    if (!saveGame->IsPlayedBy(backend->PlayerId())) return;
    if (virtualCurrencies->IsAnySpendUnchecked()) {
        // The balance that tells whether it was taken must hold none of these changes, or a spend
        // that the backend took would look untaken and go again.
        timeLastTry = Time::Real();
        return;
    }
    const auto next = std::ranges::find_if(
        saveGame->sentRequests, [this](const SentRequest& sent) { return IsForThisLogin(sent); });
    if (next == saveGame->sentRequests.end()) {
        // Those of another player wait until that player logs in here again.
        timeLastTry = Time::Real();
        return;
    }
    const SentRequest sent = *next;
    const auto sender = senders.find(sent.kind);
    if (sender == senders.end()) {
        // Its service has not been made yet, as the shop's until the store is first asked for.
        timeLastTry = Time::Real();
        return;
    }
    if (unsaved.contains(sent.requestId)) {
        // Otherwise a game that ended before its next save would not know that it went.
        const auto isKept = std::make_shared<bool>(false);
        gameController->Save([isKept](bool isSaved) { *isKept = isSaved; }, SaveTarget::LocalOnly);
        if (!*isKept) {
            Log::Warning("The game cannot save, so the {} request waits until it can", sent.kind);
            timeLastTry = Time::Real();
            return;
        }
        // Everything made so far is in that file.
        unsaved.clear();
    }
    isSending = true;
    timeLastTry = Time::Real();
    const bool isRepeat = !unsent.erase(sent.requestId);
    sender->second(sent, isRepeat, Guard(this, [this, requestId = sent.requestId](bool isAnswered) {
                       OnSettled(requestId, isAnswered);
                   }));
}

bool SentRequests::IsForThisLogin(const SentRequest& sent) const {
    // One of a copy that names no player goes on the login's account, as an older game sent it.
    const std::string& player = saveGame->PlayerOf(sent);
    return player.empty() || player == backend->PlayerId();
}

void SentRequests::OnSettled(const std::string& requestId, bool isAnswered) {
    isSending = false;
    if (!isAnswered) {
        timeLastTry = Time::Real();
        return;
    }
    std::erase_if(saveGame->sentRequests,
                  [&requestId](const SentRequest& sent) { return sent.requestId == requestId; });
    gameController->Save({}, SaveTarget::LocalOnly);
    timeLastTry.reset();
    SendNext();
}

}  // namespace vusk
