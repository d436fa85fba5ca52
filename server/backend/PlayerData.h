#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/JsonMapping.h"
#include "server/backend/Call.h"

/// Texts by key that the backend keeps for the calling player.
namespace vusk::server::PlayerData {

/// What the game may do with a key. The numbers are stored.
enum class Scope { ReadWrite = 0, ReadOnly = 1, Hidden = 2 };

std::optional<std::string> Get(Call& call, Scope scope, const std::string& key);
void Set(Call& call, Scope scope, const std::string& key, const std::string& value);
/// The bytes that the value of each of the player's keys of the scope holds.
std::map<std::string, std::size_t> Sizes(Call& call, Scope scope);
/// What each of `keys` (all when it is empty) and its value take written as JSON strings, their
/// quotes and escapes among them, as an answer writes them: a value of quotes takes twice its size
/// there, one of control characters up to six times. Each value is read in pieces, so that none
/// is held whole.
std::map<std::string, std::size_t> QuotedSizes(Call& call, Scope scope,
                                               const std::vector<std::string>& keys);

/// A record that a cloud function keeps as JSON; a new one if it has stored none.
template <class Record>
Record Load(Call& call, Scope scope, const std::string& key) {
    Record record;
    const auto text = Get(call, scope, key);
    if (text && !FromJsonText(*text, record)) throw std::runtime_error(key + " is unreadable");
    return record;
}

template <class Record>
void Save(Call& call, Scope scope, const std::string& key, const Record& record) {
    Set(call, scope, key, ToJsonText(record));
}

}  // namespace vusk::server::PlayerData
