#pragma once

#include "backend/account/IPlayerManager.h"
#include "platform/base/Log.h"

namespace vusk {

/// A player who is nothing but an id, for trying out code that needs no more. The game never binds
/// it, and asking it for anything else is a mistake in the program.
class MockPlayerManager final : public IPlayerManager {
public:
    std::string PlayerMasterId() const override { return playerMasterId; }
    void SetPlayerMasterId(std::string id) { playerMasterId = std::move(id); }

    std::string EntityId() const override { Refuse(); }
    std::string EntityType() const override { Refuse(); }
    bool IsLoggedIn() const override { Refuse(); }
    bool IsTokenValid() const override { Refuse(); }
    void Login(Done) override { Refuse(); }
    std::string PlayerTitleId() const override { Refuse(); }
    std::string PlayerDisplayName() const override { Refuse(); }
    bool IsFirstLogin() const override { Refuse(); }
    DateTime LastLogin() const override { Refuse(); }
    DateTime CurrentLogin() const override { Refuse(); }
    void SetPlayerName(const std::string&, Done) override { Refuse(); }
    void LoadPlayerProfile(const std::string&, std::function<void(const std::string&)>) override {
        Refuse();
    }
    void UnlinkPlayer(std::function<void()>) override { Refuse(); }
    void LoadPlayerReadOnlyData(std::function<void(const ReadOnlyData&)>) override { Refuse(); }
    void RequestAccountDeletion(Done) override { Refuse(); }
    void StopAccountDeletion(Done) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { Log::Fatal("Not implemented by MockPlayerManager."); }

    std::string playerMasterId;
};

}  // namespace vusk
