#pragma once

#include <string>

#include "server/backend/Operations.h"

namespace vusk::server {

/// A game sends a request that changes what a player holds again until it is answered. One that
/// carries a "RequestId" is carried out once per player and id: the first answer is kept and a
/// repeat is answered with it, whatever came between. An error changes nothing and is not kept, so
/// a repeat of it is tried again; a function's answer is kept as it is, also one that says it did
/// not succeed. A request without an id, from an older game, is carried out each time.
namespace FirstAnswers {

/// The member of a request's body that names it.
inline constexpr const char* RequestIdMember = "RequestId";

Outcome<Json> AnswerOnce(Call& call, const std::string& operation, const Json& body,
                         const Operations::Work& work);

}  // namespace FirstAnswers
}  // namespace vusk::server
