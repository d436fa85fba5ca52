// What the game's rules take for granted of the authored tables.

#include <gmock/gmock.h>

#include <set>

#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/FindFirst.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/base/Files.h"
#include "platform/toolkit/TermCatalog.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "progression/mastery/MasteryTask.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using Names = std::vector<std::string>;

// Tells whether a list contains a value, by linear search.
bool Has(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

// Launches the game on its shipped tables for each test. The messages of the launch stay in the
// log, where the tests look for complaints about rows. The config belongs to the game, so the
// pointer is good for as long as the fixture lives.
struct ShippedContent : testing::Test {
    ShippedContent() {
        game.Launch();
        config = &game.Get<GameConfig>();
    }

    bool AnyOperation(auto fits) const { return std::ranges::any_of(config->operations, fits); }
    // A missing key reads as -1, which is less than any price and so cannot pass for enough coins.
    int Balancing(std::string_view key) { return game.Get<IGameSettings>().GetInt(key, -1); }

    TestGame game;
    const GameConfig* config = nullptr;
};

TEST_F(ShippedContent, HasNoInvalidRowsAndNoRepeatedIds) {
    EXPECT_FALSE(LogCapture::Contains("invalid items of type"));
    EXPECT_FALSE(LogCapture::Contains("POI without type or maki"));
    for (const auto& unit : config->units) {
        // Comparing addresses proves that a key is unique: if two rows shared an id, the lookup
        // could return just one of them, and the check would fail for the other.
        EXPECT_EQ(config->FindUnitDataById(unit.id), &unit);
        EXPECT_EQ(config->FindUnitData(unit.unitname), &unit);
        EXPECT_LE(unit.id.size(), 3U);
    }
    for (const auto& op : config->operations) EXPECT_EQ(config->FindOpData(op.id), &op);
    for (const auto& gift : config->locationRewards)
        EXPECT_EQ(config->FindGiftData(gift.id), &gift);
    for (const auto& task : config->masteryTasks)
        EXPECT_EQ(config->FindTaskData(VuskExtensions::GetId(task)), &task);
}

TEST_F(ShippedContent, EachStationHasFourTiersAndTheOperationsAreMany) {
    std::vector<std::pair<BuildingType, UnlockLevel>> fleet;
    for (const auto& unit : config->units) fleet.emplace_back(unit.buildingtype, unit.unlocklevel);
    std::vector<std::pair<BuildingType, UnlockLevel>> expected;
    for (const BuildingType type : config->BuildingsInGame())
        for (const auto tier : {UnlockLevel::A, UnlockLevel::B, UnlockLevel::C, UnlockLevel::D})
            expected.emplace_back(type, tier);
    // Compares the order as well as the content: units are listed by building, in the order of
    // BuildingsInGame, and within a building from tier A to D. A missing, doubled or misplaced
    // unit fails.
    EXPECT_EQ(fleet, expected);

    const auto* rescue = config->FindUnitData("Rüstwagen");
    const auto* ambulance = config->FindUnitData("Rettungswagen");
    const auto* plane = config->FindUnitData("Löschflugzeug");
    // Stops here if a name is gone, since the pointers are followed below.
    ASSERT_TRUE(rescue && ambulance && plane);
    EXPECT_EQ(std::pair(rescue->buildingtype, rescue->unlocklevel),
              std::pair(BuildingType::Firestation, UnlockLevel::A));
    EXPECT_EQ(std::pair(ambulance->buildingtype, ambulance->unlocklevel),
              std::pair(BuildingType::Hospital, UnlockLevel::A));
    EXPECT_EQ(plane->movementtype, MovementType::Air);

    std::set<std::string> titles;
    for (const auto& op : config->operations) titles.insert(op.title);
    // The set drops repeated titles, so equal sizes mean that no two operations share one.
    EXPECT_EQ(titles.size(), config->operations.dataArray.size());
    EXPECT_GE(titles.size(), 120U);
}

TEST_F(ShippedContent, PositionalTablesAreGapless) {
    // Buying the last allowed unit of a type must still find a price row of its own.
    EXPECT_LE(Balancing("maxUnitTypeCount"), config->MaxUnitUpgrades());
    for (int area = 0; area < config->MaxPlayAreas(); ++area) {
        for (int tier = 0; tier < GameConfig::MaxUnitTiers; ++tier) {
            for (int step = 0; step < config->MaxUnitUpgrades(); ++step) {
                // An index out of range returns the first row instead of failing, so the columns
                // of the row are compared with the position asked for. Areas and tiers count from
                // 1 in the table and from 0 in the call: (0, 0, 0) must find area 1, tier 1, step
                // 0.
                const auto& cost = config->FindUnitCostsData(area, tier, step);
                const auto& upgrade = config->FindUnitUpgradesData(area, tier, step);
                const std::tuple expected(area + 1, tier + 1, step);
                EXPECT_EQ(std::tuple(cost.area, cost.unittier, cost.unitcount), expected);
                EXPECT_EQ(std::tuple(upgrade.area, upgrade.unittier, upgrade.upgradecount),
                          expected);
            }
        }
        for (int slot = 0; slot < config->MaxBuildingsPerArea(); ++slot) {
            // Building costs are searched by their columns, so a row for each slot is enough and
            // its place in the table is free.
            EXPECT_TRUE(std::ranges::any_of(config->buildingCostsV2, [&](const auto& row) {
                return row.area == area + 1 && row.buildingcount == slot;
            }));
            for (int level = 0; level < config->MaxBuildingUpgrades(); ++level) {
                const auto& row = config->FindBuildingUpgradeData(area, slot, level);
                // Unlike the area, the building slot counts from 0 in the table too.
                EXPECT_EQ(std::tuple(row.area, row.building, row.upgradecount),
                          std::tuple(area + 1, slot, level));
                EXPECT_GT(row.coins, 0);
            }
        }
    }
}

TEST_F(ShippedContent, EveryVehicleHasAnOperationThatAsksForItNext) {
    // Follows the lookup without a check, so the loop below must first have confirmed that the
    // name of every requested unit exists.
    const auto isStarter = [&](const std::string& name) {
        return config->FindUnitData(name)->unlocklevel == UnlockLevel::A;
    };
    for (const auto& op : config->operations) {
        EXPECT_THAT(op.unitsnames.size(), testing::AllOf(testing::Ge(1U), testing::Le(9U)))
            << op.title;
        for (const auto& name : op.unitsnames)
            ASSERT_NE(config->FindUnitData(name), nullptr) << op.title;
    }
    // The upper limit of nine is really used by at least one operation.
    EXPECT_TRUE(AnyOperation([](const auto& op) { return op.unitsnames.size() == 9; }));

    for (const auto& unit : config->units) {
        EXPECT_TRUE(AnyOperation([&](const auto& op) {
            // Looks for an operation with exactly two vehicles: this one once and a starter of
            // tier A. An operation that asks twice for this unit does not count, since the erase
            // then removes 2.
            Names others = op.unitsnames;
            return std::erase(others, unit.unitname) == 1 && others.size() == 1 &&
                   isStarter(others[0]);
        })) << unit.unitname;
        // A starter also needs an operation for itself alone, tied to no context and no weather,
        // so that a player who owns nothing else has something to do.
        if (!isStarter(unit.unitname)) continue;
        EXPECT_TRUE(AnyOperation([&](const auto& op) {
            return op.unitsnames == Names{unit.unitname} && op.context.empty() &&
                   op.weathertags.empty();
        })) << unit.unitname;
    }
}

TEST_F(ShippedContent, EveryHotspotPlaceAndWeatherHasOperations) {
    for (const auto& hotspot : config->hotspots)
        for (const auto& context : hotspot.context)
            EXPECT_TRUE(AnyOperation([&](const auto& op) { return Has(op.context, context); }))
                << context;
    for (const auto place : EnumValues<POIType>()) {
        // These two stand for no particular place. General has no POI config, so the lookup below
        // would return null for it.
        if (place == POIType::Undefined || place == POIType::General) continue;
        EXPECT_TRUE(AnyOperation([&](const auto& op) { return Has(op.poitags, place); }))
            << EnumName(place);
        const POI& poi = *config->GetPOIConfig(place);
        // The type must lead back to its own place. This fails when an earlier row's type is a
        // prefix of it, as Park would be for Parking.
        EXPECT_EQ(config->FindPOIType(poi.vectorType, ""), place);
        // A place may do without a maki value; searching with two empty strings would find
        // Undefined.
        if (!poi.vectorMaki.empty()) {
            EXPECT_EQ(config->FindPOIType("", poi.vectorMaki), place);
        }
    }
    for (const auto tag : EnumValues<WeatherTag>()) {
        if (tag == WeatherTag::Undefined || tag == WeatherTag::General) continue;
        EXPECT_TRUE(AnyOperation([&](const auto& op) { return Has(op.weathertags, tag); }))
            << EnumName(tag);
    }
}

TEST_F(ShippedContent, TheTutorialsFindTheirRowsAndCanPayTheirWay) {
    // Returns the units of the first operation with this exact title. If the title is gone the
    // list is empty, and the comparison fails without a crash.
    const auto unitsOf = [&](const char* title) {
        const auto* op = FindFirst(config->operations.dataArray, &OperationsData::title, title);
        return op ? op->unitsnames : Names{};
    };
    EXPECT_EQ(unitsOf("Parked vehicle on fire"), Names{"Rüstwagen"});
    // The parentheses make a list of two equal names: this alarm needs two vehicles of the same
    // kind.
    EXPECT_EQ(unitsOf("Smokealarm in office triggered"), Names(2, "Rüstwagen"));

    const auto* festival =
        FindFirst(config->hotspots.dataArray, &HotspotsData::title, "Music Festival");
    ASSERT_NE(festival, nullptr);
    for (const Names& units :
         {Names{"Rüstwagen"}, Names{"Rettungswagen"}, Names{"Rüstwagen", "Rettungswagen"}})
        EXPECT_TRUE(AnyOperation([&](const auto& op) {
            // Lists are equal only in the same order, so the pair must be stored with Rüstwagen
            // first. The operation has to be open outside hotspots as well and fit the festival's
            // first context.
            return op.unitsnames == units && !op.hotspotexclusive &&
                   Has(op.context, festival->context[0]);
        }));

    // The first building must be free. The bonuses then have to cover the building upgrade at step
    // 1 and the unit at step 1, both in the first area.
    EXPECT_EQ(config->buildingCostsV2.dataArray[0].coins, 0);
    EXPECT_GE(Balancing("tutorialBonus1Coins"), config->FindBuildingUpgradeData(0, 0, 1).coins);
    EXPECT_GE(Balancing("tutorialBonus2Coins"), config->FindUnitCostsData(0, 0, 1).coins);

    const auto firstChallenge = std::ranges::find_if(config->masteryTasks, [](const auto& task) {
        return task.masterytask == MasteryTask::ResolveXOps &&
               task.masterycategory == MasteryCategory::Daily &&
               task.masteryterm == MasteryTerm::Short;
    });
    ASSERT_NE(firstChallenge, config->masteryTasks.end());
    // Completing the first short daily challenge must bring enough points for the first milestone,
    // or its reward would stay out of reach at that moment.
    EXPECT_GE(firstChallenge->rewardcptotal, config->FindMilestonesData(0)->GetMilestoneTotalCP(0));
}

TEST_F(ShippedContent, RewardLaddersAreComplete) {
    // The highest combo level is included. The chances of a pot have to add up to 1, with a small
    // tolerance for the rounding of float sums.
    for (int level = 0; level <= Balancing("comboMeterLevelMax"); ++level) {
        float total = 0;
        for (const auto& entry : config->FindComboConfig(level)->potTable)
            total += entry.probability;
        EXPECT_NEAR(total, 1, 1e-4) << level;
    }
    for (int day = 0; day < 10; ++day)
        for (int pool = 0; pool < 3; ++pool)
            EXPECT_EQ(config->FindLoginBonusData(day, {{}, day, pool, pool, pool}).poolid, pool);
    // A failed search still returns a row, so the log is checked as well.
    EXPECT_FALSE(LogCapture::Contains("Failed to find login bonus"));

    std::map<AchievementTask, int> lastTargets;
    // The exchange stores the new target and returns the previous one of the same task, which
    // starts at 0. Targets must therefore be positive and rise strictly: 1, 5, 5 would fail at the
    // third row, where 5 < 5 is false.
    for (const auto& row : config->achievementRewards)
        EXPECT_LT(std::exchange(lastTargets[row.achievementtask], row.targetvalue),
                  row.targetvalue);
    // All tasks but one enumeration value must have rows.
    EXPECT_EQ(lastTargets.size(), EnumValues<AchievementTask>().size() - 1);

    // Title 0 is put in at the start because it does not count as a reward. Together with the
    // titles from milestones, the number has to match all titles, so none is left without a way to
    // earn it.
    std::set<int> titles{0};
    for (const auto& row : config->masteryMilestones) {
        const auto& set = *config->FindMilestonesData(row.masteryset_index);
        // The index of a milestone must be its position within the set. The cost rises strictly
        // from one to the next, and the last is compared with the huge value returned past the
        // end.
        EXPECT_EQ(set.GetMilestoneTotalCP(row.milestone_index), row.milestone_cpunlockvalue);
        EXPECT_LT(row.milestone_cpunlockvalue, set.GetMilestoneTotalCP(row.milestone_index + 1));
        titles.insert(row.reward_playertitles.begin(), row.reward_playertitles.end());
    }
    EXPECT_EQ(titles.size(), config->GetTitlesData().size());
    // The shipped table also has a set with the index -1, which must not be lost as invalid.
    EXPECT_NE(config->FindMilestonesData(-1), nullptr);
}

TEST_F(ShippedContent, EverythingNamedHasATermInEveryLanguage) {
    // Collects the keys first and looks them up together at the end. Names repeated in the tables
    // merely repeat a check.
    Names terms;
    for (const auto& unit : config->units) {
        terms.push_back("Units/" + unit.unitname);
        terms.push_back("Units/" + unit.unitname + ".ShortName");
    }
    for (const auto& op : config->operations) terms.push_back("Operations/OP_TITLE_" + op.id);
    for (const auto& hotspot : config->hotspots) terms.push_back("Hotspots/HS_TITLE_" + hotspot.id);
    for (const auto& gift : config->locationRewards)
        terms.push_back("POITypes/" + EnumName(gift.poitype));
    for (const auto& bundle : config->shopBundlesPricing)
        terms.push_back("Shop/" + bundle.bundleid);
    for (const auto& item : config->FindAllMasteryRewardCosmetics())
        terms.push_back("Shop/" + item);
    // A title needs two terms, its name and an explanation under the same key with " Info" added.
    for (const auto& title : config->playerTitles) {
        terms.push_back("Titles/" + title.title);
        terms.push_back("Titles/" + title.title + " Info");
    }
    for (const auto& stat : config->playerStatsConfig.configs) terms.push_back(stat.title);
    for (const auto tier : EnumValues<LeagueTier>())
        terms.push_back("League_Rank" + EnumName(tier));
    for (const auto type : EnumValues<BuildingType>()) terms.push_back(EnumName(type));

    TermCatalog catalog({{"English", "en"}, {"German", "de"}});
    catalog.AddFolder(ContentPath("terms"));
    for (const auto& term : terms) {
        for (const Language& language : catalog.Languages()) {
            const std::string* text = catalog.Find(term, language.name);
            // An empty translation counts as missing. The message names both term and language,
            // since one run can report several gaps.
            EXPECT_TRUE(text && !text->empty()) << term << " in " << language.name;
        }
    }
}

TEST_F(ShippedContent, WhatIsAskedForOnceHasATextForOne) {
    Names terms;
    for (const auto& row : config->achievementRewards)
        if (row.targetvalue == 1)
            terms.push_back(fmt::format("Achievements/{}.Description.One", row.achievementtask));
    // Tasks whose name begins with Drive are left out, even when their count is 1.
    for (const auto& row : config->masteryTasks)
        if (row.repititionscount == 1 && !row.masterytask.starts_with("Drive"))
            terms.push_back(fmt::format("Mastery/{}.Description.One", row.masterytask));
    // Without this an empty list would pass, as the loops below would check nothing.
    ASSERT_FALSE(terms.empty());

    TermCatalog catalog({{"English", "en"}, {"German", "de"}});
    catalog.AddFolder(ContentPath("terms"));
    for (const auto& term : terms) {
        for (const Language& language : catalog.Languages()) {
            const std::string* text = catalog.Find(term, language.name);
            EXPECT_TRUE(text && !text->empty()) << term << " in " << language.name;
        }
    }
}

TEST_F(ShippedContent, EverySpriteNamedIsDrawn) {
    Names sprites;
    // Takes a table and any number of member pointers, and appends those members of each entry.
    // With two members, an entry adds two sprite names.
    const auto add = [&sprites](const auto& entries, auto... members) {
        for (const auto& entry : entries) (sprites.push_back(entry.*members), ...);
    };
    add(config->unitsConfig.unitConfigs, &UnitConfig::unitSprite, &UnitConfig::unitSpriteOnMap);
    add(config->unitsConfig.typeConfigs, &UnitTypeConfig::patrolSprite,
        &UnitTypeConfig::spriteUnitFrame);
    add(config->buildingsConfig.buildingConfigs, &BuildingConfig::iconSprite,
        &BuildingConfig::iconSpriteWithColor);
    add(config->currencySprites.sprites, &CurrencySprite::sprite);
    add(config->operationSprites.sprites, &OperationSprite::sprite);
    add(config->achievementSprites.sprites, &AchievementSprite::sprite);
    add(config->masteryTaskSprites.sprites, &TaskSprite::sprite);
    add(config->weatherSprites.weatherSpritesList, &NamedSprite::sprite);
    add(config->leagueConfigs.configs, &LeagueConfig::spriteBadge);
    add(config->playerStatsConfig.configs, &PlayerStatConfig::icon);
    add(config->playerTitlesConfig.configs, &TitleConfig::sprite, &TitleConfig::lockedSprite);
    for (const auto& bundle : config->shopBundlesPricing)
        sprites.push_back(config->shopContent.FindSprite(bundle.bundleid));
    for (const POI& poi : config->poiConfig.pointsOfInterest)
        if (poi.poiType != POIType::Undefined) sprites.push_back(poi.sprite);

    for (const auto& sprite : sprites)
        EXPECT_TRUE(std::filesystem::exists(ContentPath("art/" + sprite + ".svg"))) << sprite;
}

}  // namespace
}  // namespace vusk::test
