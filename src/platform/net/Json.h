#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk {

/// JSON whose objects keep their members in order. Source files that work with it include
/// "platform/net/JsonMapping.h".
using Json = nlohmann::ordered_json;

class JsonFields;

/// Never throws. Absurdly deep nesting is refused.
Result<Json> ParseJson(std::string_view text);

/// Compact unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace vusk
