#pragma once

#include <vector>

namespace vusk {

/// The first entry whose `member` equals the key, or null.
template <class Entry, class Member, class Key>
const Entry* FindFirst(const std::vector<Entry>& entries, Member Entry::*member, const Key& key) {
    for (const Entry& entry : entries)
        if (entry.*member == key) return &entry;
    return nullptr;
}

}  // namespace vusk
