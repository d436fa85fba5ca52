#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

class QQuickItem;

namespace vusk {
enum class BuildingType;
struct HttpResponse;
}  // namespace vusk

/// The texts that displays share: translations, durations and amounts. The rest of the family is in
/// the other "…Extensions.h" of this folder.
namespace vusk::VuskExtensions {

enum class ClockSymbolStyle { Default, Grey };

/// The translation with its parameters left as written; the term itself when there is none.
std::string Localize(std::string_view term);
/// Of "category/term"; the empty language is the current one.
std::string Localize(std::string_view term, std::string_view category,
                     std::string_view overrideLanguage = {});
/// First flips the left or right alignment of `textItem`, if any, to the reading direction.
std::string Localize(std::string_view term, std::string_view category, QQuickItem* textItem);
std::string Localize(BuildingType buildingType);
/// The term for a number of things: "term.One" for one, where the current language has it.
std::string CountedTerm(std::string_view term, std::int64_t count);

/// "1d 1h 1m 1s", from the largest unit that the duration reaches.
std::string ToTimeString(double seconds);
/// The largest unit alone: "45s", "59m", "29d", "2M".
std::string ToTimeStringShort(double seconds);
std::string ToUpgradeDurationString(int seconds);
std::string ToUpgradeDurationStringShort(int seconds,
                                         ClockSymbolStyle clockStyle = ClockSymbolStyle::Default);

// The same for the time that is left until `timeUtc`, by the trusted clock.
std::string ToTimeUtcLeftString(DateTime timeUtc);
std::string ToTimeUtcLeftStringShort(DateTime timeUtc);
std::string ToUpgradeTimeUtcLeftString(DateTime timeUtc);
std::string ToUpgradeTimeUtcLeftStringShort(
    DateTime timeUtc, ClockSymbolStyle clockStyle = ClockSymbolStyle::Default);
/// "2d 5h" or "3h 7m"; it stops at "0h 0m".
std::string ToComboTimeUtcLeftString(DateTime timeUtc);

/// The markup that draws a sprite inside a text.
std::string ToSpriteTag(std::string_view spriteName);
std::string ToEMCostString(std::int64_t cost);
std::string AddVIPPostfix(std::string_view value);
/// "12.3K" or "1.234M", but only where that loses no digit.
std::string ToShortValue(std::int64_t value);

/// The request got no answer, or one with an error status.
bool AnyWWWError(const HttpResponse& response);

}  // namespace vusk::VuskExtensions
