/*
 * Ties the members of each record to the JSON field names under which the functions' answers carry
 * them.
 */
#include "backend/functions/FunctionResults.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void VerifyFunctionResult::MapJson(JsonFields& field) {
    field("success", success);
    field("error", error);
    field("inventory", inventory);
}

void ProfanityFilterResult::MapJson(JsonFields& field) {
    field("success", success);
    field("filterType", filterType);
}

}  // namespace vusk
