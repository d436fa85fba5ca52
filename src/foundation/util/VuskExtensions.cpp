/*
 * Turns terms, durations, amounts and costs into the strings that displays show. The functions
 * that take a UTC time first measure what is left by VuskDateTime, then pass the seconds to the
 * duration formatters; the combo form does its own measuring and formatting. Upgrade texts put a
 * clock sprite before the same durations. Nothing is kept between calls, so a countdown has to ask
 * again for each new text.
 */
#include "foundation/util/VuskExtensions.h"

#include <QQuickItem>

#include "core/time/VuskDateTime.h"
#include "platform/base/Math.h"
#include "platform/net/Http.h"
#include "platform/toolkit/Localization.h"
#include "state/records/BuildingType.h"

namespace vusk::VuskExtensions {
namespace {

constexpr std::string_view ClockSprite = "Clock_01_Outline";
constexpr std::string_view GreyClockSprite = "Clock_01_Grey";

// Rounding first keeps a tiny shortfall from costing a whole second, since the formatters cut off
// fractions: 59.9996 becomes 60 and reads "1m 0s", not "59s".
TimeSpan ToWholeMilliseconds(double seconds) {
    return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000);
}

// Negative once the time has passed.
double SecondsUntil(DateTime timeUtc) {
    return (timeUtc - VuskDateTime::UtcNow()).TotalSeconds();
}

void AlignToReadingDirection(QQuickItem& textItem) {
    constexpr const char* Alignment = "horizontalAlignment";
    const bool isRightToLeft = Localization::IsRightToLeft();
    const int wrongSide = isRightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    const int properSide = isRightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // Only text on the wrong side is moved, so centred or justified text stays as it is, and a
    // second call changes nothing.
    if (textItem.property(Alignment).toInt() == wrongSide)
        textItem.setProperty(Alignment, properSide);
}

/// `value` in `unit`s, a power of ten, with as many decimals as it takes.
std::string InUnitsOf(std::int64_t value, std::int64_t unit, std::string_view unitTerm) {
    // Adding the unit keeps the leading zeros of the remainder: for 1050000 in millions, 1000000 +
    // 50000 gives "1050000", without its first digit "050000", and without trailing zeros "05",
    // hence "1.05". For a whole number the search finds nothing, npos + 1 wraps to 0, everything
    // is erased and the point is left out.
    std::string decimals = std::to_string(unit + value % unit).substr(1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return fmt::format("{}{}{}{}", value / unit, decimals.empty() ? "" : ".", decimals,
                       Localize(unitTerm));
}

}  // namespace

std::string Localize(std::string_view term) {
    return Localization::GetTranslation(term);
}

std::string Localize(std::string_view term, std::string_view category,
                     std::string_view overrideLanguage) {
    return Localization::GetTranslation(fmt::format("{}/{}", category, term), overrideLanguage);
}

std::string Localize(std::string_view term, std::string_view category, QQuickItem* textItem) {
    if (textItem) AlignToReadingDirection(*textItem);
    return Localize(term, category);
}

std::string Localize(BuildingType buildingType) {
    return Localize(EnumName(buildingType));
}

std::string CountedTerm(std::string_view term, std::int64_t count) {
    std::string one = fmt::format("{}.One", term);
    // Returns a term and not its translation, so the result still has to go through Localize.
    // Without a ".One" form the plain term serves for 1 too.
    return count == 1 && Localization::FindTranslation(one) ? one : std::string(term);
}

std::string ToTimeString(double seconds) {
    const TimeSpan span = ToWholeMilliseconds(seconds);
    std::string text;
    // The totals decide whether a unit appears, the parts what it shows. Below the largest unit
    // reached, zeros are therefore written out: 3600 seconds give "1h 0m 0s".
    if (span.TotalDays() >= 1) text += fmt::format("{}d ", span.Days());
    if (span.TotalHours() >= 1) text += fmt::format("{}h ", span.Hours());
    if (span.TotalMinutes() >= 1) text += fmt::format("{}m ", span.Minutes());
    return text + fmt::format("{}s", span.Seconds());
}

std::string ToTimeStringShort(double seconds) {
    constexpr float DaysPerMonth = 30;
    const TimeSpan span = ToWholeMilliseconds(seconds);
    // A month counts as 30 days and is rounded, while the smaller units are cut off: 59 days give
    // 59 / 30 = 1.97 and so "2M", but 47 hours give "1d".
    if (span.TotalDays() >= DaysPerMonth)
        return fmt::format("{}M", Math::RoundToInt(static_cast<float>(span.Days()) / DaysPerMonth));
    if (span.TotalDays() >= 1) return fmt::format("{}d", span.Days());
    if (span.TotalHours() >= 1) return fmt::format("{}h", span.Hours());
    if (span.TotalMinutes() >= 1) return fmt::format("{}m", span.Minutes());
    return fmt::format("{}s", span.Seconds());
}

std::string ToUpgradeDurationString(int seconds) {
    return "Duration: " + ToSpriteTag(ClockSprite) + ToTimeString(seconds);
}

std::string ToUpgradeDurationStringShort(int seconds, ClockSymbolStyle clockStyle) {
    return ToSpriteTag(clockStyle == ClockSymbolStyle::Grey ? GreyClockSprite : ClockSprite) +
           ToTimeStringShort(seconds);
}

std::string ToTimeUtcLeftString(DateTime timeUtc) {
    return ToTimeString(SecondsUntil(timeUtc));
}

std::string ToTimeUtcLeftStringShort(DateTime timeUtc) {
    return ToTimeStringShort(SecondsUntil(timeUtc));
}

std::string ToUpgradeTimeUtcLeftString(DateTime timeUtc) {
    // The upgrade formatters take whole seconds, so the remainder is rounded here: 89.6 seconds
    // left read as "1m 30s".
    return ToUpgradeDurationString(Math::RoundToInt(SecondsUntil(timeUtc)));
}

std::string ToUpgradeTimeUtcLeftStringShort(DateTime timeUtc, ClockSymbolStyle clockStyle) {
    return ToUpgradeDurationStringShort(Math::RoundToInt(SecondsUntil(timeUtc)), clockStyle);
}

std::string ToComboTimeUtcLeftString(DateTime timeUtc) {
    // Seconds are not shown, so the text already reads "0h 0m" during the last minute.
    const TimeSpan left = std::max(timeUtc - VuskDateTime::UtcNow(), TimeSpan{});
    if (left.TotalDays() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

std::string ToSpriteTag(std::string_view spriteName) {
    return fmt::format("<sprite name=\"{}\">", spriteName);
}

std::string ToEMCostString(std::int64_t cost) {
    return fmt::format("{} {}", ToSpriteTag("EM"), cost);
}

std::string AddVIPPostfix(std::string_view value) {
    return fmt::format("{} {}", value, ToSpriteTag("VIP"));
}

std::string ToShortValue(std::int64_t value) {
    constexpr std::int64_t Kilo = 1000;
    constexpr std::int64_t Mega = Kilo * Kilo;
    // Millions are shortened at up to three decimals: 1234000 is "1.234M", but 1234500 is no
    // multiple of 1000 and stays in digits.
    if (value >= Mega && value % Kilo == 0) return InUnitsOf(value, Mega, "Mega");
    // Thousands start at 10000 and take one decimal: 12300 is "12.3K", while 9900 and 12350 stay
    // in digits. The upper bound keeps 1234500 from turning into "1234.5K".
    if (value >= 10 * Kilo && value < Mega && value % (Kilo / 10) == 0)
        return InUnitsOf(value, Kilo, "Kilo");
    return std::to_string(value);
}

bool AnyWWWError(const HttpResponse& response) {
    return !response.IsSuccess();
}

}  // namespace vusk::VuskExtensions
