/*
 * Stores and returns a player's key-value data and records events. Clients write only to the
 * ReadWrite scope here; ReadOnly can be fetched, and Hidden holds the backend's own mark of which
 * save game copy is stored. An update passes through a fixed order: the save copy's precedence,
 * the limits on size and disk, the writes, the removals, the number of keys, the mark and finally
 * the data version. The save game and its mark have to change together, since the next update is
 * judged by that mark.
 */
#include <filesystem>

#include "platform/net/BackendJsonRequests.h"
#include "server/backend/Database.h"
#include "server/backend/Operations.h"
#include "server/backend/PlayerData.h"

namespace vusk::server {
namespace {

using PlayerData::Scope;

constexpr int MostKeys = 100;
/// What one player's keys may hold together: the largest save that a game sends, with its routes,
/// and room beside it for the records that it keeps apart.
constexpr std::size_t MostStoredBytes = 24U << 20U;
/// The key of the save game's copy, and where the backend notes which copy it is.
constexpr const char* SaveGameKey = "savegame";
// Lives in the Hidden scope, so neither of the two reading operations returns it as a key.
constexpr const char* SaveCopyKey = "savegameCopy";
// 16 KiB, or 16,384 bytes, of the body written out as JSON text.
constexpr std::size_t LargestEvent = 16U << 10U;
/// Of all players together; older ones are dropped.
constexpr int EventsKept = 50'000;

int DataVersion(Call& call) {
    const auto version =
        call.database.Number("SELECT data_version FROM players WHERE id = ?", call.playerId);
    // Throws if the player has no row, so the call's player must exist.
    return static_cast<int>(version.value());
}

// An empty `keys` asks for everything in the scope. A key that is asked for but not stored is
// simply absent from the result, without an error.
api::UserDataResult ReadData(Call& call, Scope scope, const std::vector<std::string>& keys) {
    api::UserDataResult result{.dataVersion = DataVersion(call)};
    auto rows =
        call.database.Query("SELECT key, updated FROM player_data WHERE player = ? AND scope = ?",
                            call.playerId, scope);
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        if (!keys.empty() && std::ranges::count(keys, key) == 0) continue;
        result.data[key] = {PlayerData::Get(call, scope, key).value(),
                            ReadTime(rows.getColumn(1)).value()};
    }
    // The mark is added only when the save game itself is in the answer, so a client that asks for
    // other keys gets none.
    if (scope == Scope::ReadWrite && result.data.contains(SaveGameKey) &&
        PlayerData::Get(call, Scope::Hidden, SaveCopyKey))
        result.saveCopy = PlayerData::Load<api::SaveCopyMark>(call, Scope::Hidden, SaveCopyKey);
    return result;
}

bool MayReplaceHeldCopy(Call& call, const api::UpdateUserDataRequest& request) {
    // There is nothing to compare unless the request brings both a save game and its mark. The
    // same holds if no save game is stored yet.
    if (!request.saveCopy || !request.data.contains(SaveGameKey)) return true;
    if (!PlayerData::Get(call, Scope::ReadWrite, SaveGameKey)) return true;
    const auto held = PlayerData::Load<api::SaveCopyMark>(call, Scope::Hidden, SaveCopyKey);
    // A request that does not say which copy it grew from is judged as if it had named an empty
    // mark.
    return api::MayReplace(held, *request.saveCopy,
                           request.grownFrom.value_or(api::SaveCopyMark{}));
}

void NoteSaveCopy(Call& call, const api::UpdateUserDataRequest& request) {
    // A save game that arrives without a mark, or is removed, takes the old mark with it. Left
    // behind, that mark would describe a copy that is no longer stored and could turn away later
    // ones.
    const bool removesCopy = std::ranges::count(request.keysToRemove, SaveGameKey) > 0;
    if (request.data.contains(SaveGameKey) && request.saveCopy)
        PlayerData::Save(call, Scope::Hidden, SaveCopyKey, *request.saveCopy);
    else if (request.data.contains(SaveGameKey) || removesCopy)
        call.database.Run("DELETE FROM player_data WHERE player = ? AND scope = ? AND key = ?",
                          call.playerId, Scope::Hidden, SaveCopyKey);
}

Outcome<api::UserDataResult> GetUserData(Call& call, const api::GetUserDataRequest& request) {
    return ReadData(call, Scope::ReadWrite, request.keys);
}

Outcome<api::UserDataResult> GetReadOnlyData(Call& call,
                                             const api::GetUserReadOnlyDataRequest& request) {
    return ReadData(call, Scope::ReadOnly, request.keys);
}

/// Whether the data folder's disk keeps its floor of free space once `more` bytes are written.
bool LeavesFloorOfDisk(const Call& call, std::size_t more) {
    // With an error code, the query reports failure through it instead of throwing.
    std::error_code failure;
    const auto space = std::filesystem::space(call.options.dataFolder, failure);
    // A disk that cannot be asked is left to say itself when it is full.
    return failure || space.available >= call.options.freeDiskFloor + more;
}

Outcome<api::UpdateUserDataResult> UpdateUserData(Call& call,
                                                  const api::UpdateUserDataRequest& request) {
    // Has to come before the writes, as it compares the request with the copy that is still held.
    if (!MayReplaceHeldCopy(call, request))
        return BackendError{BackendErrorCode::CopySuperseded,
                            "The backend holds a later copy of the save game than the one that "
                            "this copy grew from"};
    // Before anything is written, what the player's keys will hold: one that grows past the bound
    // or past what the disk may give is refused, and one that holds more already may shrink.
    auto sizes = PlayerData::Sizes(call, Scope::ReadWrite);
    std::size_t before = 0;
    for (const auto& [key, bytes] : sizes) before += bytes;
    // Replaces the old size of a key and does not add to it: a value of 10 MB overwritten by one
    // of 12 MB makes the total grow by 2 MB.
    for (const auto& [key, value] : request.data) sizes[key] = value.size();
    // Removals come after the new values, as in the writes below, so a key that is in both lists
    // ends up removed and counts nothing.
    for (const std::string& key : request.keysToRemove) sizes.erase(key);
    std::size_t after = 0;
    for (const auto& [key, bytes] : sizes) after += bytes;
    // A player who holds 30 MB may still go down to 28 MB, although that is above the bound of 24,
    // because only growth is refused.
    if (after > before && after > MostStoredBytes)
        return Invalid(fmt::format("A player stores at most {} MB", MostStoredBytes >> 20U));
    // Only the growth is asked of the disk, so an update that keeps or lowers the total passes
    // even when the disk is nearly full.
    if (after > before && !LeavesFloorOfDisk(call, after - before))
        return BackendError{BackendErrorCode::Unknown,
                            "The server's disk is nearly full; nothing has changed"};

    for (const auto& [key, value] : request.data) {
        if (!IsName(key)) return Invalid("A key is empty or too long");
        PlayerData::Set(call, Scope::ReadWrite, key, value);
    }
    for (const std::string& key : request.keysToRemove)
        call.database.Run("DELETE FROM player_data WHERE player = ? AND scope = ? AND key = ?",
                          call.playerId, Scope::ReadWrite, key);
    // Counted after the removals, so a player with 100 keys may add one and remove another in a
    // single request.
    if (call.database.Number("SELECT count(*) FROM player_data WHERE player = ? AND scope = ?",
                             call.playerId, Scope::ReadWrite) > MostKeys)
        return Invalid(fmt::format("A player has at most {} keys", MostKeys));

    NoteSaveCopy(call, request);

    // Goes up by one for each accepted update, however many keys it touches, and the new number is
    // what the caller gets back.
    call.database.Run("UPDATE players SET data_version = data_version + 1 WHERE id = ?",
                      call.playerId);
    return api::UpdateUserDataResult{DataVersion(call)};
}

Outcome<api::EmptyResult> WritePlayerEvent(Call& call,
                                           const api::WritePlayerEventRequest& request) {
    const std::string body = DumpJson(request.body);
    if (!IsName(request.eventName)) return Invalid("The event's name is empty or too long");
    if (body.size() > LargestEvent) return Invalid("The event's body is too large");
    call.database.Run("INSERT INTO events VALUES (NULL, ?, ?, ?, ?)", call.playerId, call.now,
                      request.eventName, body);
    // Must directly follow the insert, whose row id it reads. Once event 50,001 is in, everything
    // up to id 1 goes, which leaves the newest 50,000 at most.
    call.database.Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", EventsKept);
    return api::EmptyResult{};
}

}  // namespace

// The two getters only query and are marked Reads; the other two write to the database.
void AddPlayerDataOperations(Operations& operations) {
    operations.Add<api::GetUserDataRequest>(GetUserData, Operations::Access::Reads);
    operations.Add<api::GetUserReadOnlyDataRequest>(GetReadOnlyData, Operations::Access::Reads);
    operations.Add<api::UpdateUserDataRequest>(UpdateUserData);
    operations.Add<api::WritePlayerEventRequest>(WritePlayerEvent);
}

}  // namespace vusk::server
