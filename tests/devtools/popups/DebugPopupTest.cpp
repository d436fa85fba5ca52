/*
 * Drives debug popups on a test stage and checks what they report back. A popup is built from
 * markup, then answered through its methods or by tapping its buttons, and the answer reaches a
 * callback that appends to `answers`. Hiding does not end a popup's life: Show brings the same
 * object back with its callback, so one popup can give several answers in a test.
 */
#include <gmock/gmock.h>

#include "devtools/popups/DebugPopup.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskDropdown.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

class DebugPopupTest : public testing::Test {
protected:
    TestStage stage;
    std::vector<bool> answers;
};

TEST_F(DebugPopupTest, APopupWithoutButtonsIsAnsweredByCode) {
    auto& popup = stage.Show<DebugPopup>("DebugPopup { anchors.fill: parent }");
    stage.Step();
    popup.Accept();
    EXPECT_FALSE(popup.isVisible());  // Without a callback it only hides.
    // The callback outlives hiding, so a single registration collects both answers: Cancel gives
    // false, and Accept after a second Show gives true.
    popup.SetCallback([this](bool accepted) { answers.push_back(accepted); });
    popup.Show();
    EXPECT_TRUE(popup.isVisible());
    popup.Cancel();
    popup.Show();
    popup.Accept();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(DebugPopupTest, TheButtonsAnswer) {
    auto& popup =
        stage.Show<DebugPopupTextInput>("DebugPopupTextInputTemplate { anchors.fill: parent }");
    popup.SetCallback([this](bool accepted) { answers.push_back(accepted); });
    popup.SetTextInput("Ada");
    stage.Step();
    EXPECT_EQ(popup.TextInput(), "Ada");
    stage.TapText("Cancel");
    // Answering hides the popup, so it has to be shown and stepped again before its other button
    // can be tapped.
    popup.Show();
    stage.Step();
    stage.TapText("OK");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(DebugPopupTest, TheLeagueTestStartsAtTenPlayersAndRankSix) {
    auto& popup =
        stage.Show<DebugPopupLeagueTest>("DebugPopupLeagueTestTemplate { anchors.fill: parent }");
    stage.Step();
    EXPECT_EQ(popup.PlayersInLeague(), 10);
    EXPECT_EQ(popup.PlayerRank(), 6);
    EXPECT_EQ(popup.Category(), HighscoreUpdateDuration::Weekly);
    EXPECT_EQ(popup.GetLeagueTier(), LeagueTier::Bronze);
    EXPECT_TRUE(stage.Sees("Bronze"));

    // The tests rely on the order of the dropdowns: first the category, then the tier. Values are
    // positions in the options, so 0 is Weekly and 1 is Daily.
    auto dropdowns = FindAllBelow<VuskDropdown>(popup);
    ASSERT_EQ(dropdowns.size(), 2u);
    EXPECT_EQ(dropdowns[0]->property("options").toStringList(), QStringList({"Weekly", "Daily"}));
    dropdowns[1]->SetValueInt(3);
    EXPECT_EQ(popup.GetLeagueTier(), LeagueTier::Platin);
    // A daily league has no tier to choose.
    dropdowns[0]->SetValueInt(1);
    stage.Step();
    EXPECT_EQ(popup.Category(), HighscoreUpdateDuration::Daily);
    EXPECT_FALSE(stage.Sees("Platin"));
    // Going back to Weekly shows Platin, not Bronze: the tier chosen earlier survives the switch
    // to Daily and back.
    dropdowns[0]->SetValueInt(0);
    stage.Step();
    EXPECT_TRUE(stage.Sees("Platin"));
}

TEST_F(DebugPopupTest, AFieldThatIsNoNumberCountsAsNought) {
    auto& popup =
        stage.Show<DebugPopupLeagueTest>("DebugPopupLeagueTestTemplate { anchors.fill: parent }");
    stage.Step();
    auto fields = FindAllBelow<InputField>(popup);
    ASSERT_EQ(fields.size(), 2u);
    // Fields also come in a fixed order, players before rank. The log quotes the rejected text,
    // which is why nothing stands between colon and comma for the empty rank.
    fields[0]->SetText("ten");
    fields[1]->SetText("");
    EXPECT_EQ(popup.PlayersInLeague(), 0);
    EXPECT_EQ(popup.PlayerRank(), 0);
    EXPECT_TRUE(
        LogCapture::Contains("Could not parse playersInLeagueInputField: ten, returning 0"));
    EXPECT_TRUE(LogCapture::Contains("Could not parse playerRankInputField: , returning 0"));
}

}  // namespace
}  // namespace vusk::test
