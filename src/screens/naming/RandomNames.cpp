#include "screens/naming/RandomNames.h"

#include "platform/engine/Random.h"

namespace vusk::RandomNames {
namespace {

std::string OneOf(std::initializer_list<const char*> words) {
    return words.begin()[Random::Range(0, static_cast<int>(words.size()))];
}

}  // namespace

std::string GetRandomUserName() {
    std::string name = OneOf({"Blue", "Green", "Red", "Yellow", "Orange", "Silver"});
    name += OneOf({"Bold", "Fast", "Risky", "Strong", "Super", "Brave", "Valiant", "Fearless"});
    return name + OneOf({"Eagle", "Hornet", "Bee", "Crew", "Squad", "Driver", "Team"});
}

}  // namespace vusk::RandomNames
