#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Inject.h"

namespace vusk {

/// A flag of one object that counts towards a total for the whole game, such as the number of lists
/// that are moving. `Tag` names the total. A flag that is destroyed no longer counts.
template <class Tag>
class Tally {
public:
    Tally() = default;
    Tally(const Tally&) = delete;
    ~Tally() { Set(false); }

    static int Total() { return *PerGame<Shared>().total; }

    bool IsSet() const { return isSet; }
    void Set(bool value) {
        if (std::exchange(isSet, value) != value) *total += value ? 1 : -1;
    }

private:
    struct Shared {
        std::shared_ptr<int> total = std::make_shared<int>(0);
    };

    std::shared_ptr<int> total = PerGame<Shared>().total;
    bool isSet = false;
};

}  // namespace vusk
