/*
 * Turns the command line into ShellOptions, or into a message that says what is wrong with it.
 * Parse checks the words against one table of options, which also feeds the help text, then reads
 * the source of the map, and after it the options that refine or replace what the source chose.
 * The helpers for positions and web addresses also check values from the settings files.
 */
#include "app/ShellOptions.h"

#include <fmt/core.h>

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>

#include "platform/base/Text.h"

namespace vusk {
namespace {

/// The map ends short of the poles.
constexpr double HighestLatitude = 85;
constexpr double HighestLongitude = 180;

QList<QCommandLineOption> KnownOptions() {
    return {
        {"map", "Play on an OpenStreetMap extract (.osm.pbf) instead of the generated town.",
         "FILE"},
        {"live", "Play on the public map services that the profile's live.json names."},
        {"at", "Put the device there. A new game starts where the device is.", "LAT,LON"},
        {"profile", "Keep this device's data in DIR. Each profile is a device of its own.", "DIR"},
        {"server", "Play on the vusk-server at URL instead of the built-in one.", "URL"},
        {"dev", "Switch on the developer tools."},
        {"help", "Show this text."},
    };
}

/// Each source of the map has its own default profile, so that a save never lands on another map.
Result<> ReadMapSource(const QCommandLineParser& parser, ShellOptions& options) {
    // Each set option counts as 1, so a sum above 1 means that two sources were named.
    if (parser.isSet("map") + parser.isSet("live") + parser.isSet("server") > 1)
        return Failure{"Choose one of --map, --live and --server."};

    if (parser.isSet("map")) {
        options.mapFile = parser.value("map").toStdString();
        if (options.mapFile.empty()) return Failure{"--map needs a file."};
    } else if (parser.isSet("live")) {
        options.isLive = true;
        options.profile = ShellOptions::DefaultProfile("live");
    } else if (parser.isSet("server")) {
        const QUrl url(parser.value("server"), QUrl::StrictMode);
        options.serverUrl = url.toString(QUrl::StripTrailingSlash).toStdString();
        if (!IsWebAddress(options.serverUrl))
            return Failure{"--server needs an address such as http://127.0.0.1:8080."};
        // Host and port tell servers apart: port 8080 on "example" gives "server-example-8080". An
        // address without a port gives 0, as in "server-example-0".
        options.profile = ShellOptions::DefaultProfile(
            fmt::format("server-{}-{}", url.host().toStdString(), url.port(0)));
    }
    return {};
}

}  // namespace

// The latitude goes into x and the longitude into y. "55.676,12.568" is taken, while "90,0" is
// refused for lying beyond 85 degrees, and so is text without exactly two parts.
std::optional<Vector2d> ParsePosition(std::string_view text) {
    const auto parts = Text::Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto lat = Text::ParseDouble(parts[0]);
    const auto lon = Text::ParseDouble(parts[1]);
    if (!lat || !lon || std::abs(*lat) > HighestLatitude || std::abs(*lon) > HighestLongitude)
        return std::nullopt;
    return Vector2d{*lat, *lon};
}

// The host must be there as well as the scheme: "localhost:8080" is refused, because QUrl reads
// "localhost" as its scheme.
bool IsWebAddress(std::string_view text) {
    const QUrl url(ToQt(text));
    return !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

std::filesystem::path ShellOptions::DefaultProfile(std::string_view name) {
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(dataFolder.toStdString()) / "vusk" / name;
}

Result<ShellOptions> ShellOptions::Parse(const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments) words.append(ToQt(argument));

    QCommandLineParser parser;
    parser.addOptions(KnownOptions());
    // QCommandLineParser's parse reports a mistake, where its process would end the program by
    // itself.
    if (!parser.parse(words)) return Failure{parser.errorText().toStdString()};
    if (const auto extra = parser.positionalArguments(); !extra.isEmpty())
        return Failure{"Unexpected argument '" + extra.first().toStdString() + "'."};

    ShellOptions options;
    options.isDev = parser.isSet("dev");
    options.wantsHelp = parser.isSet("help");

    if (const auto read = ReadMapSource(parser, options); !read) return Failure{read.Error()};
    // Comes after ReadMapSource, so that a folder named by the player replaces the default profile
    // of the source.
    if (const QString folder = parser.value("profile"); !folder.isEmpty())
        options.profile = folder.toStdString();
    if (parser.isSet("at")) {
        options.position = ParsePosition(parser.value("at").toStdString());
        if (!options.position)
            return Failure{"--at needs a latitude and a longitude, such as 55.676,12.568."};
    }
    return options;
}

std::string ShellOptions::HelpText() {
    std::string text = "Usage: ./run [options]\n\n";
    for (const QCommandLineOption& option : KnownOptions()) {
        const QString usage = "--" + option.names().first() + ' ' + option.valueName();
        // The usage is padded to 20 columns, so "--map FILE", which has 10 characters, is followed
        // by 10 spaces. The padding also hides the trailing space of an option without a value.
        text +=
            fmt::format("  {:<20}{}\n", usage.toStdString(), option.description().toStdString());
    }
    return text;
}

}  // namespace vusk
