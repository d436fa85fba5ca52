/*
 * Looks up the player and request id, and either returns the kept answer or runs the work and
 * stores its answer. Both happen in the call's transaction, so the change and its answer are kept
 * or undone together.
 */
#include "server/backend/FirstAnswers.h"

#include "server/backend/Database.h"

namespace vusk::server::FirstAnswers {

Outcome<Json> AnswerOnce(Call& call, const std::string& operation, const Json& body,
                         const Operations::Work& work) {
    const Json& member = JsonMember(body, RequestIdMember);
    if (!member.is_null() && !member.is_string()) return Invalid("The request's id is no text");
    const std::string requestId = member.is_string() ? member.get<std::string>() : "";
    if (requestId.size() > LongestName) return Invalid("The request's id is too long");
    // During a login there is no player yet to keep an answer under.
    if (requestId.empty() || call.playerId.empty()) return work(call);
    call.requestId = requestId;

    auto rows = call.database.Query(
        "SELECT operation, answer FROM answered_requests WHERE player = ? AND request = ?",
        call.playerId, requestId);
    if (rows.executeStep()) {
        if (rows.getColumn(0).getString() != operation)
            return Invalid("The request's id is that of another call");
        auto first = ParseJson(rows.getColumn(1).getString());
        // Running the work instead could apply the same change twice.
        if (!first) throw std::runtime_error("A kept answer cannot be read: " + first.Error());
        return *std::move(first);
    }

    auto outcome = work(call);
    // The values go in by position, so their order must match the table's columns in `Schema`.
    if (const Json* answer = std::get_if<Json>(&outcome))
        call.database.Run("INSERT INTO answered_requests VALUES (?, ?, ?, ?)", call.playerId,
                          requestId, operation, DumpJson(*answer));
    return outcome;
}

}  // namespace vusk::server::FirstAnswers
