#pragma once

#include "platform/net/JsonMapping.h"

namespace vusk {

/// A key and its value as a record of their own.
template <class TKey, class TValue>
struct SerializedKeyValuePair {
    TKey key{};
    TValue value{};

    void MapJson(JsonFields& field) {
        if (field.IsReading()) {  // The names in older data.
            field("key", key);
            field("value", value);
        }
        field("Key", key);
        field("Value", value);
    }
};

}  // namespace vusk
