#include "state/saving/CachedSaveGameManager.h"

#include <algorithm>

#include "backend/account/BackendPlayerManager.h"
#include "foundation/util/UUIDGenerator.h"
#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/LocalSaveGameManager.h"
#include "state/saving/PlayFabSaveGameManager.h"

namespace vusk {
namespace {

using CopyState = PlayFabSaveGameManager::CopyState;

/// The counter of a save game that was written when it was made and never since.
constexpr int BlankVersion = 1;

/// The requests that a device copy which is not played keeps go on in the copy that is played, each
/// with the player for whom it was made: this player's are carried out on their account, once by
/// their ids, and another player's wait until that player logs in here again; a purchase of the app
/// store that one of them holds is not kept again for the player who plays. What another player's
/// copy spent and earned goes with its own progress, which stays that player's.
void CarryKeptRequests(const SaveGame& from, SaveGame& to) {
    for (const SentRequest& sent : from.sentRequests) {
        if (std::ranges::find(to.sentRequests, sent.requestId, &SentRequest::requestId) !=
            to.sentRequests.end())
            continue;
        SentRequest carried = sent;
        carried.playerId = from.PlayerOf(sent);
        to.sentRequests.push_back(std::move(carried));
    }
}

api::SaveCopyMark MarkOf(const SaveGame& copy) {
    return {copy.saveLine, copy.version};
}

api::SaveCopyMark OriginOf(const SaveGame& copy) {
    return {copy.grownFromLine, copy.grownFromVersion};
}

BackendLoginMethod LoginMethodOf(const BackendPlayerManager& player) {
    if (player.IsSignedInWithApple()) return BackendLoginMethod::AppleSignIn;
    if (player.IsSignedInWithGoogle()) return BackendLoginMethod::GoogleSignIn;
    return BackendLoginMethod::CustomId;
}

}  // namespace

void CachedSaveGameManager::Load(Callback callback) {
    if (!callback) callback = [](bool) {};
    const Copy previous{deviceManager->GetSaveGame(), deviceManager->GetPaths()};
    Copy device = LoadDeviceCopy();
    leftCopy.reset();
    if (device.saveGame && IsAnotherPlayers(*device.saveGame)) {
        // As after game services were signed in with an account that another phone linked: this
        // player's progress is the backend's, and the device's copy would replace it.
        Log::Warning("The local save game is another player's. Using the online save game.");
        leftCopy = std::exchange(device, {}).saveGame;
    }
    if (device.saveGame) KeepLineToThisDevice(*device.saveGame);

    isLoadingPlayfabSavegame = true;
    backendManager->Load(Guard(this, [this, previous, device, callback](bool success) {
        isLoadingPlayfabSavegame = false;
        if (success) return Reconcile(device, callback);
        if (CanPlayWithoutBackend(device)) return FallBack(device, callback);

        Log::Warning("Loading online save game failed, and this device has no progress to play");
        MakeCurrent(previous);
        callback(false);
    }));
}

CachedSaveGameManager::Copy CachedSaveGameManager::LoadDeviceCopy() {
    bool isLoaded = false;
    deviceManager->Load([&isLoaded](bool success) { isLoaded = success; });
    if (!isLoaded) {
        Log::Warning("No local save game found");
        return {};
    }
    Log::Info("Local save game found, version: {}", deviceManager->GetSaveGame()->version);
    return {deviceManager->GetSaveGame(), deviceManager->GetPaths()};
}

void CachedSaveGameManager::Reconcile(const Copy& device, const Callback& callback) {
    const Copy online{backendManager->GetSaveGame(), backendManager->GetPaths()};
    Log::Info("Online save game found, version: {}", online.saveGame->version);
    playerManager->CheckForceLoadOnlineSave(Guard(
        this, [this, device, online, callback](bool isForced, std::optional<bool> isDeleting) {
            // A deletion's request, or its stop, may have reached the backend after the game gave
            // up on it or ended: the deletion that the backend holds is the one that is pending.
            for (const Copy& copy : {device, online})
                if (copy.saveGame && isDeleting)
                    copy.saveGame->isRequestingAccountDeletion = *isDeleting;
            if (IsBackendPreferred(device, online) || isForced) {
                Log::Info("Using online save game, version: {}", online.saveGame->version);
                // What it keeps may never have reached the backend, as a deletion or a claim.
                if (device.saveGame && !MayBeAnotherAccounts(*device.saveGame, *online.saveGame))
                    leftCopy = device.saveGame;
                BeginLine(*online.saveGame, backendManager->HeldCopy());
                Finish(online, callback);
            } else {
                Log::Info("Using local save game, version: {}", device.saveGame->version);
                if (device.saveGame->saveLine.empty()) BeginLine(*device.saveGame, {});
                Finish(device, callback);
                // The device's copy may be newer, but what the player holds is the backend's to
                // say: a grant or a price whose answer was lost with the last run is only there.
                // Loaded now that the copy is in play, so that its queued spends are taken off.
                inventoryManager->LoadInventory(device.saveGame);
            }
        }));
}

bool CachedSaveGameManager::IsBackendPreferred(const Copy& device, const Copy& online) const {
    if (!device.saveGame) return true;
    if (MayBeAnotherAccounts(*device.saveGame, *online.saveGame)) {
        Log::Warning(
            "Mismatching login method between local and online savegame. Using online savegame.");
        return true;
    }
    if (backendManager->GetCopyState() == CopyState::Loaded &&
        !api::MayReplace(backendManager->HeldCopy(), MarkOf(*device.saveGame),
                         OriginOf(*device.saveGame))) {
        Log::Warning(
            "The online save game was saved after the one that the local save game grew from. "
            "Using online savegame.");
        return true;
    }
    return online.saveGame->version >= device.saveGame->version;
}

/// Another way of signing in may be another account's, and then the backend's copy is played. A
/// copy that this account played, before a link or while its sign-in fell back to the device's
/// id, is compared by its version like any other: it may hold what the device has spent since.
bool CachedSaveGameManager::IsThisPlayers(const SaveGame& copy) const {
    return !copy.playerId.empty() && playerManager->IsLoggedIn() &&
           copy.playerId == playerManager->PlayerMasterId();
}

bool CachedSaveGameManager::MayBeAnotherAccounts(const SaveGame& device,
                                                 const SaveGame& online) const {
    // The save game that stands in for a missing copy says nothing about who played.
    return backendManager->GetCopyState() == CopyState::Loaded &&
           device.loginMethod != online.loginMethod && !IsThisPlayers(device);
}

bool CachedSaveGameManager::IsAnotherPlayers(const SaveGame& copy) const {
    return !copy.playerId.empty() && playerManager->IsLoggedIn() &&
           copy.playerId != playerManager->PlayerMasterId();
}

bool CachedSaveGameManager::CanPlayWithoutBackend(const Copy& device) const {
    const bool hasProgress = device.saveGame && device.saveGame->version > BlankVersion;
    return hasProgress || backendManager->GetCopyState() == CopyState::Unreadable;
}

void CachedSaveGameManager::FallBack(Copy device, const Callback& callback) {
    Log::Info("Loading online save game failed, using local save game");
    if (!device.saveGame) {
        Log::Warning("saveGame == null. Creating new SaveGame.");
        device = {SaveGame::Factory::Create(), std::make_shared<PathsAndPatrols>()};
    }
    // A copy that was given up, as it cannot be read, is the one that this copy's saves replace.
    if (backendManager->GetCopyState() == CopyState::Unreadable)
        BeginLine(*device.saveGame, backendManager->HeldCopy());
    else if (device.saveGame->saveLine.empty())
        BeginLine(*device.saveGame, OriginOf(*device.saveGame));
    Finish(device, callback);
}

/// From now on the copy's saves count along a line of this device's own, which began from the
/// backend's copy `origin`. Its name is this device's and this moment's, so that no other device,
/// nor this one at another load, names the same; it draws nothing from the game's chance.
void CachedSaveGameManager::BeginLine(SaveGame& copy, const api::SaveCopyMark& origin) const {
    copy.saveLine = UUIDGenerator::Generate(
        fmt::format("{}/{}/{}/{}", playerManager->DeviceUniqueIdentifier(), copy.saveLine,
                    copy.version, Time::DeviceUtc().Ticks()));
    copy.grownFromLine = origin.line;
    copy.grownFromVersion = origin.version;
    copy.saveLineDevice = LineDeviceOf(copy.saveLine);
}

/// A device's copy that another device put here, as a backup or a copied data folder does, goes on
/// along a line of this device's own, begun from that copy: the backend takes it only over the very
/// copy it was, and the other device's saves along its line stay the other's. A line that no device
/// names, from an older game, is this device's.
void CachedSaveGameManager::KeepLineToThisDevice(SaveGame& copy) const {
    if (copy.saveLine.empty()) return;
    const std::string device = LineDeviceOf(copy.saveLine);
    if (copy.saveLineDevice.empty()) copy.saveLineDevice = device;
    if (copy.saveLineDevice == device) return;
    Log::Warning("The local save game was saved on another device; it begins a line of its own");
    BeginLine(copy, MarkOf(copy));
}

/// Tells nothing of the device's identifier, with which it logs in.
std::string CachedSaveGameManager::LineDeviceOf(const std::string& line) const {
    return Digest::ToHex(
        Digest::Sha256(fmt::format("{}/{}", playerManager->DeviceUniqueIdentifier(), line)));
}

void CachedSaveGameManager::MakeCurrent(const Copy& copy) {
    deviceManager->SetSaveGame(copy.saveGame, copy.routes);
    backendManager->SetSaveGame(copy.saveGame, copy.routes);
}

void CachedSaveGameManager::Finish(const Copy& chosen, const Callback& callback) {
    MakeCurrent(chosen);
    if (const auto left = std::exchange(leftCopy, nullptr); left && left != chosen.saveGame)
        CarryKeptRequests(*left, *chosen.saveGame);
    chosen.saveGame->loginMethod = LoginMethodOf(*playerManager);
    if (playerManager->IsLoggedIn()) chosen.saveGame->playerId = playerManager->PlayerMasterId();
    Log::Info("loginMethod: {}", chosen.saveGame->loginMethod);
    OnPathsLoaded(chosen.routes);
    callback(true);
    OnSaveGameLoaded(chosen.saveGame);
}

void CachedSaveGameManager::Save(Callback callback, SaveTarget saveTarget) {
    deviceManager->Save(std::move(callback), saveTarget);
    if (saveTarget == SaveTarget::LocalOnly) {
        Log::Info("Saved to local");
        return;
    }
    const auto device = deviceManager->GetSaveGame();
    const auto online = backendManager->GetSaveGame();
    if (device && online) online->version = device->version;
    backendManager->Save({}, SaveTarget::All);
}

std::shared_ptr<SaveGame> CachedSaveGameManager::GetSaveGame() const {
    if (isLoadingPlayfabSavegame)
        Log::Error(
            "Playfab savegame is still being loaded. You shouldn't access the GetSaveGame method "
            "before that has finished. Otherwise you might use a reference that is later discarded "
            "and not used.");
    return deviceManager->GetSaveGame();
}

void CachedSaveGameManager::SetSaveGame(std::shared_ptr<SaveGame> saveGame,
                                        std::shared_ptr<PathsAndPatrols> pathsAndPatrols) {
    deviceManager->SetSaveGame(std::move(saveGame), std::move(pathsAndPatrols));
}

void CachedSaveGameManager::DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) {
    deviceManager->DeleteSaveGame(saveTarget, {});
    backendManager->DeleteSaveGame(saveTarget, std::move(callback));
}

}  // namespace vusk
