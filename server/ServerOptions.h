#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Settings.h"

namespace vusk::server {

class Dataset;

/// How one local server is set up.
struct ServerOptions {
    /// Where the server keeps its state.
    std::filesystem::path dataFolder;
    /// The address under which games reach it, without a closing slash.
    std::string baseUrl;
    /// The map to serve; the generated town when null.
    std::shared_ptr<const Dataset> map;
    /// Holds over the title data that points at the local map services.
    std::map<std::string, std::string> titleData;
    /// Whether the cheat functions answer.
    bool isDev = false;
    /// Whether leagues are filled with simulated rivals, for a server with few players.
    bool hasLeagueRivals = false;
    /// Whether an answer waits until what it confirms would survive a power cut.
    bool syncsToDisk = true;
    /// How long a call waits for another writer of the database before it fails.
    std::chrono::milliseconds busyTimeout{5000};
    /// The free space that the data folder's disk keeps: a save that would leave less is refused,
    /// so that the database can still write what play needs.
    std::uintmax_t freeDiskFloor = 1U << 30U;
    /// These hold over the "settings.json" of the data folder.
    Settings settings;
};

/// The keys of the digest secrets, the same in the server's settings and in a game's.
inline constexpr const char* VerifySecretSetting = "verifySecret";
inline constexpr const char* RankingSecretSetting = "rankingSecret";
/// In a game's settings: "LAT,LON" of the middle of the server's map.
inline constexpr const char* MapCentreSetting = "mapCentre";

}  // namespace vusk::server
