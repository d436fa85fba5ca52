#pragma once

#include "backend/friends/IFriendList.h"
#include "platform/engine/Inject.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

/// Loads the friend list with each save game, so that `IFriendList::IsFriend` knows everyone.
class FriendsController : public Owner {
public:
    void Initialize() {
        saveGameManager->OnSaveGameLoaded.Subscribe(this, [this] { friendList->GetFriends({}); });
    }

private:
    Inject<IFriendList> friendList;
    Inject<ISaveGameManager> saveGameManager;
};

}  // namespace vusk
