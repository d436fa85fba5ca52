#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "services/tracking/ITracking.h"

namespace vusk {

class GameController;
class HttpClient;
class IPlayerManager;
class ISessionController;
class ProfileFiles;
class Settings;

struct LumetraDataEvent {
    /// None until the player is ready for tracking.
    std::optional<std::string> userId;
    std::string eventTime;
    std::string eventTimeLocal;
    std::string eventType;
    Json payload = Json::object();

    void MapJson(JsonFields& field);
};

/// The sink for the game's own event collector. It queues events, keeps the queue across restarts
/// and posts it in batches; a batch that fails stays at the head of the queue.
class LumetraDataAPI final : public ITracking, public Owner {
public:
    void Initialize();
    void Tick();

    void IdentifyUser(const std::string& /*userId*/) override {}
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& productId, double amount,
                      const std::string& currency) override;
    void TrackAdRevenue(double revenue, const std::string& currencyCode,
                        const std::string& adFormat) override;

private:
    /// Stamped with the time, the player and the session; it is not yet written to the file.
    LumetraDataEvent CreateEvent(const std::string& type, const EventData& data) const;
    void TryUpload();
    void UploadBatch();
    void Load();
    void Save();

    Inject<GameController> gameController;
    Inject<HttpClient> http;
    Inject<IPlayerManager> playerManager;
    Inject<ISessionController> sessionController;
    Inject<ProfileFiles> files;
    Inject<Settings> settings;

    std::vector<LumetraDataEvent> cachedEvents;
    std::optional<std::string> userId;
    double lastUploadTime = 0;
    bool isUploading = false;
};

}  // namespace vusk
