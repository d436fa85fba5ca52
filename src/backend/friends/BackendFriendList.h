/*
 * Answers IsFriend from a local set of ids that the other three methods keep up to date as their
 * backend answers arrive.
 */
#pragma once

#include <set>

#include "backend/friends/IFriendList.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class BackendClient;
class GameController;
class IPlayerManager;

/// The backend's friend list, with the friends' ids kept for quick questions.
class BackendFriendList final : public IFriendList, public Owner {
public:
    void Add(const std::string& playerMasterId, std::function<void(bool)> onDone) override;
    void Remove(const std::string& playerMasterId, std::function<void(bool)> onDone) override;
    void GetFriends(std::function<void(const std::vector<Friend>&)> onDone) override;
    bool IsFriend(const std::string& playerMasterId) const override {
        return friendPlayerMasterIds.contains(playerMasterId);
    }

private:
    // The return type is deduced from the body in the .cpp, so only code after that definition can
    // call it.
    template <class Answer>
    auto OnError(std::function<void(Answer)> onDone);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;

    // Empty until a first successful answer, so IsFriend says false for everyone before then.
    std::set<std::string> friendPlayerMasterIds;
};

}  // namespace vusk
