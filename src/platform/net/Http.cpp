/*
 * Looks up headers, reads dates and takes addresses apart, keeping no state between calls. Path
 * and Query parse `url` anew each time and cut it at its separators before UrlDecode, so an
 * encoded separator stays part of its text. What is absent comes back as nullopt, a bad date as a
 * Failure.
 */
#include "platform/net/Http.h"

#include <fmt/core.h>

#include <QDate>
#include <QLocale>
#include <QTime>
#include <QUrl>

#include "platform/base/Text.h"

namespace vusk {
namespace {

std::string UrlDecode(std::string_view text) {
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(std::string(text)))
        .toStdString();
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (Text::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

Result<DateTime> ReadDateHeader(std::string_view header) {
    constexpr std::string_view Layout = "Www, 00 Mmm 0000 00:00:00";
    // Checked first, so that the indexing and both substr calls below stay within the text.
    if (header.size() < Layout.size()) return Failure{"the value is too short"};
    for (std::size_t i = 0; i < Layout.size(); ++i)
        if (Layout[i] == '0' && (header[i] < '0' || header[i] > '9'))
            return Failure{fmt::format("a digit is expected at position {}", i)};

    // The C locale reads English month names whatever the device's language. The date takes 11
    // characters from position 5, the time 8 from 17.
    const QDate date = QLocale::c().toDate(ToQt(header.substr(5, 11)), "dd MMM yyyy");
    const QTime time = QLocale::c().toTime(ToQt(header.substr(17, 8)), "HH:mm:ss");
    if (!date.isValid() || !time.isValid()) return Failure{"there is no such date or time"};
    return DateTime::Utc(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                         time.second());
}

std::string UrlEncode(std::string_view text) {
    return QUrl::toPercentEncoding(ToQt(text)).toStdString();
}

std::string HttpRequest::Path() const {
    // The query is cut off first, so that a "://" inside it is not taken for the scheme's.
    std::string_view path = std::string_view(url).substr(0, url.find('?'));
    if (const auto scheme = path.find("://"); scheme != std::string_view::npos) {
        const auto start = path.find('/', scheme + 3);
        path = start == std::string_view::npos ? "/" : path.substr(start);
    }
    return UrlDecode(path);
}

std::optional<std::string> HttpRequest::Query(std::string_view name) const {
    const auto start = url.find('?');
    if (start == std::string::npos) return std::nullopt;
    // "+" becomes a space before decoding, so that "a=1%2B2" still gives "1+2".
    for (const std::string& pair :
         Text::Split(Text::Replace(url.substr(start + 1), "+", " "), '&')) {
        const auto equals = pair.find('=');
        if (UrlDecode(pair.substr(0, equals)) != name) continue;
        // A parameter without "=" gives an empty text, not nullopt.
        return equals == std::string::npos ? "" : UrlDecode(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::string HttpResponse::ErrorText() const {
    return status == 0 ? error : fmt::format("HTTP status {}", status);
}

}  // namespace vusk
