#pragma once

#include <map>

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
