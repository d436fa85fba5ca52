#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/Call.h"

namespace vusk::server {

class CloudFunctions;

/// The backend's operations by name. A handler sees its request only once it has been decoded,
/// which needs no database, so that a large body is read while other calls have it.
class Operations {
public:
    /// What a call does with the database, its request decoded.
    using Work = std::function<Outcome<Json>(Call&)>;

    enum class Access {
        /// It may change the database, and waits for the one writer.
        Writes,
        /// It changes nothing, and is answered beside a writer.
        Reads,
    };

    struct Operation {
        /// Decodes a request's body, or refuses it.
        std::function<Outcome<Work>(const Json& body)> decode;
        Access access = Access::Writes;
    };

    template <class Request>
    void Add(std::function<Outcome<typename Request::Answer>(Call&, const Request&)> handle,
             Access access = Access::Writes) {
        const auto decode = [handle](const Json& body) -> Outcome<Work> {
            Request request;
            if (const auto read = FromJson(body, request); !read) return Invalid(read.Error());
            return [handle, request = std::move(request)](Call& call) -> Outcome<Json> {
                const auto outcome = handle(call, request);
                if (const auto* error = std::get_if<BackendError>(&outcome)) return *error;
                return ToJson(std::get<0>(outcome));
            };
        };
        operations[Request::Operation] = {decode, access};
    }

    const Operation* Find(std::string_view name) const {
        const auto found = operations.find(name);
        return found == operations.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Operation, std::less<>> operations;
};

// Each has a file in "operations/".
void AddAccountOperations(Operations& operations);
void AddPlayerDataOperations(Operations& operations);
void AddTitleOperations(Operations& operations);
void AddSocialOperations(Operations& operations);
void AddShopOperations(Operations& operations);
void AddFunctionOperations(Operations& operations, const CloudFunctions& functions);

/// Where downloads are served; the key follows.
inline constexpr std::string_view DownloadPath = "/content/";

}  // namespace vusk::server
