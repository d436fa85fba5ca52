/*
 * Prepares a small running game on the map for screen tests, with helpers to place operations, tap
 * things and take pictures. SetUp has to finish first, because it fills station and engine and
 * waits for the map. The helpers run the world for a moment after they act, so a test can check
 * the screen straight after a call.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/records/PlayerOperation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk {

/// A player with a fire station and one engine, looking at the map.
class MapScreenFixture : public testing::Test {
protected:
    using Operation = std::shared_ptr<PlayerOperation>;

    // Ids in the shipped table.
    static constexpr const char* OneEngineOp = "1001";
    static constexpr const char* TwoEnginesOp = "1002";
    static constexpr const char* AmbulanceOp = "1003";

    void SetUp() override {
        game.Begin();
        // Moves the next such operation a day ahead, beyond the seconds a test runs, so that it
        // does not appear among the operations a test places.
        game.Saved().timeNextPrioOp = VuskDateTime::UtcNow().AddDays(1);
        station = &game.AddBuilding(BuildingType::Firestation);
        engine = &game.AddUnit(*station);
        game.WaitForMap();
        game.Run(1);
    }

    /// An operation of 10 seconds and 100 coins near the station.
    Operation Place(const std::string& dataId,
                    const std::function<void(PlayerOperation&)>& change = {}) {
        const auto op = std::make_shared<PlayerOperation>();
        op->dataId = OneEngineOp;
        op->coords = test::TestWorld::At(150, 150);
        op->streetName = "Mill Lane";
        op->duration = 10;
        op->coinReward = 100;
        op->spawnTimeUtc = VuskDateTime::UtcNow();
        // Runs after the defaults and before the operation is created, so it can override any of
        // them except dataId, which is replaced at the end.
        if (change) change(*op);
        game.Get<SpawnController>().Create(op);
        game.Run(1);
        op->dataId = dataId;  // One that the player cannot solve would not have stayed.
        return op;
    }

    // The operation must already be in the scene, as it is after Place, because the scene object
    // is looked up by the record's address and used directly.
    void Inspect(const Operation& op) {
        game.Hub().FindSceneOperation(op.get())->Inspect();
        game.Run(1.5);
    }

    void TapOnMap(const SceneObject& object) {
        const Vector2d point = object.Label()->AnchoredPosition();
        // Aims 40 units above the label's anchor: an anchor at (300, 500) is tapped at (300, 460).
        game.Tap(QPointF(point.x, point.y - 40));
        game.Run(1.5);
    }

    /// The widgets of that class that are on the screen.
    template <class T>
    std::vector<T*> Shown() {
        auto all = FindAllBelow<T>(game.GetStage().Canvas());
        std::erase_if(all, [](const T* item) { return !item->isVisible(); });
        return all;
    }

    void DoubleTap(std::string_view text) {
        QQuickItem* item = game.FindText(text);
        ASSERT_TRUE(item) << text;
        // The place is taken once, before the first tap, since that tap may move or remove the
        // item. No time runs between the two taps, so the second arrives before the screen can
        // react.
        const QPointF place = CanvasCentreOf(*item);
        game.Tap(place);
        game.Tap(place);
        game.Run(1);
    }

    /// Keeps a picture in each language.
    void Photograph(const std::string& name) {
        game.Screenshot(name);
        Localization::SetCurrentLanguage("German");
        // Lets the new texts be laid out before the picture and the check for cut texts, which is
        // made in German only. English is restored at the end so that later lookups by text still
        // match.
        game.Step(2);
        game.Screenshot(name + "-de");
        for (const std::string& text : game.CutTexts()) ADD_FAILURE() << name << " cuts " << text;
        Localization::SetCurrentLanguage("English");
        game.Step(2);
    }

    std::int64_t Balance(CurrencyType currency) {
        return game.Saved().inventory.GetCurrencyAmount(currency);
    }
    MainViewMode Mode() { return game.Hub().GetMainView()->GetMainViewMode(); }

    test::TestWorld game;
    SceneBuilding* station = nullptr;
    SceneUnit* engine = nullptr;
};

}  // namespace vusk
