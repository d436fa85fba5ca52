/*
 * Fills a developer's panel with controls that change the running game directly: its save game,
 * configuration, map, spawns and backend calls. `Awake` picks up the save game, lists the
 * operations and then lets `Builder` create the controls, each filed under a category that the
 * tabs show or hide. A plain button runs its action and then recolours all toggles from the live
 * game state, while a dropdown hands its current choice to the action when its own button is
 * clicked. The actions mostly pass on to the game's controllers. Those that touch `saveGame` check
 * it first, since it may not be loaded yet.
 */
#include "devtools/cheats/CheatView.h"

#include <QColor>

#include "backend/account/IPlayerManager.h"
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/rewards/IRewardsController.h"
#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "core/startup/LoadApp.h"
#include "core/time/VuskDateTime.h"
#include "devtools/cheats/FakeLeague.h"
#include "devtools/popups/DebugPopup.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridCellData.h"
#include "map/grid/GridController.h"
#include "map/view/VuskOnlineMap.h"
#include "map/view/VuskOnlineMapsInertia.h"
#include "map/weather/WeatherManager.h"
#include "map/weather/WeatherTag.h"
#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/InstallReferrer.h"
#include "platform/device/ProfileFiles.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "progression/achievements/AchievementController.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryController.h"
#include "screens/gates/PopupConfirmAccountDeletion.h"
#include "screens/main/MainView.h"
#include "screens/news/PopupInfoScreenController.h"
#include "services/consent/ConsentController.h"
#include "services/notifications/INotificationService.h"
#include "services/rating/RateAppControllerSimple.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskDropdown.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/SceneBuilding.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/operations/TutorialOperationsController.h"
#include "world/roamers/IceCreamTruckController.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

const QColor ToggleOn(0, 255, 0);
const QColor ToggleOff(255, 255, 255);

// `ToggleHiReferenceDPI` switches between these two values, and its button lights up on exact
// equality with the higher one.
constexpr double HiReferenceDpi = 400;
constexpr double ReferenceDpi = 200;
/// How long ago the last rating prompt seems to have been.
constexpr double RateAppHoursAgo = 7;
/// How long ago the last info screen seems to have been, so that the next one is due.
constexpr double InfoScreenDaysAgo = 4;
// The forged request signs the first number and claims the second, so its digest cannot fit its
// amount.
constexpr std::int64_t ForgedRewardCoins = 20;
constexpr std::int64_t ForgedClaimedAmount = 10000;

// Cuts off the fraction of a second and keeps the kind of time: 12:00:05.75 becomes 12:00:05.
DateTime WholeSeconds(DateTime time) {
    return DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond, time.Kind());
}

// Makes an upgrade that is complete from the start: it has no duration, and its purchase begins
// and ends at the same moment.
std::shared_ptr<PlayerObjectUpgrade> FinishedUpgrade(int level) {
    auto upgrade = std::make_shared<PlayerObjectUpgrade>();
    upgrade->level = level;
    upgrade->purchaseDuration = 0;
    upgrade->purchaseTimeStartUtc = upgrade->purchaseTimeFinishUtc = Time::DeviceUtc();
    return upgrade;
}

template <class Upgrades>
void FinishAll(Upgrades& upgrades, DateTime now) {
    // An entry may hold no upgrade, so the pointer is checked before use.
    for (auto& [key, upgrade] : upgrades)
        if (upgrade) upgrade->SetPurchaseTimeFinishUtc(now);
}

/// SHA-1 as upper-case pairs of hexadecimal digits, joined by hyphens, as the verification wants.
std::string RewardDigest(const std::string& text) {
    // The 20 bytes of a SHA-1 digest give 20 pairs and 19 hyphens, 59 characters in all. Small
    // bytes are padded, so 10 becomes "0A".
    std::vector<std::string> pairs;
    for (const unsigned char byte : Digest::Sha1(text))
        pairs.push_back(fmt::format("{:02X}", byte));
    return Text::Join(pairs, "-");
}

// Stands in as the answer type for calls where the arrival of an answer matters and its content
// does not.
struct NoAnswer {
    void MapJson(JsonFields& /*field*/) {}
};

}  // namespace

/// Creates the panel's controls, one for each cheat, and files them by category.
struct CheatView::Builder {
    CheatView& view;

    // The label serves as both the text and the object name. A button with an `isOn` condition
    // becomes a toggle, coloured by what the condition returns; without one it keeps the colour of
    // its template.
    VuskButton* Button(CheatViewCategory category, const std::string& label,
                       std::function<void()> action, std::function<bool()> isOn = {}) {
        auto* button = Stage::Create<VuskButton>(*view.buttonTemplate, *view.layout);
        button->SetText(label);
        button->setObjectName(ToQt(label));
        // The listener holds the view and not this `Builder`, which is a temporary in `Awake` and
        // long gone at the first click. The action runs before the colours are refreshed, so that
        // the toggles show the state it leaves behind.
        button->AddOnClickListener(&view, [view = &view, action = std::move(action)] {
            action();
            view->UpdateToggleColors();
        });
        if (isOn) view.toggles.emplace_back(button, std::move(isOn));
        view.AddToCategory(button, category);
        return button;
    }

    VuskDropdownWithButton* Dropdown(CheatViewCategory category, const std::string& label,
                                     const std::vector<std::string>& options,
                                     std::function<void(const VuskDropdown&)> action) {
        auto* control = Stage::Create<VuskDropdownWithButton>(*view.dropdownTemplate, *view.layout);
        Wire(*control, category, label, options, std::move(action));
        return control;
    }

    /// The typed text goes to `onInput` with the dropdown.
    VuskInputFieldDropdownWithButton* FilterDropdown(
        CheatViewCategory category, const std::string& label,
        const std::vector<std::string>& options, std::function<void(const VuskDropdown&)> action,
        std::function<void(const std::string&, VuskDropdown&)> onInput) {
        auto* control = Stage::Create<VuskInputFieldDropdownWithButton>(
            *view.filterDropdownTemplate, *view.layout);
        Wire(*control, category, label, options, std::move(action));
        VuskDropdown* dropdown = &control->GetVuskDropdown();
        // The typed text goes to `onInput` on each change, whereas `action` waits for the button.
        // What the text means is up to the caller: a filter for operations, an amount for
        // achievements.
        control->GetInputField().OnValueChanged.Subscribe(
            &view, [dropdown, onInput = std::move(onInput)](const std::string& text) {
                onInput(text, *dropdown);
            });
        return control;
    }

    // The list starts with all operations, and typing narrows it down through
    // `CheatView::FilterDropdown`.
    VuskInputFieldDropdownWithButton* OperationDropdown(
        const std::string& label, std::function<void(const VuskDropdown&)> action) {
        return FilterDropdown(CheatViewCategory::Ops_Units_Hotspots, label, view.allSpawnOps,
                              std::move(action),
                              [view = &view](const std::string& text, VuskDropdown& dropdown) {
                                  view->FilterDropdown(text, dropdown);
                              });
    }

    // Does the part that plain and filtered dropdowns share. Choosing an option has no effect by
    // itself; the click on the button next to it runs the action.
    void Wire(VuskDropdownWithButton& control, CheatViewCategory category, const std::string& label,
              const std::vector<std::string>& options,
              std::function<void(const VuskDropdown&)> action) {
        control.setObjectName(ToQt(label));
        control.GetVuskButton().SetText(label);
        control.GetVuskDropdown().SetOptions(options);
        VuskDropdown* dropdown = &control.GetVuskDropdown();
        // The dropdown is read at the time of the click, so the action gets the option selected
        // then. Unlike the listener in `Button`, this one does not refresh the toggle colours.
        control.GetVuskButton().AddOnClickListener(
            &view, [dropdown, action = std::move(action)] { action(*dropdown); });
        view.AddToCategory(&control, category);
    }

    void All();
};

void CheatView::Builder::All() {
    using enum CheatViewCategory;
    // The lambdas below capture these references, which stand for the view and the configuration
    // themselves, so they stay valid after this `Builder` is gone.
    CheatView& v = view;
    GameConfig& config = *v.gameConfig;

    Button(
        Unsorted, "Skip wait times", [&v] { v.SkipWaitTimes(); },
        [&config] { return config.disableBuildDuration; });
    Button(Unsorted, "Skip tutorial", [&v] { v.SkipTutorial(); });
    Button(Unsorted, "Set player name", [&v] { v.AskForPlayerName(); });
    Button(
        Unsorted, "Toggle VIP", [&v] { v.ToggleVIP(); },
        [&v] { return v.gameController->IsVIP(); });
    Button(Unsorted, "Toggle Xmas skin", [&v] { v.ToggleXmasSkin(); });
    Button(Unsorted, "Toggle seasons skin", [&v] { v.ToggleSeasonsSkin(); });
    Button(Unsorted, "Unlock avatars", [&v] { v.UnlockAvatars(); });
    Button(
        Unsorted, "Avatar debug texts", [&v] { v.ToggleAvatarDebugging(); },
        [&config] { return config.isAvatarDebugTextsEnabled; });
    Button(Unsorted, "Reward first achievement", [&v] { v.RewardFirstAchievement(); });
    Button(Unsorted, "Reward logins achievement", [&v] { v.RewardLoginsAchievement(); });
    Button(Unsorted, "Count a consecutive login", [&v] { v.XConsecutiveLogins(); });
    // The names must stay in the order of the enum and must not be filtered, because
    // `OnIncrementAchievementValue` turns the selected index back into the task.
    std::vector<std::string> tasks;
    for (const AchievementTask task : EnumValues<AchievementTask>())
        tasks.push_back(EnumName(task));
    auto* achievement = FilterDropdown(
        Unsorted, "Increase achievement", tasks,
        [&v](const VuskDropdown& dropdown) { v.OnIncrementAchievementValue(dropdown); },
        [&v](const std::string& text, VuskDropdown& dropdown) {
            v.AchievementValue(text, dropdown);
        });
    // The field takes an amount here instead of a filter, so it gets a placeholder of its own.
    achievement->GetInputField().setProperty("placeholder", "MainView/CheatsAmount");
    Button(Unsorted, "Legacy login bonus: next day", [&v] { v.IncrementLegacyDailyLoginBonus(); });
    Button(Unsorted, "Login bonus: next day", [&v] { v.NextDailyLoginBonus(); });
    Button(Unsorted, "Test reminder in a minute", [&v] { v.TestReminder(); });
    Button(Unsorted, "Ask for consent", [&v] { v.RequestConsentDialog(); });
    Button(Unsorted, "Ask for a rating", [&v] { v.RateAppTrigger(); });
    Button(
        Unsorted, "Rating debug displays", [&v] { v.ToggleRateAppDebugDisplays(); },
        [&v] { return v.rateAppController->IsDebugGUIEnabled(); });
    Button(Unsorted, "Last rating 7 hours ago", [&v] { v.SetLastRateAppTime(); });
    Button(
        Unsorted, "High reference DPI", [&v] { v.ToggleHiReferenceDPI(); },
        [] { return Fingers::ReferenceDpi() == HiReferenceDpi; });
    Button(Unsorted, "Toggle main UI", [&v] { v.ToggleMainUI(); });
    Button(Unsorted, "Next info screen", [&v] { v.ShowInfoScreen(); });
    std::vector<std::string> infoScreens;
    for (const auto& name : config.infoScreenData.infoScreenPopupNames) infoScreens.push_back(name);
    Dropdown(Unsorted, "Show info screen", infoScreens,
             [&v](const VuskDropdown& dropdown) { v.ShowInfoScreen(dropdown); });
    Button(Unsorted, "Fake league end", [&v] { v.AskForFakeLeague(); });
    Button(Unsorted, "Forged reward request", [&v] { v.TestForgedVerifyFunction(); });
    Button(Unsorted, "Install referrer", [&v] { v.DebugInstallReferrer(); });
    Button(Unsorted, "Apply translation updates", [&v] { v.ApplyLocaUpdates(); });
    Button(Unsorted, "Unlink account", [&v] { v.UnlinkPlayerAccount(); });
    Button(Unsorted, "Log in as user2", [&v] { v.ReloginUser2(); });
    Button(Unsorted, "Delete save and quit", [&v] { v.DeleteSaveAndQuit(); });

    Button(Currency, "Add 100 tickets", [&v] { v.AddTickets(100); });
    Button(Currency, "Add 10000 coins", [&v] { v.AddCurrency(CurrencyType::Coins, 10000); });
    Button(Currency, "Add 100 emeralds", [&v] { v.AddCurrency(CurrencyType::EMeralds, 100); });
    Button(Currency, "Set coins to 0", [&v] { v.SetCurrency(CurrencyType::Coins, 0); });
    Button(Currency, "Daily free bundle now", [&v] { v.ShowDailyFreeBundle(); });

    Button(Mastery, "Unlock mastery cosmetics", [&v] { v.UnlockMasteryCosmetics(); });
    Button(Mastery, "Finish all challenges", [&v] { v.FinishMasteryChallenges(); });
    Button(Mastery, "Challenges end in a minute", [&v] { v.MasteryResetTimeIn1Minute(); });
    Button(Mastery, "Show mastery popups", [&v] { v.ShowMasteryPopups(); });

    Button(
        Debug_Displays, "Grid border", [&v] { v.ToggleBorder(); },
        [&v] { return v.gridController->IsGridEnabled(); });
    // The toggle reads as off when the map is of another class or has no inertia.
    Button(
        Debug_Displays, "Map inertia on fixed step", [&v] { v.ToggleInertiaMode(); },
        [&v] {
            auto* map = dynamic_cast<VuskOnlineMap*>(&*v.vuskMap);
            return map && map->MapInertia() && map->MapInertia()->isFixedUpdate;
        });
    // Building the argument from iterators turns the operation pointers into the `SceneObject`
    // pointers that `ToggleDebug` takes. The units and buildings below are passed in the same way.
    Button(Debug_Displays, "Operation debug labels", [&v] {
        const auto& ops = v.sceneObjects->AllSceneOperations();
        v.ToggleDebug({ops.begin(), ops.end()});
    });
    Button(Debug_Displays, "Unit debug labels", [&v] {
        const auto& units = v.sceneObjects->AllSceneUnits();
        v.ToggleDebug({units.begin(), units.end()});
    });
    Button(Debug_Displays, "Building debug labels", [&v] {
        const auto& buildings = v.sceneObjects->AllSceneBuildings();
        v.ToggleDebug({buildings.begin(), buildings.end()});
    });
    Button(Debug_Displays, "Log weather tags", [&v] { v.PrintWeatherTags(); });
    std::vector<std::string> weathers;
    for (const WeatherTag tag : EnumValues<WeatherTag>()) weathers.push_back(EnumName(tag));
    Dropdown(Debug_Displays, "Set weather", weathers,
             [&v](const VuskDropdown& dropdown) { v.OnSetWeather(dropdown); });

    Button(
        Ops_Units_Hotspots, "Fast operation spawns", [&v] { v.ToggleFastOpSpawns(); },
        [&config] { return config.IsFastOpSpawns(); });
    OperationDropdown("Spawn operation", [&v](const VuskDropdown& d) { v.SpawnOp(d); });
    OperationDropdown("Spawn priority operation",
                      [&v](const VuskDropdown& d) { v.SpawnPrioOp(d); });
    OperationDropdown("Spawn with bonus tickets",
                      [&v](const VuskDropdown& d) { v.SpawnOpWithBonus(d); });
    Button(Ops_Units_Hotspots, "Spawn operation at a place", [&v] { v.SpawnPOIOp(); });
    Button(Ops_Units_Hotspots, "Spawn weather operation", [&v] { v.SpawnWeatherOp(); });
    Button(Ops_Units_Hotspots, "Destroy all operations", [&v] { v.DestroyAllOps(); });
    Button(Ops_Units_Hotspots, "Spawn tutorial hotspot", [&v] { v.SpawnTutorialHotspot(); });
    Button(Ops_Units_Hotspots, "Prepare hotspot completion",
           [&v] { v.PrepareHotspotCompletion(); });
    Button(Ops_Units_Hotspots, "Fix unit states", [&v] { v.FixUnitState(); });
    Button(Ops_Units_Hotspots, "Reroll ice-cream truck", [&v] { v.RerollICTSpawnCounter(); });
    Button(Ops_Units_Hotspots, "Ice-cream truck sooner", [&v] { v.DecreaseICTSpawnCounter(); });
    Button(Ops_Units_Hotspots, "Spawn 16 depots", [&v] { v.Spawn16Depots(); });
    Button(Ops_Units_Hotspots, "Spawn 48 depots", [&v] { v.Spawn48Depots(); });
    Button(Ops_Units_Hotspots, "Fill depots with units", [&v] { v.FillDepotsWithUnits(); });
    Button(Ops_Units_Hotspots, "All units on patrol", [&v] { v.SendAllUnitsOnPatrol(); });
}

CheatView::CheatView() = default;
CheatView::~CheatView() = default;

void CheatView::Awake() {
    // Subscribing comes before the query below, so a save game that arrives later replaces the one
    // held here.
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
    // Covers a save game that was loaded before this panel woke up and whose event has therefore
    // passed.
    if (!saveGame) saveGame = saveGameManager->GetSaveGame();
    debugGraph->setVisible(false);
    // The field stays hidden but is still used: `AskForPlayerName` puts the popup's text into it,
    // and `SubmitPlayerName` reads the name from there.
    inputPlayerName->setVisible(false);
    buttonSubmitPlayerName->setVisible(false);
    buttonSubmitPlayerName->AddOnClickListener(this, &CheatView::SubmitPlayerName);
    popupLeagueTest->Dismiss();
    popupTextInput->Dismiss();

    // This list must be filled before the controls are built, since the operation dropdowns take
    // it as their options. Its order has to follow the table, because `SpawnDebugOp` uses a
    // position in it as the row to spawn. A row "12" with the title "Fire" becomes "12 Fire".
    for (const OperationsData& row : gameConfig->operations)
        allSpawnOps.push_back(row.id + " " +
                              VuskExtensions::Localize("OP_TITLE_" + row.id, "Operations"));
    Builder{*this}.All();
    InitializeTabButtons();
}

void CheatView::OnShow() {
    // The game may have changed while the panel was closed, so the colours are worked out again.
    UpdateToggleColors();
    // A running tutorial would lie over the panel and take its taps; it goes on behind it.
    tutorialGate->SetVisible(false);
}

// Must mirror `OnShow`, or a running tutorial would stay invisible after the panel closes.
void CheatView::OnHide() {
    tutorialGate->SetVisible(true);
}

// Tabs and filtering

void CheatView::AddToCategory(QQuickItem* control, CheatViewCategory category) {
    // Each control is kept in two places: `FilterCategory` uses the full list to hide everything
    // and the list by category to bring one group back.
    allCheatButtons.push_back(control);
    cheatButtonsMap[category].push_back(control);
}

// The first tab shows everything and the tab at position n shows category n - 1. Tabs beyond the
// last category are left without text or listener.
void CheatView::InitializeTabButtons() {
    const std::vector<CheatViewCategory> categories = EnumValues<CheatViewCategory>();
    for (qsizetype i = 0; i < tabButtons.size(); ++i) {
        VuskButton* tab = tabButtons[i];
        if (i == 0) {
            tab->SetText("All");
            tab->AddOnClickListener(this, [this] { FilterCategory(std::nullopt); });
        } else if (static_cast<std::size_t>(i - 1) < categories.size()) {
            const CheatViewCategory category = categories[i - 1];
            // The enum names use underscores for spaces: "Debug_Displays" becomes "Debug
            // Displays".
            tab->SetText(Text::Replace(EnumName(category), "_", " "));
            tab->AddOnClickListener(this, [this, category] { FilterCategory(category); });
        }
    }
}

// Shows one category, or all controls when none is given, and marks the matching tab.
void CheatView::FilterCategory(std::optional<CheatViewCategory> category) {
    // Position 0 belongs to the "All" tab, so a category with the value 2 selects tab 3. This
    // needs enum values that count up from 0 in the order in which the tabs were set up.
    const int selected = category ? static_cast<int>(*category) + 1 : 0;
    for (qsizetype i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setProperty("isSelected", i == selected);
    // With a category this hides every control, and the last loop reveals the chosen ones; without
    // one it shows them all and the method is done.
    for (QQuickItem* control : allCheatButtons) control->setVisible(!category);
    if (!category) return;
    for (QQuickItem* control : cheatButtonsMap[*category]) control->setVisible(true);
}

// Ignores case and matches any part of the text, so an operation can be found by its id as well as
// by its title. Each change searches the full list again, which brings options back when
// characters are deleted.
void CheatView::FilterDropdown(std::string_view filterInput, VuskDropdown& dropdown) {
    const std::string filter = Text::ToLower(filterInput);
    std::vector<std::string> options;
    for (const std::string& op : allSpawnOps)
        if (Text::Contains(Text::ToLower(op), filter)) options.push_back(op);
    dropdown.SetOptions(options);
}

void CheatView::EvaluateToggleColor(VuskButton* button, const std::function<bool()>& isOn) {
    if (button) button->setProperty("color", isOn() ? ToggleOn : ToggleOff);
}

// No button remembers whether it is on. The conditions are asked anew, so changes made elsewhere
// in the game also show at the next refresh.
void CheatView::UpdateToggleColors() {
    for (const auto& [button, isOn] : toggles) EvaluateToggleColor(button, isOn);
}

// Build times and currencies

void CheatView::SkipWaitTimes() {
    // The former state is kept, because finishing the pending work belongs to switching the cheat
    // on. Switching it off restores the durations but does not undo what was finished.
    const bool wasOff = !gameConfig->disableBuildDuration;
    gameConfig->disableBuildDuration = !gameConfig->disableBuildDuration;
    if (!wasOff || !saveGame) return;
    // One moment is taken for all, so that buildings, units and upgrades finish at the same time.
    const DateTime now = WholeSeconds(VuskDateTime::UtcNow());
    for (const auto& building : saveGame->buildings) building->SetPurchaseTimeFinishUtc(now);
    for (const auto& unit : saveGame->units) unit->SetPurchaseTimeFinishUtc(now);
    FinishAll(saveGame->buildingUpgrades, now);
    FinishAll(saveGame->unitUpgrades, now);
    FinishAll(saveGame->unitUpgradesArea0, now);
    FinishAll(saveGame->unitUpgradesArea1, now);
    FinishAll(saveGame->unitUpgradesArea2, now);
}

// The amount goes to each of the four ticket types, so a call with 100 hands out 400 tickets in
// all.
void CheatView::AddTickets(std::int64_t amount) {
    CurrencyAmounts amounts;
    for (const CurrencyType ticket :
         {CurrencyType::T1, CurrencyType::T2, CurrencyType::T3, CurrencyType::T4})
        amounts[ticket] = amount;
    rewardsController->CollectFromCheatMenu(amounts);
}

void CheatView::AddCurrency(CurrencyType currency, std::int64_t amount) {
    CurrencyAmounts amounts;
    amounts[currency] = amount;
    rewardsController->CollectFromCheatMenu(amounts);
}

// An absolute amount cannot be expressed as a reward, so this writes to the save game, whereas
// `AddCurrency` passes a gain to the rewards controller.
void CheatView::SetCurrency(CurrencyType currency, std::int64_t amount) {
    if (saveGame) saveGame->SetVirtualCurrencyFromCheatMenu(currency, amount);
}

// Operations, units and hotspots

void CheatView::ToggleFastOpSpawns() {
    // The setting changes first, so that the reset of the timers already runs under the new one.
    gameConfig->ToggleFastOpSpawns();
    operationsController->ResetAllSpawnTimers();
}

void CheatView::DestroyAllOps() {
    // The loop runs over a copy of the list, because destroying an operation may take it out of
    // the live one while the loop is still going.
    const std::vector<SceneOperation*> ops = sceneObjects->AllSceneOperations();
    for (SceneOperation* op : ops) operationsController->DestroyOperation(op);
}

void CheatView::PrepareHotspotCompletion() {
    hotspotsController->DebugPrepareHotspotForCompletion();
}

// Frees units that are marked as working although their operation is not in the scene. A unit in
// that state without an assigned operation counts as stuck too, and units in other states are left
// alone.
void CheatView::FixUnitState() {
    if (!saveGame) return;
    for (const auto& unit : saveGame->units) {
        if (unit->state != PlayerUnitState::Work) continue;
        bool exists = false;
        for (const SceneOperation* op : sceneObjects->AllSceneOperations())
            if (unit->assignedOperationGuid &&
                op->playerOperation->guid == *unit->assignedOperationGuid)
                exists = true;
        // Reached with `exists` still false when no scene operation has the unit's guid; the unit
        // can then be sent out again from its building.
        if (!exists) unit->state = PlayerUnitState::IdleAtBuilding;
    }
}

// Spawns the operation selected in the dropdown. The choice does not travel as an argument but
// through `debugSpawnIndex`, which therefore has to be set before the spawn is requested.
void CheatView::SpawnDebugOp(const VuskDropdown& dropdown, bool isPrio, bool log) {
    const std::string name = dropdown.Value();
    if (log) Log::Info("Spawn Op {}", name);
    // The text is looked up in the full list, because a filter may have shortened the dropdown:
    // the second option shown can be the fortieth operation.
    const auto found = std::find(allSpawnOps.begin(), allSpawnOps.end(), name);
    operationsController->debugSpawnIndex = static_cast<int>(found - allSpawnOps.begin());
    tutorialOperationsController->SpawnTutorialOp(
        {.spawnRequirement =
             isPrio ? SpawnRequirement::FromDebugIndexWithPrio : SpawnRequirement::FromDebugIndex,
         .focusCamera = true});
}

void CheatView::SpawnOp(const VuskDropdown& dropdown) {
    SpawnDebugOp(dropdown, false, true);
}

void CheatView::SpawnPrioOp(const VuskDropdown& dropdown) {
    SpawnDebugOp(dropdown, true, false);
}

void CheatView::SpawnPOIOp() {
    tutorialOperationsController->SpawnTutorialOp(
        {.spawnRequirement = SpawnRequirement::AtPoi, .focusCamera = true});
}

void CheatView::SpawnWeatherOp() {
    tutorialOperationsController->SpawnTutorialOp(
        {.spawnRequirement = SpawnRequirement::WeatherBased, .focusCamera = true});
}

void CheatView::SpawnOpWithBonus(const VuskDropdown& dropdown) {
    // Puts the counter one short of the bonus, so that the next counted operation reaches it: with
    // a bonus at 10 it is set to 9. This has to happen before the spawn.
    if (saveGame) saveGame->verifiedSpawnedOpsCount = saveGame->bonusTicketRandomOpCount - 1;
    SpawnOp(dropdown);
}

void CheatView::SpawnTutorialHotspot() {
    tutorialOperationsController->SpawnTutorialHotspot({});
}

void CheatView::RerollICTSpawnCounter() {
    iceCreamTruckController->RerollSpawnCounter();
}

void CheatView::DecreaseICTSpawnCounter() {
    iceCreamTruckController->DebugDecreaseSpawnCounter();
}

// The counts are totals to reach and not additions, four for each of four types. With automatic
// placing off, the new depots go to the inventory.
void CheatView::Spawn16Depots() {
    SpawnDepots({{BuildingType::Firestation, 4},
                 {BuildingType::Hospital, 4},
                 {BuildingType::Policestation, 4},
                 {BuildingType::Workshop, 4}},
                false);
}

// Raises the totals to twelve of each type, 48 together, and puts the new ones on the map as well.
void CheatView::Spawn48Depots() {
    SpawnDepots({{BuildingType::Firestation, 12},
                 {BuildingType::Hospital, 12},
                 {BuildingType::Policestation, 12},
                 {BuildingType::Workshop, 12}},
                true);
}

// Tops up the player's depots to the requested totals and gives each requested type a finished
// upgrade. The list is taken by value, because the counts are lowered here.
void CheatView::SpawnDepots(std::vector<std::pair<BuildingType, int>> buildingsToSpawn,
                            bool autoPlace) {
    if (!saveGame) return;
    // Takes the buildings that the player already owns off the totals: 3 hospitals out of 4 leave
    // 1 to add. With 5 the count falls to -1, and the loop below adds none.
    for (const auto& building : saveGame->buildings)
        for (auto& [type, count] : buildingsToSpawn)
            if (type == building->buildingType) --count;
    const GridController::Cells cells = gridController->DiscoveredCells();
    MainView* mainView = gameController->GetMainView();
    // Runs on across the types, so that the next type continues on the following cell instead of
    // starting again at the first.
    int counter = 0;
    for (const auto& [type, count] : buildingsToSpawn) {
        for (int i = 0; i < count; ++i) {
            // The building enters the inventory in either case; placing it on the map is a second
            // step.
            shopController->AddToInventory(type, InventoryAddReason::Purchase,
                                           shopController->SelectedPlayArea());
            Log::Info("Add To Inventory: {}", type);
            if (autoPlace && !cells.empty() && mainView) {
                // The remainder wraps around when there are more buildings than cells: with 5
                // cells, a counter of 6 gives cell 1. The check for an empty list above also keeps
                // this from dividing by zero.
                const auto& cell = cells[static_cast<std::size_t>(counter) % cells.size()];
                // Placing may yield no building. When it does yield one, its construction time is
                // ended at once.
                if (auto placed = mainView->DebugPlaceBuilding(cell->cellCoords, 0))
                    placed->SetPurchaseTimeFinishUtc(Time::DeviceUtc());
            }
            ++counter;
        }
        // The upgrade is set once for the type, even if no depot of it had to be added.
        saveGame->buildingUpgrades[type] = FinishedUpgrade(DepotUpgradeLevel);
    }
    if (mainView) mainView->ChangeViewMode(MainViewMode::Normal, true);
}

// Gives each building a finished upgrade of its own and fills it with units up to `UnitsPerDepot`.
// Each building receives a single kind of unit, and the kind changes from one building to the
// next.
void CheatView::FillDepotsWithUnits() {
    if (!saveGame) return;
    MainView* mainView = gameController->GetMainView();
    int counter = 0;
    // The list is copied, since spawning units works on the game while the loop runs; the shared
    // pointers keep the buildings alive meanwhile.
    const std::vector<std::shared_ptr<PlayerBuilding>> buildings = saveGame->buildings;
    for (const auto& building : buildings) {
        saveGame->buildingUpgradesIndividual[building->guid] = FinishedUpgrade(DepotUpgradeLevel);
        // Collects the table rows that fit this type of building. The pointers lead into the
        // configuration's table, which is not changed here.
        std::vector<const UnitsData*> rows;
        for (const UnitsData& row : gameConfig->units)
            if (row.buildingtype == building->buildingType) rows.push_back(&row);
        // A building type without units gets none, instead of a division by nought.
        if (rows.empty()) {
            Log::Warning("No unit rows for {}", building->buildingType);
            // A skipped building still counts, so the kinds given to the later ones do not depend
            // on it.
            ++counter;
            continue;
        }
        // The first remainder cycles through the kinds, and the second keeps the index inside a
        // shorter list. If `UnitRowsPerDepot` were 4, a counter of 5 would give index 1, or 0 for
        // a type with a single row.
        const std::size_t index = static_cast<std::size_t>(counter % UnitRowsPerDepot);
        const UnitsData& row = *rows[index % rows.size()];
        int assigned = 0;
        for (const auto& unit : saveGame->units)
            if (unit->IsAssignedBuilding(building.get())) ++assigned;
        // Units already assigned are counted, so a second click does not overfill the building. A
        // full one gives zero or less, and the loop does not run.
        const int missing = UnitsPerDepot - assigned;
        Log::Info("Spawning {} units of type {}", missing, row.unitname);
        // Without a main view nothing is spawned, but the building's upgrade above still holds. A
        // new unit has its purchase ended at once, so that it is ready for use.
        for (int i = 0; mainView && i < missing; ++i)
            if (auto unit = mainView->SpawnUnit(building->coords, row, building.get()))
                unit->SetPurchaseTimeFinishUtc(WholeSeconds(Time::DeviceUtc()));
        ++counter;
    }
}

void CheatView::SendAllUnitsOnPatrol() {
    const GridController::Cells cells = gridController->DiscoveredCells();
    MainView* mainView = gameController->GetMainView();
    // Leaving early with no cells also protects the remainder below from dividing by zero.
    if (cells.empty() || !mainView) return;
    // The units are copied to a list of their own, so that sending them out cannot disturb the
    // loop.
    const std::vector<SceneUnit*> units = sceneObjects->AllSceneUnits();
    std::size_t counter = 0;
    for (SceneUnit* unit : units) {
        // Deals the cells out in turn and starts over at the end: with 3 cells, the fourth unit
        // goes to the first cell again.
        const Vector2d coords = cells[counter++ % cells.size()]->cellCoords;
        // The patrol and the unit get the same coordinates, so that the two belong to one place.
        mainView->SpawnPatrol(coords, *unit->playerUnit);
        unit->Patrol(coords);
    }
}

// Map and displays

void CheatView::ToggleInertiaMode() {
    // The inertia belongs to the online map's class. With another kind of map, or without inertia,
    // the click has no effect.
    auto* map = dynamic_cast<VuskOnlineMap*>(&*vuskMap);
    if (VuskOnlineMapsInertia* inertia = map ? map->MapInertia() : nullptr)
        inertia->isFixedUpdate = !inertia->isFixedUpdate;
}

void CheatView::ToggleBorder() {
    gridController->SetIsGridEnabled(!gridController->IsGridEnabled());
}

void CheatView::ToggleDebug(const std::vector<SceneObject*>& list) {
    for (SceneObject* sceneObject : list) sceneObject->ToggleDebug();
}

void CheatView::OnSetWeather(const VuskDropdown& dropdown) {
    // The options were made from the enum names, so the text parses back to its tag. A text that
    // names no tag leaves the weather as it is.
    if (const auto tag = ParseEnum<WeatherTag>(dropdown.Value()))
        weatherManager->SetDebugWeather(*tag);
}

void CheatView::PrintWeatherTags() {
    // Logs one line for each merged play area, with its tags joined by commas, as these are the
    // tags that operations are chosen by.
    for (const int area : playAreasController->MergedPlayAreas()) {
        std::vector<std::string> names;
        for (const WeatherTag tag : weatherManager->GetWeatherTagsForOperations(area))
            names.push_back(EnumName(tag));
        Log::Info("Weather Tags Area {}: {}", area, Text::Join(names, ","));
    }
}

void CheatView::ToggleHiReferenceDPI() {
    // Anything other than the lower value leads back to it: 200 becomes 400, while 400 or an
    // unexpected 300 becomes 200.
    Fingers::SetReferenceDpi(Fingers::ReferenceDpi() == ReferenceDpi ? HiReferenceDpi
                                                                     : ReferenceDpi);
}

void CheatView::ToggleMainUI() {
    if (MainView* mainView = gameController->GetMainView()) mainView->ToggleMainUI();
}

// Player, achievements and avatars

void CheatView::AskForPlayerName() {
    // The popup opens with the current name, or empty while no save game is loaded.
    popupTextInput->SetTextInput(saveGame ? saveGame->playerName : "");
    popupTextInput->SetCallback(Guard(this, [this](bool accepted) {
        if (!accepted) return;
        // The text takes the way through the hidden field, so that the popup and the submit button
        // share one path.
        inputPlayerName->SetText(popupTextInput->TextInput());
        SubmitPlayerName();
    }));
    popupTextInput->Show();
}

void CheatView::SubmitPlayerName() {
    const std::string name = inputPlayerName->GetText();
    // An empty name is dropped here and never sent.
    if (name.empty()) return;
    // The button stays locked while the request is under way and is released by the answer,
    // whether it succeeded or not. A return added between the two would leave it locked.
    buttonSubmitPlayerName->SetButtonInteractable(false);
    playerManager->SetPlayerName(name, Guard(this, [this](bool success) {
                                     buttonSubmitPlayerName->SetButtonInteractable(true);
                                     if (!success) inputPlayerName->SetText("Error");
                                 }));
}

void CheatView::RewardFirstAchievement() {
    const auto& rows = gameConfig->achievementRewards.dataArray;
    // The reward is collected without asking whether the achievement was reached; an empty table
    // gives nothing.
    if (!rows.empty()) rewardsController->CollectAchievementReward(rows.front());
}

void CheatView::RewardLoginsAchievement() {
    // The loop runs to the end on purpose, so the last row of the login task wins when there are
    // several. The pointer stays null if there is none.
    const AchievementRewardsData* last = nullptr;
    for (const AchievementRewardsData& row : gameConfig->achievementRewards)
        if (row.achievementtask == AchievementTask::XConsecutiveLogins) last = &row;
    if (last) rewardsController->CollectAchievementReward(*last);
}

void CheatView::XConsecutiveLogins() {
    achievementController->Increment(AchievementTask::XConsecutiveLogins, 1);
}

// Runs while the amount is being typed and stores it for the later click on the button. Text that
// is no number, zero and negative numbers count as 0: "12" gives 12, "-3" gives 0.
void CheatView::AchievementValue(std::string_view text, const VuskDropdown& /*dropdown*/) {
    const auto value = Text::ParseInt(text);
    achievementValue = value && *value > 0 ? *value : 0;
}

void CheatView::OnIncrementAchievementValue(const VuskDropdown& dropdown) {
    if (!saveGame) return;
    // The index of the option is taken as the enum value, which holds as long as the options list
    // all tasks in the order of the enum.
    const auto task = static_cast<AchievementTask>(dropdown.ValueInt());
    // The value is raised in the save game first, so that the award check that follows already
    // sees it. The log then reads it back to show the total.
    saveGame->achievementSaveData.Increment(task, 0, achievementValue);
    achievementController->RetroactivelyAwardAchievements();
    Log::Info("Increased achievement {} by {}. New value: {}", task, achievementValue,
              saveGame->achievementSaveData.GetValue(task, 0));
}

// Puts the pieces of the avatar layers into the inventory as durable items. The body layer, layers
// without a configuration and the pieces marked as present from the start are left out.
void CheatView::UnlockAvatars() {
    if (!saveGame) return;
    for (const AvatarLayerType layer : EnumValues<AvatarLayerType>()) {
        if (layer == AvatarLayerType::Body) continue;
        const AvatarLayerConfig* config = gameConfig->avatarsConfig.FindConfig(layer);
        if (!config) continue;
        for (const AvatarPiece& piece : config->parts)
            if (!piece.isGameStartPiece) saveGame->inventory.CollectDurableItem(piece.id);
    }
}

void CheatView::ToggleAvatarDebugging() {
    gameConfig->isAvatarDebugTextsEnabled = !gameConfig->isAvatarDebugTextsEnabled;
}

void CheatView::SkipTutorial() {
    // There may be no tutorial at the moment, in which case the click does nothing.
    if (Tutorial3Controller* tutorial = Tutorial3Controller::Instance())
        tutorial->DebugSkipTutorial();
}

// Mastery

void CheatView::UnlockMasteryCosmetics() {
    if (!saveGame) return;
    for (const std::string& id : gameConfig->FindAllMasteryRewardCosmetics())
        saveGame->inventory.CollectDurableItem(id);
}

void CheatView::FinishMasteryChallenges() {
    masteryController->DebugFinishAllChallenges();
}

void CheatView::MasteryResetTimeIn1Minute() {
    // The weekly request is sent from the callback of the daily one, so the two follow each other
    // instead of running at the same time.
    masteryService->MasteryResetTimeIn1Minute(MasteryCategory::Daily, Guard(this, [this] {
                                                  masteryService->MasteryResetTimeIn1Minute(
                                                      MasteryCategory::Weekly, {});
                                              }));
}

void CheatView::ShowMasteryPopups() {
    popupHelper->ShowMasteryLevelUp();
    popupHelper->ShowMasteryFinalMilestone();
}

// Login bonus, reminders, consent, rating, shop and news

void CheatView::IncrementLegacyDailyLoginBonus() {
    if (saveGame) ++saveGame->nextLoginDayBase0;
}

void CheatView::NextDailyLoginBonus() {
    // The bonus opens when the answer has arrived, after the backend has dealt with the request.
    // Opening it right away could still show the day before.
    AzureFunctionsHelper::ExecuteFunction<NoAnswer>(
        this, "NextDailyLogin2Function", Json::object(),
        std::function<void(const NoAnswer&)>(
            [this](const NoAnswer&) { loginBonus2Tools->ShowLoginBonus(); }));
}

void CheatView::TestReminder() {
    // The interval is given in hours, so one minute is 1.0 / 60. Written with integers, the
    // division would yield 0.
    notificationService->CreateLocalReminder({.locaCodeTitle = "Title",
                                              .locaCodeBody = "The body",
                                              .locaCodeSubtitle = "Subtitle",
                                              .intervalHours = 1.0 / 60,
                                              .identifier = "TestReminder"});
    masteryController->debugNotificationSystem = true;
}

void CheatView::RequestConsentDialog() {
    consentController->ShowConsentDialog();
}

void CheatView::RateAppTrigger() {
    rateAppController->Trigger(RateAppCondition::PatchNotesClosed);
}

void CheatView::ToggleRateAppDebugDisplays() {
    rateAppController->SetIsDebugGUIEnabled(!rateAppController->IsDebugGUIEnabled());
}

void CheatView::SetLastRateAppTime() {
    if (saveGame) saveGame->timeLastRateApp = Time::DeviceUtc().AddHours(-RateAppHoursAgo);
}

void CheatView::ToggleVIP() {
    gameController->SetIsVIP(!gameController->IsVIP());
}

void CheatView::ToggleXmasSkin() {
    gameController->ToggleXmasSkin();
}

void CheatView::ToggleSeasonsSkin() {
    gameController->ToggleSeasonsSkin();
}

void CheatView::ShowDailyFreeBundle() {
    // Moving the reset time to the present makes the bundle due without waiting for the rest of
    // the day.
    if (saveGame) saveGame->dailyFreeBundleResetTimeUtc = VuskDateTime::UtcNow();
}

void CheatView::ShowInfoScreen() {
    // The date is moved back before the screen is requested, so that the request already finds it:
    // on the 10th it reads the 6th.
    if (saveGame)
        saveGame->lastInfoScreenShownDate = Time::DeviceLocal().AddDays(-InfoScreenDaysAgo);
    popupInfoScreenController->ShowInfoScreen();
}

// Names the screen to show, where the version without an argument leaves the choice to the
// controller.
void CheatView::ShowInfoScreen(const VuskDropdown& dropdown) {
    if (saveGame)
        saveGame->lastInfoScreenShownDate = Time::DeviceLocal().AddDays(-InfoScreenDaysAgo);
    popupInfoScreenController->ShowInfoScreen(dropdown.Value());
}

// Accounts and the backend

void CheatView::DeleteSaveAndQuit() {
    // The panel steps back first, so that the confirmation is not opened on top of it.
    Back();
    PopupConfirmAccountDeletion* popup = popupHelper->ShowConfirmAccountDeletion();
    if (!popup) return;
    popup->DebugDisableText();
    // Nothing is deleted before the popup is confirmed; declining leaves the account and the files
    // as they are.
    popup->SetCallback(Guard(this, [this](bool isConfirmed) {
        if (!isConfirmed) return;
        gameController->UnlinkPlayerAndQuit();
        // With the controls hidden, no further cheat can be pressed while the game is on its way
        // out.
        layout->setVisible(false);
        buttonBack->setVisible(false);
        // These files are removed separately from the account. If one cannot be deleted, a warning
        // is logged and the loop goes on to the next.
        for (const char* cache : {"POIs.json", "friendsInfo.json"})
            if (auto deleted = files->Delete(cache); !deleted) Log::Warning("{}", deleted.Error());
    }));
}

void CheatView::UnlinkPlayerAccount() {
    playerManager->UnlinkPlayer({});
}

void CheatView::ReloginUser2() {
    Relogin("user2");
}

// Switches to another test account by changing the postfix of the login id, which must be set
// before the login is requested.
void CheatView::Relogin(const std::string& userIdPostfix) {
    Log::Info("Relogin: {}", userIdPostfix);
    gameConfig->editorLoginIdPostfix = userIdPostfix;
    // Deletes the local copy of the save game and no other. The login waits for the callback, so
    // that the new account does not start on the old account's file.
    saveGameManager->DeleteSaveGame(SaveTarget::LocalOnly,
                                    Guard(this, [this] { loadApp->RequestLogin(); }));
}

void CheatView::DebugInstallReferrer() {
    installReferrer->Query([](const InstallReferrer::Answer& answer) {
        // Missing details mean that the query failed, and then the message and the response code
        // are all there is to log.
        if (!answer.details) {
            Log::Error("Install referrer query failed.");
            Log::Error("{}", answer.errorMessage);
            Log::Error("Response code: {}", answer.responseCode);
            return;
        }
        const InstallReferrer::Details& details = *answer.details;
        Log::Info("Install referrer: {}", details.installReferrer);
        Log::Info("Referrer click timestamp: {}", details.referrerClickTimestampSeconds);
        Log::Info("Install begin timestamp: {}", details.installBeginTimestampSeconds);
        Log::Info("Referrer click server timestamp: {}",
                  details.referrerClickTimestampServerSeconds);
        Log::Info("Install begin server timestamp: {}", details.installBeginTimestampServerSeconds);
        Log::Info("Install version: {}", details.installVersion);
        Log::Info("Google Play instant: {}", details.googlePlayInstant);
    });
}

void CheatView::ApplyLocaUpdates() {
    // The translations are read anew, with whatever has been put into their files since.
    Localization::UseTerms(Localization::LoadShippedTerms());
    Log::Info("Applied translation updates");
}

// Sends a reward request whose digest does not match its amount, to try out how the backend
// reports such a request. No currency is added here.
void CheatView::TestForgedVerifyFunction() {
    CurrencyAmounts amounts;
    amounts[CurrencyType::Coins] = ForgedRewardCoins;
    Json parameters = Json::object();
    // A new guid for each call keeps repeated tests from sharing an item id.
    parameters["ItemId"] = "op_" + Random::NewGuid();
    parameters["IsRewarded"] = false;
    for (const auto& [currency, amount] : amounts) {
        if (amount <= 0) continue;
        // The code is used twice as a key: a code "XX" sends the amount as "XX" and its digest as
        // "XX_Hash".
        const std::string code = VUSKCurrencies::GetString(currency);
        // The digest covers the true amount, the request claims far more.
        parameters[code] = ForgedClaimedAmount;
        // The digest depends on the exact order of player id, secret, code and amount. It is
        // computed for 20 coins while the request says 10000.
        parameters[code + "_Hash"] =
            RewardDigest(playerManager->PlayerMasterId() + gameConfig->VerifySecret() + code +
                         std::to_string(amount));
    }
    // The first callback reports that the function answered, which says nothing about its verdict
    // on the reward; the second one runs when the call itself fails.
    AzureFunctionsHelper::ExecuteFunction<NoAnswer>(
        this, "VerifyRewardFunction", std::move(parameters),
        std::function<void(const NoAnswer&)>([](const NoAnswer&) {
            Log::Info(
                "VerifyRewardFunction executed: an alert about the forged request should now "
                "appear in the operators' channel.");
        }),
        [] { Log::Error("VerifyRewardFunction failed to execute!"); });
}

void CheatView::AskForFakeLeague() {
    // The popup's values are read when it is accepted, so they are the ones last entered.
    // Declining opens nothing.
    popupLeagueTest->SetCallback(Guard(this, [this](bool accepted) {
        if (accepted)
            OpenLeagueEndScreen(popupLeagueTest->Category(), popupLeagueTest->GetLeagueTier(),
                                popupLeagueTest->PlayersInLeague(), popupLeagueTest->PlayerRank());
    }));
    popupLeagueTest->Show();
}

// Shows the reward popup for a made-up league with the player at the given rank. The league is
// generated on the device from the configuration.
void CheatView::OpenLeagueEndScreen(HighscoreUpdateDuration category, LeagueTier leagueTier,
                                    int playersInLeague, int playerRank) {
    PopupLeagueV2Reward* popup = popupHelper->ShowPopupLeagueV2Reward();
    // Carries the player's own avatar and home base into the fake entry. Without a save game these
    // fields stay at their defaults, and the name is empty.
    PlayerInfoCustomData self;
    if (saveGame) {
        self.avatar = saveGame->avatar.ToList();
        self.homeBaseCityName = saveGame->homeBaseCityName.value_or("");
        self.homeBaseTwoLetterCode = saveGame->homeBaseTwoLetterCode.value_or("");
    }
    const FakeLeague league =
        FakeLeague::Generate(*gameConfig, category, leagueTier, playersInLeague, playerRank,
                             {.name = saveGame ? saveGame->playerName : "",
                              .playerId = playerManager->PlayerMasterId(),
                              .customData = self});
    Log::Info("Fake league {} {} with {} entries", league.category, league.tier,
              league.entries.size());
    // The popup may be missing; the league has been generated and its size logged by then, so the
    // log still shows the result.
    if (popup) popup->Initialize(league.ToRanking());
}

}  // namespace vusk

#include "moc_CheatView.cpp"
