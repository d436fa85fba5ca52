/*
 * Puts the game together in a fixed order and takes it down again. The constructor registers the
 * platform's services, then the game's own, then whatever the environment adds, and after that
 * creates the boot scene and starts the container. Bindings come first because the boot scene is
 * built with injected services, and the scene comes before the start because services look for its
 * controller.
 */
#include "core/startup/Game.h"

#include "core/scenes/GameScenes.h"
#include "core/startup/GameLogicInstaller.h"
#include "platform/device/Device.h"
#include "platform/device/GamingServices.h"
#include "platform/device/InstallReferrer.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/ads/SimulatedAds.h"
#include "platform/device/analytics/SimulatedAnalytics.h"
#include "platform/device/consent/SimulatedConsent.h"
#include "platform/device/location/LocationService.h"
#include "platform/device/notifications/DesktopNotifications.h"
#include "platform/device/purchasing/SimulatedPurchasing.h"
#include "platform/device/review/SimulatedReview.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "platform/device/sound/SoundDevice.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"
#include "platform/slippy_map/SlippyMapInstaller.h"
#include "platform/toolkit/SceneManager.h"

namespace vusk {

// The parameter is moved into the first member, so the engine and the stage have to read from
// environment and no longer from given. This relies on the order in which the class declares its
// members.
Game::Game(GameEnvironment given)
    : environment(std::move(given)),
      engine(environment.clock, environment.seed),
      stage(engine, environment.windowSize) {
    ServiceContainer& services = engine.Services();
    InstallPlatform();
    GameLogicInstaller(services).InstallBindings();
    // The hook is optional. Its place after both installers is what lets it replace their
    // bindings, such as the simulated purchasing.
    if (environment.bindDevice) environment.bindDevice(services);
    CreateBootScene();
    services.Start();
}

Game::~Game() {
    // Runs while all members still exist. They are destroyed after this body in reverse order: the
    // stage, the engine, then the environment.
    engine.Shutdown();
}

void Game::InstallPlatform() {
    ServiceContainer& services = engine.Services();
    // The objects bound as instances exist already. Apart from the settings, which the environment
    // holds itself, they belong to whoever supplied the environment. The Bind calls further down
    // name classes for the container to create.
    services.BindInstance(environment.settings);
    services.BindInstance(environment.device);
    services.BindInstance(environment.files);
    services.BindInstance(environment.transport);
    services.BindInstance(environment.sound);
    services.BindInstance(environment.location);
    services.Bind<SceneManager>();
    services.Bind<HttpClient>();
    services.Bind<BackendClient>();
    services.Bind<SimulatedGameServices, GameServicesClient>();
    services.Bind<SimulatedPurchasing, Purchasing>();
    services.Bind<SimulatedAds, AdMediation>();
    // One class stands behind both interfaces, so replacing it for a device means covering both of
    // them.
    services.Bind<SimulatedAnalytics, AnalyticsSdk, AttributionSdk>();
    services.Bind<SimulatedConsent, ConsentSdk>();
    services.Bind<SimulatedReview, InAppReview>();
    // The class is listed among its own keys, so it can be requested directly as well as through
    // NotificationCenter.
    services.Bind<DesktopNotifications, DesktopNotifications, NotificationCenter>();
    services.Bind<SimulatedGamingServices, GamingServices>();
    services.Bind<DesktopInstallReferrer, InstallReferrer>();
    InstallSlippyMap(services);
}

}  // namespace vusk
