/*
 * Puts SignInWithAppleManager in front of a fake that is both Apple's client and the key store,
 * and checks which source its token comes from. The fake answers inside the call, so a login's
 * result can be read at once without running the engine. The steps build on each other, since a
 * token kept by one login is what a later one finds.
 */
#include <gmock/gmock.h>

#include "backend/account/SignInWithAppleManager.h"
#include "platform/device/sign_in/AppleAuthClient.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

struct FakeApple final : AppleAuthClient, SecureKeyStore {
    void DeliverAnswers() override {}
    void QueryCredentialState(const std::string&, std::function<void(AppleCredentialState)> onState,
                              OnError) override {
        onState(state);
    }
    void QuickLogin(OnCredential onCredential, OnError onError) override {
        if (canLoginQuietly) onCredential(AppleIdCredential{"user", "", "quiet token"});
        else onError({.code = AppleAuthError::Canceled});
    }
    void LoginWithAppleId(OnCredential onCredential, OnError) override {
        onCredential(AppleIdCredential{"user", "user@example.org", "asked token"});
    }
    std::string Get(const std::string& key) const override {
        return stored.contains(key) ? stored.at(key) : "";
    }
    // An absent value removes the key, so an emptied store has no entries at all and not entries
    // with empty text.
    void Set(const std::string& key, const std::optional<std::string>& value) override {
        if (value) stored[key] = *value;
        else stored.erase(key);
    }

    AppleCredentialState state = AppleCredentialState::Authorized;
    bool canLoginQuietly = false;
    std::map<std::string, std::string> stored;
};

TEST(SignInWithAppleManagerTest, AsksThePlayerOnlyWhenNothingQuieterWorks) {
    FakeApple apple;
    TestEngine engine;
    engine.Services().BindInstance<FakeApple, AppleAuthClient, SecureKeyStore>(apple);
    auto& manager = Spawn<SignInWithAppleManager>();
    const auto login = [&](bool isQuietOnly) {
        std::string answers;
        // Appends instead of assigning, so a second callback would show up as "errorerror" or a
        // doubled token.
        manager.Login([&](const std::string& token) { answers += token; },
                      [&] { answers += "error"; }, isQuietOnly);
        return answers;
    };

    EXPECT_EQ(login(true), "error");
    EXPECT_EQ(login(false), "asked token");
    apple.canLoginQuietly = true;
    // A quiet login would work by now, yet the token kept from the step before is preferred.
    EXPECT_EQ(login(true), "asked token");
    // A state other than Authorized rules out the kept token, so the manager moves on to the quiet
    // login.
    apple.state = AppleCredentialState::Transferred;
    EXPECT_EQ(login(true), "quiet token");

    apple.OnCredentialsRevoked();
    EXPECT_TRUE(apple.stored.empty());
}

}  // namespace
}  // namespace vusk::test
