/*
 * Stores a player's texts in `player_data`, found by player, scope and key, and measures them for
 * answers. Get and Set carry whole values, while Sizes and QuotedSizes report byte counts only.
 * QuotedSizes walks the player's rows and hands each rowid to QuotedValueSize, which feeds the
 * stored value through QuotedSize piece by piece.
 */
#include "server/backend/PlayerData.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "server/backend/Database.h"

namespace vusk::server::PlayerData {
namespace {

/// What `text` takes as a JSON string, without its quotes.
std::size_t QuotedSize(std::string_view text) {
    // The control characters with an escape of their own: \b, \t, \n, \f and \r.
    constexpr std::string_view ShortEscapes = "\b\t\n\f\r";
    constexpr std::size_t UnicodeEscape = 6;  // \u001f
    std::size_t size = 0;
    for (const char character : text) {
        // A plain char may be signed, so without the cast a UTF-8 byte such as 0xC3 could compare
        // as negative and be counted as a control character instead of as one byte.
        const auto code = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') size += 2;
        else if (code >= 0x20) size += 1;
        else if (ShortEscapes.find(character) != std::string_view::npos) size += 2;
        else size += UnicodeEscape;
    }
    return size;
}

/// The same for the value of a row of `player_data`, read a piece at a time.
std::size_t QuotedValueSize(Database& database, std::int64_t row) {
    sqlite3* handle = database.Connection().getHandle();
    sqlite3_blob* blob = nullptr;
    const int opened = sqlite3_blob_open(handle, "main", "player_data", "value", row, 0, &blob);
    if (opened != SQLITE_OK) {
        sqlite3_blob_close(blob);
        throw SQLite::Exception(handle, opened);
    }
    constexpr int PieceBytes = 1 << 16;
    std::array<char, PieceBytes> piece{};
    const int length = sqlite3_blob_bytes(blob);
    std::size_t size = 0;
    // QuotedSize looks at single bytes, so a piece may end in the middle of a character without
    // changing the sum. 70000 bytes are read as 65536 and then 4464; an empty value skips the loop
    // and counts 0.
    for (int offset = 0; offset < length; offset += PieceBytes) {
        const int bytes = std::min(PieceBytes, length - offset);
        if (const int read = sqlite3_blob_read(blob, piece.data(), bytes, offset);
            read != SQLITE_OK) {
            sqlite3_blob_close(blob);
            throw SQLite::Exception(handle, read);
        }
        size += QuotedSize(std::string_view(piece.data(), static_cast<std::size_t>(bytes)));
    }
    sqlite3_blob_close(blob);
    return size;
}

}  // namespace

std::optional<std::string> Get(Call& call, Scope scope, const std::string& key) {
    return call.database.Text(
        "SELECT value FROM player_data WHERE player = ? AND scope = ? AND key = ?", call.playerId,
        scope, key);
}

void Set(Call& call, Scope scope, const std::string& key, const std::string& value) {
    call.database.Run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?, ?, ?)", call.playerId,
                      scope, key, call.now, value);
}

std::map<std::string, std::size_t> Sizes(Call& call, Scope scope) {
    // The cast makes length() count bytes; for text it would count characters.
    auto rows = call.database.Query(
        "SELECT key, length(CAST(value AS BLOB)) FROM player_data WHERE player = ? AND scope = ?",
        call.playerId, scope);
    std::map<std::string, std::size_t> sizes;
    while (rows.executeStep())
        sizes.emplace(rows.getColumn(0).getString(),
                      static_cast<std::size_t>(rows.getColumn(1).getInt64()));
    return sizes;
}

std::map<std::string, std::size_t> QuotedSizes(Call& call, Scope scope,
                                               const std::vector<std::string>& keys) {
    // Two quotes around the key and two around the value: the key `a` with a value of one quote
    // takes 4 + 1 + 2 = 7.
    constexpr std::size_t Quotes = 4;
    auto rows = call.database.Query(
        "SELECT rowid, key FROM player_data WHERE player = ? AND scope = ?", call.playerId, scope);
    std::map<std::string, std::size_t> sizes;
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(1).getString();
        // The rows are walked, not `keys`, so a key asked for twice is measured once and one that
        // is not stored is missing from the answer.
        if (!keys.empty() && std::ranges::count(keys, key) == 0) continue;
        sizes.emplace(key, Quotes + QuotedSize(key) +
                               QuotedValueSize(call.database, rows.getColumn(0).getInt64()));
    }
    return sizes;
}

}  // namespace vusk::server::PlayerData
