/*
 * Maps an unanswered subtraction to JSON, with the optional balance that older games stored.
 */
#include "state/records/SentSubtraction.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void SentSubtraction::MapJson(JsonFields& field) {
    field("amount", amount);
    field("requestId", requestId);
    field("balanceBefore", balanceBefore);
    field("isRefused", isRefused);
}

}  // namespace vusk
