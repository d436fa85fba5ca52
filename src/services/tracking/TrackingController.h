#pragma once

#include <vector>

#include "platform/base/DateTime.h"
#include "services/tracking/UpgradeTracking.h"

namespace vusk {

class CoroutineRunner;
class Costs;
class Device;
class HttpClient;
class INotificationService;
class IPlayerManager;
class ISaveGameManager;
class ISessionController;
class LocationHelper;
class Settings;
class Stage;
struct PlayerMasterySet;
enum class HighscoreUpdateDuration;
enum class MapStyle;
enum class ShopItemCategory;

enum class ResourceChange { Positive, Negative };

/// Builds the analytics events that take knowledge of the game. Simple ones go straight to
/// `ITracking`.
class TrackingController final : public UpgradeTracking {
public:
    /// The name under which the player is known to all but the backend.
    static std::string GenerateUserId(const std::string& masterPlayerId);

    void Initialize();
    void Tick() { CheckFinishedUpgrades(); }

    void TrackResourceChange(const Costs& resources, const std::string& itemCategory,
                             const std::string& itemId, ResourceChange change);
    /// Sent a frame later, so that it carries the balance after the change.
    void TrackResourceChange(std::string_view resource, const std::string& itemType,
                             const std::string& itemId, std::int64_t amount);
    void TrackLeagueRewards(const Costs& bonusData, HighscoreUpdateDuration category);
    void TrackChallengeMilestone(const PlayerMasterySet& playerMasterySet, int milestoneIndex);
    void TrackDailyLoginBonus(int day, bool isDouble);
    void TrackShopPageOpen(ShopItemCategory pageId, const std::vector<std::string>& itemIds,
                           const std::string& transactionId, const std::string& pageViewId);
    void TrackShopItemClick(const std::string& itemId, int itemPagePosition,
                            const std::string& transactionId, const std::string& pageViewId);
    void TrackSelectHomeBase();

private:
    void OnNewSession();
    void TrackPlayerState();
    void TrackLoginEvent(const std::string& ipv4, MapStyle mapStyle);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<HttpClient> http;
    Inject<INotificationService> notificationService;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISessionController> sessionController;
    Inject<LocationHelper> locationHelper;
    Inject<Settings> settings;
    Inject<Stage> stage;
};

namespace VUSKDeviceInformation {

/// "Tablet" or "Phone", from a screen's size in pixels.
const char* GetDeviceType(double width, double height, double dotsPerInch);

}  // namespace VUSKDeviceInformation

}  // namespace vusk
