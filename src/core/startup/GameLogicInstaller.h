#pragma once

namespace vusk {

class ServiceContainer;

/// Composes the game: it binds every service, in the order in which their hooks run.
class GameLogicInstaller {
public:
    explicit GameLogicInstaller(ServiceContainer& services) : services(services) {}

    void InstallBindings();

private:
    ServiceContainer& services;
};

}  // namespace vusk
