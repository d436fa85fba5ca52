/*
 * Sends friend requests to the backend and mirrors the successful answers in a local set of ids.
 * The set changes only inside success callbacks, so a failed request leaves it as it was. All
 * three requests share one error path, which also lets the game controller react to a banned
 * player.
 */
#include "backend/friends/BackendFriendList.h"

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/net/BackendClient.h"

namespace vusk {

using CommonExtensions::InvokeSafe;

// Answer is deduced from the callback: bool for Add and Remove, a const reference to a vector for
// GetFriends. Stripping the reference gives a type that can be value-initialized, so a failure
// answers false or an empty list.
template <class Answer>
auto BackendFriendList::OnError(std::function<void(Answer)> onDone) {
    return [this, onDone](const BackendError& error) {
        gameController->HandleBannedPlayerError(error);
        Log::Error("FriendList Error: {}", error.Report());
        InvokeSafe(onDone, std::remove_cvref_t<Answer>{});
    };
}

void BackendFriendList::Add(const std::string& playerMasterId, std::function<void(bool)> onDone) {
    Log::Info("Adding friend {}", playerMasterId);
    backend->Send(
        this, api::AddFriendRequest{playerMasterId},
        [this, playerMasterId, onDone](const api::AddFriendResult& result) {
            // When the backend reports that nothing was created, the set is left alone and the
            // caller hears false.
            if (result.created) friendPlayerMasterIds.insert(playerMasterId);
            InvokeSafe(onDone, result.created);
        },
        OnError(onDone));
}

void BackendFriendList::Remove(const std::string& playerMasterId,
                               std::function<void(bool)> onDone) {
    Log::Info("Removing friend {}", playerMasterId);
    backend->Send(
        this, api::RemoveFriendRequest{playerMasterId},
        [this, playerMasterId, onDone](const api::EmptyResult&) {
            friendPlayerMasterIds.erase(playerMasterId);
            InvokeSafe(onDone, true);
        },
        OnError(onDone));
}

void BackendFriendList::GetFriends(std::function<void(const std::vector<Friend>&)> onDone) {
    if (!playerManager->IsLoggedIn()) {
        Log::Error("Not logged in. Cannot get friends.");
        return InvokeSafe(onDone, std::vector<Friend>{});
    }
    backend->Send(
        this, api::GetFriendsListRequest{},
        [this, onDone](const api::FriendsListResult& result) {
            std::vector<Friend> friends;
            // The answer replaces the set instead of adding to it. With A and B kept and an answer
            // of B and C, A is dropped and C joins.
            friendPlayerMasterIds.clear();
            for (const api::PlayerProfile& profile : result.friends) {
                friends.push_back({profile.playerId, profile.displayName});
                friendPlayerMasterIds.insert(profile.playerId);
            }
            InvokeSafe(onDone, friends);
        },
        OnError(onDone));
}

}  // namespace vusk
