#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vusk {

struct Friend {
    std::string playerId;
    std::string displayName;
};

/// The player's friends on the backend. A failure answers false or an empty list.
class IFriendList {
public:
    virtual ~IFriendList() = default;

    /// Answers false also for one who is a friend already.
    virtual void Add(const std::string& playerMasterId, std::function<void(bool)> onDone) = 0;
    virtual void Remove(const std::string& playerMasterId, std::function<void(bool)> onDone) = 0;
    virtual void GetFriends(std::function<void(const std::vector<Friend>&)> onDone) = 0;
    /// By the answers so far; it sends nothing.
    virtual bool IsFriend(const std::string& playerMasterId) const = 0;
};

}  // namespace vusk
