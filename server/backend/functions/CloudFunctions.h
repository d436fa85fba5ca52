#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/net/Json.h"

namespace vusk::server {

struct Call;

/// The backend's cloud functions by name. A feature keeps its functions in a file of its own, with
/// one `Add…Functions` that `BackendService` calls; another service adds to
/// `BackendService::Functions()`.
class CloudFunctions {
public:
    /// Runs for the calling player, inside the call's transaction. The parameters are an object or
    /// null, and otherwise unchecked. A function refuses through its result, so it must do that
    /// before it changes anything.
    using Function = std::function<Json(Call& call, const Json& parameters)>;

    void Add(const std::string& name, Function function) {
        entries[name] = {.function = std::move(function)};
    }

    /// A cheat exists only on a server that was started for development.
    void AddCheat(const std::string& name, Function function) {
        entries[name] = {.function = std::move(function), .isCheat = true};
    }

    const Function* Find(const std::string& name, bool allowsCheats) const {
        const auto found = entries.find(name);
        const bool isOpen = found != entries.end() && (allowsCheats || !found->second.isCheat);
        return isOpen ? &found->second.function : nullptr;
    }

private:
    struct Entry {
        Function function;
        bool isCheat = false;
    };

    std::map<std::string, Entry> entries;
};

void AddNameCheckFunctions(CloudFunctions& functions);
void AddMasteryFunctions(CloudFunctions& functions);
void AddRewardFunctions(CloudFunctions& functions);
void AddLoginBonusFunctions(CloudFunctions& functions);
void AddLeagueFunctions(CloudFunctions& functions);

}  // namespace vusk::server
