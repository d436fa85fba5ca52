/*
 * Pins down the JSON of the save game: what is written, what is tolerated on reading and what is
 * refused. The tests for the path tables compare two ways to the same result, a direct reader and
 * writer for the text and the general mapping through a JSON value. For valid, odd and damaged
 * texts alike, both must accept or refuse together and give the same table.
 */
#include <random>

#include "platform/net/JsonMapping.h"
#include "state/saving/PathsAndPatrols.h"
#include "tests/state/FullSaveDocument.h"
#include "tests/state/StateTest.h"

namespace vusk::test {
namespace {

using SaveGameJsonTest = StateTest;
using testing::HasSubstr;

TEST_F(SaveGameJsonTest, AFullDocumentIsWrittenBackByteForByte) {
    engine.clock.SetUtcOffset(TimeSpan::FromHours(2));  // The zone in which it was written.
    const auto saveGame = Read(FullSaveDocument());

    EXPECT_EQ(ToJsonText(*saveGame), FullSaveDocument());
    // This is 2 to the power of 53, plus 1, which a double cannot hold: a detour through one would
    // give a number ending in 992.
    EXPECT_EQ(saveGame->operations.at(0)->coinReward, 9'007'199'254'740'993);
    EXPECT_EQ(saveGame->tutorialOp->despawnTimeLeft, PlayerOperation::NeverDespawns);
    EXPECT_EQ(saveGame->ExtraPlayAreasUnlocked(), 1);
    EXPECT_EQ(saveGame->GetTotalPurchaseCount(ItemType::PlayArea), 2);
}

TEST_F(SaveGameJsonTest, ANewSaveGameStoresItsDefaults) {
    const std::string text = ToJsonText(*SaveGame::Factory::Create());

    // Fragments with several members also fix their order. The dates show that some are written
    // with a closing Z and some without, and 0.0 that a whole double keeps its decimal point.
    for (const char* member : {
             R"({"version":0,"dataVersion":5,"isMusicEnabled":true,)",
             R"("lastModifiedUtc":"2020-01-01T00:00:00","buildings":[],)",
             R"("tutorialOp":null,)",
             R"("lastHotspotId":"",)",
             R"("lastLoginUtc":"0001-01-01T00:00:00",)",
             R"("language":null,"avatar":{"selectedParts":{},"IsEmpty":true},)",
             R"("loginBonusStartTime":"2026-05-14T09:00:00Z",)",
             R"("nextPrioOp":3,)",
             R"("totalGameTime":0.0,)",
             R"("ClaimedMilestone":-1,)",
             R"("spawnsToIceCreamTruck":8,)",
             R"("accountCreationDateUtc":"1970-01-01T00:00:00Z","sessionId":1,)",
             R"("spawnsToGift":10,)",
         })
        EXPECT_THAT(text, HasSubstr(member));
}

TEST_F(SaveGameJsonTest, ReadingToleratesMissingNullAndUnknownMembers) {
    // A null list reads as empty and a null entry is dropped, while spawnsToGift, which is missing
    // here, keeps its default of 10.
    const auto saveGame = Read(R"({"gifts":null,"units":[null],"areaNames":null,"inventory":null,
        "fromTheFuture":[1],"buildingUpgrades":{"1":{"Level":2}}})");

    EXPECT_TRUE(saveGame->gifts.empty());
    EXPECT_TRUE(saveGame->units.empty());
    EXPECT_EQ(saveGame->spawnsToGift, 10);
    EXPECT_EQ(saveGame->GetBuildingLevel(BuildingType::Firestation), 2);
}

TEST_F(SaveGameJsonTest, AnyMemberOfTheWrongTypeFailsTheRead) {
    const Json full = *ParseJson(FullSaveDocument());
    for (const auto& [key, value] : full.items()) {
        // Booleans get a number and anything else gets true, so the value has the wrong type for
        // each member. Nothing may be converted silently.
        const Json wrong = value.is_boolean() ? Json(1) : Json(true);
        // The text holds this one member alone, so the error can only be about it and has to name
        // it.
        const auto read = SaveGame::Factory::Read(DumpJson(Json{{key, wrong}}));
        ASSERT_FALSE(read) << key;
        EXPECT_THAT(read.Error(), HasSubstr(key));
    }
}

TEST_F(SaveGameJsonTest, ABuildingWhoseNameWasClearedStoresNone) {
    PlayerBuilding building;
    building.callName = "";
    EXPECT_THAT(ToJsonText(building), HasSubstr(R"("CallName":null,)"));
    building.callName = "North";
    EXPECT_THAT(ToJsonText(building), HasSubstr(R"("CallName":"North",)"));

    // Reading does not mirror writing: an empty name stays empty when read and becomes null only
    // when it is stored.
    ASSERT_TRUE(FromJsonText(R"({"CallName":""})", building));
    EXPECT_EQ(building.callName, "");
}

TEST_F(SaveGameJsonTest, AUnitReadsItsFormerKeysAndWritesTheShortOnes) {
    PlayerUnit unit;
    // Where the old and the new key both appear, the later one in the text wins, whichever it is:
    // the old key for the building, the new one for the progress.
    ASSERT_TRUE(FromJsonText(R"({"BG":"earlier","PlayerBuildingGuid":"later",
        "NormalizedPathProgress":0.25,"NPP":0.5,"LastSimulationUtc":"2021-01-01T00:00:00Z",
        "WorkLeaveTimeUtc":"2022-01-01T00:00:00Z","PurchaseTimeStartUtc":"2023-01-01T00:00:00Z",
        "PurchaseTimeFinishUtc":"2024-01-01T00:00:00Z"})",
                             unit));

    const std::string text = ToJsonText(unit);
    for (const char* member : {R"("BG":"later")", R"("NPP":0.5)", R"("LS":"2021)", R"("WL":"2022)",
                               R"("PS":"2023)", R"("PF":"2024)"})
        EXPECT_THAT(text, HasSubstr(member));
    // The former names of the four times end in Utc, so none of them may be left.
    EXPECT_THAT(text, testing::Not(HasSubstr("Utc")));
}

TEST(PlayerPathsTest, TheDirectTextIsThatOfTheMapping) {
    PlayerPaths table;
    table.dataVersion = 3;
    // Hard cases for a writer by hand: a quote to escape in a key, a sum that needs 17 digits to
    // survive, and a value that is not a number, for which JSON has no form.
    table.paths["a\"b"] = {
        {52.520007, -13.4}, {0, 12}, {0.1 + 0.2, std::numeric_limits<double>::quiet_NaN()}};
    table.paths["empty"] = {};
    table.paths["c"] = {{1.5, 1e-7}};

    EXPECT_EQ(ToJsonText(table), DumpJson(ToJson(table)));
}

TEST(PlayerPathsTest, TheDirectReadingIsThatOfTheMapping) {
    PlayerPaths table;
    table.dataVersion = 12;
    table.paths["u-1"] = {{52.520007, -13.4}, {0, 12}, {-0.0, 1e-7}, {1e300, -2.5e-300}};
    table.paths["empty"] = {};
    const std::string written = ToJsonText(table);
    // Beside the plain text these vary one thing at a time: a repeated key, swapped or extra
    // members, a space, an escape, a null, malformed numbers, a stray comma, a text cut in half.
    // Some are valid JSON and some are not; the test asks only that both readers agree.
    const std::string texts[] = {
        written,
        R"({"dataVersion":0,"paths":{}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":1.5,"y":2.5}],"a":[]}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":-0,"y":2}]}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":01.5,"y":2.5}]}})",
        R"({"dataVersion":0,"paths":{"a":[{"y":2.5,"x":1.5}]}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":1.5,"y":null}]}})",
        R"({"dataVersion":0,"paths":{"a\"b":[{"x":1.5,"y":2.5}]}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":1.5,"y":2.5},]}})",
        R"({"dataVersion": 0,"paths":{}})",
        R"({"dataVersion":-3,"paths":{}})",
        R"({"dataVersion":3.5,"paths":{}})",
        R"({"dataVersion":0,"paths":{},"more":1})",
        R"({"dataVersion":0,"paths":{"a":[{"x":1.5e,"y":2.5}]}})",
        R"({"dataVersion":0,"paths":{"a":[{"x":.5,"y":2.5}]}})",
        written.substr(0, written.size() / 2),
        "null",
        "",
    };
    for (const std::string& text : texts) {
        std::optional<PlayerPaths> direct;
        std::optional<PlayerPaths> general;
        const bool isDirectRead = static_cast<bool>(FromJsonText(text, direct));
        // Naming the template argument keeps a non-template overload out of the choice, so this
        // call takes the general mapping.
        ASSERT_EQ(isDirectRead, static_cast<bool>(FromJsonText<decltype(general)>(text, general)))
            << text;
        // A read can succeed and still leave no table, as a JSON null may, so success and presence
        // are compared separately.
        ASSERT_EQ(direct.has_value(), general.has_value()) << text;
        if (!isDirectRead || !direct) continue;
        EXPECT_EQ(direct->dataVersion, general->dataVersion) << text;
        EXPECT_EQ(ToJsonText(*direct), ToJsonText(*general)) << text;
        // Minus zero equals zero in a comparison, so the signs are compared by their bit.
        for (const auto& [guid, route] : general->paths)
            for (std::size_t i = 0; i < route.size(); ++i)
                EXPECT_EQ(std::signbit(direct->paths.Find(guid)->at(i).x),
                          std::signbit(route[i].x));
    }

    // Reading into a shared pointer must give the same table as reading into an optional.
    std::shared_ptr<PlayerPaths> shared;
    ASSERT_TRUE(FromJsonText(written, shared));
    EXPECT_EQ(ToJsonText(*shared), written);
}

TEST(PlayerPathsTest, TheDirectReadingAgreesOnDamagedTexts) {
    PlayerPaths table;
    table.paths["u-1"] = {{52.520007, -13.4}, {-0.0, 1e-7}, {1e300, 12}};
    table.paths["u-2"] = {};
    const std::string written = ToJsonText(table);
    const std::string_view characters = "{}[]\",:.-+eE0123456789xy \\nul";
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Gives an index from 0 to end - 1; end must not be 0.
    const auto below = [&random](std::size_t end) { return random() % end; };

    for (int round = 0; round < 20'000; ++round) {
        std::string text = written;
        const std::size_t at = below(text.size());
        const char character = characters[below(characters.size())];
        // Each round starts from the intact text and makes one change: round 0 inserts a
        // character, round 1 removes one, round 2 replaces one, and so on in turn.
        if (round % 3 == 0) text.insert(at, 1, character);
        else if (round % 3 == 1) text.erase(at, 1);
        else text[at] = character;

        std::optional<PlayerPaths> direct;
        std::optional<PlayerPaths> general;
        const bool isDirectRead = static_cast<bool>(FromJsonText(text, direct));
        ASSERT_EQ(isDirectRead, static_cast<bool>(FromJsonText<decltype(general)>(text, general)))
            << text;
        ASSERT_EQ(direct.has_value(), general.has_value()) << text;
        // The tables are compared as text, and only where both readers produced one. Damage inside
        // a number or a key often leaves a valid text with another value.
        if (isDirectRead && direct) ASSERT_EQ(ToJsonText(*direct), ToJsonText(*general)) << text;
    }
}

}  // namespace

}  // namespace vusk::test
