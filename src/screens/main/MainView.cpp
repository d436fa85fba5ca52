/*
 * Runs the map screen: it keeps the current mode, moves between views and passes other work to a
 * set of duty objects. A mode change first ends what the old mode was waiting for, then updates
 * the HUD, commands, map objects and area handling, and at last tells subscribers. Each frame the
 * view compares the active navigation node with the last one, so that opening another view drops
 * the map back to its normal mode. The duties share this view as their common state and are built
 * with it.
 */
#include "screens/main/MainView.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/ItemExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Stage.h"
#include "progression/achievements/MainAchievementDisplay.h"
#include "progression/profile/AvatarView.h"
#include "screens/main/MainViewAreas.h"
#include "screens/main/MainViewCommands.h"
#include "screens/main/MainViewHud.h"
#include "screens/main/MainViewLifeCycle.h"
#include "screens/main/MainViewModes.h"
#include "screens/main/MainViewPatrols.h"
#include "screens/main/MainViewPlacement.h"
#include "screens/main/MainViewSession.h"
#include "screens/main/MainViewTaps.h"
#include "screens/main/ViewNodes.h"
#include "screens/panels/VerifyPlacementCommands.h"
#include "screens/settings/SettingsView.h"
#include "services/tracking/ITracking.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/VuskSelection.h"
#include "ui/popups/VuskPopup.h"
#include "world/spawning/SceneObjects.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedByFrames;

// A type of its own, so that the lookup by type in PerGame finds this event and no other.
struct ShopOpening {
    Event<> event;
};

}  // namespace

/// All that the header need not show.
struct MainView::Duties {
    // Members are built in the order of their declaration, not of this list. Placement and patrols
    // must stay declared before taps, which is handed references to both.
    explicit Duties(MainView& view)
        : placement(view),
          patrols(view),
          areas(view),
          modes(view),
          taps(view, placement, patrols),
          lifeCycle(view),
          session(view) {}

    Inject<Settings> settings;
    Inject<GameController> gameController;
    Inject<ITracking> tracking;
    Inject<PlayAreasController> playAreasController;
    Inject<SceneObjects> sceneObjects;
    Inject<TutorialInteractionController> tutorialGate;

    MainViewPlacement placement;
    MainViewPatrols patrols;
    MainViewAreas areas;
    MainViewModes modes;
    MainViewTaps taps;
    MainViewLifeCycle lifeCycle;
    MainViewSession session;

    // These start empty and are filled by the getters on first use.
    Handle<ShopView> shopView;
    Handle<SettingsView> settingsView;
    Handle<AvatarView> avatarView;
};

// The duties are built before later members such as mainViewMode have their values, so their
// constructors may keep the reference but must not read the mode through it.
MainView::MainView(QQuickItem* parent)
    : VuskView(parent), duties(std::make_unique<Duties>(*this)) {}

// Defined here because the unique_ptr can delete Duties only where that type is complete; the
// header merely declares it.
MainView::~MainView() = default;

// Hooks

void MainView::Awake() {
    // The patrol preview made here is destroyed again in OnDestroy.
    duties->patrols.CreatePreview();
    duties->lifeCycle.Initialize();
    duties->session.Initialize();
    duties->sceneObjects->OnClickSceneObject.Subscribe(
        this, [this](SceneObject& sceneObject) { OnClickSceneObject(&sceneObject); });
    // The mode stays the same when the tutorial ends, so only a forced change applies it afresh to
    // panels and objects.
    duties->tutorialGate->OnTutorialFinished.Subscribe(this, &MainView::ForceRedraw);
    // The panels of an operation or a hotspot lie over the map screen, and the banner is drawn
    // above them. The loading hint and the tutorial's overlay stay above it.
    mainAchievementDisplay->setParentItem(&Inject<Stage>()->GetLayer(Layer::Overlays));
    OnShowStart.Subscribe(this, [this] { mainAchievementDisplay->SetMapOnScreen(true); });
    OnHideFinish.Subscribe(this, [this] { mainAchievementDisplay->SetMapOnScreen(false); });
    // Comes last, so that the subscriptions above already exist when the graph goes to the map.
    OpenMainView();
}

void MainView::Start() {
    if (std::ranges::any_of(FindAllBelow<VuskPopup>(*parentItem()), &VuskPopup::IsActive))
        Log::Error(
            "Found active scene popups. Make sure all popups that are part of the scene for design "
            "purposes have the HidePopupPrototype component attached.");
}

void MainView::Update() {
    duties->lifeCycle.Update();
    // The exchange stores the new state and yields the old one, so the branch runs only on a
    // change. When the shop opens, false is replaced by true and the submenu counts as entered; in
    // the next frame both are true and nothing happens.
    if (const bool isInSubmenu = IsInSubmenu();
        std::exchange(wasInSubmenu, isInSubmenu) != isInSubmenu) {
        if (isInSubmenu) OnSubmenuEntered();
        else hud->WigglePrioCall();
    }
    duties->session.Update();
}

void MainView::LateUpdate() {
    // The mark holds for one frame. Left set, it would keep blocking taps after the pointer has
    // moved away.
    duties->taps.isMouseOverLockedBuildingArea = false;
    duties->areas.UpdatePin();
}

void MainView::OnEnable() {
    duties->taps.ListenToFingers(true);
}

void MainView::OnDisable() {
    // Pairs with OnEnable, so that touches are not handled while the view is disabled.
    duties->taps.ListenToFingers(false);
}

void MainView::OnDestroy() {
    duties->patrols.DestroyPreview();
}

// Modes

void MainView::ChangeViewMode(MainViewMode mode, bool forceUpdate) {
    if (mode == mainViewMode && !forceUpdate) return;
    // The new mode is stored before the old one is cleaned up, so code called from LeaveMode
    // already sees it. A forced change to the same mode gets equal values here and skips the
    // cleanup: a redraw in SetPatrolRoute keeps the route points.
    if (std::exchange(mainViewMode, mode) != mode) LeaveMode();
    VuskSelection::Current().selectedBriefingUnitIndex.reset();

    const BuildingType spawnBuildingType = duties->placement.SpawnBuildingType();
    // The building type is passed only in the two spawn modes; in others it is empty, even if an
    // earlier request left a type behind.
    duties->gameController->SetBuildingSpawnMode(
        IsSpawnBuildingMode(),
        IsSpawnBuildingMode() ? std::optional(spawnBuildingType) : std::nullopt);
    hud->SetTopBarFaded(IsSpawnBuildingMode());
    hud->ShowInstruction(mode);
    mainViewCommands->ChangeViewMode(mode);
    duties->patrols.UpdateUIPatrolCommands();

    // Unlike the cleanup in LeaveMode, this also happens on a forced redraw.
    ClearBuildingPreview();
    duties->modes.Apply(mode, spawnBuildingType);
    duties->areas.Apply(mode);

    // The sort is delayed, so subscribers of the event below run before it and must not count on
    // the sorted order.
    InvokeDelayedByFrames(*this, [this] { duties->sceneObjects->SortBuildingOrder(); });
    OnViewModeChanged(mode);
}

/// Ends whatever the last mode was waiting for, so that no late tap or answer acts in its name.
void MainView::LeaveMode() {
    mainViewCommands->VerifyPlacement().SetCallback({});
    duties->placement.AbandonSearch();
    duties->areas.AbandonSearch();
    duties->patrols.ClearPatrolKeypoints();
}

bool MainView::IsSpawnBuildingMode() const {
    // Verifying the position still belongs to placing, so the top bar stays faded and the spawn
    // mode stays on between the two steps.
    return mainViewMode == MainViewMode::SpawnBuilding ||
           mainViewMode == MainViewMode::VerifySpawnBuildingPosition;
}

void MainView::SetIsPatrolRouteMode(bool value) {
    // Other modes are left alone in both directions: during SpawnBuilding, neither true nor false
    // breaks off the placement.
    if (value && mainViewMode == MainViewMode::Normal) ChangeViewMode(MainViewMode::SetPatrolRoute);
    else if (!value && IsPatrolRouteMode()) ChangeToNormal();
}

// Other views

bool MainView::IsInSubmenu() const {
    return navigationGraph->ActiveNode() != ViewNodes::Map;
}

void MainView::OnSubmenuEntered() {
    ChangeToNormal();
    // An area choice cannot go on behind another view, so it is ended through the error path.
    if (duties->playAreasController->IsAreaSpawnMode()) NewPlayAreaError();
}

void MainView::GraphGoTo(std::string_view node) {
    navigationGraph->GoTo(node);
}

void MainView::OpenMainView() {
    GraphGoTo(ViewNodes::Map);
}

void MainView::OpenAvatar() {
    GraphGoTo(ViewNodes::Avatar);
}

void MainView::OpenMasteryMenu() {
    GraphGoTo(ViewNodes::Mastery);
}

void MainView::OpenCheatMenu() {
    // Without the developer setting the request is dropped silently, whoever makes it.
    if (!duties->settings->IsOn(Settings::DeveloperToolsKey)) return;
    GraphGoTo(ViewNodes::CheatMenu);
}

Event<>& MainView::OnOpenShopFromScript() {
    return PerGame<ShopOpening>().event;
}

void MainView::OpenShop() {
    // Raised before the graph moves, so subscribers act while the previous view is still the
    // active node.
    OnOpenShopFromScript()();
    GraphGoTo(ViewNodes::Shop);
}

void MainView::OpenShop(ShopItemCategory category, HowShopWasEntered how) {
    // Going through the plain version raises the script event here too. The tab follows with a
    // delay, which gives the shop time to open; the category is captured by value because the call
    // outlives this method.
    OpenShop();
    InvokeDelayedByFrames(*this, [this, category] { GetShopView()->ChangeToTab(category); });
    duties->tracking->TrackEvent("OpenShop", {{"How", EnumName(how)}});
}

void MainView::OpenSettings(SettingsSection section) {
    GraphGoTo(ViewNodes::Settings);
    InvokeDelayedByFrames(*this, [this, section] { GetSettingsView()->GoTo(section); });
}

void MainView::OpenSettingsFromShop() {
    OpenSettings(SettingsSection::Top);
    // OpenSettings has queued its own delayed jump to the top. The wait of two frames lets that go
    // first, so it does not override the account page.
    InvokeDelayedByFrames(
        *this, [this] { GetSettingsView()->OnButtonAccount(true); }, 2);
}

ShopView* MainView::GetShopView() const {
    // The search includes inactive objects, since the shop is normally not the open view when
    // someone asks for it. The result is kept in the handle for later calls.
    return VuskExtensions::FindIfNull(duties->shopView, Inactive::Include);
}

SettingsView* MainView::GetSettingsView() const {
    return VuskExtensions::FindIfNull(duties->settingsView, Inactive::Include);
}

AvatarView* MainView::GetAvatarView() const {
    return VuskExtensions::FindIfNull(duties->avatarView, Inactive::Include);
}

void MainView::SetNewAreaLocation(std::optional<Vector2d> value) {
    // Stored before the event, so that listeners reading NewAreaLocation get the new value.
    // Setting an equal value raises the event again.
    newAreaLocation = value;
    OnNewAreaLocationChanged();
}

// What the duties do

void MainView::SetAllObjectsUnselectable() {
    duties->modes.SetAllObjectsUnselectable();
}

bool MainView::EnoughUnitsAssignedOrOnTheWay(const SceneOperation& op,
                                             const std::string& unitName) const {
    return duties->modes.EnoughUnitsAssignedOrOnTheWay(op, unitName);
}

void MainView::OnClickSceneObject(SceneObject* sceneObject) {
    duties->taps.OnClickSceneObject(sceneObject);
}

void MainView::SelectUnit(SceneUnit* unit) {
    duties->taps.SelectUnit(unit);
}

void MainView::SelectBuilding(SceneBuilding* building) {
    duties->taps.SelectBuilding(building);
}

void MainView::SelectUnitForOperation(SceneOperation* operation, const std::string& unitName) {
    duties->taps.SelectUnitForOperation(operation, unitName);
}

const std::string& MainView::UnitNameForOperation() const {
    return duties->taps.UnitNameForOperation();
}

void MainView::OpenBuildingCommands() {
    duties->taps.OpenBuildingCommands();
}

void MainView::OnMouseOverLockedBuildingArea() {
    // Only sets the mark that LateUpdate clears, so it has to be called again in each frame in
    // which it should hold.
    duties->taps.isMouseOverLockedBuildingArea = true;
}

void MainView::RequestSpawnBuilding(const std::shared_ptr<UnplacedPurchase>& purchase) {
    duties->placement.RequestSpawnBuilding(purchase);
}

void MainView::RequestSpawnUnit(const std::shared_ptr<UnplacedPurchase>& purchase) {
    duties->placement.RequestSpawnUnit(purchase);
}

std::shared_ptr<PlayerBuilding> MainView::PlaceNewBuildingInternal(
    Vector2d spawnCoords, int playArea, const VuskLocation& location,
    const std::optional<VuskLocationFeatures>& features) {
    return duties->placement.PlaceNewBuildingInternal(spawnCoords, playArea, location, features);
}

std::shared_ptr<PlayerBuilding> MainView::SpawnBuilding(Vector2d coords, int playArea,
                                                        const std::string& guid) {
    return duties->placement.SpawnBuilding(coords, playArea, guid);
}

std::shared_ptr<PlayerUnit> MainView::SpawnUnit(Vector2d coords, const UnitsData& data,
                                                const PlayerBuilding* playerBuilding,
                                                const std::string& guid) {
    return duties->placement.SpawnUnit(coords, data, playerBuilding, guid);
}

void MainView::TryAbortSpawnBuildingAndChangeToNormal() {
    // Both aborts share one path in the placement duty; the interaction passed along tells a
    // building from a unit.
    duties->placement.TryAbort(UserInteraction::AbortSpawnBuilding);
}

void MainView::TryAbortSpawnUnitAndChangeToNormal() {
    duties->placement.TryAbort(UserInteraction::AbortSpawnUnit);
}

void MainView::ClearBuildingPreview() {
    duties->placement.ClearBuildingPreview();
}

bool MainView::IsSearchingBuildingFeatures() const {
    return duties->placement.IsSearchingBuildingFeatures();
}

void MainView::SubmitPatrolRoute() {
    duties->patrols.SubmitPatrolRoute();
}

void MainView::CancelPatrolRoute() {
    duties->patrols.CancelPatrolRoute();
}

void MainView::AbortPatrolPreview() {
    // The same call that LeaveMode makes. This method itself does not change the mode, so the
    // player can stay in it and begin a new route.
    duties->patrols.ClearPatrolKeypoints();
}

std::shared_ptr<PlayerPatrol> MainView::SpawnPatrol(Vector2d coords, PlayerUnit& playerUnit) {
    return duties->patrols.SpawnPatrol(coords, playerUnit);
}

void MainView::RequestPlayAreaLocation(int count, bool isHomebaseRelocation,
                                       LocationsCallback onSuccess, std::function<void()> onError) {
    // The callbacks arrive by value and are moved on, which spares a second copy of what they
    // captured.
    duties->areas.RequestPlayAreaLocation(count, isHomebaseRelocation, std::move(onSuccess),
                                          std::move(onError));
}

bool MainView::IsHomebaseRelocation() const {
    return duties->areas.IsHomebaseRelocation();
}

void MainView::NewPlayAreaError() {
    duties->areas.NewPlayAreaError();
}

void MainView::ConfirmNewStartLocation(bool value) {
    duties->areas.ConfirmNewStartLocation(value);
}

bool MainView::IsAchievementOnScreen() const {
    return mainAchievementDisplay->IsShowing();
}

bool MainView::IsShowingAd() const {
    return duties->session.IsShowingAd();
}

bool MainView::IsDebugCoordsEnabled() const {
    // The HUD owns this switch. The view keeps no copy that could drift from it.
    return hud->IsDebugCoordsEnabled();
}

void MainView::SetIsDebugCoordsEnabled(bool value) {
    hud->SetIsDebugCoordsEnabled(value);
}

}  // namespace vusk

#include "moc_MainView.cpp"
