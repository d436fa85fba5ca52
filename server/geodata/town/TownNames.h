#pragma once

#include <string>
#include <string_view>

namespace vusk::server {

/// Hands out the names of the generated town, without repeating a street name.
class TownNames {
public:
    std::string MainRoad();
    std::string Street();
    std::string Lane();
    std::string OldTownStreet();
    std::string Settlement();
    /// A name made from a pattern in which "{}" stands for a word such as "Willow".
    std::string Place(std::string_view pattern);

private:
    size_t mainRoads = 0;
    size_t streets = 0;
    size_t lanes = 0;
    size_t oldTownStreets = 0;
    size_t settlements = 0;
    size_t places = 0;
};

}  // namespace vusk::server
