/*
 * Gives the manager's tests short steps for tapping, going back and changing tabs, built on the
 * map fixture's game.
 */
#pragma once

#include "map/areas/PlayAreasController.h"
#include "platform/toolkit/NavigationGraph.h"
#include "screens/main/ViewNodes.h"
#include "tests/screens/MapScreenFixture.h"

namespace vusk {

/// Opens the manager's tabs by tapping, as a player does.
class ManagerFixture : public MapScreenFixture {
protected:
    // Taps and then runs the game for 0.6 seconds, so that callers find the screen after its
    // change. The other steps do the same.
    void TapTerm(std::string_view term) {
        game.TapTerm(term);
        game.Run(0.6);
    }
    void Tap(const QQuickItem* item) {
        game.Tap(item);
        game.Run(0.6);
    }
    void Tap(std::string_view objectName) { Tap(game.FindItem(objectName)); }
    void Back() {
        game.PressBack();
        game.Run(0.6);
    }
    void OpenTab(std::string_view term) {
        TapTerm("MainView/Manager");
        TapTerm(term);
    }
    /// With a hospital and nothing else.
    int AddSecondArea() {
        const Vector2d place = test::TestWorld::At(4000, 0);
        const int area = game.AddArea(place);
        game.AddBuilding(BuildingType::Hospital, place, area);
        game.Run(1);
        // The tests start from area 0, whichever one was selected while the new area was added.
        game.Get<PlayAreasController>().SetCurrentSelectedPlayArea(0);
        return area;
    }
    std::string View() { return std::string(game.Get<NavigationGraph>().ActiveNode()); }
};

}  // namespace vusk
