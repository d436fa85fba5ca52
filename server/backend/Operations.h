#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/Call.h"

namespace vusk::server {

class CloudFunctions;

/// The backend's operations by name. A handler sees its request only once it has been decoded.
class Operations {
public:
    using Handler = std::function<Outcome<Json>(Call&, const Json& body)>;

    template <class Request>
    void Add(std::function<Outcome<typename Request::Answer>(Call&, const Request&)> handle) {
        handlers[Request::Operation] = [handle](Call& call, const Json& body) -> Outcome<Json> {
            Request request;
            if (const auto read = FromJson(body, request); !read) return Invalid(read.Error());
            const auto outcome = handle(call, request);
            if (const auto* error = std::get_if<BackendError>(&outcome)) return *error;
            return ToJson(std::get<0>(outcome));
        };
    }

    const Handler* Find(const std::string& name) const {
        const auto found = handlers.find(name);
        return found == handlers.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Handler> handlers;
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
