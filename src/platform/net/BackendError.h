#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

namespace vusk {

class JsonFields;

/// Why a backend call failed. The numbers are part of the protocol; `fmt` writes the number.
enum class BackendErrorCode {
    Success = 0,
    /// No answer arrived, so the backend may or may not have acted.
    ConnectionError = 2,
    UnreadableAnswer = 3,
    Unknown = 500,
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    NotLoggedIn = 1010,
    SessionExpired = 1011,
    NotFound = 1020,
    WrongPrice = 1030,
    InsufficientFunds = 1031,
    AlreadyOwned = 1032,
    InvalidReceipt = 1033,
    /// Refused for now, without a look at the request: it may go again after the time that the
    /// answer's "Retry-After" names.
    TryAgainLater = 1040,
    /// The backend holds a copy of the save game that the one sent did not grow from.
    CopySuperseded = 1041,
    AccountAlreadyLinked = 1183,
    IdentityAlreadyClaimed = 1184,
    AddressBanned = 1557,
};

/// A call that the backend refused or never answered.
struct BackendError {
    BackendErrorCode code = BackendErrorCode::Unknown;
    std::string message;
    /// For a ban: its reason, with the end as a date and time or as "Indefinite".
    std::map<std::string, std::vector<std::string>> details;
    /// The call that failed; the client fills it in.
    std::string operation;
    /// The seconds after which the call may go again, when the answer names them in its
    /// "Retry-After"; 0 when it does not.
    int retryAfterSeconds = 0;

    /// The backend answered, and refused the request: it changed nothing. Without an answer it may
    /// have acted. A session that the backend no longer knows is no refusal of the request, which
    /// it did not look at: it goes again once the game has logged in anew, and the backend answers
    /// it then, as the first of its id if that one had arrived. Nor is one for now, to be tried
    /// again later.
    bool IsRefusal() const;
    /// The whole error in one line, for the log.
    std::string Report() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk

template <>
struct fmt::formatter<vusk::BackendErrorCode> : formatter<int> {
    auto format(vusk::BackendErrorCode code, format_context& context) const {
        return formatter<int>::format(static_cast<int>(code), context);
    }
};
