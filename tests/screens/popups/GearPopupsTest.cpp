/*
 * Tests the popups for selling, relocating and naming, opened from the panels, through the tools
 * or directly from the popup helper. The helpers select a building or unit and press buttons by
 * their localization term, and Photograph also looks at a popup in German. The checks then read
 * the saved game, where a confirmed action must count once and a cancelled one not at all. The
 * naming tests add what a name may look like and when listeners and the server hear of it.
 */
#include <QRegularExpression>

#include "map/areas/PlayAreasController.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "screens/naming/PopupSetAreaName.h"
#include "screens/naming/PopupSetUserName.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/kit/InputField.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"

namespace vusk::test {
namespace {

/// Selling, relocating and naming, from the panels on the map.
class GearPopupsTest : public MainViewFixture {
protected:
    void Press(std::string_view term) {
        TapTerm(term);
        Wait();
    }

    // Takes the popup in both languages and reports texts that are cut off in German. The steps
    // give the layout time to follow the language. A cut text is recorded without ending the
    // function, so English is still set again.
    void Photograph(const std::string& name) {
        Screenshot(name);
        Localization::SetCurrentLanguage("German");
        Step(2);
        Screenshot(name + "-de");
        for (const std::string& text : CutTexts()) ADD_FAILURE() << name << " cuts " << text;
        Localization::SetCurrentLanguage("English");
        Step(2);
    }

    // Level 0 leaves the new building as it was created. It comes after the fixture's own
    // building, so the tests find it at index 1.
    void OpenSecondBuilding(int level = 0) {
        SceneBuilding& second = AddBuilding(BuildingType::Hospital, At(300, 0));
        if (level > 0) SetLevel(second, level);
        Wait();
        View().SelectBuilding(&second);
        Wait(1);
    }

    void OpenUnit() {
        View().SelectUnit(&Unit());
        Wait(1);
    }

    void Rename() {
        Tap(FindItem("rename"));
        Wait();
    }

    // Needs an open popup that holds an input field, because both the list access and the
    // dereference rely on it.
    InputField& Field() {
        return *FindBelow<InputField>(*Get<PopupHelper>().AllShownPopups().at(0));
    }
    bool IsOpen() { return Get<PopupHelper>().IsAnyPopupVisible(); }
    std::int64_t Coins() { return Saved().inventory.GetCurrencyAmount(CurrencyType::Coins); }
};

TEST_F(GearPopupsTest, ABuildingIsSoldOnceAndOnlyWhenConfirmed) {
    OpenSecondBuilding();
    const auto ask = [this] {
        Get<BuildingTools>().RequestSell(&Building(1));
        Wait();
    };
    ask();
    Photograph("gear-sell-building");
    Press("Common/Keep");
    EXPECT_EQ(Saved().buildings.size(), 2);

    // Asked again, since Keep closed the first question without selling.
    ask();
    DoubleTap("Gear/Sell");
    EXPECT_EQ(Saved().buildings.size(), 1);
    EXPECT_FALSE(LogCapture::Contains("Cannot sell."));
    EXPECT_FALSE(IsOpen());
}

TEST_F(GearPopupsTest, AUnitIsSold) {
    OpenUnit();
    Press("Panels/Sell");
    Photograph("gear-sell-unit");
    Press("Gear/Sell");
    EXPECT_TRUE(Saved().units.empty());
}

TEST_F(GearPopupsTest, ARelocationIsChargedOnceAndNeverByGoingBack) {
    OpenSecondBuilding(2);
    const auto price = Get<BuildingTools>().GetRelocationCost(Saved().buildings[1].get()).Coins();
    // With a price of zero, the balances below would match even if nothing had been charged.
    ASSERT_GT(price, 0);
    // Three times the price leaves room for a mistake to show: one charge leaves two prices, while
    // a wrong second one could be paid and would leave one.
    SetBalance(CurrencyType::Coins, static_cast<int>(3 * price));
    Press("Panels/Relocate");
    Photograph("gear-relocate");
    Press("Common/Back");
    EXPECT_EQ(Coins(), 3 * price);

    Press("Panels/Relocate");
    DoubleTap("Gear/Relocate");
    EXPECT_EQ(Coins(), 2 * price);
    EXPECT_EQ(Saved().unplacedPurchases.size(), 1);
}

TEST_F(GearPopupsTest, ARelocationPaidWithEmeraldsOutlastsItsPopup) {
    OpenSecondBuilding(2);
    Saved().inventory.SetVirtualCurrency(CurrencyType::Coins, 0);
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 5000);
    Press("Panels/Relocate");
    Press("Gear/Relocate");
    // Without coins, the first confirmation must not move the building yet. It leads to the offer
    // to pay with emeralds, and accepting that completes the relocation.
    EXPECT_EQ(Saved().buildings.size(), 2);
    Tap(FindItem("payWithEmeralds"));
    Wait();
    EXPECT_EQ(Saved().buildings.size(), 1);
}

TEST_F(GearPopupsTest, ANameNeedsThreeCharactersAndIsTrimmed) {
    OpenSecondBuilding();
    Rename();
    // Spaces do not count towards the three characters: "a b " has two, while "a b c" below has
    // three and keeps its inner spaces.
    for (const char* tooShort : {"", "ab", "a b ", "     "}) {
        Field().SetText(tooShort);
        // Both the Return key and the button try to save, and the popup has to withstand both.
        PressKey(Qt::Key_Return);
        Press("Naming/Save");
        ASSERT_TRUE(IsOpen()) << tooShort;
    }
    // Cleared so that the spaces of the last attempt do not become part of the typed name.
    Field().SetText("");
    Type("  a b c ");
    Photograph("name-building");
    Press("Naming/Save");
    EXPECT_EQ(Saved().buildings[1]->callName, "a b c");
    EXPECT_TRUE(Sees("a b c"));
}

TEST_F(GearPopupsTest, ACallSignIsCutToEightCharactersOrProposed) {
    OpenUnit();
    Rename();
    Type("Engine 123");
    // The ten typed characters are cut after the eighth, which leaves the word, the space and the
    // first digit.
    EXPECT_EQ(Field().GetText(), "Engine 1");
    Tap(FindItem("proposeName"));
    Photograph("name-unit");
    Press("Naming/Save");
    // A proposed call sign has one letter from each group and four digits, such as RT0123, so its
    // six characters fit the limit of eight.
    EXPECT_TRUE(QRegularExpression(R"(^[RXAU][TYBV]\d{4}$)")
                    .match(QString::fromStdString(Saved().units[0]->callName.value_or("")))
                    .hasMatch());
}

TEST_F(GearPopupsTest, AnAreaIsProposedItsFirstName) {
    std::string name;
    auto* popup = Get<PopupHelper>().ShowSetAreaName();
    popup->SetAreaName("Mine");
    popup->OnNameChanged.Subscribe(&View(), [&](const std::string& value) { name = value; });
    Wait();
    Tap(FindItem("proposeName"));
    Photograph("name-area");
    Press("Naming/Save");
    EXPECT_EQ(name, Get<PlayAreasController>().GetInitialName(0));
}

TEST_F(GearPopupsTest, AUserNameIsSentOnlyWhenChangedAndAnnouncedOnlyWhenTaken) {
    int changes = 0;
    // Opens the popup, enters the name and saves. The popup has to close even if the request
    // fails. Each call subscribes anew, so the exact counts also show that earlier subscriptions
    // no longer fire.
    const auto submit = [&](const std::string& name) {
        auto* popup = Get<PopupHelper>().ShowSetUserName();
        popup->SetUserName(name);
        popup->OnNameChanged.Subscribe(&View(), [&] { ++changes; });
        Wait();
        Press("Naming/Save");
        EXPECT_FALSE(IsOpen());
    };
    Saved().playerName = "Ember";
    // Forgets earlier requests, so the check below concerns this submission alone.
    transport.ForgetSent();
    submit("Ember");
    EXPECT_TRUE(transport.Sent("VerifyPlayerName").empty());
    // An unchanged name is announced to listeners although nothing was sent to the server.
    EXPECT_EQ(changes, 1);

    // One request fails, so the first attempt closes without an announcement and the count stays
    // at 1. The second attempt goes through and raises it to 2.
    transport.Break("VerifyPlayerName", Fault::ServerError, 1);
    submit("Blaze");
    EXPECT_EQ(changes, 1);
    submit("Blaze");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Hub().PlayerName(), "Blaze");
}

}  // namespace
}  // namespace vusk::test
