#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"

namespace vusk {

/// The game's door to the backend: the login, who the player is, and the few account operations.
class IPlayerManager {
public:
    using Done = std::function<void(bool success)>;
    using ReadOnlyData = std::map<std::string, std::string>;

    virtual ~IPlayerManager() = default;

    /// The player's entity key; empty before the first login.
    virtual std::string EntityId() const = 0;
    virtual std::string EntityType() const = 0;
    /// Turns false by itself when the login's token expires.
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsTokenValid() const = 0;

    /// A call while a login runs is dropped and never answered.
    virtual void Login(Done callback) = 0;

    /// Both ids read "Not logged in" while that is so.
    virtual std::string PlayerTitleId() const = 0;
    virtual std::string PlayerMasterId() const = 0;
    /// As of the login; empty when the player had none.
    virtual std::string PlayerDisplayName() const = 0;
    /// Whether the last login created the account.
    virtual bool IsFirstLogin() const = 0;
    virtual DateTime LastLogin() const = 0;
    virtual DateTime CurrentLogin() const = 0;

    /// A name that the backend's filter rejects is replaced by a random one.
    virtual void SetPlayerName(const std::string& name, Done callback) = 0;
    /// Answers another player's display name, or "Unknown".
    virtual void LoadPlayerProfile(const std::string& playerId,
                                   std::function<void(const std::string&)> onDone) = 0;
    /// Removes this device from the account. The callback runs whether or not that worked.
    virtual void UnlinkPlayer(std::function<void()> callback) = 0;
    virtual void LoadPlayerReadOnlyData(std::function<void(const ReadOnlyData&)> callback) = 0;
    virtual void RequestAccountDeletion(Done callback) = 0;
    virtual void StopAccountDeletion(Done callback) = 0;

    /// With the backend's error code, when the device-id login takes over from the Google one.
    Event<int> OnSignInWithGoogleError;
};

}  // namespace vusk
