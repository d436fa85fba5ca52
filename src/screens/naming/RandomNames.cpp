/*
 * Builds names by drawing one word from each of several lists and joining them without spaces.
 */
#include "screens/naming/RandomNames.h"

#include "platform/engine/Random.h"

namespace vusk::RandomNames {
namespace {

// The list must not be empty. The upper bound of the range is exclusive, so the index stays within
// the list.
std::string OneOf(std::initializer_list<const char*> words) {
    return words.begin()[Random::Range(0, static_cast<int>(words.size()))];
}

std::string AnyColor() {
    return OneOf({"Blue", "Green", "Red", "Yellow", "Orange", "Silver"});
}

}  // namespace

// The longest result, such as "OrangeFearlessHornet", has 6 + 8 + 6 = 20 characters, the limit in
// WidgetSetUserName.
std::string GetRandomUserName() {
    std::string name = AnyColor();
    name += OneOf({"Bold", "Fast", "Risky", "Strong", "Super", "Brave", "Valiant", "Fearless"});
    return name + OneOf({"Eagle", "Hornet", "Bee", "Crew", "Squad", "Driver", "Team"});
}

std::string GetRandomBuildingName() {
    std::string name = OneOf({"Cool", "Groovy", "Awesome", "Big", "Small", "Large", "Tiny"});
    name += AnyColor();
    return name + OneOf({"Station", "Building", "Facility", "Depot", "Garage"});
}

std::string GetRandomUnitName() {
    std::string name = OneOf({"R", "X", "A", "U"});
    name += OneOf({"T", "Y", "B", "V"});
    return name + std::to_string(Random::Range(1000, 9999));
}

}  // namespace vusk::RandomNames
