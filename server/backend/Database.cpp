#include "server/backend/Database.h"

namespace vusk::server {
namespace {

// Credentials and tickets are stored as their SHA-256, so that the file lets nobody log in.
constexpr const char* Schema = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '', data_version INTEGER NOT NULL DEFAULT 0, last_login INTEGER);
CREATE TABLE IF NOT EXISTS identities (
    provider INTEGER, digest TEXT, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (provider, digest)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    expires INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS bans (
    subject TEXT PRIMARY KEY, reason TEXT NOT NULL, until INTEGER) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS player_data (
    player TEXT REFERENCES players ON DELETE CASCADE, scope INTEGER, key TEXT,
    updated INTEGER NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, scope, key));
CREATE TABLE IF NOT EXISTS statistics (
    player TEXT REFERENCES players ON DELETE CASCADE, name TEXT, version INTEGER NOT NULL,
    value INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (player, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS friends (
    player TEXT REFERENCES players ON DELETE CASCADE,
    friend TEXT REFERENCES players ON DELETE CASCADE, PRIMARY KEY (player, friend));
CREATE TABLE IF NOT EXISTS balances (
    player TEXT REFERENCES players ON DELETE CASCADE, currency TEXT, amount INTEGER NOT NULL,
    PRIMARY KEY (player, currency)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS items (
    player TEXT REFERENCES players ON DELETE CASCADE, item TEXT, granted INTEGER NOT NULL,
    expires INTEGER, PRIMARY KEY (player, item));
CREATE TABLE IF NOT EXISTS granted_rewards (
    player TEXT REFERENCES players ON DELETE CASCADE, reward TEXT,
    PRIMARY KEY (player, reward)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS redeemed_receipts (transaction_id TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS answered_requests (
    player TEXT REFERENCES players ON DELETE CASCADE, request TEXT, operation TEXT NOT NULL,
    answer TEXT NOT NULL, PRIMARY KEY (player, request)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    time INTEGER NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS news (time INTEGER PRIMARY KEY, article TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS league_instances (
    id TEXT PRIMARY KEY, category TEXT NOT NULL, area TEXT NOT NULL, tier INTEGER NOT NULL,
    season_start INTEGER NOT NULL, season_end INTEGER NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS league_seasons ON league_instances (category, area, season_end, tier);
CREATE TABLE IF NOT EXISTS league_members (
    instance TEXT REFERENCES league_instances ON DELETE CASCADE,
    player TEXT REFERENCES players ON DELETE CASCADE, score INTEGER NOT NULL,
    PRIMARY KEY (instance, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS league_memberships ON league_members (player);
CREATE TABLE IF NOT EXISTS league_rivals (
    instance TEXT REFERENCES league_instances ON DELETE CASCADE, rival TEXT,
    final_score INTEGER NOT NULL, PRIMARY KEY (instance, rival)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS league_tiers (
    player TEXT REFERENCES players ON DELETE CASCADE, category TEXT, area TEXT,
    tier INTEGER NOT NULL, PRIMARY KEY (player, category, area)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS league_profiles (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, latitude REAL NOT NULL,
    longitude REAL NOT NULL, info TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS league_rewards (
    player TEXT REFERENCES players ON DELETE CASCADE, instance TEXT, rewards TEXT NOT NULL,
    granted INTEGER, PRIMARY KEY (player, instance)) WITHOUT ROWID;
COMMIT;
)sql";

/// A file of an older server kept the first answers of subtractions alone, in a table of their
/// own; a game may still send one of them again.
constexpr const char* KeptSubtractions = R"sql(
BEGIN IMMEDIATE;
INSERT OR IGNORE INTO answered_requests
    SELECT player, request, 'SubtractVirtualCurrency',
           json_object('VirtualCurrency', currency, 'Balance', balance) FROM subtractions;
DROP TABLE subtractions;
COMMIT;
)sql";

}  // namespace

// The timeout is set as the connection opens, so the statements below already wait for another
// program's lock. If one throws, the connection closes and its unfinished transaction is rolled
// back.
Database::Database(const std::filesystem::path& file, bool syncsToDisk,
                   std::chrono::milliseconds busyTimeout)
    : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                 static_cast<int>(busyTimeout.count())) {
    // FULL waits for the disk at each commit. OFF leaves the writing to the operating system: a
    // crash of the server alone loses no commit, but a power cut may lose some or damage the file.
    connection.exec(syncsToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // WAL mode is recorded in the file, so connections that only read find it set. Foreign keys
    // are switched on per connection; without them deleting a player would leave its rows behind.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    // `IF NOT EXISTS` leaves an existing table as it is, so a column added to `Schema` does not
    // reach older files by itself. `BEGIN IMMEDIATE` takes the write lock at the start, so
    // programs that open the file together take turns.
    connection.exec(Schema);
    // Needs `answered_requests`, so it follows the schema. Copy and drop share a transaction, so a
    // failure leaves the old table whole for the next opening. A balance of 40 becomes an answer
    // whose "Balance" is 40; a request already kept stays unchanged.
    if (connection.tableExists("subtractions")) connection.exec(KeptSubtractions);
}

Database::Database(const std::filesystem::path& file)
    : connection(file.string(), SQLite::OPEN_READONLY) {}

}  // namespace vusk::server
