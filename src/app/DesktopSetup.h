#pragma once

#include <QLockFile>
#include <memory>
#include <optional>

#include "app/BuiltInServer.h"
#include "app/ShellOptions.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/location/LocationService.h"

namespace vusk {

/// What the command line comes to before a window opens: a locked profile, the servers to play on
/// and the place where the device is.
class DesktopSetup {
public:
    /// A failure's message is meant for the player.
    static Result<std::unique_ptr<DesktopSetup>> Open(const Clock& clock,
                                                      const ShellOptions& options);

    explicit DesktopSetup(const std::filesystem::path& profile);

    ProfileFiles files;
    Settings settings;
    std::unique_ptr<LocationService> location;
    std::string userAgent;
    bool needsNetwork = false;

private:
    Result<> Lock(const std::filesystem::path& profile);
    Result<> StartServer(const Clock& clock, const ShellOptions& options,
                         std::shared_ptr<const server::Dataset> map);
    Result<> LoadSettings(const ShellOptions& options);
    Result<> PlaceDevice(const ShellOptions& options);

    QLockFile lock;
    std::unique_ptr<BuiltInServer> builtInServer;
};

}  // namespace vusk
