#include "state/saving/PlayFabSaveGameManager.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "platform/base/Log.h"
#include "platform/device/ProfileFiles.h"
#include "platform/net/BackendClient.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/SaveGameVersionController.h"

namespace vusk {
namespace {

std::vector<std::string> AllKeys() {
    return {PlayFabSaveGameManager::SaveGameKey, PlayFabSaveGameManager::PlayerPathsKey,
            PlayFabSaveGameManager::PlayerPatrolPathsKey};
}

/// A route table that is missing or unreadable is an empty one.
PlayerPaths LoadUserData(const api::UserDataResult& result, const std::string& key) {
    const api::UserDataRecord* record = result.data.Find(key);
    if (!record) {
        Log::Warning("Failed to load key {} from userDataResult.", key);
        return {};
    }
    if (Text::IsBlank(record->value)) return {};

    std::optional<PlayerPaths> table;
    if (const auto read = FromJsonText(record->value, table); !read) {
        Log::Error("Failed to deserialize data for key {}. Exception: {}", key, read.Error());
        return {};
    }
    if (!table) Log::Warning("Deserialized data was null for {}. Using default value.", key);
    return std::move(table).value_or(PlayerPaths{});
}

/// The copy as the backend keeps it. The requests that another player keeps here, a receipt's text
/// among them, wait on this device alone until that player logs in here again: the backend's copy
/// is this player's, and another device of theirs has nothing to do with them.
std::string UploadedText(const SaveGame& copy) {
    Json document = ToJson(copy);
    Json& kept = document["sentRequests"];
    Json own = Json::array();
    for (std::size_t index = 0; index < copy.sentRequests.size(); ++index)
        if (copy.PlayerOf(copy.sentRequests[index]) == copy.playerId) own.push_back(kept[index]);
    kept = std::move(own);
    return DumpJson(document);
}

}  // namespace

std::string PlayFabSaveGameManager::UnreadableCopyFile(int dataVersion) {
    return fmt::format("savegame.backend.{}.unreadable.json", dataVersion);
}

void PlayFabSaveGameManager::Load(Callback callback) {
    if (!backend->IsLoggedIn()) {
        Log::Warning("PlayFab client not logged in, unable to load save game from server");
        SetCopyState(CopyState::Unknown);
        return Answer(callback, false);
    }
    backend->Send(
        this, api::GetUserDataRequest{.keys = AllKeys()},
        [this, callback](const api::UserDataResult& result) { OnUserData(result, callback); },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to load save game: {}", error.message);
            SetCopyState(CopyState::Unknown);
            Answer(callback, false);
        });
}

void PlayFabSaveGameManager::OnUserData(const api::UserDataResult& result,
                                        const Callback& callback) {
    if (!result.data.contains(SaveGameKey) && !result.data.empty()) {
        // Every save writes the copy together with its route tables, and only these are asked
        // for: an answer with records but not the copy's lost it on its way, or holds one that
        // cannot be read.
        Log::Error("Unable to find the save game among the {} records of the answer",
                   result.data.size());
        copyState = CountUnreadableAnswer(result);
        return Answer(callback, false);
    }
    heldCopy = result.saveCopy.value_or(api::SaveCopyMark{});
    if (!result.data.contains(SaveGameKey)) {
        SetCopyState(CopyState::Missing);
        SetSaveGame(SaveGame::Factory::Create(), nullptr);
        saveGame->version = 1;
    } else if (const auto read = ReadStoredCopy(result)) {
        SetCopyState(CopyState::Loaded);
        if (!result.saveCopy) heldCopy.version = saveGame->version;
    } else {
        Log::Error("Unable to parse save game: {}", read.Error());
        copyState = CountUnreadableAnswer(result);
        return Answer(callback, false);
    }
    FinishWithInventory(callback);
}

/// A load that brings no unreadable copy ends a row of them.
void PlayFabSaveGameManager::SetCopyState(CopyState state) {
    copyState = state;
    unreadableAnswer.clear();
    unreadableLoads = 0;
}

PlayFabSaveGameManager::CopyState PlayFabSaveGameManager::CountUnreadableAnswer(
    const api::UserDataResult& result) {
    // An answer that was damaged on its way says nothing about the copy, and the next one may
    // bring it whole; several kinds of damage leave the same empty text. What the backend holds
    // comes back the same as a whole, every record with its time and the data version, load after
    // load.
    std::string answer = ToJsonText(result);
    unreadableLoads = answer == unreadableAnswer ? unreadableLoads + 1 : 1;
    unreadableAnswer = std::move(answer);
    if (unreadableLoads < LoadsOfAnUnreadableCopy) return CopyState::Unknown;
    // Kept out of the game rather than lose a copy that could still be mended.
    return KeepUnreadableCopy(result) ? CopyState::Unreadable : CopyState::Unknown;
}

bool PlayFabSaveGameManager::KeepUnreadableCopy(const api::UserDataResult& result) const {
    const std::string name = UnreadableCopyFile(result.dataVersion);
    const std::string path = files->PathOf(name).string();
    if (const auto kept = files->Write(name, unreadableAnswer); !kept) {
        Log::Error("Unable to keep the unreadable online save game in {}: {}", path, kept.Error());
        return false;
    }
    Log::Warning(
        "The online save game could not be read in {} loads in a row and is given up; the answer "
        "that held it is kept in {}",
        unreadableLoads, path);
    return true;
}

Result<> PlayFabSaveGameManager::ReadStoredCopy(const api::UserDataResult& result) {
    const api::UserDataRecord& record = *result.data.Find(SaveGameKey);
    // A copy is never blank: the first save writes a whole document.
    if (Text::IsBlank(record.value)) return Failure{"the stored copy is empty"};
    const auto stored = SaveGame::Factory::Read(record.value);
    if (!stored) return Failure{stored.Error()};
    Log::Info("Loading save game version {} ({}), last updated {}", (*stored)->version,
              result.dataVersion, record.lastUpdated);

    const auto tables = std::make_shared<PathsAndPatrols>();
    tables->paths = LoadUserData(result, PlayerPathsKey);
    tables->patrols = LoadUserData(result, PlayerPatrolPathsKey);

    auto migrated = versionController->Validate(**stored);
    if (migrated) SetSaveGame(*stored, tables);
    return migrated;
}

void PlayFabSaveGameManager::FinishWithInventory(const Callback& callback) {
    // The stored inventory counts only when the backend's cannot be had.
    const Inventory stored = std::exchange(saveGame->inventory, Inventory());
    inventoryManager->LoadInventory(saveGame, Guard(this, [this, loaded = saveGame, stored,
                                                           callback](bool success, Inventory*) {
                                        if (!success) loaded->inventory = stored;
                                        Answer(callback, true);
                                        RaiseLoaded();
                                    }));
}

void PlayFabSaveGameManager::Save(Callback callback, SaveTarget saveTarget) {
    if (saveTarget == SaveTarget::LocalOnly) {
        Log::Warning("saveTarget == SaveTarget.LocalOnly. Not saving to PlayFab.");
        return Answer(callback, false);
    }
    if (!backend->IsLoggedIn()) {
        Log::Warning("Unable to save game, client is not logged in to PlayFab");
        return Answer(callback, false);
    }
    if (!saveGame) {
        Log::Info("saveGame == null");
        Log::Error(
            "saveGame == null. You should not make the first Save call before the saveGame is "
            "properly initialized.");
        return Answer(callback, false);
    }
    if (!saveGame->IsPlayedBy(backend->PlayerId())) {
        // It would replace the copy of the player who logged in since, who plays theirs once the
        // save game is loaded again.
        Log::Warning("Unable to save game, it is another player's than the one logged in");
        return Answer(callback, false);
    }

    saveGame->lastModifiedUtc = VuskDateTime::UtcNow();
    api::UpdateUserDataRequest request;
    request.data[SaveGameKey] = UploadedText(*saveGame);
    request.data[PlayerPathsKey] = ToJsonText(routes->paths);
    request.data[PlayerPatrolPathsKey] = ToJsonText(routes->patrols);
    request.saveCopy = api::SaveCopyMark{saveGame->saveLine, saveGame->version};
    request.grownFrom = api::SaveCopyMark{saveGame->grownFromLine, saveGame->grownFromVersion};
    backend->Send(
        this, std::move(request),
        [callback, version = saveGame->version](const api::UpdateUserDataResult& result) {
            Log::Info("Saved game to version {} ({})", version, result.dataVersion);
            Answer(callback, true);
        },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to save game: {}", error.message);
            Answer(callback, false);
            if (error.code == BackendErrorCode::CopySuperseded) OnCopySuperseded();
        });
}

void PlayFabSaveGameManager::DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) {
    if (!callback) callback = [] {};
    if (saveTarget == SaveTarget::LocalOnly) {
        Log::Warning("Not deleting playfab savegame because saveTarget is {}", saveTarget);
        return callback();
    }
    api::UpdateUserDataRequest request;
    request.keysToRemove = AllKeys();
    backend->Send(
        this, std::move(request),
        [callback](const api::UpdateUserDataResult&) {
            Log::Info("Deleted save game");
            callback();
        },
        [this, callback](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Info("Unable to delete save game: {}", error.Report());
            callback();
        });
}

}  // namespace vusk
