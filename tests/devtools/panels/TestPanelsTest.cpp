#include <gmock/gmock.h>

#include "backend/store/IShop.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "devtools/panels/TestPanels.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestStage.h"
#include "ui/kit/InputField.h"

namespace vusk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Answers at once from its own list.
struct ListedFriends : IFriendList {
    void Add(const std::string& id, std::function<void(bool)> onDone) override {
        // Adding the same id twice lists it twice, as nothing here looks for duplicates.
        friends.push_back({id, "Friend " + id});
        onDone(true);
    }
    void Remove(const std::string& id, std::function<void(bool)> onDone) override {
        // Drops all entries with the id; an unknown id changes nothing and still reports success.
        std::erase_if(friends, [&](const Friend& listed) { return listed.playerId == id; });
        onDone(true);
    }
    void GetFriends(std::function<void(const std::vector<Friend>&)> onDone) override {
        ++loads;
        onDone(friends);
    }
    bool IsFriend(const std::string& /*id*/) const override { return false; }

    std::vector<Friend> friends;
    int loads = 0;
};

TEST(TestFriendListTest, FriendsAreListedAddedAndRemoved) {
    TestStage stage;
    ListedFriends list;
    stage.Services().BindInstance<IFriendList>(list);
    auto& panel = stage.Show<TestFriendList>("TestFriendListTemplate {}");
    stage.Step();
    EXPECT_TRUE(stage.Sees("No friends :("));

    // The tap comes first so that the typed text goes into this field.
    stage.Tap(FindBelow<InputField>(panel));
    stage.Type("B42");
    stage.TapText("Add");
    stage.Step(2);
    EXPECT_TRUE(stage.Sees("Friend B42(Id B42)"));
    EXPECT_FALSE(stage.Sees("No friends :("));

    stage.TapText("Remove");
    stage.Step(2);
    EXPECT_TRUE(stage.Sees("No friends :("));
    stage.TapText("Reload Friend List");
    // The counter is never reset, so 3 covers all loads since the panel was shown, including the
    // one from the last tap.
    EXPECT_EQ(list.loads, 3);
}

/// Counts how often it is asked to start.
struct CountedShop : IShop {
    // Turns true with the first Initialize call, without any delay.
    bool IsInitialized() const override { return initializations > 0; }
    void Initialize() override { ++initializations; }
    // Neither this nor the other two purchase calls ever invoke Done, so a caller waiting for it
    // gets no answer.
    void PurchaseItem(const std::string&, Done) override {}
    void PurchaseVirtualCurrency(const std::string&, Done) override {}
    void PurchaseIAP(const std::string&, Done) override {}
    std::vector<Item> GetStoreItems(const std::string&) const override { return {}; }
    bool HasPurchasedIAP(const std::string&) const override { return false; }

    int initializations = 0;
};

TEST(TestShopGUITest, TheStoreIsStartedOnceAfterTheLogin) {
    TestGame game;
    CountedShop shop;
    // Set before Play so that the counting shop is in place when the game starts.
    game.rebind = [&shop](ServiceContainer& services) { services.BindInstance<IShop>(shop); };
    game.Play();
    game.WaitForMap();
    // Starting the game may already have initialized the shop, so only the increase from here on
    // is compared.
    const int before = shop.initializations;
    auto* panel =
        qobject_cast<TestShopGUI*>(game.GetStage().Create("TestShopGUI", game.GetStage().Canvas()));
    ASSERT_TRUE(panel);
    // Several steps pass, so a panel that started the store on each step would push the count
    // beyond one.
    game.Step(10);
    EXPECT_TRUE(panel->IsInitializing());
    EXPECT_EQ(shop.initializations, before + 1);
    EXPECT_TRUE(game.Sees("Shops"));
    game.Kill();
}

TEST(PlayAudioScriptTest, EveryNamedClipPlaysAndAnUnknownOneIsNamed) {
    TestGame game;
    game.Play();
    game.WaitForMap();
    auto* script = qobject_cast<PlayAudioScript*>(
        game.GetStage().Create("PlayAudioScript", game.GetStage().Canvas()));
    ASSERT_TRUE(script);
    game.Step(2);
    // Holds three lines, the middle one empty. It is not skipped but reported as a clip with an
    // empty name, hence the first error ending in a space.
    FindBelow<InputField>(*script)->SetText(std::string(Clips::DefaultTap) + "\n\nNoSuchClip");
    // Drops whatever startup logged, leaving only the errors from OnPlay.
    LogCapture::Clear();
    script->OnPlay();
    // No step runs in between, so the valid clip must be playing by the time OnPlay returns,
    // despite the bad lines after it.
    EXPECT_TRUE(game.Get<AudioController>().IsPlaying(Clips::DefaultTap));
    EXPECT_THAT(LogCapture::Errors(), ElementsAre("Invalid clip ", "Invalid clip NoSuchClip"));
    game.Kill();
}

}  // namespace
}  // namespace vusk::test
