#pragma once

#include <string>
#include <variant>

#include "platform/base/DateTime.h"
#include "platform/net/BackendError.h"
#include "platform/net/BackendRecords.h"
#include "server/ServerOptions.h"

namespace vusk::server {

class Content;
class Database;

/// One call to the backend, inside its transaction.
struct Call {
    Database& database;
    Content& content;
    const ServerOptions& options;
    /// The server's time; it stands still during the call.
    DateTime now;
    /// Whose ticket the call carries; empty during a login.
    std::string playerId;
    /// Whether a login may make an account: not once its address has made as many as it may for
    /// now, and then the seconds until it may make one more.
    bool mayMakeAccount = true;
    int secondsUntilAccount = 0;
    api::EntityToken session;
    /// The id that the request carries, by which a repeat of it is answered as the first was;
    /// empty for a request from an older game, which is carried out each time.
    std::string requestId;
};

/// A call's answer, or the error that refuses it and undoes all that it has changed.
template <class Answer>
using Outcome = std::variant<Answer, BackendError>;

inline BackendError Invalid(std::string message) {
    return {BackendErrorCode::InvalidRequest, std::move(message)};
}

/// The longest id, key or name that a game may send, in bytes.
inline constexpr std::size_t LongestName = 128;

inline bool IsName(std::string_view text) {
    return !text.empty() && text.size() <= LongestName;
}

}  // namespace vusk::server
