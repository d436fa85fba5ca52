/*
 * Maps the three parts of a hint to JSON fields.
 */
#include "progression/hints/UnlockHintItem.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void UnlockHintItem::MapJson(JsonFields& field) {
    field("menu", menu);
    field("category", category);
    field("itemId", itemId);
}

}  // namespace vusk
